#include "saisons/sun.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace saisons {
namespace {
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kAstronomicalUnitKm = 149597870.7;

double wrap360(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : d;
}

// The hour angle (degrees) at which the Sun's centre stands `height` degrees
// high; NaN above 1 (it never rises so high: polar night) or below -1 (it never
// sets so low: polar day) come back as +/-infinity through the cosine's sign.
double cosHourAngle(double latitude, double declination, double height)
{
    const double phi = latitude * kDegree, delta = declination * kDegree;
    const double below = std::cos(phi) * std::cos(delta);
    const double above = std::sin(height * kDegree) - std::sin(phi) * std::sin(delta);
    if (std::abs(below) < 1e-12)
        return above > 0 ? 2.0 : -2.0; // at a pole the Sun circles at one height
    return above / below;
}
} // namespace

double daysFromJ2000(const QDate &date, double hoursUT)
{
    return double(date.toJulianDay() - 2451545) + (hoursUT - 12) / 24;
}

SunPlace sunAt(double n)
{
    const double L = wrap360(280.460 + 0.9856474 * n);          // mean longitude
    const double g = wrap360(357.528 + 0.9856003 * n) * kDegree; // mean anomaly
    const double lambda = wrap360(L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g));
    const double epsilon = (23.439 - 0.0000004 * n) * kDegree;
    const double l = lambda * kDegree;
    SunPlace s;
    s.longitude = lambda;
    s.declination = std::asin(std::sin(epsilon) * std::sin(l)) / kDegree;
    const double rightAscension = wrap360(std::atan2(std::cos(epsilon) * std::sin(l), std::cos(l)) / kDegree);
    double difference = L - rightAscension; // degrees, brought within -180 ... 180
    difference -= 360 * std::round(difference / 360);
    s.equationOfTime = 4 * difference;
    s.distanceKm = (1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g)) * kAstronomicalUnitKm;
    return s;
}

Daylight sunDay(const QDate &date, double latitude)
{
    Daylight d;
    const double noon = daysFromJ2000(date, 12);
    const SunPlace atNoon = sunAt(noon);
    d.declination = atNoon.declination;
    d.noonHeight = 90 - std::abs(latitude - atNoon.declination);
    if (latitude > 90 - 1e-9 || latitude < -90 + 1e-9) // at a pole the Sun's height is its declination
        d.noonHeight = latitude > 0 ? atNoon.declination : -atNoon.declination;
    const double c = cosHourAngle(latitude, atNoon.declination, kHorizon);
    if (c < -1 || c > 1) {
        d.kind = c < -1 ? DayKind::PolarDay : DayKind::PolarNight;
        d.hours = c < -1 ? 24 : 0;
        return d;
    }
    // the rise before noon and the set after it, each with the declination of
    // its own moment, found again from the half-day just found
    double rise = std::acos(c) / kDegree / 15, set = rise; // hours from noon
    for (int i = 0; i < 3; ++i) {
        const double cr = cosHourAngle(latitude, sunAt(noon - rise / 24).declination, kHorizon);
        const double cs = cosHourAngle(latitude, sunAt(noon + set / 24).declination, kHorizon);
        rise = std::acos(std::clamp(cr, -1.0, 1.0)) / kDegree / 15;
        set = std::acos(std::clamp(cs, -1.0, 1.0)) / kDegree / 15;
    }
    const double trueNoon = 12 - atNoon.equationOfTime / 60;
    d.hours = rise + set;
    d.sunrise = trueNoon - rise;
    d.sunset = trueNoon + set;
    return d;
}

int wholeMinutes(double hours)
{
    return int(std::lround(hours * 60));
}

} // namespace saisons
