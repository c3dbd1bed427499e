// The stage's geometry that every mode shares: where the Sun stands, and where a
// point at an angle round a centre lies. Lengths in twips; the stage's y grows
// downwards.
//
// One angle convention for every drawing: screen angles in radians, 0 to the
// right of the centre, growing anticlockwise as seen on the screen. The
// longitudes of "Visibilité" and the angles of "Zodiaque" are such angles in
// degrees; the orbital angles of "Révolutions" and "Positions particulières"
// (0 straight below the Sun, pi straight above) and the angle viewer's
// direction (0 straight above) are turned into them by the functions below.
#pragma once

#include <QPointF>
#include <cmath>
#include <numbers>

namespace orb {

// The Sun's centre on a stage W x H: (W - 0.52 H, H / 2), in every mode.
inline QPointF sunPlace(double stageWidth, double stageHeight)
{
    return {stageWidth - 0.52 * stageHeight, stageHeight / 2};
}

// Degrees to radians, as every rule here converts them.
inline double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The point at `radius` from `centre` in the direction `angle` (screen radians).
// A negative radius gives the point opposite.
inline QPointF polar(QPointF centre, double radius, double angle)
{
    return {centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle)};
}

// The screen angle of an orbital angle a: a body at a stands at
// (X + R sin a, Y + R cos a), a = pi straight above the Sun.
inline double fromOrbital(double a)
{
    return a - std::numbers::pi / 2;
}

// The screen angle of the angle viewer's direction, whole degrees from
// straight above the Sun, anticlockwise: 0 up, 90 to the left, 180 down.
inline double fromRayDegrees(int degrees)
{
    return radians(degrees) + std::numbers::pi / 2;
}

} // namespace orb
