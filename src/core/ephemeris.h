// Where the planets really are: heliocentric ecliptic longitudes from Keplerian
// orbital elements that vary linearly with time, on elliptic orbits. Used by
// "Positions exactes (orbites elliptiques)" of "Visibilité", beside the uniform
// motion of its "Auto". Longitudes in degrees, in the mean ecliptic and equinox
// of J2000 (the frame of T_Pos), at 0 h UT.
#pragma once

#include "core/planets.h"

namespace orb {

// The eccentric anomaly E (radians) for the mean anomaly M (radians) on an orbit
// of eccentricity e (0 <= e < 1): the solution of Kepler's equation
// E - e sin E = M, to 1e-10 radians.
double eccentricAnomaly(double M, double e);

// The heliocentric longitude of a planet of kNakedEyePlanets, or of the
// Earth-Moon barycentre for Planet::Terre, `days` days after 2000 January 1,
// 0 h UT; in 0 <= value < 360. Any other planet gives 0.
double exactLongitude(Planet p, double days);

// The days from 2000 January 1, 0 h UT, to 0 h UT of a date as the position
// dialog names it (month 1 to 12): a day past the end of its month is a day of
// the next, so that 31 avril is 1 mai.
double daysSince2000(int day, int month, int year);

} // namespace orb
