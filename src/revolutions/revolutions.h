// "Révolutions": the chosen planets go round the Sun, each at its own speed;
// the angle viewer's ray and the protractor measure how far they have turned.
// The mode owns its dialog FP and wires "Voir les angles" and the viewer's bar;
// the animation's buttons are the Animation's.
#pragma once

#include "animation/animation.h"
#include "app/mode.h"
#include "revolutions/fp.h"

#include <QObject>

class Fond;

class Revolutions : public QObject, public Mode, public AnimatedMode {
public:
    static constexpr int kChoix = 1;
    Revolutions(Fond &fond, Animation &animation);

    void enter() override;
    void step() override { Avance_Planetes(); }
    void drawStart() override { fp_.Place_Planètes(); }

    void Avance_Planetes();
    void Place_Planètes();
    // the angle viewer
    void b_angle_Click();
    void HSAngle_Change();
    void Montre_curseur_angle();
    void Retrace_Planetes();

    FP &fp() { return fp_; }

private:
    Fond &fond_;
    Animation &animation_;
    FP fp_;
};
