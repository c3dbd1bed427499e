// "La Lune" in a lesson file: the instant chosen (TU), the steps taken since,
// the speed and whether the animation ran.
//
//   "situation": { "annee": 2028, "mois": 12, "jour": 31, "heure": 16,
//                  "minute": 48, "pas": 0, "vitesse": "Moyenne", "en_marche": false }
#include "lune/lune.h"

#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/calendar.h"

#include <QTimeZone>

using namespace orb;

namespace {
// Twenty years of six-hour steps: the dates stay in the series' reach.
constexpr qint64 kMostSteps = 4 * 366 * 20;
} // namespace

// The situation a lesson file gives the mode, read and checked.
struct Lune::LessonState {
    QDateTime chosen;
    AnimationLesson animation;
    qint64 steps = 0;
};

QJsonObject Lune::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("annee"), chosen_.date().year());
    o.insert(QStringLiteral("mois"), chosen_.date().month());
    o.insert(QStringLiteral("jour"), chosen_.date().day());
    o.insert(QStringLiteral("heure"), chosen_.time().hour());
    o.insert(QStringLiteral("minute"), chosen_.time().minute());
    o.insert(QStringLiteral("pas"), qint64(steps_));
    animation_.writeLesson(o);
    return o;
}

LessonReading Lune::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    LessonState lesson;
    const int year = int(fields.whole(QStringLiteral("annee"), F_Lune::kFirstYear, F_Lune::kLastYear));
    const int month = int(fields.whole(QStringLiteral("mois"), 1, 12));
    const int day = int(fields.whole(QStringLiteral("jour"), 1, 31));
    const int hour = int(fields.whole(QStringLiteral("heure"), 0, 23));
    const int minute = int(fields.whole(QStringLiteral("minute"), 0, 59));
    lesson.steps = fields.whole(QStringLiteral("pas"), 0, kMostSteps);
    lesson.animation = Animation::readLesson(fields);
    if (fields.ok() && !QDate(year, month, day).isValid())
        //: %1 a date that does not exist: "31 février 2027"
        fields.refuse(tr("le %1 n'existe pas (« jour », « mois », « annee »)").arg(dateText(day, month, year)));
    if (!fields.ok())
        return {fields.fault(), {}};
    lesson.chosen = QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    return {QString(), lesson};
}

void Lune::openLesson(const std::any &state)
{
    open(std::any_cast<const LessonState &>(state));
}

void Lune::open(const LessonState &lesson)
{
    f_lune_.setInstant(lesson.chosen);
    animation_.openLesson(lesson.animation);
    apply(lesson.chosen);
    if (lesson.steps > 0) {
        steps_ = long(lesson.steps);
        fond_.setAutoRedraw(true);
        fond_.Cls();
        drawPicture();
    }
    animation_.showDays();
}
