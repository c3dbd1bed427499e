// Opening the screen: when it cannot be opened, Orbelune says why in French
// rather than letting Qt abort.
#pragma once

#include <memory>

class QApplication;

// Creates the application on the screen Qt is asked for. When no screen can be
// opened (no X display, or a platform that cannot start) it writes
// "Orbelune ne peut pas ouvrir d'écran : <why>" on standard error and ends the
// program with status 1, instead of Qt's abort. What Qt says while the screen
// is being opened is held back and passed on once the screen is open.
std::unique_ptr<QApplication> openScreen(int &argc, char **argv);
