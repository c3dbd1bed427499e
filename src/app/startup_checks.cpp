#include "startup_checks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace orb {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category, file, function, text;
    int line;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> *heldMessages = nullptr;

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

// Qt ends the program with an abort when no platform starts; this handler
// takes its place with a French message and status 1. Anything else Qt says
// meanwhile waits for the screen to open.
void holdWhileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        say(QStringLiteral("Orbelune ne peut pas ouvrir d'écran : ")
            + whyNoScreen(qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY")));
        std::_Exit(1);
    }
    heldMessages->append({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                          QString::fromUtf8(context.function), text, context.line});
}

// The faces the program's texts use, and the Debian package of each.
struct NeededFace {
    const char *family;
    const char *package;
};
constexpr NeededFace kNeededFaces[] = {
    {"Liberation Sans", "fonts-liberation"},
    {"Liberation Serif", "fonts-liberation"},
    {"Comic Neue", "fonts-comic-neue"},
};

} // namespace

QString whyNoScreen(const QString &platform, const QString &display)
{
    // With no platform named, Qt opens an X display.
    if (!platform.isEmpty() && !platform.contains(QLatin1String("xcb")))
        return QStringLiteral("la plateforme graphique « %1 » ne démarre pas.").arg(platform);
    if (display.isEmpty())
        return QStringLiteral("aucun écran X n'est indiqué (la variable DISPLAY est vide).");
    return QStringLiteral("l'écran X « %1 » ne répond pas.").arg(display);
}

std::unique_ptr<QApplication> openScreen(int &argc, char **argv)
{
    QList<HeldMessage> held;
    heldMessages = &held;
    previousHandler = qInstallMessageHandler(holdWhileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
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

QStringList missingFontNotes(const std::function<bool(const QString &)> &hasFamily)
{
    QStringList notes;
    for (const NeededFace &face : kNeededFaces) {
        const QString family = QString::fromUtf8(face.family);
        if (!hasFamily(family))
            notes << QStringLiteral("Orbelune : la police « %1 » est introuvable, les textes s'afficheront "
                                    "mal ; elle vient du paquet Debian %2 (apt install %2).")
                         .arg(family, QLatin1String(face.package));
    }
    return notes;
}

void warnMissingFonts()
{
    for (const QString &note : missingFontNotes([](const QString &f) { return QFontDatabase::hasFamily(f); }))
        say(note);
}

} // namespace orb
