#include "core/name_places.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace orb {

namespace {

// Rounds of places all round a picture, each a name's height further out.
constexpr int kRings = 5;

double overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.isValid() ? both.width() * both.height() : 0;
}

// The shortest distance between two boxes, 0 when they touch or overlap.
double apart(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

// How far a box's edge lies from its centre in the direction (ux, uy), a unit vector.
double reach(QSizeF size, double ux, double uy)
{
    return size.width() / 2 * std::abs(ux) + size.height() / 2 * std::abs(uy);
}

} // namespace

std::vector<NamePlace> placeNames(QPointF sun, const std::vector<NameToPlace> &bodies,
                                  const std::vector<QRectF> &keepClear, const QRectF &stage, double gap)
{
    std::vector<NamePlace> places;
    std::vector<QRectF> placed;
    places.reserve(bodies.size());
    placed.reserve(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const NameToPlace &b = bodies[i];
        const QPointF centre = b.body.center();
        const QPointF out = centre - sun;
        const double length = std::hypot(out.x(), out.y());
        // a body centred within half its own picture of the Sun's place is the Sun
        const bool atSun = length <= std::min(b.body.width(), b.body.height()) / 2;
        const double away = atSun ? std::numbers::pi / 2 : std::atan2(out.y(), out.x());

        // what the name covers at a place: pictures, names, what stays clear,
        // and whatever of it lies off the stage; then, as a quarter of the
        // name each, the other pictures it stands about as close to as to its
        // own, which would seem to be the ones it names
        auto cost = [&](const QRectF &box, double own) {
            double covered = box.width() * box.height() - overlap(box, stage);
            double unclear = 0;
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                if (j == i)
                    continue;
                covered += overlap(box, bodies[j].body);
                if (apart(box, bodies[j].body) < own + b.name.height() / 2)
                    unclear += box.width() * box.height() / 4;
            }
            for (const QRectF &other : placed)
                covered += overlap(box, other);
            for (const QRectF &clear : keepClear)
                covered += overlap(box, clear);
            return std::pair{covered, unclear};
        };

        QRectF best;
        int bestRing = 0;
        const double inf = std::numeric_limits<double>::infinity();
        std::pair<double, double> bestCost{inf, inf};
        const std::pair<double, double> none{0, 0};
        for (int ring = 0; ring < kRings && bestCost > none; ++ring) {
            const double further = ring * b.name.height();
            for (int k = 0; k < 18 && bestCost > none; ++k) {
                // 0, +20, -20, +40, -40 ... +180 degrees from straight out
                const int turn = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1) * 20;
                const double a = away + turn * std::numbers::pi / 180;
                const double ux = std::cos(a), uy = std::sin(a);
                const double d = reach(b.body.size(), ux, uy) + gap + further + reach(b.name, ux, uy);
                QRectF box(QPointF(), b.name);
                box.moveCenter(centre + QPointF(d * ux, d * uy));
                const auto c = cost(box, gap + further);
                if (c < bestCost) {
                    bestCost = c;
                    best = box;
                    bestRing = ring;
                }
            }
        }
        placed.push_back(best);
        places.push_back({best, bestRing == 0});
    }
    return places;
}

} // namespace orb
