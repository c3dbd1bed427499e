// Opening the screen: when it cannot be opened, Orbelune says why in French
// rather than letting Qt abort.
#pragma once

#include <memory>

class QApplication;

// Creates the application on the screen Qt is asked for or, when none is named
// (QT_QPA_PLATFORM unset, no -platform argument), on the X display wherever
// DISPLAY gives one, a Wayland desktop's included, and on the Wayland
// compositor where it is the only screen. When no screen can be
// opened (no X display, an X server that does not answer or refuses the
// program, a platform that cannot start) it writes
// "Orbelune ne peut pas ouvrir d'écran : <why>" on standard error and ends the
// program with status 1, instead of Qt's abort. What Qt says while the screen
// is being opened is held back and passed on once the screen is open, but for
// what it says of a platform it tried before the one that opened.
//
// It also installs the program's messages handler for the whole run: the
// warning that XDG_RUNTIME_DIR is unset is not shown, and a lost X connection
// ends the program with "Orbelune : la connexion à l'écran X « :N » est
// perdue ; le programme s'arrête." and status 1. Qt's other lines pass.
std::unique_ptr<QApplication> openScreen(int &argc, char **argv);
