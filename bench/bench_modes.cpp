// Every mode the program registers, opened from the lesson it keeps in its
// folder as its example: so that a new mode is measured by being registered.
#include "bench.h"
#include "../tests/example_lesson.h"

#include "animation/animation.h"
#include "lessons/lessons.h"

#include <QDir>
#include <QFile>
#include <cstdio>

using testkit::exampleLesson;

std::vector<std::string> bench::registeredModes()
{
    std::vector<std::string> names;
    Program program(QRect(0, 0, 1024, 768));
    for (const Mode *mode : program.fond.modes())
        names.push_back(mode->lessonName().toStdString() + '\t' + mode->name().toStdString());
    return names;
}

bool bench::openExample(Program &program, int mode, App &app, Figures &f)
{
    Fond &fond = program.fond;
    Mode *m = fond.modes().at(std::size_t(mode));
    const QString file = exampleLesson(m->lessonName());
    if (file.isEmpty()) {
        std::fprintf(stderr, "%s keeps no example lesson in its folder\n", qPrintable(m->name()));
        return false;
    }
    // the lesson opened, timed to the flush of its stage, 15 times
    std::vector<double> opens;
    for (int i = 0; i < 15; ++i)
        opens.push_back(bench::redrawToFlush(app, [&fond, &file] { fond.lessons().openFile(file, nullptr); }));
    f.redrawMedian = bench::medianOf(opens);
    return dynamic_cast<AnimatedMode *>(m) != nullptr;
}
