/*
 * Sizes and places the enlarged texts of the stage. Cap heights and enlargement set a text's
 * scale, and panelArea and panelScale set the panel's. ringBands merges the drawn circles into
 * bands, which clear checks through crosses while spreadTexts moves each text to the nearest free
 * place.
 */
#include "core/large_text.h"

#include <algorithm>
#include <QLineF>

#include <cmath>
#include <numbers>

namespace orb {

int largeCapHeight(double stageHeight)
{
    // Taking 1e-9 off before rounding up keeps an exact quotient from being raised by
    // floating-point error: 1080 / 40 gives 27, while 1081 / 40 = 27.025 gives 28.
    return int(std::ceil(stageHeight / 40 - 1e-9));
}

int buttonCapHeight(double stageHeight)
{
    return int(std::ceil(stageHeight / 70 - 1e-9));
}

double enlargement(double cap, double target)
{
    // A cap of zero or less gives 1, not a division by zero; cap 12 for target 27 gives 2.25.
    return cap > 0 ? std::max(1.0, target / cap) : 1.0;
}

QRectF panelArea(const std::vector<QRectF> &controls, double stageHeight)
{
    QRectF panel;
    for (const QRectF &box : controls)
        panel = panel.isNull() ? box : panel.united(box);
    if (panel.isNull())
        return panel;
    const double margin = stageHeight / 20;
    return panel.adjusted(-margin, -margin, margin, margin);
}

double panelScale(double wanted, double bottom, double stageHeight)
{
    // The foot times the scale stays within two pixels of the stage's bottom: wanted 2, foot 600
    // and height 1080 give 1078 / 600, about 1.80.
    if (bottom > 0)
        wanted = std::min(wanted, (stageHeight - 2) / bottom);
    return std::max(1.0, wanted);
}

std::vector<RingBand> ringBands(std::vector<std::pair<QPointF, double>> circles, double pen)
{
    std::sort(circles.begin(), circles.end(), [](const auto &a, const auto &b) {
        if (a.first.x() != b.first.x())
            return a.first.x() < b.first.x();
        if (a.first.y() != b.first.y())
            return a.first.y() < b.first.y();
        return a.second < b.second;
    });
    std::vector<RingBand> bands;
    for (const auto &[centre, radius] : circles) {
        if (!bands.empty()) {
            RingBand &last = bands.back();
            const bool sameCentre = QLineF(last.centre, centre).length() < 1;
            // Merged when this circle's widened inner edge lies less than 6 % of its radius past
            // the band's outer edge: with pen 2, radius 100 gives 98 to 102, and radius 105 (gap
            // 1) extends it to 107.
            if (sameCentre && radius - pen - last.outer < 0.06 * radius) {
                last.outer = std::max(last.outer, radius + pen);
                continue;
            }
        }
        bands.push_back({centre, std::max(0.0, radius - pen), radius + pen});
    }
    return bands;
}

bool crosses(const QRectF &box, const RingBand &ring)
{
    // the nearest and the farthest points of the box from the centre
    const double cx = ring.centre.x(), cy = ring.centre.y();
    const double nx = std::clamp(cx, box.left(), box.right()), ny = std::clamp(cy, box.top(), box.bottom());
    const double nearest = std::hypot(nx - cx, ny - cy);
    const double fx = std::max(std::abs(box.left() - cx), std::abs(box.right() - cx));
    const double fy = std::max(std::abs(box.top() - cy), std::abs(box.bottom() - cy));
    const double farthest = std::hypot(fx, fy);
    // The box's distances from the centre cover every value from nearest to farthest, so it
    // touches the band exactly when that range meets inner to outer.
    return nearest <= ring.outer && farthest >= ring.inner;
}

int legendOf(const QRectF &text, const std::vector<QRectF> &frames, double gap)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const QRectF &f = frames[i];
        if (text.bottom() <= f.top() + 1 && text.bottom() >= f.top() - gap && text.left() < f.right()
            && text.right() > f.left())
            return int(i);
    }
    return -1;
}

QRectF overFrame(const QRectF &legend, const QRectF &frame, double gap)
{
    return QRectF(QPointF(frame.left(), frame.top() - gap - legend.height()), legend.size());
}

namespace {
bool clear(const QRectF &box, const std::vector<QRectF> &others, const QRectF &stage, const std::vector<RingBand> &rings)
{
    if (!stage.contains(box))
        return false;
    if (std::any_of(rings.begin(), rings.end(), [&](const RingBand &r) { return crosses(box, r); }))
        return false;
    return std::none_of(others.begin(), others.end(), [&](const QRectF &o) { return o.intersects(box); });
}
} // namespace

std::vector<QRectF> spreadTexts(const std::vector<QRectF> &texts, const std::vector<QRectF> &obstacles,
                                const QRectF &stage, double step, double reach,
                                const std::vector<RingBand> &rings)
{
    std::vector<QRectF> placed;
    // Placed texts join the obstacles, so the order given decides which text moves, and even a
    // text left where it stands is kept off by later ones.
    std::vector<QRectF> taken = obstacles;
    placed.reserve(texts.size());
    for (const QRectF &text : texts) {
        QRectF best = text;
        bool found = clear(text, taken, stage, rings);
        for (double r = step; !found && r <= reach; r += step) {
            // about one step apart along the ring, starting to the right
            const int directions = std::max(8, int(std::ceil(2 * std::numbers::pi * r / step)));
            for (int k = 0; k < directions && !found; ++k) {
                const double a = 2 * std::numbers::pi * k / directions;
                const QRectF moved = text.translated(r * std::cos(a), r * std::sin(a));
                if (clear(moved, taken, stage, rings)) {
                    best = moved;
                    found = true;
                }
            }
        }
        placed.push_back(best);
        taken.push_back(best);
    }
    return placed;
}

} // namespace orb
