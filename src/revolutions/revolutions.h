// "Révolutions": the chosen planets go round the Sun, each at its own speed;
// the angle viewer's ray and the protractor measure how far they have turned.
// The mode owns its dialog FP, the choice FP hands it, the angle viewer's state,
// and wires "Voir les angles" and the viewer's bar; the animation's buttons are
// the Animation's.
#pragma once

#include "animation/animation.h"
#include "core/orbits.h"
#include "revolutions/fp.h"

#include <QObject>

class Fond;

class Revolutions : public QObject, public AnimatedMode {
public:
    static constexpr int kChoix = 1;
    Revolutions(Fond &fond, Animation &animation);

    void enter() override;
    // FP's "Ok": the stage's centre, unit, step divisor and angles follow from
    // the choice; then the starting picture.
    void apply(const orb::PlanetChoice &chosen);
    // The starting picture: the chosen planets straight above the Sun, and the
    // mode's buttons.
    void drawStage() override;
    void step() override { Avance_Planetes(); }

    void Avance_Planetes();
    void Place_Planètes();
    // the angle viewer
    void b_angle_Click();
    void HSAngle_Change();
    void Montre_curseur_angle();
    void Retrace_Planetes();

    FP &fp() { return fp_; }
    const orb::PlanetChoice &chosen() const { return chosen_; }

    // The angle viewer: direction (whole degrees), length, switching-on flag,
    // tip and start of its ray (twips).
    int ang_rev = 0;
    double R_ang = 0;
    bool debut = false;
    double Xang = 0, Yang = 0, Xa1 = 0, Ya1 = 0;

private:
    // The point of the viewer's ray at `distance` from the Sun, in its direction.
    QPointF rayPoint(double distance) const;

    Fond &fond_;
    Animation &animation_;
    FP fp_;
    orb::PlanetChoice chosen_{};
};
