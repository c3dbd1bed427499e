/*
 * Holds the rules for taking the stage's picture onto paper, with no state shared between calls.
 * paperColour maps each stage colour to ink that reads on white, and onPaper and paperLabel apply
 * it to whole pictures and labels. sheetLayout keeps the items near the drawing and moves the far
 * ones next to it, then crops the result through cropBox. drawnExtent and litBox give the boxes
 * these rules start from. reservedPoints, pointsPerPixel, bestOrientation and sharpRatio size the
 * picture on an A4 page, and referenceArea chains them.
 */
#include "worksheet/picture_rules.h"

#include "language/language.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>

namespace orb {

QString sheetFooter(const QDateTime &when)
{
    // Only the minutes are padded, so 4:05 prints as "4 h 05"; the date follows shownLocale in the
    // pattern "d MMMM yyyy".
    return QCoreApplication::translate("PictureRules", "Orbelune — imprimé le %1 à %2 h %3",
                                       "the foot of a printed page: %1 the date (14 December 2026), %2 the hour "
                                       "(0 to 23), %3 the minutes (two digits)")
        .arg(shownLocale().toString(when.date(), QStringLiteral("d MMMM yyyy")))
        .arg(when.time().hour())
        .arg(when.time().minute(), 2, 10, QLatin1Char('0'));
}

QByteArray imageFormat(const QString &fileName)
{
    // The suffix is lowered, so "CARTE.JPG" gives "jpeg"; a name with no suffix gives an empty
    // format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    return QByteArray();
}

QRgb paperColour(QRgb colour)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    // The spread between the largest and smallest channel measures how far the colour is from
    // grey.
    const int high = std::max({r, g, b}), low = std::min({r, g, b});
    // a grey, or nearly: its lightness turned over
    if (high - low < 24) {
        // For example, (200, 200, 210) has a spread of 10, so it counts as grey: 255 − 610/3
        // (integer 203) gives grey 52. Black gives white.
        const int grey = 255 - (r + g + b) / 3;
        return qRgb(grey, grey, grey);
    }
    // a colour: its hue kept; its value brought down and, for a pale tint
    // (pale yellow, light red), its saturation brought up, so that it reads
    // on white as ink does
    constexpr float kValue = 0.55f, kSaturation = 0.6f;
    const QColor c = QColor::fromRgb(colour);
    float value = std::min(c.valueF(), kValue);
    const float saturation = std::max(c.hsvSaturationF(), kSaturation);
    // yellows and cyans are light at any value: darker still, until the
    // paper is at least 4.5 times as luminous as the ink
    auto luminance = [](const QColor &ink) {
        // This is the usual sRGB linearisation and relative-luminance weighting.
        auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(ink.redF()) + 0.7152 * linear(ink.greenF()) + 0.0722 * linear(ink.blueF());
    };
    QColor ink = QColor::fromHsvF(c.hsvHueF(), saturation, value);
    // Paper's luminance is 1, so a contrast of (1 + 0.05)/(L + 0.05) ≥ 4.5 means L ≤ about 0.183.
    // Pure yellow, held at value 0.55, has a luminance of about 0.24, so the loop darkens it by
    // steps of 0.01. The loop stops at a value of 0.05 at most.
    while (luminance(ink) > 1.05 / 4.5 - 0.05 && value > 0.05f) {
        value -= 0.01f;
        ink = QColor::fromHsvF(c.hsvHueF(), saturation, value);
    }
    return ink.rgb();
}

QImage onPaper(const QImage &picture)
{
    // Converting to RGB32 makes every scanline a row of QRgb words and drops any alpha.
    QImage paper = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < paper.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(paper.scanLine(y));
        for (int x = 0; x < paper.width(); ++x)
            line[x] = paperColour(line[x]);
    }
    return paper;
}

LabelColours paperLabel(QColor text, QColor box)
{
    // qGray of 160 or more counts as a light box. A box that is missing or darker turns both of
    // its colours, and a missing box stays invalid.
    if (box.isValid() && qGray(box.rgb()) >= 160)
        return {text, box};
    return {QColor::fromRgb(paperColour(text.rgb())),
            box.isValid() ? QColor::fromRgb(paperColour(box.rgb())) : QColor()};
}

QRectF fitCentred(const QSizeF &picture, const QRectF &area)
{
    // An empty picture or area gives a zero-size rectangle at the area's centre.
    if (picture.isEmpty() || area.isEmpty())
        return QRectF(area.center(), QSizeF(0, 0));
    // For example, 400×300 in an 800×800 area becomes 800×600, with 100 above and below.
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(), size);
    fitted.moveCenter(area.center());
    return fitted;
}

} // namespace orb

namespace orb {

QRect cropBox(const QList<QRectF> &parts, const QSize &stage)
{
    const QRect whole(QPoint(), stage);
    QRectF box;
    for (const QRectF &part : parts)
        box = box.isNull() ? part : box.united(part);
    // Parts lying off the stage are cut away; if nothing is left on the stage, the whole stage is
    // returned.
    box &= QRectF(whole);
    if (box.isEmpty())
        return whole;
    // A box of 1000×600 gets a margin of 30; a box of 200×100 would get 6, which is raised to 8.
    const double margin = std::max(8.0, 0.03 * std::max(box.width(), box.height()));
    box.adjust(-margin, -margin, margin, margin);
    // toAlignedRect rounds outward, and the margin may cross the stage's edge, so the result is
    // clipped again.
    return box.toAlignedRect() & whole;
}

SheetLayout sheetLayout(const QRectF &drawing, const QList<QRectF> &items, const QSize &stage)
{
    SheetLayout layout;
    if (drawing.isEmpty()) {
        layout.crop = cropBox(items, stage);
        return layout;
    }
    // A drawing of 800×600 gets a reach of 80, which widens its box to 960×760.
    const double reach = 0.1 * std::max(drawing.width(), drawing.height());
    const QRectF near = drawing.adjusted(-reach, -reach, reach, reach);
    QList<QRectF> parts{drawing};
    QRectF aside;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].intersects(near)) {
            parts << items[i];
            continue;
        }
        // The moved items keep their order in `moved`, and their union forms `aside`.
        layout.moved << i;
        aside = aside.isNull() ? items[i] : aside.united(items[i]);
    }
    if (!layout.moved.isEmpty()) {
        // the corner of what stays, beyond the labels round the rings
        QRectF staying;
        for (const QRectF &part : std::as_const(parts))
            staying = staying.isNull() ? part : staying.united(part);
        // This first shift brings the moved group's top-left corner onto that of everything that
        // stays.
        layout.shift = staying.topLeft() - aside.topLeft();
        // The rings and orbits fill the disc the drawing's box holds: where
        // the corner is too small for the items moved, they would cover a
        // ring, and go beside the drawing, on its left, instead.
        const QRectF placed = aside.translated(layout.shift);
        const QPointF centre = drawing.center();
        // This is the point of the placed group nearest the drawing's centre. Scaled by the
        // half-width and half-height, it overlaps the ellipse inscribed in the drawing's box when
        // u² + v² < 1. For example, a drawing of 800×600 at (0, 0) and a group at (0, 0) sized
        // 200×100 give a nearest point of (200, 100). That makes u = −0.5 and v = −0.667, and the
        // sum 0.69, so the group goes beside the drawing.
        const QPointF inner(std::clamp(centre.x(), placed.left(), placed.right()),
                            std::clamp(centre.y(), placed.top(), placed.bottom()));
        const double u = (inner.x() - centre.x()) / (drawing.width() / 2);
        const double v = (inner.y() - centre.y()) / (drawing.height() / 2);
        if (u * u + v * v < 1) {
            constexpr double kBeside = 8; // pixels between the items and the drawing
            // The group's right edge ends kBeside to the left of what stays, and its top is level
            // with it.
            layout.shift = QPointF(staying.left() - kBeside - aside.width(), staying.top()) - aside.topLeft();
        }
        parts << aside.translated(layout.shift);
    }
    layout.crop = cropBox(parts, stage);
    return layout;
}

QRectF drawnExtent(const std::vector<Drawn> &drawn)
{
    // Only circles after the last persistent clear count; everything drawn before it was wiped.
    std::size_t from = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (drawn[i].kind == Drawn::Cls && drawn[i].persistent)
            from = i + 1;
    QRectF circles;
    for (std::size_t i = from; i < drawn.size(); ++i) {
        const Drawn &d = drawn[i];
        // A circle whose low 24 colour bits are zero is black and erases, so it does not widen the
        // box.
        if (d.kind != Drawn::Circle || (d.colour & 0xFFFFFF) == 0)
            continue;
        // The radius lies in x2 and is taken by its magnitude.
        const double r = std::abs(d.x2);
        const QRectF box(d.x1 - r, d.y1 - r, 2 * r, 2 * r);
        circles = circles.isNull() ? box : circles.united(box);
    }
    return circles;
}

QRect litBox(const QImage &picture)
{
    // The bounds start past the edges so that the first lit pixel sets them; rows are scanned
    // downward, so bottom is simply the latest lit row.
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] & 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    // QRect's corner form is inclusive: a single lit pixel at (3, 4) gives a 1×1 box.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

double reservedPoints(bool situationLine)
{
    // a line of title, a gap, then a gap and a line of footer
    return kTitlePoints * 1.3 + kTitlePoints * 0.6 + kFooterPoints * 0.6 + kFooterPoints * 1.3
           + (situationLine ? kSituationPoints * 1.3 : 0);
}

double pointsPerPixel(const QSizeF &picture, const QSizeF &area)
{
    if (picture.isEmpty() || area.isEmpty())
        return 0;
    // The tighter side wins: 1000×500 in 800×600 gives min(0.8, 1.2) = 0.8.
    return std::min(area.width() / picture.width(), area.height() / picture.height());
}

QPageLayout::Orientation bestOrientation(const QSizeF &picture, QPageLayout page)
{
    // `page` is a copy, so switching its orientation here leaves the caller's layout as it was.
    auto scale = [&](QPageLayout::Orientation o) {
        page.setOrientation(o);
        const QSizeF area = page.paintRect(QPageLayout::Point).size() - QSizeF(0, reservedPoints());
        return pointsPerPixel(picture, area);
    };
    // A tie goes to landscape.
    return scale(QPageLayout::Portrait) > scale(QPageLayout::Landscape) ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape;
}

double sharpRatio(double pointsPerPixel, double dpi)
{
    // points are 1/72 inch: a pixel takes pointsPerPixel / 72 inch
    const double ratio = std::ceil(dpi * pointsPerPixel / 72 * 100) / 100;
    return std::clamp(ratio, 1.0, 8.0);
}

double smallestLabelPixels(double pointsPerPixel, double points)
{
    // A zero scale gives 0 instead of dividing by zero; 8 points at 0.5 points per pixel needs 16
    // pixels.
    return pointsPerPixel > 0 ? points / pointsPerPixel : 0;
}

QSizeF referenceArea(const QSizeF &picture)
{
    QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                   QPageLayout::Millimeter);
    // The orientation is fitted first, then the title and footer heights (without a situation
    // line) are taken from the printable area.
    a4.setOrientation(bestOrientation(picture, a4));
    return a4.paintRect(QPageLayout::Point).size() - QSizeF(0, reservedPoints());
}

} // namespace orb
