#include "core/visibility.h"

#include "core/ephemeris.h"
#include "core/geometry.h"
#include "core/numbers.h"

#include <QCoreApplication>
#include <QDate>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orb {

double siderealDays(Planet p)
{
    return facts(p).days;
}

// Heliocentric longitudes in the J2000 ecliptic, rounded to whole degrees; columns
// Mercure, Vénus, Mars, Jupiter, Saturne. Row `year` holds the longitudes at
// 2000 January 1, 0 h UT, plus 365.25 days x (year - 2000): 1 January at 0 h in
// leap years, and 31 December at 6, 12 or 18 h UT before the others (checked
// against an independent ephemeris: all 105 entries within 0.5 degrees, where
// "0 h on 1 January" would be up to 4.8 degrees off). The rows 2000 to 2020 are
// the program's first table; its missing Saturne entry for 2000 (45.7 degrees)
// and the rows 2021 to 2040, added so that the year list reaches today, were
// computed the same way from the planets' orbital elements.
const LongitudeTable T_Pos{{
    {252, 182, 359, 36, 46},   // 2000
    {290, 46, 182, 69, 59},    // 2001
    {336, 272, 26, 101, 72},   // 2002
    {42, 137, 201, 130, 86},   // 2003
    {125, 1, 51, 159, 100},    // 2004
    {187, 228, 222, 187, 113}, // 2005
    {231, 92, 74, 214, 127},   // 2006
    {268, 317, 244, 243, 140}, // 2007
    {308, 183, 96, 272, 153},  // 2008
    {1, 47, 268, 302, 166},    // 2009
    {77, 273, 116, 334, 178},  // 2010
    {154, 138, 294, 8, 191},   // 2011
    {207, 3, 136, 41, 203},    // 2012
    {247, 229, 321, 74, 214},  // 2013
    {284, 93, 155, 105, 226},  // 2014
    {328, 319, 348, 134, 237}, // 2015
    {30, 185, 174, 163, 248},  // 2016
    {112, 48, 15, 191, 259},   // 2017
    {179, 275, 194, 218, 270}, // 2018
    {225, 140, 41, 246, 281},  // 2019
    {262, 4, 214, 276, 292},   // 2020
    {301, 231, 65, 307, 303},  // 2021
    {351, 95, 235, 339, 315},  // 2022
    {64, 320, 88, 12, 326},    // 2023
    {144, 186, 259, 46, 338},  // 2024
    {200, 50, 109, 78, 349},   // 2025
    {241, 276, 283, 109, 2},   // 2026
    {278, 141, 128, 138, 14},  // 2027
    {320, 6, 310, 167, 27},    // 2028
    {19, 232, 148, 194, 40},   // 2029
    {100, 96, 338, 222, 53},   // 2030
    {170, 322, 167, 250, 66},  // 2031
    {218, 188, 5, 280, 80},    // 2032
    {256, 51, 186, 311, 93},   // 2033
    {295, 278, 31, 343, 107},  // 2034
    {342, 143, 206, 17, 121},  // 2035
    {51, 7, 56, 50, 134},      // 2036
    {133, 234, 227, 82, 147},  // 2037
    {193, 97, 79, 113, 160},   // 2038
    {235, 323, 249, 142, 173}, // 2039
    {272, 189, 100, 171, 185}, // 2040
}};

int yearInList(int year)
{
    return std::clamp(year, kFirstYear, kLastYear);
}

int Numero_Jour(int day, int month, int year)
{
    // the days before the month's first, as the calendar counts them (1 mai is
    // day 121, or 122 in a leap year); the day itself is added as it stands
    const QDate first(year, std::clamp(month, 1, 12), 1);
    return first.dayOfYear() - 1 + day;
}

int wholeLongitude(double degrees)
{
    const auto whole = roundHalfEven(degrees) % 360;
    return static_cast<int>(whole < 0 ? whole + 360 : whole);
}

int autoLongitude(Planet p, int day, int month, int year)
{
    const int n = Numero_Jour(day, month, year);
    const int k = nakedEyeIndex(p);
    if (k < 0)
        throw std::invalid_argument("autoLongitude: a planet not seen with the naked eye");
    const double start = T_Pos[std::size_t(yearInList(year) - kFirstYear)][std::size_t(k)];
    return wholeLongitude(start + n * 360.0 / siderealDays(p));
}

int exactAutoLongitude(Planet p, int day, int month, int year)
{
    return wholeLongitude(exactLongitude(p, daysSince2000(day, month, year)));
}

float exactEarthAngle(int day, int month, int year)
{
    const double a = exactLongitude(Planet::Terre, daysSince2000(day, month, year)) - 180;
    return static_cast<float>(a < 0 ? a + 360 : a);
}

double positionScale(double drawingHeight, bool saturne, bool jupiter)
{
    if (saturne)
        return drawingHeight / 24;
    if (jupiter)
        return drawingHeight / 13;
    return drawingHeight / 3.9;
}

std::int16_t directionLabelDistance(double drawingHeight)
{
    return static_cast<std::int16_t>(roundHalfEven(drawingHeight / 2.2));
}

Observer observerAt(double aA, double XcentreT, double YcentreT)
{
    Observer o;
    // aA is the observer's angle on the Earth, from the midnight side: its
    // place, straight up from the Earth's centre, is at the screen angle
    // aA - 180 degrees; the horizon runs a quarter turn on from it.
    const double up = radians(aA) - std::numbers::pi;
    const double phi = radians(aA) - std::numbers::pi / 2;
    const QPointF A = polar({XcentreT, YcentreT}, kObserverDistance, up);
    o.XA = A.x();
    o.YA = A.y();
    // The horizon: perpendicular to the Earth's radius through the observer.
    const QPointF h1 = polar(A, kHorizonHalf, phi), h2 = polar(A, -kHorizonHalf, phi);
    o.X1 = h1.x();
    o.Y1 = h1.y();
    o.X2 = h2.x();
    o.Y2 = h2.y();
    // The sight lines, 30, 60 ... 150 degrees up from the horizon's far end.
    for (int g = 1; g <= kSightLines; ++g) {
        const QPointF v = polar(A, -kSightLength, phi + g * std::numbers::pi / 6);
        o.Vx[g - 1] = v.x();
        o.Vy[g - 1] = static_cast<std::int16_t>(roundHalfEven(v.y()));
    }
    // The dot stands 90 twips further out, on the upward sight line.
    o.dot = polar(A, 90, up);
    return o;
}

Sighting sighting(const Observer &o, QPointF centre, double halfWidth, double halfHeight)
{
    // the observer's zenith: from the observer out through its dot
    const QPointF up = o.dot - QPointF(o.XA, o.YA);
    const double length = std::hypot(up.x(), up.y());
    const double nx = up.x() / length, ny = up.y() / length;
    const double height = (centre.x() - o.XA) * nx + (centre.y() - o.YA) * ny;
    // how far the picture's ellipse reaches towards the zenith
    const double half = std::hypot(halfWidth * nx, halfHeight * ny);
    if (std::abs(height) <= half)
        return Sighting::OnHorizon;
    return height > 0 ? Sighting::Visible : Sighting::Hidden;
}

Daylight observerLight(Sighting sun, double heure)
{
    switch (sun) {
    case Sighting::Visible: return Daylight::Day;
    case Sighting::Hidden: return Daylight::Night;
    case Sighting::OnHorizon: break;
    }
    return std::fmod(heure, 24.0) < 12 ? Daylight::Dawn : Daylight::Dusk;
}

QString sightingText(const QStringList &visible, const QStringList &onHorizon, Daylight light)
{
    const QString comma = QStringLiteral(", ");
    if (light == Daylight::Day)
        return QCoreApplication::translate("Visibility", "Il fait jour : le Soleil est levé");
    if (light == Daylight::Dawn || light == Daylight::Dusk) {
        // the Sun on the horizon: its light hides the planets, at most the
        // brightest shine low in the twilight
        QString text = light == Daylight::Dawn
                           ? QCoreApplication::translate("Visibility", "Le Soleil se lève : le jour efface les planètes")
                           : QCoreApplication::translate("Visibility",
                                                         "Le Soleil se couche : les planètes paraîtront à la nuit");
        if (!visible.isEmpty())
            text = QCoreApplication::translate("Visibility", "%1 — au-dessus de l'horizon : %2",
                                               "%1 the Sun rising or setting, %2 the planets above the horizon, "
                                               "between commas")
                       .arg(text, visible.join(comma));
        return text;
    }
    QString text;
    if (visible.isEmpty())
        text = QCoreApplication::translate("Visibility", "Aucune planète visible");
    else if (visible.size() == 1)
        text = QCoreApplication::translate("Visibility", "Visible : %1", "%1 the one planet visible")
                   .arg(visible.front());
    else
        text = QCoreApplication::translate("Visibility", "Visibles : %1", "%1 the planets visible, between commas")
                   .arg(visible.join(comma));
    if (!onHorizon.isEmpty())
        text = QCoreApplication::translate("Visibility", "%1 — à l'horizon : %2",
                                           "%1 the planets visible as above, %2 those on the horizon, between commas")
                   .arg(text, onHorizon.join(comma));
    return text;
}

ClockTexts clockTexts(double heure)
{
    const auto halves = roundHalfEven(2 * heure);
    return {QString::number((halves / 2) % 24), halves % 2 == 0 ? QStringLiteral("00") : QStringLiteral("30")};
}

} // namespace orb
