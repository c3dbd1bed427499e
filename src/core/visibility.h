// The rules of the "Visibilité" mode, without any window: the planets' longitudes at
// the start of each year, the day numbers of a date, the "Auto" longitudes, the scale
// of the stage, where a body stands at a longitude, and the observer on the turning
// Earth with its horizon, its sight lines and its clock.
// Lengths and places in twips; angles in degrees unless a name says radians.
#pragma once

#include "core/planets.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace orb {

// The position dialog places the five naked-eye planets (kNakedEyePlanets), in the
// order of its rows and of T_Pos's columns; their orbits are drawn at their
// distances (facts(p)).

// The sidereal period in days by which "Auto" moves a naked-eye planet on
// from its start-of-year longitude: the planet's in the table of planets.
double siderealDays(Planet p);

// The years the dialog offers, and T_Pos: each planet's heliocentric longitude in
// whole degrees near the start of each of these years (visibility.cpp says
// exactly when), T_Pos[year - 2000][planet].
inline constexpr int kFirstYear = 2000;
inline constexpr int kLastYear = 2040;
inline constexpr int kYearCount = kLastYear - kFirstYear + 1;
using LongitudeTable = std::array<std::array<std::int16_t, kNakedEyeCount>, kYearCount>;
extern const LongitudeTable T_Pos;

// The year of the list that "Aujourd'hui" selects for today's year: the year itself,
// or the nearest end of the list when it lies outside.
int yearInList(int year);

// The day of the year of a date as the calendar counts it, 1 January being day 1
// and 1 mai day 121 (122 in a leap year); month 1 to 12. The day is not checked
// against the month: 31 February is day 62.
int Numero_Jour(int day, int month, int year);

// A longitude sum in degrees rounded to whole degrees (halves to the even
// neighbour) and brought into 0 ... 359.
int wholeLongitude(double degrees);

// The longitude that "Auto" gives a planet on a date: its start-of-year value plus
// the days of the year times its daily motion. A year outside the list counts as
// the nearest year of it; a planet not of kNakedEyePlanets is refused
// (std::invalid_argument).
int autoLongitude(Planet p, int day, int month, int year);

// With "Positions exactes (orbites elliptiques)": the planet's true longitude at
// 0 h UT on the date (core/ephemeris.h), rounded as autoLongitude rounds; and
// the Earth's angle from 21 March, its true longitude - 180 degrees, in
// 0 <= value < 360.
int exactAutoLongitude(Planet p, int day, int month, int year);
float exactEarthAngle(int day, int month, int year);

// The radius of the Earth's orbit for drawings H twips high (the stage's
// drawingHeight): small enough that the outermost orbit drawn fills about 0.4 H.
double positionScale(double drawingHeight, bool saturne, bool jupiter);

// The distance from the Sun's centre to the direction labels γ, 90°, 180°, 270°
// for drawings H twips high: H / 2.2 in whole twips.
std::int16_t directionLabelDistance(double drawingHeight);

// The observer standing on the Earth, and the turning of the Earth.
inline constexpr double kTurnStep = 7.5;          // degrees per "Tourner": half an hour
inline constexpr std::int16_t kHorizonHalf = 11100; // half-length of the horizon line
inline constexpr double kObserverDistance = 120;  // from the Earth's centre to the observer
inline constexpr double kSightLength = 1800;      // length of each sight line
inline constexpr int kSightLines = 5;

struct Observer {
    double XA = 0, YA = 0;                 // the observer's point
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // the ends of the horizon line
    std::array<double, kSightLines> Vx{};  // far ends of the sight lines at 30, 60 ... 150
    std::array<std::int16_t, kSightLines> Vy{}; // degrees from the horizon; y in whole twips
    QPointF dot;                           // centre of the observer's red dot
};

// The observer at angle aA on the Earth centred on (XcentreT, YcentreT). When aA is
// the Earth's angle the observer stands at midnight, on the side turned away from
// the Sun; a greater aA moves it anticlockwise on the screen.
Observer observerAt(double aA, double XcentreT, double YcentreT);

// Where a body stands for the observer, as the stage draws it: above the
// horizon, on it (the horizon line crosses its picture, the disc, or Saturne's
// rings, that fills the picture's box: `halfWidth` by `halfHeight` round
// `centre`), or below it.
enum class Sighting { Visible, OnHorizon, Hidden };
Sighting sighting(const Observer &o, QPointF centre, double halfWidth, double halfHeight);

// The observer's light, from where the Sun stands for it and its hour: night
// while the Sun is below the horizon, day while it is above, and on the
// horizon dawn in the morning (before noon), dusk in the evening.
enum class Daylight { Night, Dawn, Day, Dusk };
Daylight observerLight(Sighting sun, double heure);

// The observer's sky in words, from the names of the bodies visible and of
// those on the horizon, in their order. At night: "Visibles : Jupiter,
// Saturne — à l'horizon : Mars", "Visible : Vénus", "Aucune planète visible —
// à l'horizon : Mars", "Aucune planète visible". No planet is seen in
// daylight: by day "Il fait jour : le Soleil est levé"; at dawn and dusk the
// Sun rising or setting, with the planets above the horizon, which the day
// hides or the night will show. In the language the program speaks.
QString sightingText(const QStringList &visible, const QStringList &onHorizon,
                     Daylight light = Daylight::Night);

// The clock's two texts for `heure` hours (a multiple of 0.5): the whole hours
// modulo 24 without a leading zero, and "00" or "30".
struct ClockTexts {
    QString hours;
    QString minutes;
};
ClockTexts clockTexts(double heure);

// The observer's angle and the clock's hours, from midnight at the Earth's angle
// onwards, half an hour a turn.
struct EarthTurn {
    double aA = 0;    // the observer's angle, degrees
    double heure = 0; // hours since midnight
    void start(double angTerre)
    {
        aA = angTerre;
        heure = 0;
    }
    void turn()
    {
        aA += kTurnStep;
        heure += 0.5;
    }
};

} // namespace orb
