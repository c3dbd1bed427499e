// The rules of the stage's picture taken out of the program: the name proposed
// for it, the file format its name asks for, the colours it is printed in on
// white paper, the part of the stage it shows, where it lies on a page and how
// finely it is drawn for it. No window here.
#pragma once

#include "stage/stage.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace orb {

// The small line at the foot of a printed sheet: the program and the moment it
// was printed, "Orbelune — imprimé le 14 décembre 2026 à 4 h 38".
QString sheetFooter(const QDateTime &when);

// The format a file name asks for, as the image writer names it: "png" for
// .png, "jpeg" for .jpg and .jpeg (any case); empty for anything else.
QByteArray imageFormat(const QString &fileName);

// A colour of the stage's drawing as it is printed on white paper: black
// becomes white, the greys are turned over (white and light grey become black
// and dark grey), and the other colours keep their hue, darkened and, when
// pale, saturated until they read on white as ink does.
QRgb paperColour(QRgb colour);
// A whole picture so turned; opaque pixels out.
QImage onPaper(const QImage &picture);

// The colours of a label of the stage on white paper: its text and its box
// (`box` invalid for a label without one, which shows the black stage). A box
// as light as paper keeps its colours, text included: dark text on a pale box
// stays dark. Any other label is turned as the drawing is.
struct LabelColours {
    QColor text, box;
};
LabelColours paperLabel(QColor text, QColor box);

// The largest rectangle of the picture's proportions inside `area`, centred in it.
QRectF fitCentred(const QSizeF &picture, const QRectF &area);

// ---- the sheet

// The part of the stage a worksheet shows, in the stage's pixels: the box of
// `parts` (what is drawn: the rings and orbits, the labels, the pictures, the
// clock), widened by a margin of 3 % of its larger side (at least 8 pixels)
// and kept within the stage. The whole stage when nothing is drawn.
QRect cropBox(const QList<QRectF> &parts, const QSize &stage);

// What a sheet shows of the stage, in the stage's pixels: the part it crops,
// and how far the items laid beside the drawing are moved to lie on it.
struct SheetLayout {
    QRect crop;
    QPointF shift;      // added to the place of each item moved
    QList<int> moved;   // the items moved, by their index in `items`
};
// Lays out a sheet from the box of the drawing (`drawing`, empty when there
// is none) and the items shown over the stage (labels, pictures, the clock):
// an item on or near the drawing (within a tenth of its larger side) stays
// where it is; those further off (the clock or the year shown in the corner
// of a wide screen) are moved together, as they stand to each other, so that
// their box's top-left corner meets that of the drawing with the items that
// stay (beyond the labels round its rings, in a corner the rings leave
// empty), or, where that corner is too small for them and they would cover
// the disc of the rings, lie beside the drawing on its left; the crop is the
// box of all (cropBox). Without a drawing, nothing moves.
SheetLayout sheetLayout(const QRectF &drawing, const QList<QRectF> &items, const QSize &stage);

// The box, in twips, of what the drawing shows: that of the circles drawn
// since the stage was last cleared (the rings, the orbits); black ones erase
// and count for nothing. Lines do not stretch it: those of the drawing lie
// within the circles, and those that run past them (a horizon, a sight line)
// are cut at the sheet's edge. Empty when no circle was drawn.
QRectF drawnExtent(const std::vector<Drawn> &drawn);

// The box of a picture's pixels that are not black; empty when all are.
QRect litBox(const QImage &picture);

// The heights, in points, that the title and the footer take from a page's
// printable area, the gaps under and over them included.
// A lesson's title takes the title's place, and the situation a line of
// kSituationPoints under it.
inline constexpr double kTitlePoints = 14, kFooterPoints = 8, kSituationPoints = 11;
double reservedPoints(bool situationLine = false);

// The page's orientation in which a picture of `picture`'s proportions is
// printed larger under the title and over the footer; `page` gives the paper
// and its margins.
QPageLayout::Orientation bestOrientation(const QSizeF &picture, QPageLayout page);

// How many points of paper a pixel of `picture` takes when it fills `area`
// (points) as fitCentred lays it.
double pointsPerPixel(const QSizeF &picture, const QSizeF &area);

// The device pixel ratio at which a stage drawn at `pointsPerPixel` gives at
// least `dpi` dots per inch: never below 1, and capped at 8.
double sharpRatio(double pointsPerPixel, double dpi = 300);

// The smallest height, in the stage's pixels, a label's font may have on a
// sheet printed at `pointsPerPixel` to read at `points` (8 pt by default).
double smallestLabelPixels(double pointsPerPixel, double points = 8);

// The sheet for a picture saved or copied: an A4 page with margins of 10 mm in
// its best orientation for `picture`; its printable area in points under the
// title and over the footer.
QSizeF referenceArea(const QSizeF &picture);

} // namespace orb
