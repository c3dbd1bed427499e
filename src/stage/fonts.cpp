#include "stage/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orb {

namespace {
// Each face the program names, the Debian face that stands in for it, and the
// package that brings that face.
struct Face {
    const char *named, *debian, *package;
};
constexpr Face kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation"},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue"},
    {"Times New Roman", "Liberation Serif", "fonts-liberation"},
};
} // namespace

void installFontSubstitutes()
{
#ifdef Q_OS_WIN
    // Windows has none of the Debian faces, and faces of its own under the
    // names the program gives: the faces come with the program, in its
    // folder "fonts", and stageFont() asks for them by their own names.
    const QDir fonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
#endif
    for (const Face &face : kFaces)
        QFont::insertSubstitution(QString::fromUtf8(face.named), QString::fromUtf8(face.debian));
}

void warnMissingFonts()
{
    for (const Face &face : kFaces) {
        const QString family = QString::fromUtf8(face.debian);
        if (QFontDatabase::hasFamily(family))
            continue;
#ifdef Q_OS_WIN
        //: %1 is a font's family
        const QString note = QCoreApplication::translate("Fonts", "Orbelune : la police « %1 » est introuvable, les "
                                                                  "textes s'afficheront mal ; elle vient avec le "
                                                                  "programme, dans son dossier fonts : "
                                                                  "réinstallez-le.")
                                 .arg(family)
                             + QLatin1Char('\n');
#else
        //: %1 is a font's family, %2 the Debian package that brings it
        const QString note = QCoreApplication::translate("Fonts", "Orbelune : la police « %1 » est introuvable, les "
                                                                  "textes s'afficheront mal ; elle vient du paquet "
                                                                  "Debian %2 (apt install %2).")
                                 .arg(family, QLatin1String(face.package))
                             + QLatin1Char('\n');
#endif
        std::fputs(note.toUtf8().constData(), stderr);
    }
}

QFont stageFont(const QString &family, double points, bool bold)
{
#ifdef Q_OS_WIN
    // the face that comes with the program, not Windows' own of that name
    QString face = family;
    for (const Face &f : kFaces)
        if (family == QLatin1String(f.named))
            face = QString::fromUtf8(f.debian);
    QFont font(face);
#else
    QFont font(family);
#endif
    font.setPixelSize(int(std::lround(points * 4 / 3)));
    font.setBold(bold);
    return font;
}

QFont fontForCap(const QFont &font, double cap)
{
    QFont sized = font;
    const int own = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const double ownCap = QFontMetricsF(font).capHeight();
    int size = ownCap > 0 ? std::max(own, int(std::ceil(own * cap / ownCap)) - 1) : own;
    for (; size < 4000; ++size) {
        sized.setPixelSize(size);
        if (QFontMetricsF(sized).capHeight() >= cap)
            break;
    }
    return sized;
}

QFont sansFont(double points, bool bold) { return stageFont(QStringLiteral("MS Sans Serif"), points, bold); }
QFont comicFont(double points) { return stageFont(QStringLiteral("Comic Sans MS"), points, true); }
QFont serifFont(double points) { return stageFont(QStringLiteral("Times New Roman"), points, true); }

} // namespace orb
