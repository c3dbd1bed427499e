// "Les saisons" in a lesson file:
//   { "annee": 2026, "mois": 12, "jour": 21, "latitude": 48.86, "lieu": "Paris",
//     "comparaison": "", "jours_depuis_le_depart": 0, "vitesse": "Moyenne", "en_marche": false }
// "lieu" is a place of the list (its latitude is then that place's) or "" for a
// latitude typed; "comparaison" the place whose curve is drawn beside, or "";
// the date is the one shown, "jours_depuis_le_depart" the days the animation
// went from the date "Ok" gave, where "Réinitialiser" goes back.
#include "saisons/saisons.h"

#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "saisons/places.h"

#include <QJsonObject>

using namespace orb;
using namespace saisons;

// The situation a lesson file gives the mode, read and checked.
struct Saisons::LessonState {
    SeasonChoice choice;
    QDate shown;
    AnimationLesson animation;
};

QJsonObject Saisons::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("annee"), date_.year());
    o.insert(QStringLiteral("mois"), date_.month());
    o.insert(QStringLiteral("jour"), date_.day());
    o.insert(QStringLiteral("latitude"), choice_.latitude);
    o.insert(QStringLiteral("lieu"), choice_.place);
    o.insert(QStringLiteral("comparaison"), choice_.compared);
    o.insert(QStringLiteral("jours_depuis_le_depart"), qint64(choice_.date.daysTo(date_)));
    animation_.writeLesson(o);
    return o;
}

LessonReading Saisons::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    const int year = int(fields.whole(QStringLiteral("annee"), F_Saisons::kFirstYear, F_Saisons::kLastYear));
    const int month = int(fields.whole(QStringLiteral("mois"), 1, 12));
    const int day = int(fields.whole(QStringLiteral("jour"), 1, 31));
    const double latitude = fields.decimal(QStringLiteral("latitude"), -90, 90);
    QStringList names{QString()};
    for (const Place &p : places())
        names << QString::fromUtf8(p.name);
    const int place = fields.word(QStringLiteral("lieu"), names, tr("le lieu", "names the field in a lesson file's fault"));
    const int compared = fields.word(QStringLiteral("comparaison"), names,
                                     tr("le lieu comparé", "names the field in a lesson file's fault"));
    const QDate shown(year, month, day);
    const qint64 gone = fields.whole(QStringLiteral("jours_depuis_le_depart"), 0,
                                     QDate(F_Saisons::kFirstYear, 1, 1).daysTo(QDate(F_Saisons::kLastYear, 12, 31)));
    const AnimationLesson animation = Animation::readLesson(fields);
    if (fields.ok() && !shown.isValid())
        fields.refuse(tr("le %1 n'existe pas", "%1 a date, as 31 février 2027").arg(QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year)));
    if (fields.ok() && std::round(latitude * 100) != latitude * 100)
        fields.refuse(tr("« latitude » vaut %1 : la latitude se donne au centième de degré").arg(latitude));
    if (fields.ok() && place > 0 && places()[std::size_t(place - 1)].latitude != latitude)
        fields.refuse(tr("« latitude » vaut %1, mais %2 est à %3")
                          .arg(typedLatitude(latitude), names[place], typedLatitude(places()[std::size_t(place - 1)].latitude)));
    const QDate start = shown.isValid() ? shown.addDays(-gone) : QDate();
    if (fields.ok() && start < QDate(F_Saisons::kFirstYear, 1, 1))
        fields.refuse(tr("« jours_depuis_le_depart » vaut %1 : le départ serait avant %2").arg(gone).arg(F_Saisons::kFirstYear));
    if (!fields.ok())
        return {fields.fault(), {}};
    LessonState o;
    o.choice.date = start;
    o.choice.latitude = latitude;
    o.choice.place = names[place];
    o.choice.compared = names[compared];
    o.shown = shown;
    o.animation = animation;
    return {QString(), o};
}

void Saisons::openLesson(const std::any &state)
{
    open(std::any_cast<const LessonState &>(state));
}

void Saisons::open(const LessonState &o)
{
    animation_.openLesson(o.animation);
    f_saisons_.setChoice(o.choice);
    choice_ = o.choice;
    date_ = o.shown;
    entered_ = true;
    drawStage();
}
