// orbelune_menu_places: the menu "Sommaire" as the program lays it out, said
// in the shell's words for the real-window tests and scripts (menu_places.sh),
// so that they click where the registered modes are, whatever they are:
//   menu_lines=(revolutions visibilite ... fin)   the lines, by lesson name
//   menu_tops=(36 76 ...)     the y of each line's button centre, from the menu's top
//   menu_x=36                 the x of every button centre, from the menu's left
//   menu_width=312 menu_height=314                the menu, in logical pixels
//   menu_lessons=('.../revolutions.orbelune' ...) each mode's example lesson, kept
//                             in its folder ('' for a mode without one)
#include "fond/sommaire.h"
#include "example_lesson.h"
#include "program/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using testkit::exampleLesson;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    prepareApplication();
    Program program(QRect(0, 0, 1024, 768));
    Sommaire &menu = program.fond.sommaire();
    const auto pixels = [](double twips) { return int(twips / 15); };
    QStringList lines, tops, lessons;
    for (int choix = 1; choix <= menu.entryCount(); ++choix) {
        lines << program.fond.mode(choix)->lessonName();
        lessons << QLatin1Char('\'') + exampleLesson(lines.last()) + QLatin1Char('\'');
        tops << QString::number(pixels(menu.entry(choix).Top() + menu.entry(choix).Height() / 2));
    }
    lines << QStringLiteral("fin");
    tops << QString::number(pixels(menu.b_fin().Top() + menu.b_fin().Height() / 2));
    std::printf("menu_lines=(%s)\nmenu_tops=(%s)\nmenu_lessons=(%s)\nmenu_x=%d\nmenu_width=%d\nmenu_height=%d\n",
                qPrintable(lines.join(QLatin1Char(' '))), qPrintable(tops.join(QLatin1Char(' '))),
                qPrintable(lessons.join(QLatin1Char(' '))),
                pixels(menu.b_fin().Left() + menu.b_fin().Width() / 2), pixels(menu.Width()), pixels(menu.Height()));
    return 0;
}
