#include "program/screen.h"

#include <QApplication>
#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};

QList<HeldMessage> *heldMessages = nullptr;

// Why no screen could be opened, in French: from the platform asked for
// (QT_QPA_PLATFORM, empty for the default) and the X display (DISPLAY).
QString whyNoScreen(const QString &platform, const QString &display)
{
    // With no platform named, Qt opens an X display.
    if (!platform.isEmpty() && !platform.contains(QLatin1String("xcb")))
        return QStringLiteral("la plateforme graphique « %1 » ne démarre pas.").arg(platform);
    if (display.isEmpty())
        return QStringLiteral("aucun écran X n'est indiqué (la variable DISPLAY est vide).");
    return QStringLiteral("l'écran X « %1 » ne répond pas.").arg(display);
}

// Qt ends the program with an abort when no platform starts; this handler
// takes its place with a French message and status 1. Anything else Qt says
// meanwhile waits for the screen to open.
void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const QString line = QStringLiteral("Orbelune ne peut pas ouvrir d'écran : ")
                             + whyNoScreen(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"))
                             + QLatin1Char('\n');
        std::fputs(line.toUtf8().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1); // the half-built application is not taken down
    }
    heldMessages->append({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                          QString::fromUtf8(context.function), text, context.line});
}

} // namespace

std::unique_ptr<QApplication> openScreen(int &argc, char **argv)
{
    QList<HeldMessage> held;
    heldMessages = &held;
    const QtMessageHandler previous = qInstallMessageHandler(holdWhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    heldMessages = nullptr;
    for (const HeldMessage &m : held) {
        const QByteArray category = m.category.toUtf8(), file = m.file.toUtf8(), function = m.function.toUtf8();
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : function.constData(),
                                         m.category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}
