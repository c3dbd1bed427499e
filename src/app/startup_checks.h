// What Orbelune checks about the machine when it starts: that a screen can be
// opened, and that the font faces its texts use are installed. Both say what is
// wrong in French on standard error.
#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class QApplication;

namespace orb {

// Creates the application on the screen Qt is asked for. When no screen can be
// opened (no X display, or a platform that cannot start) it writes
// "Orbelune ne peut pas ouvrir d'écran : <why>" on standard error and ends the
// program with status 1, instead of Qt's abort. What Qt says while the screen
// is being opened is held back and passed on once the screen is open.
std::unique_ptr<QApplication> openScreen(int &argc, char **argv);

// Why no screen could be opened, in French: from the platform asked for
// (QT_QPA_PLATFORM, empty for the default) and the X display (DISPLAY).
QString whyNoScreen(const QString &platform, const QString &display);

// One line for each face the program needs that `hasFamily` does not know,
// naming the Debian package that brings it.
QStringList missingFontNotes(const std::function<bool(const QString &family)> &hasFamily);

// Writes missingFontNotes() for the installed fonts on standard error.
void warnMissingFonts();

} // namespace orb
