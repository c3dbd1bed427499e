#include "core/large_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb {

int largeCapHeight(double stageHeight)
{
    return int(std::ceil(stageHeight / 40 - 1e-9));
}

int buttonCapHeight(double stageHeight)
{
    return int(std::ceil(stageHeight / 70 - 1e-9));
}

double enlargement(double cap, double target)
{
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
    if (bottom > 0)
        wanted = std::min(wanted, (stageHeight - 2) / bottom);
    return std::max(1.0, wanted);
}

namespace {
bool clear(const QRectF &box, const std::vector<QRectF> &others, const QRectF &stage)
{
    if (!stage.contains(box))
        return false;
    return std::none_of(others.begin(), others.end(), [&](const QRectF &o) { return o.intersects(box); });
}
} // namespace

std::vector<QRectF> spreadTexts(const std::vector<QRectF> &texts, const std::vector<QRectF> &obstacles,
                                const QRectF &stage, double step, double reach)
{
    std::vector<QRectF> placed;
    std::vector<QRectF> taken = obstacles;
    placed.reserve(texts.size());
    for (const QRectF &text : texts) {
        QRectF best = text;
        bool found = clear(text, taken, stage);
        for (double r = step; !found && r <= reach; r += step) {
            // about one step apart along the ring, starting to the right
            const int directions = std::max(8, int(std::ceil(2 * std::numbers::pi * r / step)));
            for (int k = 0; k < directions && !found; ++k) {
                const double a = 2 * std::numbers::pi * k / directions;
                const QRectF moved = text.translated(r * std::cos(a), r * std::sin(a));
                if (clear(moved, taken, stage)) {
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
