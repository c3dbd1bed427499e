// Orbit geometry of the "Révolutions" and "Positions particulières" modes: the scales, the planets' radii and periods, and where a body
// at an orbital angle stands. All lengths in twips, angles in radians.
#pragma once

#include "core/planets.h"

#include <array>
#include <cstdint>

namespace orb {

// A body on an orbit of radius R at orbital angle a stands at (X + R sin a, Y + R cos a):
// a = pi is straight above the Sun and growing angles turn anticlockwise on the screen
// (fromOrbital in geometry.h).

// Orbital period in Earth years.
inline double period(Planet p) { return facts(p).period; }

// The angle a planet of "Révolutions" turns at each step when the Earth takes
// `stepsPerHalfTurn` steps for half a turn: pi / (stepsPerHalfTurn x period).
double revolutionStep(Planet p, int stepsPerHalfTurn);

// Which planets are chosen, indexed by Planet.
using PlanetChoice = std::array<bool, kPlanetCount>;

// Scale of "Révolutions" for a choice on a stage W x H (its drawingWidth divided): the orbit unit r (twips)
// and the steps the Earth takes for half a turn (it advances pi / stepsPerHalfTurn per step).
struct RevolutionScale {
    double r;
    int stepsPerHalfTurn;
};
RevolutionScale revolutionScale(const PlanetChoice &chosen, double stageWidth, double stageHeight);

// Where a planet of "Révolutions" is drawn for the unit r at angle a.
struct OrbitPlace {
    double radius;   // radius of the drawn orbit
    double tick;     // radius at which the start mark crosses the orbit
    double dx, dy;   // offset of the planet's centre from the Sun
};
// The inner three use exact values; from Mars outwards the orbits are k/2 units
// (k = 3, 5, ... 13) and radius and offsets are whole twips, "(k v) \ 2".
OrbitPlace revolutionPlace(Planet p, double r, double a);

// What "Positions particulières" sets for one of the naked-eye planets; its orbit radius is the
// planet's distance (AU) in units of r, its period the planet's.
struct PositionsScale {
    double scaleDivisor;    // r = drawingWidth / scaleDivisor
    int stepsPerHalfTurn;   // the Earth advances pi / stepsPerHalfTurn per step
    std::int16_t precision; // 10: tenths of a degree, 1: whole degrees
    const char *startText;  // angle shown on the starting picture
};
// For a planet of kNakedEyePlanets; any other is refused (std::invalid_argument).
const PositionsScale &positionsScale(Planet p);
// The orbit unit r of "Positions particulières" for the planet on a stage W x H:
// the radius of the Earth's orbit, in twips.
double positionsUnit(Planet p, double stageWidth, double stageHeight);

// Picture placing: the picture's size rounded to whole twips and halved
// with the remainder dropped, so that Left = x - halfSize(Width).
double halfSize(double size);

// An orbital angle that grows by a fixed step at every step of the animation.
// It is held as start + n x step rather than summed step after step, so that it
// keeps its exact value over any number of steps: a running sum loses the step
// in rounding once the angle is large (in single precision Pluton would stop).
class GrowingAngle {
public:
    GrowingAngle() = default;
    explicit GrowingAngle(double start) : base_(start) {}
    // Adds `step`. A different step from the previous one starts a new run from
    // the current value.
    void advance(double step);
    // Takes back the last advance of the current run, exactly: the value is
    // the one it had before that advance. Nothing at the run's start.
    void retreat()
    {
        if (count_ > 0)
            --count_;
    }
    // Adds `step` `times` times, as many calls of advance(step) would.
    void advance(double step, std::int64_t times);
    double value() const { return base_ + static_cast<double>(count_) * step_; }
    operator double() const { return value(); }

private:
    double base_ = 0;
    double step_ = 0;
    std::int64_t count_ = 0;
};

} // namespace orb
