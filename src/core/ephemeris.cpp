#include "core/ephemeris.h"

#include <QDate>
#include <array>
#include <cmath>
#include <numbers>

namespace orb {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;

// Keplerian elements at J2000 and their rates per Julian century, in the mean
// ecliptic and equinox of J2000: E. M. Standish, "Keplerian Elements for
// Approximate Positions of the Major Planets", JPL Solar System Dynamics,
// Table 1, valid from 1800 to 2050. The semi-major axis is left out: a
// longitude does not depend on it.
struct Elements {
    double e, eRate;       // eccentricity
    double I, IRate;       // inclination, degrees
    double L, LRate;       // mean longitude, degrees
    double peri, periRate; // longitude of perihelion, degrees
    double node, nodeRate; // longitude of the ascending node, degrees
};
constexpr std::array<Elements, 6> kElements{{
    // Mercure
    {0.20563593, 0.00001906, 7.00497902, -0.00594749, 252.25032350, 149472.67411175, 77.45779628, 0.16047689,
     48.33076593, -0.12534081},
    // Vénus
    {0.00677672, -0.00004107, 3.39467605, -0.00078890, 181.97909950, 58517.81538729, 131.60246718, 0.00268329,
     76.67984255, -0.27769418},
    // Mars
    {0.09339410, 0.00007882, 1.84969142, -0.00813131, -4.55343205, 19140.30268499, -23.94362959, 0.44441088,
     49.55953891, -0.29257343},
    // Jupiter
    {0.04838624, -0.00013253, 1.30439695, -0.00183714, 34.39644051, 3034.74612775, 14.72847983, 0.21252668,
     100.47390909, 0.20469106},
    // Saturne
    {0.05386179, -0.00050991, 2.48599187, 0.00193609, 49.95424423, 1222.49362201, 92.59887831, -0.41897216,
     113.66242448, -0.28867794},
    // the Earth-Moon barycentre
    {0.01671123, -0.00004392, -0.00001531, -0.01294668, 100.46457166, 35999.37244981, 102.93768193, 0.32327364,
     0.0, 0.0},
}};

// 2000 January 1, 0 h UT is half a day before the elements' epoch J2000.
constexpr double kEpochAfter2000 = 0.5;
constexpr double kDaysPerCentury = 36525;

// An angle in degrees brought into 0 <= value < 360.
double onCircle(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360;
    return d < 360 ? d : 0; // -1e-14 + 360 rounds to 360
}
} // namespace

double eccentricAnomaly(double M, double e)
{
    // Newton's method from E = M (+ e sin M), which converges for every e < 1
    // on the mean anomaly brought into -pi ... pi.
    const double m = std::remainder(M, 2 * kPi);
    double E = m + e * std::sin(m);
    for (int i = 0; i < 50; ++i) {
        const double dE = (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
        E -= dE;
        if (std::fabs(dE) < 1e-12)
            break;
    }
    return E + (M - m);
}

double exactLongitude(Planet p, double days)
{
    const int k = p == Planet::Terre ? 5 : nakedEyeIndex(p);
    if (k < 0)
        return 0;
    const Elements &el = kElements[std::size_t(k)];
    const double T = (days - kEpochAfter2000) / kDaysPerCentury;
    const double e = el.e + el.eRate * T;
    const double I = (el.I + el.IRate * T) * kDegree;
    const double L = el.L + el.LRate * T;
    const double peri = el.peri + el.periRate * T;
    const double node = (el.node + el.nodeRate * T) * kDegree;
    const double omega = peri * kDegree - node; // argument of perihelion
    const double M = onCircle(L - peri) * kDegree;

    // the planet in the plane of its orbit, x towards the perihelion
    const double E = eccentricAnomaly(M, e);
    const double xo = std::cos(E) - e;
    const double yo = std::sqrt(1 - e * e) * std::sin(E);
    // turned into the ecliptic; the distance does not change the longitude
    const double co = std::cos(omega), so = std::sin(omega), cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(I);
    const double x = (co * cn - so * sn * ci) * xo + (-so * cn - co * sn * ci) * yo;
    const double y = (co * sn + so * cn * ci) * xo + (-so * sn + co * cn * ci) * yo;
    return onCircle(std::atan2(y, x) / kDegree);
}

double daysSince2000(int day, int month, int year)
{
    // counted from the first of the month, so that a day past the month's end
    // runs on into the next one
    const qint64 first = QDate(year, month, 1).toJulianDay() - QDate(2000, 1, 1).toJulianDay();
    return double(first) + day - 1;
}

} // namespace orb
