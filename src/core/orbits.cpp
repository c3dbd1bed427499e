/*
 * Derives the scales and places of the two orbit modes from the planet table. revolutionScale
 * picks the unit and step count from the outermost group chosen, revolutionPlace turns an orbital
 * angle into an offset from the Sun, and positionsScale reads a table ordered like
 * kNakedEyePlanets. GrowingAngle holds base + count × step.
 */
#include "core/orbits.h"

#include "core/geometry.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orb {

double revolutionStep(Planet p, int stepsPerHalfTurn)
{
    // With 180 steps per half turn and a period of 1.88, each step is pi / 338.4.
    return std::numbers::pi / (stepsPerHalfTurn * period(p));
}

RevolutionScale revolutionScale(const PlanetChoice &chosen, double stageWidth, double stageHeight)
{
    const double width = drawingWidth(stageWidth, stageHeight);
    auto has = [&](Planet p) { return chosen[static_cast<int>(p)]; };
    // Pluton is checked first, so its scale wins over the giants' scale when both are chosen.
    if (has(Planet::Pluton))
        return {width / 20, 20};
    if (has(Planet::Jupiter) || has(Planet::Saturne) || has(Planet::Uranus) || has(Planet::Neptune))
        return {width / 17, 45};
    return {width / 5, 180};
}

OrbitPlace revolutionPlace(Planet p, double r, double a)
{
    // the direction of the body from the Sun, one unit long
    const QPointF u = polar({}, 1, fromOrbital(a));
    const double s = u.x(), c = u.y();
    const double f = facts(p).revolutionOrbit;
    if (p == Planet::Terre)
        return {r, r, r * s, r * c};
    if (index(p) < index(Planet::Mars))
        return {f * r, f * r, f * r * s, f * r * c};
    // Mars is 3 half-units out, Jupiter 5, ... Pluton 13.
    const int k = int(2 * f);
    return {double(halfOfRounded(k * r)), k * r / 2, double(halfOfRounded(k * r * s)),
            double(halfOfRounded(k * r * c))};
}

const PositionsScale &positionsScale(Planet p)
{
    static constexpr std::array<PositionsScale, kNakedEyeCount> kTable{{
        {3, 360, 10, "0°"},    // Mercure
        {3, 180, 10, "0°"},    // Vénus
        {5, 180, 1, "180°"},   // Mars
        {17, 180, 1, "180°"},  // Jupiter
        {30, 180, 1, "180°"},  // Saturne
    }};
    const int k = nakedEyeIndex(p);
    // Row k of kTable belongs to the k-th planet of kNakedEyePlanets, so the two orders must
    // match.
    if (k < 0)
        throw std::invalid_argument("positionsScale: a planet not seen with the naked eye");
    return kTable[std::size_t(k)];
}

double positionsUnit(Planet p, double stageWidth, double stageHeight)
{
    return drawingWidth(stageWidth, stageHeight) / positionsScale(p).scaleDivisor;
}

double halfSize(double size)
{
    return double(halfOfRounded(size));
}

void GrowingAngle::advance(double step)
{
    // Rebasing at the current value keeps the angle continuous when the step changes.
    if (step != step_) {
        base_ = value();
        step_ = step;
        count_ = 0;
    }
    ++count_;
}

void GrowingAngle::advance(double step, std::int64_t times)
{
    if (times <= 0)
        return;
    advance(step);
    // advance(step) leaves count_ at least 1, so adding times − 1 gives times steps in all.
    count_ += times - 1;
}

} // namespace orb
