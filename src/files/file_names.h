// The rules of the files the program writes and opens, taken out of the
// program: the name it proposes, the names it refuses, a path's bytes, the
// folder a file dialog opens in. No window here.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orb {

// The name proposed for a worksheet's file, picture or page alike: the
// situation's title ("Zodiaque — 21 mars, année −500, signes antiques") with
// `suffix` ("png", "pdf"); "Orbelune" when there is no title. What nameProblem
// refuses becomes a dash, a leading dot goes, and a title too long for a disk
// is cut at a whole character, so that the name proposed is always one the
// program writes.
QString sheetFileName(const QString &title, const QString &suffix);

// A file's path as the system gives it (bytes) and as the program holds it:
// UTF-8 decoded, each byte that is not part of a UTF-8 character kept as the
// code U+DC80 + its value (U+DC80 to U+DCFF, never a character of a text),
// so that a name written in another encoding ("caf\xe9.orbelune" in Latin-1)
// is opened, and handed on, by its own bytes.
QString pathFromBytes(const QByteArray &bytes);
// The bytes of such a path; nothing for a text that no path is made of (a
// NUL character, a lone surrogate not made by pathFromBytes).
std::optional<QByteArray> bytesOfPath(const QString &path);
// Such a path for people: each byte kept shown as "\uFFFD".
QString shownPath(const QString &path);

// What is wrong with `name`, the last part of a file's path, as a file the
// program would write, in French; empty when it will do. Refused: an empty or
// blank name, one of dots and spaces only, one before its suffix blank
// ("  .png"), a leading dot (a hidden file), the characters \ : * ? " < > |
// and control characters (refused by the file systems of USB sticks and
// memory cards), and more than 255 bytes in UTF-8 (the longest name a Linux
// file system takes).
QString nameProblem(const QString &name);

// The folder the save dialog opens in, never "/": `pictures` (the user's
// pictures folder), else "Images" or "Pictures" in `home`, else `home`, else
// `working` (the current folder), else `fallback`. An empty name, "/" or
// one that `isFolder` denies is passed over.
QString startFolder(const QString &pictures, const QString &home, const QString &working, const QString &fallback,
                    const std::function<bool(const QString &)> &isFolder);
// The same for any kind of file: `preferred` (the user's folder for that
// kind), else one of `inHome`'s folders in `home` ("Documents"), else `home`,
// `working` and `fallback`, in that order.
QString startFolder(const QString &preferred, const QStringList &inHome, const QString &home, const QString &working,
                    const QString &fallback, const std::function<bool(const QString &)> &isFolder);

} // namespace orb
