// "Révolutions" in a lesson file: the planets chosen, the speed, the steps
// taken, whether the animation ran, and the angle viewer.
//
//   "situation": { "planetes": ["Mercure", "Vénus", "Terre", "Mars"],
//                  "vitesse": "Moyenne", "pas": 30, "en_marche": false,
//                  "angles": true, "rayon": 245, "rapporteur": true }
//
// "rapporteur": the protractor is on the stage; it stays there once the
// viewer has been shown, hidden again or not.
#include "revolutions/revolutions.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/geometry.h"
#include "stage/services.h"

#include <QJsonArray>

using namespace orb;

namespace {
// About four months of "Rapide": far beyond a lesson, and the angles stay exact.
constexpr qint64 kMostSteps = 1000000000;
} // namespace

// The situation a lesson file gives the mode, read and checked.
struct Revolutions::LessonState {
    PlanetChoice chosen{};
    AnimationLesson animation;
    qint64 steps = 0;
    bool viewer = false;
    int ray = 180;
    bool protractor = false;
};

QJsonObject Revolutions::lesson() const
{
    QJsonObject o;
    QJsonArray planets;
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            planets.append(frenchPlanetName(p));
    o.insert(QStringLiteral("planetes"), planets);
    animation_.writeLesson(o);
    o.insert(QStringLiteral("pas"), qint64(orbits_.steps));
    o.insert(QStringLiteral("angles"), captions::angles.isOn(b_angle));
    o.insert(QStringLiteral("rayon"), ang_rev);
    o.insert(QStringLiteral("rapporteur"), protractor_);
    return o;
}

LessonReading Revolutions::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    LessonState lesson;
    QStringList names;
    for (Planet p : kAllPlanets)
        names << frenchPlanetName(p);
    const QJsonArray planets = fields.array(QStringLiteral("planetes"));
    for (const QJsonValue &v : planets) {
        LessonFields one(QJsonObject{{QStringLiteral("planete"), v}});
        const int k =
            one.word(QStringLiteral("planete"), names, tr("la planète", "names the field in a lesson file's fault"));
        if (!one.ok()) {
            //: %1: what is wrong with one planet of the lesson file's list "planetes"
            fields.refuse(tr("dans « planetes », %1").arg(one.fault()));
            break;
        }
        if (lesson.chosen[std::size_t(k)]) {
            //: %1: a planet's name as the lesson file writes it, in French
            fields.refuse(tr("« planetes » nomme %1 deux fois").arg(names.at(k)));
            break;
        }
        lesson.chosen[std::size_t(k)] = true;
    }
    lesson.animation = Animation::readLesson(fields);
    lesson.steps = fields.whole(QStringLiteral("pas"), 0, kMostSteps);
    lesson.viewer = fields.flag(QStringLiteral("angles"));
    lesson.ray = int(fields.whole(QStringLiteral("rayon"), 0, 360));
    lesson.protractor = fields.flag(QStringLiteral("rapporteur"));
    if (fields.ok() && lesson.viewer && !lesson.protractor)
        fields.refuse(tr("les angles sont montrés (« angles ») sans le rapporteur (« rapporteur »)"));
    if (!fields.ok())
        return {fields.fault(), {}};
    return {QString(), lesson};
}

void Revolutions::openLesson(const std::any &state)
{
    open(std::any_cast<const LessonState &>(state));
}

void Revolutions::open(const LessonState &lesson)
{
    Fond &f = fond_;
    fp_.setChoice(lesson.chosen);
    animation_.openLesson(lesson.animation);
    apply(lesson.chosen);
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            orbits_.angleOf(p).advance(revolutionStep(p, orbits_.stepsPerHalfTurn), lesson.steps);
    orbits_.steps = lesson.steps;
    ang_rev = lesson.ray;
    protractor_ = lesson.protractor;
    moved_ = orbits_.steps > 0 || protractor_;
    if (lesson.viewer) {
        // the viewer as "Voir les angles" and its bar left it
        f.placeSun();
        R_ang = 0.41 * f.drawingHeight();
        showAngleBar();
        captions::angles.setOn(b_angle);
    }
    f.setAutoRedraw(true);
    f.Cls();
    redraw();
    // the day the steps have reached, not the starting picture's
    animation_.showDays();
}
