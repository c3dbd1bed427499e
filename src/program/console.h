// What the command line reads and what the program writes to a terminal
// before any window: the same on every system, but for how Windows passes them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace orb {

// The program's arguments, the program's own name first: on Windows from its
// wide command line (any character of a file's name), elsewhere from argv, in
// the locale's encoding.
QStringList programArguments(int argc, char **argv);

// Writes `text` to `out` (stdout or stderr) and flushes it; false when it
// could not be written. On Windows, a windowed program started from a command
// prompt writes to that prompt's console, in its characters; one started with
// no console at all (a shortcut's --help) shows the text in a message box.
bool writeText(std::FILE *out, const QString &text);

} // namespace orb
