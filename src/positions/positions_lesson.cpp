// "Positions particulières" in a lesson file: the planet, the steps taken,
// the speed and whether the animation ran.
//
//   "situation": { "planete": "Vénus", "pas": 52, "vitesse": "Lente", "en_marche": false }
#include "positions/positions.h"

#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/orbits.h"

#include <numbers>

using namespace orb;

namespace {
// About four months of "Rapide": far beyond a lesson, and the angles stay exact.
constexpr qint64 kMostSteps = 1000000000;

QStringList planetNames()
{
    QStringList names;
    for (Planet p : kNakedEyePlanets)
        names << frenchPlanetName(p);
    return names;
}
} // namespace

QJsonObject Positions::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("planete"), frenchPlanetName(chosen_));
    o.insert(QStringLiteral("pas"), qint64(orbits_.steps));
    animation_.writeLesson(o);
    return o;
}

// The situation a lesson file gives the mode, read and checked.
struct Positions::LessonState {
    Planet planet = Planet::Mars;
    AnimationLesson animation;
    qint64 steps = 0;
};

LessonReading Positions::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    const int k = fields.word(QStringLiteral("planete"), planetNames(),
                              tr("la planète", "names the field in a lesson file's fault"));
    const qint64 steps = fields.whole(QStringLiteral("pas"), 0, kMostSteps);
    const AnimationLesson animation = Animation::readLesson(fields);
    if (!fields.ok())
        return {fields.fault(), {}};
    return {QString(), LessonState{kNakedEyePlanets[std::size_t(k)], animation, steps}};
}

void Positions::openLesson(const std::any &state)
{
    const auto &lesson = std::any_cast<const LessonState &>(state);
    open(lesson.planet, lesson.animation, lesson.steps);
}

void Positions::open(Planet planet, const AnimationLesson &animation, qint64 steps)
{
    Fond &f = fond_;
    animation_.openLesson(animation);
    apply(planet);
    if (steps == 0)
        return;
    orbits_.angleOf(Planet::Terre).advance(std::numbers::pi / orbits_.stepsPerHalfTurn, steps);
    orbits_.angleOf(chosen_).advance(std::numbers::pi / (orbits_.stepsPerHalfTurn * period(chosen_)), steps);
    orbits_.steps = steps;
    // drawn where the steps took them, then again as the stage redraws it:
    // the lines the next step erases start from where the bodies stand
    Place_Planetes2();
    f.setAutoRedraw(true);
    f.Cls();
    redraw();
    // the day the steps have reached, not the starting picture's
    animation_.showDays();
}
