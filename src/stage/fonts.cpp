#include "stage/fonts.h"

#include <cmath>

namespace orb {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont stageFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(int(std::lround(points * 4 / 3)));
    font.setBold(bold);
    return font;
}

QFont sansFont(double points, bool bold) { return stageFont(QStringLiteral("MS Sans Serif"), points, bold); }
QFont comicFont(double points) { return stageFont(QStringLiteral("Comic Sans MS"), points, true); }
QFont serifFont(double points) { return stageFont(QStringLiteral("Times New Roman"), points, true); }

} // namespace orb
