// The rules of the stage's picture taken out of the program: the name proposed
// for it, the file format its name asks for, the colours it is printed in on
// white paper, and where it lies on a page. No window here.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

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

// The largest rectangle of the picture's proportions inside `area`, centred in it.
QRectF fitCentred(const QSizeF &picture, const QRectF &area);

} // namespace orb
