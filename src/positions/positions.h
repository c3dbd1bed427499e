// "Positions particulières": the Earth and one planet move together, and the
// display shows the angle at the Earth between the Sun and the planet. The
// mode owns its dialog FP2; the animation's buttons are the Animation's.
#pragma once

#include "animation/animation.h"
#include "app/mode.h"
#include "positions/fp2.h"

#include <QObject>

class Fond;

class Positions : public QObject, public Mode, public AnimatedMode {
public:
    static constexpr int kChoix = 3;
    Positions(Fond &fond, Animation &animation);

    void enter() override;
    void step() override { Avance_Planetes2(); }
    void drawStart() override { fp2_.Place_Planètes(); }

    void Montre_Angle();
    void Avance_Planetes2();
    void Place_Planètes2();
    // Keeps the centre of a body's picture as read back from its place,
    // Left + Width / 2 and Top + Height / 2, in the stage's single-precision
    // centre variables: the ends of the lines the next step erases.
    void storeCentre(orb::Planet p);

    FP2 &fp2() { return fp2_; }

private:
    Fond &fond_;
    Animation &animation_;
    FP2 fp2_;
};
