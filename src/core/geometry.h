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
#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb {

// Every mode sizes its drawings for the largest 4:3 box of the stage W x H:
// W' = min(W, 4 H / 3) wide and H' = min(H, 3 W / 4) high. On a 4:3 stage
// they are W and H; on a wider one H' is H, so that the drawings fit the
// height; on a portrait one W' is W, so that they fit the width.
inline double drawingWidth(double stageWidth, double stageHeight)
{
    return std::min(stageWidth, 4 * stageHeight / 3);
}
inline double drawingHeight(double stageWidth, double stageHeight)
{
    return std::min(stageHeight, 3 * stageWidth / 4);
}

// The Sun's centre on a stage W x H, in every mode: (W - 0.52 H', H / 2).
inline QPointF sunPlace(double stageWidth, double stageHeight)
{
    return {stageWidth - 0.52 * drawingHeight(stageWidth, stageHeight), stageHeight / 2};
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

// The angle viewer's direction, in whole degrees 0 to 359, that points from
// `centre` towards `point`: what the ray turns to when dragged there. The
// centre itself gives 0.
inline int rayDegreesToward(QPointF centre, QPointF point)
{
    const double dx = point.x() - centre.x(), dy = point.y() - centre.y();
    if (dx == 0 && dy == 0)
        return 0;
    // anticlockwise from straight above, with y downwards
    const long degrees = std::lround(std::atan2(-dx, -dy) * 180 / std::numbers::pi);
    return int(((degrees % 360) + 360) % 360);
}

} // namespace orb
