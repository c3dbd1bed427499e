// The Moon's rules: the series are the standard textbook ones (the main terms
// of the lunar theory for the Moon's longitude and latitude, the Sun by its
// equation of centre, the phases and eclipses by their mean lunation and
// periodic corrections), truncated where their terms fall under a few
// thousandths of a degree or a minute.
#include "lune/moon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orb::moon {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kAstronomicalUnit = 149597870.7; // km
constexpr double kEarthRadius = 6378.14;          // km, equatorial
constexpr double kSynodicMonth = 29.530588861;
constexpr double kFirstNewMoon = 2451550.09766; // mean new moon of lunation 0 (TT)

double rad(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
double deg(double radians)
{
    return radians * 180 / std::numbers::pi;
}
double turn(double degrees)
{
    const double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360 : a;
}
double sind(double degrees)
{
    return std::sin(rad(degrees));
}
double cosd(double degrees)
{
    return std::cos(rad(degrees));
}

// The year (with its fraction) of an instant, for ΔT.
double yearOf(double jd)
{
    return 2000 + (jd - kJ2000) / 365.25;
}

// A term of the Moon's series: the multiples of D, M, M' and F, and its
// coefficient (millionths of a degree).
struct Term {
    int d, m, mp, f;
    double coefficient;
};

// The Moon's longitude: its largest terms.
constexpr Term kLongitude[] = {
    {0, 0, 1, 0, 6288774}, {2, 0, -1, 0, 1274027}, {2, 0, 0, 0, 658314}, {0, 0, 2, 0, 213618},
    {0, 1, 0, 0, -185116}, {0, 0, 0, 2, -114332},  {2, 0, -2, 0, 58793}, {2, -1, -1, 0, 57066},
    {2, 0, 1, 0, 53322},   {2, -1, 0, 0, 45758},   {0, 1, -1, 0, -40923}, {1, 0, 0, 0, -34720},
    {0, 1, 1, 0, -30383},  {2, 0, 0, -2, 15327},   {0, 0, 1, 2, -12528}, {0, 0, 1, -2, 10980},
    {4, 0, -1, 0, 10675},  {0, 0, 3, 0, 10034},    {4, 0, -2, 0, 8548},  {2, 1, -1, 0, -7888},
    {2, 1, 0, 0, -6766},   {1, 0, -1, 0, -5163},   {1, 1, 0, 0, 4987},   {2, -1, 1, 0, 4036},
    {2, 0, 2, 0, 3994},    {4, 0, 0, 0, 3861},     {2, 0, -3, 0, 3665},  {0, 1, -2, 0, -2689},
    {2, 0, -1, 2, -2602},  {2, -1, -2, 0, 2390},   {1, 0, 1, 0, -2348},  {2, -2, 0, 0, 2236},
    {0, 1, 2, 0, -2120},   {0, 2, 0, 0, -2069},    {2, -2, -1, 0, 2048}, {2, 0, 1, -2, -1773},
    {2, 0, 0, 2, -1595},   {4, -1, -1, 0, 1215},   {0, 0, 2, 2, -1110},  {3, 0, -1, 0, -892},
    {2, 1, 1, 0, -810},    {4, -1, -2, 0, 759},    {0, 2, -1, 0, -713},  {2, 2, -1, 0, -700},
    {2, 1, -2, 0, 691},    {2, -1, 0, -2, 596},    {4, 0, 1, 0, 549},    {0, 0, 4, 0, 537},
    {4, -1, 0, 0, 520},    {1, 0, -2, 0, -487},    {2, 1, 0, -2, -399},  {0, 0, 2, -2, -381},
    {1, 1, 1, 0, 351},     {3, 0, -2, 0, -340},    {4, 0, -3, 0, 330},   {2, -1, 2, 0, 327},
    {0, 2, 1, 0, -323},    {1, 1, -1, 0, 299},     {2, 0, 3, 0, 294},
};
// The Moon's latitude: its largest terms.
constexpr Term kLatitude[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},  {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},  {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359}, {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828}, {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565}, {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344}, {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},   {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},   {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},    {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},    {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},  {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220}, {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},  {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119}, {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// The Moon's distance from the Earth: its largest terms (metres).
constexpr Term kDistance[] = {
    {0, 0, 1, 0, -20905355}, {2, 0, -1, 0, -3699111}, {2, 0, 0, 0, -2955968}, {0, 0, 2, 0, -569925},
    {0, 1, 0, 0, 48888},     {0, 0, 0, 2, -3149},     {2, 0, -2, 0, 246158},  {2, -1, -1, 0, -152138},
    {2, 0, 1, 0, -170733},   {2, -1, 0, 0, -204586},  {0, 1, -1, 0, -129620}, {1, 0, 0, 0, 108743},
    {0, 1, 1, 0, 104755},    {2, 0, 0, -2, 10321},    {0, 0, 1, -2, 79661},   {4, 0, -1, 0, -34782},
    {0, 0, 3, 0, -23210},    {4, 0, -2, 0, -21636},   {2, 1, -1, 0, 24208},   {2, 1, 0, 0, 30824},
    {1, 0, -1, 0, -8379},    {1, 1, 0, 0, -16675},    {2, -1, 1, 0, -12831},  {2, 0, 2, 0, -10445},
    {4, 0, 0, 0, -11650},    {2, 0, -3, 0, 14403},    {0, 1, -2, 0, -7003},   {2, -1, -2, 0, 10056},
    {1, 0, 1, 0, 6322},      {2, -2, 0, 0, -9884},    {0, 1, 2, 0, 5751},     {2, -2, -1, 0, -4950},
    {2, 0, 1, -2, 4130},     {4, -1, -1, 0, -3958},   {3, 0, -1, 0, 3258},    {2, 1, 1, 0, 2616},
    {4, -1, -2, 0, -1897},   {0, 2, -1, 0, -2117},    {2, 2, -1, 0, 2354},    {4, 0, 1, 0, -1423},
    {0, 0, 4, 0, -1117},     {4, -1, 0, 0, -1571},    {1, 0, -2, 0, -1739},   {0, 0, 2, -2, -4421},
    {0, 2, 1, 0, 1165},      {2, 0, -1, -2, 8752},
};

// Σ of a series at the arguments (degrees); terms in M are weighted by E per multiple.
double series(const Term *begin, const Term *end, double D, double M, double Mp, double F, double E, bool sine)
{
    double sum = 0;
    for (const Term *t = begin; t != end; ++t) {
        const double angle = t->d * D + t->m * M + t->mp * Mp + t->f * F;
        double c = t->coefficient;
        for (int k = 0; k < std::abs(t->m); ++k)
            c *= E;
        sum += c * (sine ? sind(angle) : cosd(angle));
    }
    return sum;
}

// The arguments of a lunation k (k + 0.25 ... for the quarters), for phases and eclipses.
struct Lunation {
    double k, T, E, M, Mp, F, Omega, jde;
};
Lunation lunation(double k)
{
    Lunation l;
    l.k = k;
    const double T = k / 1236.85;
    l.T = T;
    l.jde = kFirstNewMoon + kSynodicMonth * k + 0.00015437 * T * T - 0.000000150 * T * T * T +
            0.00000000073 * T * T * T * T;
    l.E = 1 - 0.002516 * T - 0.0000074 * T * T;
    l.M = 2.5534 + 29.10535670 * k - 0.0000014 * T * T - 0.00000011 * T * T * T;
    l.Mp = 201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T * T * T - 0.000000058 * T * T * T * T;
    l.F = 160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T * T * T + 0.000000011 * T * T * T * T;
    l.Omega = 124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T * T * T;
    return l;
}

// TT to TU.
double toUniversal(double jde)
{
    return jde - deltaT(yearOf(jde)) / 86400;
}

} // namespace

double julianDay(const QDate &date, double hours)
{
    return double(date.toJulianDay()) - 0.5 + hours / 24;
}

QDate dayOf(double jd)
{
    return QDate::fromJulianDay(qint64(std::floor(jd + 0.5)));
}

double hourOf(double jd)
{
    return (jd + 0.5 - std::floor(jd + 0.5)) * 24;
}

double deltaT(double y)
{
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

Sky skyAt(double jd)
{
    const double T = (jd + deltaT(yearOf(jd)) / 86400 - kJ2000) / 36525;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double Lp = 218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000;
    const double D = 297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000;
    const double M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000;
    const double Mp = 134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000;
    const double F = 93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000;
    const double A1 = 119.75 + 131.849 * T, A2 = 53.09 + 479264.290 * T, A3 = 313.45 + 481266.484 * T;
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;

    double sl = series(std::begin(kLongitude), std::end(kLongitude), D, M, Mp, F, E, true);
    sl += 3958 * sind(A1) + 1962 * sind(Lp - F) + 318 * sind(A2);
    double sb = series(std::begin(kLatitude), std::end(kLatitude), D, M, Mp, F, E, true);
    sb += -2235 * sind(Lp) + 382 * sind(A3) + 175 * sind(A1 - F) + 175 * sind(A1 + F) + 127 * sind(Lp - Mp) -
          115 * sind(Lp + Mp);

    // nutation in longitude, its main term, and the Sun's aberration
    const double omega = 125.04452 - 1934.136261 * T;
    const double nutation = -0.004778 * sind(omega);
    Sky s;
    s.moonLongitude = turn(Lp + sl / 1e6 + nutation);
    s.moonDistance = 385000.56 + series(std::begin(kDistance), std::end(kDistance), D, M, Mp, F, E, false) / 1000;
    s.moonLatitude = sb / 1e6;
    s.ascendingNode = turn(omega);

    const double L0 = 280.46646 + 36000.76983 * T + 0.0003032 * T2;
    const double C = (1.914602 - 0.004817 * T - 0.000014 * T2) * sind(M) + (0.019993 - 0.000101 * T) * sind(2 * M) +
                     0.000289 * sind(3 * M);
    s.sunLongitude = turn(L0 + C - 0.00569 + nutation);
    const double e = 0.016708634 - 0.000042037 * T;
    s.sunDistance = 1.000001018 * (1 - e * e) / (1 + e * cosd(M + C));

    s.phase = turn(s.moonLongitude - s.sunLongitude);
    const double cosElongation = cosd(s.moonLatitude) * cosd(s.moonLongitude - s.sunLongitude);
    s.elongation = deg(std::acos(std::clamp(cosElongation, -1.0, 1.0)));
    // the phase angle at the Moon, from the Earth–Sun and Earth–Moon distances (km)
    const double sun = kAstronomicalUnit * s.sunDistance;
    const double psi = rad(s.elongation);
    const double i = std::atan2(sun * std::sin(psi), s.moonDistance - sun * std::cos(psi));
    s.litFraction = (1 + std::cos(i)) / 2;
    return s;
}

double phaseInstant(long k, Principal phase)
{
    const double quarter = phase == Principal::New            ? 0
                           : phase == Principal::FirstQuarter ? 0.25
                           : phase == Principal::Full         ? 0.5
                                                              : 0.75;
    const Lunation l = lunation(double(k) + quarter);
    const double E = l.E, M = l.M, Mp = l.Mp, F = l.F, O = l.Omega;
    double c = 0;
    if (phase == Principal::New || phase == Principal::Full) {
        const bool nw = phase == Principal::New;
        c = (nw ? -0.40720 : -0.40614) * sind(Mp) + (nw ? 0.17241 : 0.17302) * E * sind(M) +
            (nw ? 0.01608 : 0.01614) * sind(2 * Mp) + (nw ? 0.01039 : 0.01043) * sind(2 * F) +
            (nw ? 0.00739 : 0.00734) * E * sind(Mp - M) - (nw ? 0.00514 : 0.00515) * E * sind(Mp + M) +
            (nw ? 0.00208 : 0.00209) * E * E * sind(2 * M) - 0.00111 * sind(Mp - 2 * F) -
            0.00057 * sind(Mp + 2 * F) + 0.00056 * E * sind(2 * Mp + M) - 0.00042 * sind(3 * Mp) +
            0.00042 * E * sind(M + 2 * F) + 0.00038 * E * sind(M - 2 * F) - 0.00024 * E * sind(2 * Mp - M) -
            0.00017 * sind(O) - 0.00007 * sind(Mp + 2 * M) + 0.00004 * sind(2 * Mp - 2 * F) +
            0.00004 * sind(3 * M) + 0.00003 * sind(Mp + M - 2 * F) + 0.00003 * sind(2 * Mp + 2 * F) -
            0.00003 * sind(Mp + M + 2 * F) + 0.00003 * sind(Mp - M + 2 * F) - 0.00002 * sind(Mp - M - 2 * F) -
            0.00002 * sind(3 * Mp + M) + 0.00002 * sind(4 * Mp);
    } else {
        c = -0.62801 * sind(Mp) + 0.17172 * E * sind(M) - 0.01183 * E * sind(Mp + M) + 0.00862 * sind(2 * Mp) +
            0.00804 * sind(2 * F) + 0.00454 * E * sind(Mp - M) + 0.00204 * E * E * sind(2 * M) -
            0.00180 * sind(Mp - 2 * F) - 0.00070 * sind(Mp + 2 * F) - 0.00040 * sind(3 * Mp) -
            0.00034 * E * sind(2 * Mp - M) + 0.00032 * E * sind(M + 2 * F) + 0.00032 * E * sind(M - 2 * F) -
            0.00028 * E * E * sind(Mp + 2 * M) + 0.00027 * E * sind(2 * Mp + M) - 0.00017 * sind(O) -
            0.00005 * sind(Mp - M - 2 * F) + 0.00004 * sind(2 * Mp + 2 * F) - 0.00004 * sind(Mp + M + 2 * F) +
            0.00004 * sind(Mp - 2 * M) + 0.00003 * sind(Mp + M - 2 * F) + 0.00003 * sind(3 * M) +
            0.00002 * sind(2 * Mp - 2 * F) + 0.00002 * sind(Mp - M + 2 * F) - 0.00002 * sind(3 * Mp + M);
        const double W = 0.00306 - 0.00038 * E * cosd(M) + 0.00026 * cosd(Mp) - 0.00002 * cosd(Mp - M) +
                         0.00002 * cosd(Mp + M) + 0.00002 * cosd(2 * F);
        c += phase == Principal::FirstQuarter ? W : -W;
    }
    // the planets' small pulls, the same for every phase
    const double k2 = l.k, T = l.T;
    const double planets[14][3] = {
        {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
        {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
        {207.14, 2.453732, 0.000060}, {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
        {207.19, 0.121824, 0.000042}, {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
        {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023}};
    for (int n = 0; n < 14; ++n) {
        double a = planets[n][0] + planets[n][1] * k2;
        if (n == 0)
            a -= 0.009173 * T * T;
        c += planets[n][2] * sind(a);
    }
    return toUniversal(l.jde + c);
}

namespace {
// The lunation whose new moon is nearest before jd, give or take one.
long lunationNear(double jd)
{
    return long(std::floor((jd - kFirstNewMoon) / kSynodicMonth));
}
} // namespace

double nextPhase(double jd, Principal phase)
{
    for (long k = lunationNear(jd) - 1;; ++k) {
        const double t = phaseInstant(k, phase);
        if (t >= jd)
            return t;
    }
}

double previousNewMoon(double jd)
{
    for (long k = lunationNear(jd) + 1;; --k) {
        const double t = phaseInstant(k, Principal::New);
        if (t <= jd)
            return t;
    }
}

double age(double jd)
{
    return jd - previousNewMoon(jd);
}

PhaseName phaseName(double jd)
{
    const QDate day = dayOf(jd);
    const double start = julianDay(day, 0);
    constexpr Principal kPrincipal[] = {Principal::New, Principal::FirstQuarter, Principal::Full,
                                        Principal::LastQuarter};
    constexpr PhaseName kNamed[] = {PhaseName::New, PhaseName::FirstQuarter, PhaseName::Full,
                                    PhaseName::LastQuarter};
    for (int n = 0; n < 4; ++n)
        if (nextPhase(start, kPrincipal[n]) < start + 1)
            return kNamed[n];
    const double phase = skyAt(jd).phase;
    return phase < 90    ? PhaseName::WaxingCrescent
           : phase < 180 ? PhaseName::WaxingGibbous
           : phase < 270 ? PhaseName::WaningGibbous
                         : PhaseName::WaningCrescent;
}

namespace {
// The angle (degrees) between the Moon and the axis of the Earth's shadow.
double fromShadowAxis(const Sky &s)
{
    return deg(std::acos(std::clamp(-cosd(s.moonLatitude) * cosd(s.moonLongitude - s.sunLongitude), -1.0, 1.0)));
}
} // namespace

LunarShadow lunarShadow(double jd)
{
    // the instant the Moon passes nearest the shadow's axis, within seconds
    double a = jd - 0.25, b = jd + 0.25;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    while (b - a > 1e-5) {
        const double c = b - golden * (b - a), d = a + golden * (b - a);
        if (fromShadowAxis(skyAt(c)) < fromShadowAxis(skyAt(d)))
            b = d;
        else
            a = c;
    }
    const Sky s = skyAt((a + b) / 2);
    const double distance = fromShadowAxis(s);
    // the shadow's radii, the Earth enlarged by 1/85 for its atmosphere
    // (shrunk to its radius at latitude 45 degrees)
    const double moonParallax = deg(std::asin(kEarthRadius / s.moonDistance)) * 0.998340;
    const double sunParallax = 8.794 / 3600 / s.sunDistance, sunRadius = 959.63 / 3600 / s.sunDistance;
    const double moonRadius = deg(std::asin(0.272481 * kEarthRadius / s.moonDistance));
    const double penumbra = (1 + 1.0 / 85) * moonParallax + sunRadius + sunParallax;
    const double umbra = (1 + 1.0 / 85) * moonParallax - sunRadius + sunParallax;
    LunarShadow shadow;
    shadow.jd = (a + b) / 2;
    shadow.penumbral = (penumbra + moonRadius - distance) / (2 * moonRadius);
    shadow.umbral = (umbra + moonRadius - distance) / (2 * moonRadius);
    return shadow;
}

Eclipse eclipseAt(long k, bool solar)
{
    const Lunation l = lunation(double(k) + (solar ? 0 : 0.5));
    Eclipse e;
    // far from a node, no eclipse
    if (std::abs(sind(l.F)) > 0.37)
        return e;
    const double E = l.E, M = l.M, Mp = l.Mp, O = l.Omega;
    const double F1 = l.F - 0.02665 * sind(O);
    const double A1 = 299.77 + 0.107408 * l.k - 0.009173 * l.T * l.T;
    const double jde = l.jde + (solar ? -0.4075 : -0.4065) * sind(Mp) + (solar ? 0.1721 : 0.1727) * E * sind(M) +
                       0.0161 * sind(2 * Mp) - 0.0097 * sind(2 * F1) + 0.0073 * E * sind(Mp - M) -
                       0.0050 * E * sind(Mp + M) - 0.0023 * sind(Mp - 2 * F1) + 0.0021 * E * sind(2 * M) +
                       0.0012 * sind(Mp + 2 * F1) + 0.0006 * E * sind(2 * Mp + M) - 0.0004 * sind(3 * Mp) -
                       0.0003 * E * sind(M + 2 * F1) + 0.0003 * sind(A1) - 0.0002 * E * sind(M - 2 * F1) -
                       0.0002 * E * sind(2 * Mp - M) - 0.0002 * sind(O);
    const double P = 0.2070 * E * sind(M) + 0.0024 * E * sind(2 * M) - 0.0392 * sind(Mp) + 0.0116 * sind(2 * Mp) -
                     0.0073 * E * sind(Mp + M) + 0.0067 * E * sind(Mp - M) + 0.0118 * sind(2 * F1);
    const double Q = 5.2207 - 0.0048 * E * cosd(M) + 0.0020 * E * cosd(2 * M) - 0.3299 * cosd(Mp) -
                     0.0060 * E * cosd(Mp + M) + 0.0041 * E * cosd(Mp - M);
    const double W = std::abs(cosd(F1));
    const double gamma = (P * cosd(F1) + Q * sind(F1)) * (1 - 0.0048 * W);
    const double u = 0.0059 + 0.0046 * E * cosd(M) - 0.0182 * cosd(Mp) + 0.0004 * cosd(2 * Mp) -
                     0.0005 * cosd(M + Mp);
    const double g = std::abs(gamma);
    e.jd = toUniversal(jde);
    e.gamma = gamma;
    if (solar) {
        if (g > 1.5433 + u)
            return e;
        if (g > 0.9972 + std::abs(u)) {
            e.kind = EclipseKind::SolarPartial;
        } else if (u < 0) {
            e.kind = EclipseKind::SolarTotal;
        } else if (u > 0.0047 || g > 0.9972) {
            e.kind = EclipseKind::SolarAnnular;
        } else {
            // the umbra's tip near the Earth's surface: total where the Earth
            // bulges towards it, annular at the ends of the track
            const double omega = 0.00464 * std::sqrt(1 - g * g);
            e.kind = u < omega ? EclipseKind::SolarTotal : EclipseKind::SolarAnnular;
            e.hybrid = u < omega;
        }
        return e;
    }
    const LunarShadow shadow = lunarShadow(e.jd);
    e.jd = shadow.jd;
    e.magnitude = shadow.umbral;
    e.kind = shadow.umbral >= 1      ? EclipseKind::LunarTotal
             : shadow.umbral > 0    ? EclipseKind::LunarPartial
             : shadow.penumbral > 0 ? EclipseKind::LunarPenumbral
                                    : EclipseKind::None;
    return e;
}

Eclipse nextEclipse(double jd)
{
    for (long k = lunationNear(jd) - 1;; ++k)
        for (bool solar : {true, false}) {
            const Eclipse e = eclipseAt(k, solar);
            if (e.kind != EclipseKind::None && e.jd >= jd)
                return e;
        }
}

Eclipse eclipseAtPhase(double phaseJd, Principal phase)
{
    if (phase != Principal::New && phase != Principal::Full)
        return {};
    const bool solar = phase == Principal::New;
    const long k = long(std::lround((phaseJd - kFirstNewMoon) / kSynodicMonth - (solar ? 0 : 0.5)));
    return eclipseAt(k, solar);
}

bool moonAboveHorizon(double jd, double latitude, double longitude)
{
    const Sky s = skyAt(jd);
    const double T = (jd - kJ2000) / 36525;
    const double obliquity = 23.4392911 - 0.0130042 * T;
    const double l = s.moonLongitude, b = s.moonLatitude;
    const double declination =
        deg(std::asin(sind(b) * cosd(obliquity) + cosd(b) * sind(obliquity) * sind(l)));
    const double rightAscension =
        deg(std::atan2(sind(l) * cosd(obliquity) - std::tan(rad(b)) * sind(obliquity), cosd(l)));
    const double sidereal = 280.46061837 + 360.98564736629 * (jd - kJ2000) + 0.000387933 * T * T;
    const double hourAngle = sidereal + longitude - rightAscension;
    const double altitude = deg(std::asin(sind(latitude) * sind(declination) +
                                          cosd(latitude) * cosd(declination) * cosd(hourAngle)));
    // seen from the ground, the Moon stands lower by its parallax
    return altitude - 0.95 * cosd(altitude) > 0;
}

} // namespace orb::moon
