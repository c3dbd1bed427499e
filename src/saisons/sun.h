// The Sun as "Les saisons" needs it, for a date and a latitude: where the Sun
// stands against the equator (its declination), how far it is, how long it
// stays above the horizon and how high it climbs at noon. Low-precision solar
// position, as the astronomical almanacs give it for navigators: good to about
// 0.01° in declination and to a few seconds in time from 1900 to 2100.
// Pure rules, no window.
#pragma once

#include <QDate>

namespace saisons {

// Degrees; the Earth's axis leans this much from the perpendicular to its orbit.
inline constexpr double kTilt = 23.44;
// The latitude of the tropics and of the polar circles follows from it.
inline constexpr double kPolarCircle = 90 - kTilt;
// Sunrise and sunset as almanacs count them: the Sun's upper edge on the
// horizon, lifted by the standard refraction: its centre 0.833° below.
inline constexpr double kHorizon = -0.833;

// The Sun seen from the Earth at an instant.
struct SunPlace {
    double longitude = 0;      // degrees along the ecliptic from the March equinox, 0 <= value < 360
    double declination = 0;    // degrees north of the celestial equator
    double equationOfTime = 0; // minutes: true solar time minus mean solar time
    double distanceKm = 0;     // from the Earth's centre
};

// Days from 1 January 2000 at 12 h UT (J2000.0) to `date` at `hoursUT`.
double daysFromJ2000(const QDate &date, double hoursUT);
// The Sun at that instant.
SunPlace sunAt(double daysFromJ2000);

// How the day goes at a latitude.
enum class DayKind { Ordinary, PolarDay, PolarNight };

// The Sun's day at a latitude (degrees, -90 to 90, north positive) on a date,
// counted at the place's local noon taken at 12 h UT: the day's length from
// the upper edge's rise to its set, each reckoned with the Sun's declination
// at that moment.
struct Daylight {
    DayKind kind = DayKind::Ordinary;
    double hours = 0;          // 24 for a polar day, 0 for a polar night
    double sunrise = 0;        // local mean solar time, hours (an ordinary day only)
    double sunset = 0;         // likewise
    double noonHeight = 0;     // the Sun's centre at true noon, degrees above the horizon (without refraction)
    double declination = 0;    // the Sun's declination at noon, degrees
};
Daylight sunDay(const QDate &date, double latitude);

// Whole minutes of a length of day in hours, rounded to the nearest minute.
int wholeMinutes(double hours);

} // namespace saisons
