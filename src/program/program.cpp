#include "program/program.h"

#include "app/language.h"
#include "app/worksheet.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QApplication>
#include <QStyleFactory>

void prepareApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    orb::installFontSubstitutes();
    orb::installLanguage();
    orb::keepDialogsInReach();
}
