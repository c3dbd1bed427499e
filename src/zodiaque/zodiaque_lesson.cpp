// "Zodiaque" in a lesson file: the day and the month, the year shown, the
// ancient signs shown or not, and the observer, the half-hours turned and the
// clock.
//
//   "situation": { "jour": 21, "mois": 3, "annee": 0, "signes_antiques": true,
//                  "observateur": false, "demi_heures": 0, "horloge": false }
//
// "annee" is the year the ancient zodiac shows, 2000 until "Avancer" or
// "Reculer"; the signs and the observer are never shown together.
#include "zodiaque/zodiaque.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/zodiac.h"

#include <cmath>

using namespace orb;

namespace {
// Ten thousand clicks of "Avancer" or "Reculer" either way: far beyond a
// lesson, and years the stage's single-precision offset holds exactly.
constexpr qint64 kMostYears = 1000000;
} // namespace

// The situation a lesson file gives the mode, read and checked.
struct Zodiaque::LessonState {
    int day = 1, month = 1;
    float offset = 0;
    bool signs = false;
    RotationLesson rotation;
};

QJsonObject Zodiaque::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("jour"), day_);
    o.insert(QStringLiteral("mois"), month_);
    o.insert(QStringLiteral("annee"), qint64(std::llround(double(yearsAfter2000))) + 2000);
    o.insert(QStringLiteral("signes_antiques"), ancientSigns);
    rotation_.writeLesson(o);
    return o;
}

LessonReading Zodiaque::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    LessonState lesson;
    lesson.day = int(fields.whole(QStringLiteral("jour"), 1, 31));
    lesson.month = int(fields.whole(QStringLiteral("mois"), 1, 12));
    lesson.offset = float(fields.whole(QStringLiteral("annee"), 2000 - kMostYears, 2000 + kMostYears) - 2000);
    lesson.signs = fields.flag(QStringLiteral("signes_antiques"));
    lesson.rotation = Rotation::readLesson(fields);
    if (fields.ok() && lesson.signs && lesson.rotation.observer)
        fields.refuse(tr("les signes antiques et l'observateur ne se montrent pas ensemble"));
    if (!fields.ok())
        return {fields.fault(), {}};
    return {QString(), lesson};
}

void Zodiaque::openLesson(const std::any &state)
{
    open(std::any_cast<const LessonState &>(state));
}

void Zodiaque::open(const LessonState &lesson)
{
    f_date2_.setDate(lesson.day, lesson.month);
    rotation_.resetTurningButtons();
    ancientSigns = false;
    if (lesson.signs && lesson.offset == 0) {
        // as "Zodiaque antique" lays them: over the stage of the date
        apply(lesson.day, lesson.month);
        b_zod_Click();
        return;
    }
    yearsAfter2000 = lesson.offset;
    if (lesson.signs) {
        // as "Avancer" or "Reculer" left them: the whole stage for that year
        ancientSigns = true;
        captions::ancientZodiac.setOn(b_zod);
        Montre_bouton_zodiaque_antique();
        Montre_Annee();
        af_annee.setCaption(zodiac::yearCaption(yearsAfter2000));
    }
    apply(lesson.day, lesson.month);
    rotation_.openLesson(*this, lesson.rotation);
}
