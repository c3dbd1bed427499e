// The rules of the stage's picture taken out of the program: the name proposed
// for it, the file format its name asks for, the colours it is printed in on
// white paper, and where it lies on a page. No window here.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

namespace orb {

// The name proposed for the picture of the mode named `mode`: "Orbelune -
// Zodiaque - 2026-12-13 21h45.png", without the mode's part when `mode` is empty
// (none is shown). No character a file system refuses.
QString proposedImageName(const QString &mode, const QDateTime &when);

// The line printed above the picture: the mode and the date.
QString printTitle(const QString &mode, const QDateTime &when);

// The format a file name asks for, as the image writer names it: "png" for
// .png, "jpeg" for .jpg and .jpeg (any case); empty for anything else.
QByteArray imageFormat(const QString &fileName);

// A colour of the stage as it is printed on white paper: black becomes white,
// greys are turned over (white and light grey become black and dark grey), the
// pale tints of the text boxes stay, and the other colours keep their hue and
// saturation, darkened enough to be read on paper.
QRgb paperColour(QRgb colour);
// A whole picture so turned; opaque pixels out.
QImage onPaper(const QImage &picture);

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

// Which one a refusal to write is about: the file's folder (creating a file in
// it, renaming into it) or an existing file of that name (read-only).
enum class WriteCulprit { Folder, File };

// The French sentence for `file` not written, from the system's error number
// `error` (errno) at the step that failed: the disk full, the folder or the
// file not writable (as `culprit` says), the name too long, the folder
// missing... The same words whatever the system's language.
QString writeFailure(const QString &file, int error, WriteCulprit culprit = WriteCulprit::Folder);

// The largest rectangle of the picture's proportions inside `area`, centred in it.
QRectF fitCentred(const QSizeF &picture, const QRectF &area);

} // namespace orb
