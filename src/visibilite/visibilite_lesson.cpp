// "Visibilité" in a lesson file: the date, the five planets (each placed or
// not, at its longitude), "Positions exactes", and the observer, the
// half-hours turned and the clock.
//
//   "situation": { "jour": 14, "mois": 12, "annee": 2026, "positions_exactes": true,
//                  "planetes": { "Mercure": { "placee": true, "longitude": 277, "auto": true }, ... },
//                  "observateur": true, "demi_heures": 0, "horloge": true }
//
// The date is one the dialog can give: a day 1 to 31 of a month 1 to 12 (the
// dialog offers "31 février", which falls on 3 mars) of a year of its list.
#include "visibilite/visibilite.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/visibility.h"

using namespace orb;

namespace {
// A planet's key in "planetes": its French name, whatever language the program
// speaks, so that a lesson saved in one language opens in the other.
QString lessonKey(Planet p)
{
    return QString::fromUtf8(facts(p).name);
}
} // namespace

QJsonObject Visibilite::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("jour"), choice_.day);
    o.insert(QStringLiteral("mois"), choice_.month);
    o.insert(QStringLiteral("annee"), choice_.year);
    o.insert(QStringLiteral("positions_exactes"), choice_.exact);
    QJsonObject planets;
    for (int k = 0; k < kNakedEyeCount; ++k) {
        QJsonObject one;
        one.insert(QStringLiteral("placee"), choice_.chosen[std::size_t(k)]);
        one.insert(QStringLiteral("longitude"), choice_.longitude[std::size_t(k)]);
        one.insert(QStringLiteral("auto"), choice_.fromAuto[std::size_t(k)]);
        planets.insert(lessonKey(kNakedEyePlanets[std::size_t(k)]), one);
    }
    o.insert(QStringLiteral("planetes"), planets);
    rotation_.writeLesson(o);
    return o;
}

// The situation a lesson file gives the mode, read and checked.
struct Visibilite::LessonState {
    SkyChoice choice;
    RotationLesson rotation;
};

LessonReading Visibilite::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    SkyChoice choice;
    choice.day = int(fields.whole(QStringLiteral("jour"), 1, 31));
    choice.month = int(fields.whole(QStringLiteral("mois"), 1, 12));
    choice.year = int(fields.whole(QStringLiteral("annee"), kFirstYear, kLastYear));
    choice.exact = fields.flag(QStringLiteral("positions_exactes"));
    const QJsonObject planets = fields.object(QStringLiteral("planetes"));
    QStringList names;
    for (Planet p : kNakedEyePlanets)
        names << lessonKey(p);
    if (fields.ok())
        for (const QString &key : planets.keys())
            if (!names.contains(key)) {
                fields.refuse(tr("la planète « %1 » (dans « planetes ») est inconnue ; Orbelune connaît %2",
                                 "%1 the name found in the file, %2 the names the file may give, as they are written")
                                  .arg(key.left(40), orList(names)));
                break;
            }
    for (int k = 0; k < kNakedEyeCount && fields.ok(); ++k) {
        const QJsonObject row = planets.value(names.at(k)).toObject();
        if (!planets.contains(names.at(k))) {
            fields.refuse(tr("la planète %1 manque dans « planetes »", "%1 the planet's name as the file writes it")
                              .arg(names.at(k)));
            break;
        }
        LessonFields in(row, names.at(k));
        choice.chosen[std::size_t(k)] = in.flag(QStringLiteral("placee"));
        choice.longitude[std::size_t(k)] = int(in.whole(QStringLiteral("longitude"), 0, 360));
        // whether the longitude came from "Auto"; a file without it has it set by hand
        choice.fromAuto[std::size_t(k)] = row.contains(QStringLiteral("auto")) && in.flag(QStringLiteral("auto"));
        if (!planets.value(names.at(k)).isObject())
            fields.refuse(tr("« %1 » (dans « planetes ») devrait être un objet { … }",
                             "%1 the planet's name as the file writes it")
                              .arg(names.at(k)));
        else if (!in.ok())
            fields.refuse(in.fault());
    }
    const RotationLesson rotation = Rotation::readLesson(fields);
    if (!fields.ok())
        return {fields.fault(), {}};
    return {QString(), LessonState{choice, rotation}};
}

void Visibilite::openLesson(const std::any &state)
{
    const auto &lesson = std::any_cast<const LessonState &>(state);
    open(lesson.choice, lesson.rotation);
}

void Visibilite::open(const SkyChoice &choice, const RotationLesson &rotation)
{
    f_date_.setChoice(choice);
    rotation_.resetTurningButtons();
    apply(choice);
    rotation_.openLesson(*this, rotation);
}
