// The angle viewer's ray. Its direction is counted in whole degrees from
// straight above the Sun, anticlockwise on the screen, the way the planets turn
// from their common start: 0 up, 90 to the left, 180 down, 270 to the right.
#pragma once

#include <cmath>

struct RayPoint {
    double x, y; // twips
};

// The point of the ray at `distance` twips from the Sun (X, Y).
inline RayPoint rayPoint(double X, double Y, double distance, int degrees, double pi)
{
    const double t = degrees * pi / 180;
    return {X - distance * std::sin(t), Y - distance * std::cos(t)};
}
