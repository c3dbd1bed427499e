// The command line: how a teacher or a technician starts Orbelune on another
// screen, in a window or in another language, and the texts it answers with. Pure functions
// of the arguments and of the screens the system lists, so that they are
// tested without any window.
#pragma once

#include "language/language.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orb {

// Where the stage goes.
struct StartOptions {
    int screen = 0;      // --ecran N: 1 is the first screen the system lists; 0 the primary screen
    bool window = false; // --fenetre: an ordinary movable 1024 x 768 window instead of the whole screen
    QString lesson;      // a lesson file to open after the title, as an absolute path; empty for none
    bool alone = false;  // --independant: no handing over to a program already running
    bool large = false;  // --grand-texte: "Grand texte" on, and remembered
    std::optional<Language> language; // --langue fr|en: the language the program speaks
};

struct CommandLine {
    StartOptions options;
    // Set when the program answers and stops: 0 after --help or --version
    // (the text goes to the standard output), 2 after a refusal (to the
    // standard error).
    std::optional<int> exitStatus;
    QString text;
};

inline constexpr int kRefusedStatus = 2;

// When the answer to --help or --version cannot be written (a full disc, a
// closed pipe), the program says so on the standard error and ends with 1.
inline constexpr int kWriteFailedStatus = 1;
QString writeFailure();

// The language the arguments ask for with --langue, read before the others
// so that what the command line says is said in it; none when the option is
// absent or names no language of Orbelune's (readCommandLine refuses it then,
// in the language the user's settings give).
std::optional<Language> languageAsked(const QStringList &arguments);

// Reads the arguments as main receives them, the program's name first. A
// lesson file named must exist (`exists`, when given, says so) and be a
// file; its path is made absolute from the current folder.
CommandLine readCommandLine(const QStringList &arguments, const QString &version,
                            const std::function<bool(const QString &)> &exists = {});

// The refusal of a lesson whose path cannot be handed to the program already
// running (too long, or a character no file name holds), said by the start
// that would hand it.
QString unsendableLesson(const QString &lesson);

// The refusal of a screen number the system does not have, naming the screens
// that exist (`screens` describes them in the system's order); empty when the
// number is fine (0, the primary screen, always is).
QString refuseScreen(int screen, const QStringList &screens);

// One line per screen for refuseScreen: "VGA-1, 1024 × 768, écran principal"
// (without the name when the system gives none).
QString describeScreen(const QString &name, int width, int height, bool primary);

} // namespace orb
