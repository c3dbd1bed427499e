#include "program/instance.h"
#include "language/language.h"
#include "lessons/lessons.h"
#include "texts/large_text.h"
#include "program/title.h"
#include "program/command_line.h"
#include "program/console.h"
#include "program/program.h"
#include "program/screen.h"
#include "stage/fonts.h"

#include "files/file_names.h"
#include "files/whole_file.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <cstdio>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

int main(int argc, char *argv[])
{
    // The command line is read before any window, so that --help and
    // --version answer even where there is no display.
    // A lesson's name is kept to its bytes, whatever its encoding.
    const QStringList arguments = orb::programArguments(argc, argv);
    // The language first, so that the command line answers in it: French,
    // unless the user's interface languages put English first or --langue
    // says otherwise.
    orb::Language language = orb::languageFor(QLocale::system().uiLanguages());
    if (const std::optional<orb::Language> asked = orb::languageAsked(arguments))
        language = *asked;
    orb::useLanguage(language);
    const orb::CommandLine line = orb::readCommandLine(arguments, QStringLiteral(ORBELUNE_VERSION),
                                                       [](const QString &f) {
#ifdef Q_OS_WIN
                                                           return QFileInfo::exists(f);
#else
                                                           // the name there, even a link that leads
                                                           // nowhere: opening it says what is wrong
                                                           const std::optional<QByteArray> b = orb::bytesOfPath(f);
                                                           struct stat st {};
                                                           return b && ::lstat(b->constData(), &st) == 0;
#endif
                                                       });
    if (line.exitStatus) {
        std::FILE *out = *line.exitStatus == 0 ? stdout : stderr;
        const bool written = orb::writeText(out, line.text);
        if (!written && out == stdout) {
            orb::writeText(stderr, orb::writeFailure());
            return orb::kWriteFailedStatus;
        }
        return *line.exitStatus;
    }

    const auto app = openScreen(argc, argv);
    orb::installLanguage();
    // The desktop entry the windows belong to, for the task bar and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("orbelune"));
    const QList<QScreen *> screens = QGuiApplication::screens();
    QStringList described;
    for (const QScreen *s : screens)
        described << orb::describeScreen(s->name(), s->geometry().width(), s->geometry().height(),
                                         s == QGuiApplication::primaryScreen());
    if (const QString refusal = orb::refuseScreen(line.options.screen, described); !refusal.isEmpty()) {
        orb::writeText(stderr, refusal);
        return orb::kRefusedStatus;
    }

    // One program per user and display: a later start hands its lesson to the
    // one running, which shows it, and ends.
    orb::Instance instance;
    if (!line.options.alone) {
#ifdef Q_OS_WIN
        const QString key = orb::instanceKey();
#else
        const QString folder = orb::socketFolder(::getuid(), qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(),
                                                 qEnvironmentVariable("HOME"));
        const QString key = orb::instanceKey(::getuid(), QGuiApplication::platformName(),
                                             qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                             folder);
#endif
        if (!key.isEmpty()) {
            if (!orb::handedMessage(line.options.lesson)) {
                std::fputs(orb::unsendableLesson(line.options.lesson).toLocal8Bit().constData(), stderr);
                return orb::kRefusedStatus;
            }
            if (orb::Instance::handOver(key, line.options.lesson, 1000))
                return 0;
            // two started at once: the one that listens first takes the other's lesson
            if (!instance.listen(key) && orb::Instance::handOver(key, line.options.lesson))
                return 0;
        }
    }

    QScreen *screen = line.options.screen > 0 ? screens.at(line.options.screen - 1) : nullptr;
    // The title first, over the whole screen, before anything else is made; a
    // window placed among the desktop's others opens with its stage.
    orb::Title *title = nullptr;
    if (!line.options.window) {
        title = new orb::Title(screen);
        title->showAndWait();
    }

    prepareApplication();
    orb::warnMissingFonts();
    Program program;
    program.fond.setPlace(screen, line.options.window);
    // "Grand texte" as the user last left it, or as the command line asks,
    // and remembered in the user's settings whenever it is switched
    orb::LargeText &large = program.fond.largeText();
    QSettings settings(QStringLiteral("Orbelune"), QStringLiteral("orbelune"));
    if (line.options.large)
        settings.setValue(QStringLiteral("grand_texte"), true);
    large.setOn(settings.value(QStringLiteral("grand_texte"), false).toBool());
    QObject::connect(&large.action(), &QAction::toggled, &large, [](bool on) {
        QSettings(QStringLiteral("Orbelune"), QStringLiteral("orbelune")).setValue(QStringLiteral("grand_texte"), on);
    });
    if (title)
        title->closeOnceShown(program.fond);
    orb::Lessons &lessons = program.fond.lessons();
    instance.onHanded([&program, &lessons](const QString &lesson) {
        if (!lesson.isEmpty()) {
            lessons.openWhenFree(lesson);
            return;
        }
        program.fond.raise();
        program.fond.activateWindow();
    });
    if (!line.options.lesson.isEmpty())
        lessons.openWhenFree(line.options.lesson);
    program.fond.Form_Load();
    return app->exec();
}
