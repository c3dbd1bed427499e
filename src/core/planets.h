// The bodies that go round the Sun, and one table of what belongs to each:
// its French name, its picture, its period, its orbits on the stage. Every mode
// indexes its own arrays (check boxes, rows, angles) by Planet.
#pragma once

#include <QString>
#include <array>

namespace orb {

enum class Planet { Mercure, Venus, Terre, Mars, Jupiter, Saturne, Uranus, Neptune, Pluton };
inline constexpr int kPlanetCount = 9;
// In drawing order, from the Sun outwards.
inline constexpr std::array<Planet, kPlanetCount> kAllPlanets{
    Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars, Planet::Jupiter,
    Planet::Saturne, Planet::Uranus, Planet::Neptune, Planet::Pluton};

inline constexpr int index(Planet p) { return static_cast<int>(p); }

// The five planets seen with the naked eye, in the order in which "Visibilité"
// and "Positions particulières" offer them.
inline constexpr std::array<Planet, 5> kNakedEyePlanets{Planet::Mercure, Planet::Venus, Planet::Mars,
                                                        Planet::Jupiter, Planet::Saturne};
inline constexpr int kNakedEyeCount = int(kNakedEyePlanets.size());
// A planet's place in kNakedEyePlanets, or -1.
inline constexpr int nakedEyeIndex(Planet p)
{
    for (int k = 0; k < kNakedEyeCount; ++k)
        if (kNakedEyePlanets[std::size_t(k)] == p)
            return k;
    return -1;
}

struct PlanetFacts {
    const char *name;      // its French name, the source of planetName()
    const char *picture;   // the picture's file in the resources, without ".png"
    double left, top, width, height; // the picture's place on the stage at start-up, twips
    double period;         // orbital period in Earth years, as the lessons round it: the motion of
                           // "Révolutions" and "Positions particulières"
    double days;           // the same sidereal period in days, to the precision "Auto" of
                           // "Visibilité" moves the planets with
    double revolutionOrbit; // orbit radius of "Révolutions", in units of r
    double distance;       // mean distance from the Sun in astronomical units: the
                           // orbit radius of "Positions particulières", in units of r
};

const PlanetFacts &facts(Planet p);

// The planet's name in the language the program speaks, as every caption writes it.
QString planetName(Planet p);
// The planet's French name whatever the language: the word files the program
// writes for itself keep ("Vénus" in a lesson), never translated.
QString frenchPlanetName(Planet p);

} // namespace orb
