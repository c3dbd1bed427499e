// orbelune-lecons: writes the lessons that come with the program into the
// folder given, in French or in the language named after it ("en"), as the
// program itself makes them, on a stage of 1024 x 768
// off screen: the evening sky of the day it is run (or of SOURCE_DATE_EPOCH)
// with "Positions exactes", Vénus at its greatest elongation, the zodiac
// 2,000 years ago with the ancient signs, the next eclipse of the Moon seen
// from France after that day, and the solstices at Paris and at Saint-Denis de
// La Réunion. The package is built with them.
#include "language/language.h"
#include "lessons/lessons.h"
#include "worksheet/picture_rules.h"
#include "fond/sommaire.h"
#include "core/visibility.h"
#include "lune/moon.h"
#include "program/program.h"
#include "saisons/places.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace orb;

namespace {

// The lessons' titles, file names and comments, in the language they are made in.
struct LessonExamples {
    Q_DECLARE_TR_FUNCTIONS(LessonExamples)
};

int choixOf(Fond &fond, const Mode &mode)
{
    const std::vector<Mode *> &modes = fond.modes();
    return int(std::find(modes.begin(), modes.end(), &mode) - modes.begin()) + 1;
}

// The angle "Positions particulières" shows, in degrees.
double shownAngle(const Positions &positions)
{
    QString caption = positions.af_ang.Caption();
    caption.remove(QStringLiteral("°"));
    return caption.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool writeLesson(Fond &fond, const QDir &folder, const QString &name, const QString &titre,
                 const QString &commentaire)
{
    Lesson lesson = fond.lessons().current();
    lesson.titre = titre;
    lesson.commentaire = commentaire;
    const QString error = Lessons::write(folder.filePath(name + QStringLiteral(".orbelune")), lesson);
    if (!error.isEmpty())
        std::fprintf(stderr, "orbelune-lecons : %s\n", qPrintable(error));
    return error.isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the lessons in French, or in the language named after the folder
    const std::optional<Language> language = argc == 3 ? languageNamed(QString::fromLocal8Bit(argv[2]))
                                                       : std::optional<Language>(Language::French);
    if ((argc != 2 && argc != 3) || !language) {
        std::fprintf(stderr, "utilisation : orbelune-lecons DOSSIER [fr|en]\n");
        return 2;
    }
    useLanguage(*language);
    QApplication app(argc, argv);
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "orbelune-lecons : le dossier %s n'a pas pu être créé\n", argv[1]);
        return 1;
    }
    // the day of the build, or the one a reproducible build gives
    QDate day = QDate::currentDate();
    bool fixed = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&fixed);
    if (fixed)
        day = QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC).date();

    prepareApplication();
    Program program(QRect(0, 0, 1024, 768));
    Fond &fond = program.fond;
    fond.Form_Load();
    fond.Timer2.setEnabled(false);
    fond.endSplash();

    // the evening sky: the five planets where they truly are, the observer
    // at 21 h with the clock
    {
        Visibilite &mode = program.visibilite;
        SkyChoice sky;
        sky.day = day.day();
        sky.month = day.month();
        sky.year = yearInList(day.year());
        sky.exact = true;
        for (int k = 0; k < kNakedEyeCount; ++k) {
            sky.chosen[std::size_t(k)] = true;
            sky.longitude[std::size_t(k)] = exactAutoLongitude(kNakedEyePlanets[std::size_t(k)], sky.day, sky.month, sky.year);
        }
        fond.sommaire().prepare(choixOf(fond, mode));
        program.rotation.resetTurningButtons();
        mode.f_date().setChoice(sky);
        mode.apply(sky);
        fond.b_visibilite.click();
        for (int half = 0; half < 42; ++half)
            fond.b_tourne.click();
        fond.b_horloge.click();
        //: a date: %1 the day, %2 the month's name, %3 the year
        const QString date = LessonExamples::tr("%1 %2 %3").arg(sky.day).arg(shownLocale().monthName(sky.month)).arg(sky.year);
        //: the title and file name of a lesson; %1 a date (14 December 2026)
        const QString title = LessonExamples::tr("Le ciel du soir du %1").arg(date);
        if (!writeLesson(fond, folder, title, title,
                         //: the comment of the evening sky; %1 a date (14 December 2026)
                         LessonExamples::tr("Le ciel du %1 au soir, et de ce soir-là seulement : les cinq planètes "
                            "que l'on voit à l'œil nu, à leur vraie place ce jour-là, et un observateur à 21 h : "
                            "lesquelles sont au-dessus de son horizon ? « Tourner » avance d'une demi-heure ; "
                            "« Choix des planètes », puis « Aujourd'hui » et « Auto », donne le ciel d'un autre soir.")
                             .arg(date)))
            return 1;
    }

    // Vénus at its greatest elongation: the first step after which the angle
    // shown no longer grows
    {
        Positions &mode = program.positions;
        fond.sommaire().prepare(choixOf(fond, mode));
        program.animation.stop();
        mode.apply(Planet::Venus);
        double best = -1;
        int steps = 0;
        for (int n = 1; n < 2000; ++n) {
            mode.step();
            const double angle = shownAngle(mode);
            if (angle < best)
                break;
            best = angle;
            steps = n;
        }
        fond.sommaire().prepare(choixOf(fond, mode));
        program.animation.stop();
        mode.apply(Planet::Venus);
        for (int n = 0; n < steps; ++n)
            mode.step();
        //: the title and file name of a lesson
        const QString title = LessonExamples::tr("Vénus à sa plus grande élongation");
        if (!writeLesson(fond, folder, title, title,
                         LessonExamples::tr("Vu de la Terre, l'angle entre le Soleil et Vénus est à son plus grand : "
                            "jamais Vénus ne s'écarte davantage du Soleil dans le ciel. "
                            "« Pas à pas » montre l'angle diminuer ensuite.")))
            return 1;
    }

    // the zodiac 2,000 years ago, with the ancient signs, on 21 March
    {
        Zodiaque &mode = program.zodiaque;
        fond.sommaire().prepare(choixOf(fond, mode));
        program.rotation.resetTurningButtons();
        mode.f_date2().setDate(21, 3);
        mode.apply(21, 3);
        mode.b_zod.click();
        for (int century = 0; century < 20; ++century)
            mode.b_recul.click();
        //: the title and file name of a lesson
        const QString title = LessonExamples::tr("Le zodiaque il y a 2000 ans");
        if (!writeLesson(fond, folder, title, title,
                         LessonExamples::tr("Le 21 mars de l'an 0 : les signes et les constellations coïncidaient "
                            "presque. « Avancer » fait venir le zodiaque d'aujourd'hui, siècle après "
                            "siècle.")))
            return 1;
    }
    // the next eclipse of the Moon by the Earth's shadow (partial or total)
    // whose greatest phase is seen from Paris, the Moon above its horizon
    {
        Lune &mode = program.lune;
        double from = moon::julianDay(day, 0);
        moon::Eclipse e;
        for (;;) {
            e = moon::nextEclipse(from);
            if ((e.kind == moon::EclipseKind::LunarPartial || e.kind == moon::EclipseKind::LunarTotal) &&
                moon::moonAboveHorizon(e.jd, 48.85, 2.35))
                break;
            from = e.jd + 1;
        }
        const QDate when = moon::dayOf(e.jd);
        const int minutes = int(std::lround(moon::hourOf(e.jd) * 60));
        const QDateTime instant(when, QTime(minutes / 60 % 24, minutes % 60), QTimeZone::utc());
        fond.sommaire().prepare(choixOf(fond, mode));
        program.animation.stop();
        mode.f_lune().setInstant(instant);
        mode.apply(instant);
        //: a date: %1 the day, %2 the month's name, %3 the year
        const QString date = LessonExamples::tr("%1 %2 %3").arg(when.day()).arg(shownLocale().monthName(when.month())).arg(when.year());
        //: the title and file name of a lesson; %1 a date (12 January 2028)
        const QString title = LessonExamples::tr("L'éclipse de Lune du %1").arg(date);
        if (!writeLesson(fond, folder, title, title,
                         LessonExamples::tr("La prochaine éclipse de Lune que l'on verra de France : la pleine lune "
                            "passe dans l'ombre de la Terre, tout près d'un nœud de son orbite (vue de côté). "
                            "« Pas à pas » montre la Lune en sortir.")))
            return 1;
    }

    // the December solstice at Paris, the curve of Saint-Denis de La Réunion beside
    {
        Saisons &mode = program.saisons;
        fond.sommaire().prepare(choixOf(fond, mode));
        program.animation.stop();
        SeasonChoice choice;
        choice.date = QDate(std::clamp(day.year(), F_Saisons::kFirstYear, F_Saisons::kLastYear), 12, 21);
        choice.latitude = saisons::placeNamed(QStringLiteral("Paris"))->latitude;
        choice.place = QStringLiteral("Paris");
        choice.compared = QStringLiteral("Saint-Denis de La Réunion");
        mode.f_saisons().setChoice(choice);
        mode.apply(choice);
        //: the title and file name of a lesson
        const QString title = LessonExamples::tr("Les solstices à Paris et à La Réunion");
        if (!writeLesson(fond, folder, title, title,
                         LessonExamples::tr("Le 21 décembre, la journée la plus courte à Paris et la plus longue à "
                            "Saint-Denis de La Réunion : les deux courbes se croisent aux équinoxes. « Go ! » fait "
                            "passer l'année jour après jour jusqu'au solstice de juin.")))
            return 1;
    }
    return 0;
}
