// The Moon's rules for "La Lune", pure and without a window: where the Moon and
// the Sun stand in the sky at an instant (a truncated textbook series), how much
// of the Moon is lit and how old the lunation is, the instants of the four
// principal phases, and the eclipses at each new and full moon.
//
// Instants are Julian days in Universal Time (TU): a plain double, 2451545.0
// being 1 January 2000 at 12 h TU. Angles are in degrees.
#pragma once

#include <QDate>
#include <QString>

namespace orb::moon {

// ---- instants
// The Julian day (TU) of a date and an hour (TU, 0 to 24).
double julianDay(const QDate &date, double hours);
// The calendar day (TU) an instant falls in, and its hour.
QDate dayOf(double jd);
double hourOf(double jd);
// Terrestrial minus Universal Time, in seconds, for a year (1900 to 2100 and
// around): the series the eclipse canons use.
double deltaT(double year);

// ---- where the bodies stand
struct Sky {
    double moonLongitude = 0; // apparent ecliptic longitude of the Moon
    double moonLatitude = 0;  // its ecliptic latitude, within about 5.1 degrees
    double sunLongitude = 0;  // apparent ecliptic longitude of the Sun
    double ascendingNode = 0; // longitude of the Moon's ascending node
    // the Moon's longitude less the Sun's, 0 to 360: 0 new, 90 first quarter,
    // 180 full, 270 last quarter
    double phase = 0;
    double elongation = 0;  // the angle between them in the sky, 0 to 180
    double litFraction = 0; // of the Moon's disc seen lit, 0 to 1
    double moonDistance = 0; // from the Earth's centre, km
    double sunDistance = 0;  // astronomical units
};
Sky skyAt(double jd);

// ---- phases
enum class Principal { New, FirstQuarter, Full, LastQuarter };
// The instant (TU) of a principal phase of lunation k, counted from the new
// moon of 6 January 2000 (k = 0; negative before), within minutes.
double phaseInstant(long k, Principal phase);
// The first instant of a principal phase at or after jd.
double nextPhase(double jd, Principal phase);
// The new moon at or before jd, and the Moon's age in days since then.
double previousNewMoon(double jd);
double age(double jd);

// The eight names of the phases, in the order of the lunation.
enum class PhaseName {
    New, WaxingCrescent, FirstQuarter, WaxingGibbous, Full, WaningGibbous, LastQuarter, WaningCrescent
};
// The phase's name at an instant: a principal phase on the calendar day (TU)
// that holds its instant, else the crescent or gibbous Moon between them.
PhaseName phaseName(double jd);

// ---- eclipses
enum class EclipseKind {
    None,
    SolarPartial, SolarAnnular, SolarTotal, // a hybrid (annular-total) eclipse is total at its greatest
    LunarPenumbral, LunarPartial, LunarTotal
};
inline bool isSolar(EclipseKind k)
{
    return k == EclipseKind::SolarPartial || k == EclipseKind::SolarAnnular || k == EclipseKind::SolarTotal;
}
struct Eclipse {
    EclipseKind kind = EclipseKind::None;
    double jd = 0;     // greatest eclipse (TU)
    double gamma = 0;  // least distance of the shadow's axis from the centre of the Earth, in Earth radii
    bool hybrid = false; // total along part of its track and annular elsewhere
    double magnitude = 0; // a lunar eclipse's umbral magnitude
};
// The eclipse, if any, at the new moon (solar) or the full moon (lunar) of
// lunation k.
Eclipse eclipseAt(long k, bool solar);
// The full moon near jd (within six hours) against the Earth's shadow: the
// instant the Moon passes nearest the shadow's axis, and the fractions of the
// Moon's diameter then inside the penumbra and the umbra (negative: outside).
struct LunarShadow {
    double jd = 0, penumbral = 0, umbral = 0;
};
LunarShadow lunarShadow(double jd);
// The first eclipse whose greatest instant is at or after jd.
Eclipse nextEclipse(double jd);
// The eclipse at the new or full moon whose instant is `phaseJd` (one of
// phaseInstant's), or none.
Eclipse eclipseAtPhase(double phaseJd, Principal phase);

// Whether the Moon stands above the horizon of a place (degrees, east
// positive) at an instant, as seen from the ground.
bool moonAboveHorizon(double jd, double latitude, double longitude);

} // namespace orb::moon
