// The animation that "Révolutions" and "Positions particulières" share: Timer1,
// "Go !"/"Pause", "Pas à pas", "Réinitialiser", "Vitesse" and its dialog FV.
// It wires those buttons once and hands each step to the current mode when that
// mode is an AnimatedMode.
#pragma once

#include "animation/fv.h"
#include "stage/mode.h"
#include "stage/controls.h"
#include "core/orbits.h"
#include "core/planets.h"

#include <QAction>
#include <QCoreApplication>
#include <QObject>
#include <array>
#include <numbers>

class Fond;

// What an animated mode moves, each mode its own: the orbit unit `r` (twips),
// the steps the Earth takes for half a turn (it advances π / stepsPerHalfTurn
// a step) and the nine orbital angles (radians; they start at π and only grow).
struct OrbitMotion {
    double r = 0;
    int stepsPerHalfTurn = 0;
    std::array<orb::GrowingAngle, orb::kPlanetCount> angles{};
    long steps = 0; // the steps made since the start

    orb::GrowingAngle &angleOf(orb::Planet p) { return angles[std::size_t(p)]; }
    orb::GrowingAngle angleOf(orb::Planet p) const { return angles[std::size_t(p)]; }
    // Every body back at the top of its orbit.
    void restart()
    {
        angles.fill(orb::GrowingAngle(std::numbers::pi));
        steps = 0;
    }
    // The days the steps have covered: the Earth goes round in 2 stepsPerHalfTurn steps.
    double days() const { return stepsPerHalfTurn > 0 ? steps * orb::facts(orb::Planet::Terre).days / (2.0 * stepsPerHalfTurn) : 0; }
};

// What the animation asks of a mode, beyond drawing its starting picture and
// putting its planets back at their start (reset, for "Réinitialiser").
class AnimatedMode : public Mode {
public:
    // One step: the angles advance and the stage is redrawn.
    virtual void step() = 0;
    // "Pas en arrière": the angles back as they were one step before, and the
    // picture as it stood then; false, and nothing done, at the start.
    virtual bool stepBack() { return false; }
    // The days since the start the steps have covered, for "Jour 123";
    // negative for a mode that counts none.
    virtual double daysGone() const { return -1; }
};

// What the animated modes keep alike in a lesson: the speed (0 "Très lente"
// to 3 "Rapide") and whether the animation ran.
struct AnimationLesson {
    int speed = 2;
    bool running = false;
};
namespace orb {
class LessonFields;
}

class Animation : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Animation)

public:
    explicit Animation(Fond &fond);

    void Timer1_Timer();
    void go_Click();
    void b_pas_a_pas_Click();
    void b_init_Click();
    void b_vitesses_Click();
    // "Pas en arrière" (the stage's menu, or its key): stops the animation and
    // takes one step back.
    void stepBack();
    // "Jour 123", just above "Vitesse": shown by an animated mode that counts
    // days, after each step, step back and new start; hidden by the others.
    void showDays();
    // Stops the timer and shows "Go !" on a persistent layer: how an animated
    // mode is entered.
    void stop();
    // An animated mode chosen in the menu: "Go !" reads "Go !" and waits,
    // disabled, for the mode's starting picture.
    void chosenFromMenu();

    FV &fv() { return fv_; }
    // "Pas en arrière" and "Pas à pas" as commands of the stage, keys < and >.
    QAction &stepBackAction() { return stepBack_; }
    QAction &stepAction() { return step_; }

    orb::Label af_jour; // "Jour 123"

    // A lesson's "vitesse" and "en_marche", written and read.
    void writeLesson(QJsonObject &situation) const;
    static AnimationLesson readLesson(orb::LessonFields &fields);
    // The lesson's speed in force, the animation stopped and "Go !" waiting:
    // a running animation opens paused.
    void openLesson(const AnimationLesson &lesson);

private:
    AnimatedMode *current() const;
    Fond &fond_;
    FV fv_;
    QAction stepBack_, step_;
};
