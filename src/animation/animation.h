// The animation that "Révolutions" and "Positions particulières" share: Timer1,
// "Go !"/"Pause", "Pas à pas", "Réinitialiser", "Vitesse" and its dialog FV.
// It wires those buttons once and hands each step to the mode held in `choix`,
// among the modes that asked to be served.
#pragma once

#include "animation/fv.h"

#include <QObject>
#include <array>

class Fond;

// What the animation asks of a mode.
class AnimatedMode {
public:
    virtual ~AnimatedMode() = default;
    // One step: the angles advance and the stage is redrawn.
    virtual void step() = 0;
    // The starting picture again, as the mode's dialog draws it.
    virtual void drawStart() = 0;
};

class Animation : public QObject {
public:
    explicit Animation(Fond &fond);

    // Steps go to `mode` while `choix` is `choix`.
    void serve(int choix, AnimatedMode &mode);

    void Timer1_Timer();
    void go_Click();
    void b_pas_a_pas_Click();
    void b_init_Click();
    void b_vitesses_Click();
    // Stops the timer and shows "Go !" on a persistent layer: how an animated
    // mode is entered.
    void stop();

    FV &fv() { return fv_; }

private:
    AnimatedMode *current() const;
    Fond &fond_;
    FV fv_;
    std::array<AnimatedMode *, 5> modes_{}; // by choix
};
