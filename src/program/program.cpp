/*
 * Sets the Fusion style, the font substitutes and the language, and calls keepDialogsInReach, once
 * the QApplication exists and before Program is built.
 */
#include "program/program.h"

#include "language/language.h"
#include "worksheet/worksheet.h"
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
