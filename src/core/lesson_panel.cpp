/*
 * Finds where the panel holding a lesson's title and comment stands on the stage and breaks its
 * text into lines. freeBand samples the stage in thin horizontal rows, asks reachFromRight how far
 * left the obstacles reach in each, and searches runs of consecutive rows for the largest
 * rectangle that starts at the left edge. wrapText and cutLines break and shorten text through a
 * caller-supplied width function. layOutPanel fills the band when one exists and the whole text
 * fits there; otherwise it places a box over the drawing and lifts it above the controls, trying
 * the bottom left corner first and then the bottom right.
 */
#include "core/lesson_panel.h"

#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orb {

namespace {

// The leftmost x that the obstacles reach within the rows [top, bottom],
// each widened by `gap`; the stage's width when none does.
double reachFromRight(const QSizeF &stage, const PanelObstacles &o, double gap, double top, double bottom)
{
    // A row that nothing reaches keeps the full stage width.
    double limit = stage.width();
    for (const QRectF &box : o.boxes) {
        // A box counts when its widened vertical extent overlaps the rows at all.
        const QRectF b = box.adjusted(-gap, -gap, gap, gap);
        if (b.bottom() >= top && b.top() <= bottom)
            limit = std::min(limit, b.left());
    }
    const double edge = 1;
    for (const QLineF &line : o.lines) {
        auto atEdge = [&](QPointF p) {
            return p.x() <= edge || p.y() <= edge || p.x() >= stage.width() - edge || p.y() >= stage.height() - edge;
        };
        // An end within 1 pixel of any stage edge marks a line that leaves the stage, so it is
        // ignored entirely.
        if (atEdge(line.p1()) || atEdge(line.p2()))
            continue; // it runs on past the drawing, under the panel
        const double y0 = top - gap, y1 = bottom + gap;
        const double ly0 = std::min(line.y1(), line.y2()), ly1 = std::max(line.y1(), line.y2());
        // The rows are widened by gap before this test, so a line just above or below them still
        // counts.
        if (ly1 < y0 || ly0 > y1)
            continue;
        double x;
        // A horizontal line is at a single y, so its left end is the nearest point.
        if (line.dy() == 0) {
            x = std::min(line.x1(), line.x2());
        } else {
            // the line's part within the rows: its ends there
            auto xAt = [&](double y) { return line.x1() + (y - line.y1()) * line.dx() / line.dy(); };
            const double a = std::max(y0, ly0), b = std::min(y1, ly1);
            // x changes linearly with y, so the leftmost point of the clipped part lies at one of
            // its two ends. For example, a line from (100,0) to (200,100) in rows 40 to 60 gives
            // 140 and 160, so x is 140.
            x = std::min(xAt(a), xAt(b));
        }
        // The gap is subtracted here because lines, unlike boxes, were not widened.
        limit = std::min(limit, x - gap);
    }
    for (const PanelObstacles::Disc &d : o.discs) {
        const double r = d.radius + gap;
        // dy is the vertical distance from the centre to the nearest row, and 0 when the centre
        // lies within the rows. With r = 10 and dy = 6, the disc reaches 8 left of its centre.
        const double dy = d.centre.y() < top ? top - d.centre.y() : d.centre.y() > bottom ? d.centre.y() - bottom : 0;
        if (dy < r)
            limit = std::min(limit, d.centre.x() - std::sqrt(r * r - dy * dy));
    }
    return limit;
}

} // namespace

QRectF freeBand(const QSizeF &stage, const PanelObstacles &obstacles, double gap, const QSizeF &least)
{
    // rows a few pixels high, each free from the left up to what it meets
    const double step = std::max(2.0, stage.height() / 400);
    const double top = gap, bottom = stage.height() - gap;
    const int rows = int(std::floor((bottom - top) / step));
    // A stage no taller than two gaps has no rows, and the result is a null rectangle.
    if (rows <= 0)
        return {};
    std::vector<double> reach(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        reach[std::size_t(i)] = reachFromRight(stage, obstacles, gap, top + i * step, top + (i + 1) * step);
    QRectF best;
    double bestArea = 0;
    for (int a = 0; a < rows; ++a) {
        // right is the narrowest reach among rows a to b, because the rectangle must be clear in
        // every row it spans.
        double right = std::numeric_limits<double>::max();
        for (int b = a; b < rows; ++b) {
            right = std::min(right, reach[std::size_t(b)]);
            const double width = right - gap, height = (b - a + 1) * step;
            // Adding rows can only narrow the rectangle, so once it is too narrow, no longer run
            // starting at row a can qualify.
            if (width < least.width())
                break;
            // The strict comparison keeps the first of equal areas, which is the one higher on the
            // stage.
            if (height >= least.height() && width * height > bestArea) {
                bestArea = width * height;
                best = QRectF(gap, top + a * step, width, height);
            }
        }
    }
    return best;
}

QStringList wrapText(const QString &text, double width, const std::function<double(const QString &)> &measure)
{
    QStringList lines;
    // Each '\n' starts a paragraph, and a blank paragraph adds one empty line.
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        const QStringList words = paragraph.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            lines << QString();
            continue;
        }
        QString line;
        for (QString word : words) {
            const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Greedy filling: a word joins the current line whenever the joined text still fits.
            if (measure(joined) <= width) {
                line = joined;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line.clear();
            // a word wider than the line alone is broken where it must be
            while (measure(word) > width && word.size() > 1) {
                qsizetype n = 1;
                while (n < word.size() && measure(word.left(n + 1)) <= width)
                    ++n;
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        // Each paragraph's last line is always added, even if it is the broken-off tail of a word.
        lines << line;
    }
    return lines;
}

QStringList cutLines(const QStringList &lines, int count, double width,
                     const std::function<double(const QString &)> &measure)
{
    // This check comes first, so an empty list with count 0 is returned as it is.
    if (lines.size() <= count)
        return lines;
    if (count <= 0)
        return {};
    QStringList kept = lines.mid(0, count);
    QString last = kept.constLast();
    const QString ellipsis = QStringLiteral("…");
    // Characters are dropped from the end until the text with "…" fits. trimmed() then removes a
    // space left before the ellipsis.
    while (!last.isEmpty() && measure(last + ellipsis) > width)
        last.chop(1);
    kept.last() = last.trimmed() + ellipsis;
    return kept;
}

PanelLayout layOutPanel(const QString &title, const QString &comment, const QSizeF &stage,
                        const PanelObstacles &obstacles, const std::vector<QRectF> &controls,
                        const PanelFonts &fonts)
{
    PanelLayout layout;
    // Padding and spacing follow the comment's line height: a line of 18 gives a padding of 9 and
    // a spacing of 6.
    const double pad = fonts.commentLine / 2, between = fonts.commentLine / 3;
    layout.padding = pad;
    const bool hasTitle = !title.trimmed().isEmpty(), hasComment = !comment.trimmed().isEmpty();
    // With nothing to show, box stays a null rectangle.
    if (!hasTitle && !hasComment)
        return layout;

    // the lines of the title and the comment in `width`, cut to `height`
    bool cut = false;
    // Besides returning the box size, fill writes the lines into layout and sets cut, so the last
    // call decides what the layout holds.
    auto fill = [&](double width, double height) {
        QStringList t = hasTitle ? wrapText(title.trimmed(), width, fonts.titleWidth) : QStringList();
        // The title keeps at least one row even when the height is smaller than a title line.
        const int titleRows = std::max(1, int(std::floor(height / fonts.titleLine)));
        const qsizetype titleLines = t.size();
        t = cutLines(t, titleRows, width, fonts.titleWidth);
        double left = height - t.size() * fonts.titleLine - (hasTitle && hasComment ? between : 0);
        QStringList c = hasComment ? wrapText(comment.trimmed(), width, fonts.commentWidth) : QStringList();
        const qsizetype commentLines = c.size();
        // Too little height left gives 0 rows, and cutLines then drops the whole comment.
        c = cutLines(c, std::max(0, int(std::floor(left / fonts.commentLine))), width, fonts.commentWidth);
        cut = t.size() < titleLines || c.size() < commentLines;
        layout.title = t;
        layout.comment = c;
        double widest = 0;
        for (const QString &line : std::as_const(t))
            widest = std::max(widest, fonts.titleWidth(line));
        for (const QString &line : std::as_const(c))
            widest = std::max(widest, fonts.commentWidth(line));
        const double high = t.size() * fonts.titleLine + c.size() * fonts.commentLine
                            + (!t.isEmpty() && !c.isEmpty() ? between : 0);
        // The size follows the widest line actually laid out, so the box can be narrower than the
        // width it was given.
        return QSizeF(std::ceil(widest) + 2 * pad, std::ceil(high) + 2 * pad);
    };

    const double narrowest = 12 * fonts.commentLine, widest = 30 * fonts.commentLine;
    // The smallest useful height is one title line plus two comment lines.
    const double lowest = (hasTitle ? fonts.titleLine : 0) + (hasComment ? 2 * fonts.commentLine : 0)
                          + (hasTitle && hasComment ? between : 0);
    const QRectF band = freeBand(stage, obstacles, pad, QSizeF(narrowest + 2 * pad, lowest + 2 * pad));
    if (!band.isEmpty()) {
        // The band's height bounds the text, but the box's height comes from the text itself.
        const QSizeF size = fill(std::min(band.width() - 2 * pad, widest), band.height() - 2 * pad);
        layout.box = QRectF(band.topLeft(), size);
        // the whole text in the band; one that it would cut goes over the drawing
        if (!cut)
            return layout;
    }

    // over the drawing, in a corner, above the controls there
    layout.over = true;
    const double room = std::max(0.0, stage.width() - 2 * pad);
    const double width = std::min(room, std::max(stage.width() / 3, narrowest + 2 * pad));
    const QSizeF size = fill(width - 2 * pad, stage.height() / 2 - 2 * pad);
    auto climb = [&](double x) -> QRectF {
        QRectF box(QPointF(x, stage.height() - pad - size.height()), size);
        // Each padded control the box overlaps pushes the box's bottom above that control. The
        // loop repeats until nothing moves or the box passes the top.
        for (bool moved = true; moved && box.top() >= pad;) {
            moved = false;
            for (const QRectF &c : controls)
                if (c.adjusted(-pad, -pad, pad, pad).intersects(box)) {
                    box.moveBottom(c.top() - pad);
                    moved = true;
                }
        }
        return box.top() >= pad ? box : QRectF();
    };
    QRectF box = climb(pad);
    if (box.isNull())
        box = climb(stage.width() - pad - size.width());
    if (box.isNull())
        box = QRectF(QPointF(pad, stage.height() - pad - size.height()), size);
    layout.box = box;
    return layout;
}

} // namespace orb
