#include "core/zoom.h"

#include <algorithm>
#include <cmath>

namespace orb::zoom {

double closer(double factor)
{
    for (double step : kSteps)
        if (step > factor)
            return step;
    return kMost;
}

double further(double factor)
{
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step)
        if (*step < factor)
            return *step;
    return kWhole;
}

double nearest(double factor)
{
    if (!(factor > kWhole))
        return kWhole;
    double best = kWhole;
    for (double step : kSteps)
        if (std::abs(std::log(factor / step)) < std::abs(std::log(factor / best)))
            best = step;
    return best;
}

bool isStep(double factor)
{
    return std::find(kSteps.begin(), kSteps.end(), factor) != kSteps.end();
}

QPointF shown(QPointF point, QPointF centre, double factor)
{
    if (factor == kWhole)
        return point;
    return centre + (point - centre) * factor;
}

int wheelSteps(int &pending, int delta)
{
    constexpr int kNotch = 120;
    pending += delta;
    const int steps = pending / kNotch; // towards zero: an unfinished notch waits
    pending -= steps * kNotch;
    return steps;
}

std::optional<double> pinched(double startFactor, double startDistance, double distance)
{
    constexpr double kClosest = 8; // pixels apart, below which the ratio means nothing
    if (startDistance < kClosest || distance < kClosest)
        return std::nullopt;
    return nearest(startFactor * distance / startDistance);
}

} // namespace orb::zoom
