#include "orbits.h"

#include "numbers.h"

#include <cmath>
#include <numbers>

namespace orb {

double period(Planet p)
{
    static constexpr std::array<double, kPlanetCount> kPeriods{
        0.24, 0.615, 1, 1.88, 11.86, 29.46, 84, 164.78, 247.67};
    return kPeriods[static_cast<int>(p)];
}

double revolutionStep(Planet p, int divisor)
{
    return std::numbers::pi / (divisor * period(p));
}

RevolutionScale revolutionScale(const PlanetChoice &chosen, double stageWidth)
{
    auto has = [&](Planet p) { return chosen[static_cast<int>(p)]; };
    if (has(Planet::Pluton))
        return {stageWidth / 20, 20};
    if (has(Planet::Jupiter) || has(Planet::Saturne) || has(Planet::Uranus) || has(Planet::Neptune))
        return {stageWidth / 17, 45};
    return {stageWidth / 5, 180};
}

OrbitPlace revolutionPlace(Planet p, double r, double a)
{
    const double s = std::sin(a), c = std::cos(a);
    switch (p) {
    case Planet::Mercure: return {0.39 * r, 0.39 * r, 0.39 * r * s, 0.39 * r * c};
    case Planet::Venus: return {0.72 * r, 0.72 * r, 0.72 * r * s, 0.72 * r * c};
    case Planet::Terre: return {r, r, r * s, r * c};
    default: break;
    }
    // Mars is 3 half-units out, Jupiter 5, ... Pluton 13.
    const int k = 3 + 2 * (static_cast<int>(p) - static_cast<int>(Planet::Mars));
    return {double(halfOfRounded(k * r)), k * r / 2, double(halfOfRounded(k * r * s)),
            double(halfOfRounded(k * r * c))};
}

const CompanionData &companion(Companion c)
{
    static constexpr std::array<CompanionData, kCompanionCount> kTable{{
        {3, 360, 0.387, 0.24, 10, "0°"},
        {3, 180, 0.723, 0.615, 10, "0°"},
        {5, 180, 1.524, 1.88, 1, "180°"},
        {17, 180, 5.203, 11.86, 1, "180°"},
        {30, 180, 9.539, 29.46, 1, "180°"},
    }};
    return kTable[static_cast<int>(c)];
}

double halfSize(double size)
{
    return double(halfOfRounded(size));
}

void GrowingAngle::advance(double step)
{
    if (step != step_) {
        base_ = value();
        step_ = step;
        count_ = 0;
    }
    ++count_;
}

} // namespace orb
