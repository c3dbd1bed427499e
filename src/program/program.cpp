#include "program/program.h"

#include "stage/fonts.h"

#include <QApplication>
#include <QStyleFactory>

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    orb::installFontSubstitutes();
}
