// The program's fonts, in one place: the faces it names, their substitutes on
// Debian, and their sizes. Sizes are given in points at 96 dots per inch and set
// in pixels (points x 4/3), so that texts fit their boxes on any screen.
#pragma once

#include <QFont>
#include <QString>

namespace orb {

// Maps the faces the program names to the ones Debian ships: "MS Sans Serif" to
// Liberation Sans, "Comic Sans MS" to Comic Neue, "Times New Roman" to Liberation Serif.
void installFontSubstitutes();

// Writes on standard error one line for each of those Debian faces that is not
// installed, naming the package that brings it: without it the captions show
// empty boxes.
void warnMissingFonts();

QFont stageFont(const QString &family, double points, bool bold = false);

QFont sansFont(double points, bool bold = false); // "MS Sans Serif": dialogs, menu, scales
QFont comicFont(double points);                   // "Comic Sans MS", bold: the displays
QFont serifFont(double points);                   // "Times New Roman", bold: degrees, zodiac rows, γ
// `font` at the smallest pixel size, not below its own, whose capital letters
// stand at least `cap` pixels high.
QFont fontForCap(const QFont &font, double cap);

inline QFont buttonFont() { return sansFont(8.25, true); } // the stage's buttons

} // namespace orb
