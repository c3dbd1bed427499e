#include "program/screen.h"

#include "language/language.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#ifndef Q_OS_WIN
#include <unistd.h>
#include <xcb/xcb.h>
#endif

namespace {

// What is said of the screen, in the program's language: before the
// application exists too.
QString say(const char *source)
{
    return orb::translated("Screen", source);
}

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};

QList<HeldMessage> *heldMessages = nullptr;
QtMessageHandler passOn = nullptr;

// With no platform named, Qt opens an X display.
bool opensX(const QString &platform)
{
    return platform.isEmpty() || platform.contains(QLatin1String("xcb"));
}

// Whether the command line names a platform for the toolkit (-platform NAME,
// --platform NAME or -platform=NAME).
bool platformArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-platform" || a == "--platform" || a.startsWith("-platform=") || a.startsWith("--platform="))
            return true;
    }
    return false;
}

// The platform the program runs on when none is named: X wherever an X display
// is given, a Wayland desktop's XWayland included, for there the program
// places its windows itself (the menu and the dialogs centred on the stage,
// the window of --fenetre inside the screen's free area), where a Wayland
// compositor would place them as it likes; the Wayland compositor itself
// where it is the only screen there is. Empty: the toolkit's own default.
QByteArray defaultPlatform(const QString &display)
{
#ifdef Q_OS_WIN
    // Windows' own, even where DISPLAY is passed on (under Wine)
    Q_UNUSED(display);
#else
    if (!display.isEmpty())
        return "xcb";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "wayland";
#endif
    return {};
}

// What the toolkit says of a platform it tried and could not open, before it
// opened the next one of a list ("wayland;xcb" with no Wayland compositor):
// the user gets the screen that opened, and these lines are not for them.
bool aboutAPlatformTried(const QString &category, const QString &text)
{
    return category == QLatin1String("qt.qpa.plugin") || category == QLatin1String("qt.qpa.wayland")
           || text.startsWith(QLatin1String("Failed to create wl_display"))
           || text.startsWith(QLatin1String("qt.qpa.xcb: could not connect to display"));
}

// Why no screen could be opened, in the program's language: from the platform asked for
// (QT_QPA_PLATFORM, empty for the default), the X display (DISPLAY) and, when
// the X server answered and refused the program, the reason it gave.
QString whyNoScreen(const QString &platform, const QString &display, const QByteArray &refusal = {})
{
    if (platform == QLatin1String("wayland"))
        return say(QT_TRANSLATE_NOOP("Screen", "le compositeur Wayland « %1 » ne répond pas, ou le module Wayland de la "
                              "bibliothèque Qt manque (paquet qt6-wayland)."))
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY"));
    if (!opensX(platform))
        return say(QT_TRANSLATE_NOOP("Screen", "la plateforme graphique « %1 » ne démarre pas.")).arg(platform);
    if (display.isEmpty())
        return say(QT_TRANSLATE_NOOP("Screen", "aucun écran X n'est indiqué (la variable DISPLAY est vide)."));
    if (refusal.contains("uthori") || refusal.contains("protocol specified") || refusal.contains("COOKIE"))
        return say(QT_TRANSLATE_NOOP("Screen", "l'écran X « %1 » refuse la connexion : ce programme n'y est pas autorisé "
                              "(voir la variable XAUTHORITY ou la commande xhost)."))
            .arg(display);
    if (!refusal.isEmpty())
        return say(QT_TRANSLATE_NOOP("Screen", "l'écran X « %1 » refuse la connexion.")).arg(display);
    return say(QT_TRANSLATE_NOOP("Screen", "l'écran X « %1 » ne répond pas.")).arg(display);
}

[[noreturn]] void endWith(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1); // nothing more is said to a screen that is not there
}

// What the X server at `display` says when it refuses a connection (it
// answered, but will not let the program in: no authorisation, too many
// clients); empty when it lets the program in or does not answer at all.
// libxcb writes the server's reason, in English, straight to the standard
// error: it is caught here, for the French line to take its place. A
// connection that succeeds is left in `kept`, for the caller to close once Qt
// has its own: a server that ends with its last client stays up meanwhile.
#ifndef Q_OS_WIN
QByteArray xRefusal(const QByteArray &display, xcb_connection_t **kept)
{
    std::FILE *caught = std::tmpfile();
    if (!caught)
        return {};
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    if (standardError < 0) {
        std::fclose(caught);
        return {};
    }
    dup2(fileno(caught), STDERR_FILENO);
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool refused = xcb_connection_has_error(connection) != 0;
    if (refused)
        xcb_disconnect(connection);
    else
        *kept = connection;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    QByteArray reason;
    if (refused) {
        char buffer[512];
        std::rewind(caught);
        reason = QByteArray(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer, caught))).trimmed();
    }
    std::fclose(caught);
    return reason;
}

// Whether the program's X connection is open and has been lost: once the X
// server has gone, whatever the toolkit still tries on it (a shared memory
// segment for the next frame, a request) fails and says so in English before
// the toolkit notices the loss itself.
bool xConnectionLost()
{
    if (!qGuiApp)
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && xcb_connection_has_error(x11->connection()) != 0;
}
#else
bool xConnectionLost() { return false; }
#endif

[[noreturn]] void endWithLostConnection()
{
    endWith(say(QT_TRANSLATE_NOOP("Screen", "Orbelune : la connexion à l'écran X « %1 » est perdue ; le programme s'arrête.\n"))
                .arg(qEnvironmentVariable("DISPLAY")));
}

// The program's messages handler, for the whole run. Of what the toolkit says
// it keeps away only what a user may meet and can do nothing with, and says
// in French what ends the program:
// - the warning that XDG_RUNTIME_DIR is unset (root, su, ssh), at every start;
// - the loss of the X connection (the X server ended, the link dropped), after
//   which the toolkit ends the program with status 1: said in French instead,
//   at the first message the toolkit gives once the connection is lost;
// - while the screen is being opened, the toolkit's abort when no platform
//   starts: a French line and status 1 instead. Anything else it says meanwhile
//   waits for the screen to open.
void programMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (text.startsWith(QLatin1String("The X11 connection broke")))
        endWithLostConnection();
    if (heldMessages) {
        if (type == QtFatalMsg)
            endWith(say(QT_TRANSLATE_NOOP("Screen", "Orbelune ne peut pas ouvrir d'écran : "))
                    + whyNoScreen(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"))
                    + QLatin1Char('\n'));
        heldMessages->append({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                              QString::fromUtf8(context.function), text, context.line});
        return;
    }
    if (xConnectionLost())
        endWithLostConnection();
    if (passOn)
        passOn(type, context, text);
    else
        std::fputs(qPrintable(qFormatLogMessage(type, context, text) + QLatin1Char('\n')), stderr);
}

} // namespace

std::unique_ptr<QApplication> openScreen(int &argc, char **argv)
{
    // A request written to an X server that has just gone would end the
    // program on the spot, silently, by the signal of a broken pipe: ignored,
    // the write fails, the connection is seen lost and said so in French.
#ifndef Q_OS_WIN
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const QString display = qEnvironmentVariable("DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !platformArgument(argc, argv))
        if (const QByteArray chosen = defaultPlatform(display); !chosen.isEmpty())
            qputenv("QT_QPA_PLATFORM", chosen);
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // On Wayland the toolkit draws the windows' title bars itself, each with a
    // minimise button, and a Wayland compositor gives a program no way to bring
    // back a window it has minimised: a dialog minimised over the full-screen
    // stage, which takes no click meanwhile, would leave the class before a
    // black screen. There the windows go without them; the dialogs' own buttons
    // and Escape close them.
    if (platform.startsWith(QLatin1String("wayland")) && !qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
#ifndef Q_OS_WIN
    xcb_connection_t *probe = nullptr;
    if (opensX(platform) && !display.isEmpty())
        if (const QByteArray refusal = xRefusal(display.toLocal8Bit(), &probe); !refusal.isEmpty())
            endWith(say(QT_TRANSLATE_NOOP("Screen", "Orbelune ne peut pas ouvrir d'écran : ")) + whyNoScreen(platform, display, refusal)
                    + QLatin1Char('\n'));
#endif

    QList<HeldMessage> held;
    heldMessages = &held;
    passOn = qInstallMessageHandler(programMessages);
    auto app = std::make_unique<QApplication>(argc, argv);
#ifndef Q_OS_WIN
    if (probe)
        xcb_disconnect(probe);
#endif
    heldMessages = nullptr;
    for (const HeldMessage &m : held) {
        if (aboutAPlatformTried(m.category, m.text))
            continue;
        const QByteArray category = m.category.toUtf8(), file = m.file.toUtf8(), function = m.function.toUtf8();
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : function.constData(),
                                         m.category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}
