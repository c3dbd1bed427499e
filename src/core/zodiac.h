// The rules of "Zodiaque": the day counted from 21 March, the Earth's angle, the
// rings drawn round the Sun (calendar, ancient signs, true constellations), the
// precession that turns the constellations as the years pass, and the year shown.
// Lengths in twips; angles are screen angles, from the direction to the right and
// growing counterclockwise on the screen (the stage's y grows downwards): in
// degrees where a name does not say radians.
#pragma once

#include "core/ring.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>

namespace orb::zodiac {

// ---- the rings

// The zodiac stage's geometry for a stage W x H (twips); the H of the radii
// below is the stage's drawingHeight.
struct Rings {
    QPointF centre;          // the Sun (sunPlace)
    double earthOrbit;       // H / 7 rounded to a whole twip
    // the calendar: H / 4 held in single precision, and the radii measured from it
    double calendarOuter, calendarInner, dayTickInner, monthLabels;
    // the twelve ancient signs: H / 2.5, 0.95 of it, labels at 0.85 of it
    double signsOuter, signsInner, signLabels;
    // the thirteen constellations: H / 2.2, 0.95 of it; labels at 1.07 of it
    // across and 1.05 of it up and down
    double constellationsOuter, constellationsInner, constellationLabelsX, constellationLabelsY;
};
Rings rings(double stageWidth, double stageHeight);

// The centre of a constellation's label at `degrees`: its ring is an ellipse,
// wider across than up and down.
QPointF constellationLabelPoint(const Rings &r, double degrees);

struct Constellations;
// The three rings as drawn. The calendar: a tick for every day (1 ... 365) to
// dayTickInner, then for every month of kMonths its long tick, with its label;
// the signs and the constellations: a tick at each boundary, each with its label.
Ring calendarRing(const Rings &r);
Ring signsRing(const Rings &r);
Ring constellationsRing(const Rings &r, const Constellations &turned);

// ---- the calendar

inline constexpr int kDaysInYear = 365;
// The screen angle of day a (counted from 21 March), in radians: pi x 2a / 365 - pi,
// 21 March on the left of the Sun, one turn counterclockwise in 365 days.
double dayAngle(int day);

// The twelve months of the calendar ring, in the ring's order from 21 March.
struct Month {
    int startDay; // the day (from 21 March) of its first day: its long tick
    int label;    // which month label, 1 (janvier) ... 12 (décembre)
};
inline constexpr std::array<Month, 12> kMonths{{{11, 4}, {41, 5}, {72, 6}, {102, 7}, {133, 8}, {164, 9},
                                                 {194, 10}, {225, 11}, {255, 12}, {286, 1}, {317, 2},
                                                 {345, 3}}};
// The screen angle (radians) of a month's label: 15 days after its start.
double monthLabelAngle(const Month &m);

// ---- the ancient signs: twelve of 30 degrees from the vernal point

inline constexpr int kSignCount = 12;
inline constexpr int signBoundary(int i) { return 30 * i; }
inline constexpr int signLabelAngle(int i) { return 30 * i + 15; }

// ---- the true constellations and the precession

inline constexpr int kConstellationCount = 13;
// Where each constellation begins in 2000, degrees: Bélier, Taureau, Gémeaux, Cancer,
// Lion, Vierge, Balance, Scorpion, Ophiuchus, Sagittaire, Capricorne, Verseau, Poissons.
inline constexpr std::array<int, kConstellationCount> kBoundaries2000{28,  52,  89,  117, 137, 173, 217,
                                                                      240, 247, 266, 299, 327, 351};
// One full turn of the equinoxes takes 25770 years.
inline constexpr double kPrecessionYears = 25770;

// The shift in degrees after `yearOffset` years, held in single precision
// (100 years give 1.3969...).
float precessionShift(float yearOffset);

// The constellations' boundaries for a year offset, each rounded to a whole degree
// (halves to even). They are not brought back into 0 ... 360: a label's place is
// worked out from them as they stand. Held in 64 bits, so that years millions of
// years away neither overflow nor lose the rule.
struct Constellations {
    std::array<std::int64_t, kConstellationCount> boundary;
    // Where constellation i's label stands, degrees: the halved sum of its two
    // boundaries (truncated towards zero) for 0 ... 11; for Poissons, which runs past
    // 360 to Bélier's boundary + 360, its boundary + 17.
    std::int64_t labelAngle(int i) const;
    // Where constellation i ends: the next boundary, Bélier's + 360 for Poissons.
    std::int64_t end(int i) const;
};
Constellations constellations(float yearOffset);

// ---- the years

inline constexpr float kYearStep = 100;
// The year offset drawn by a redraw of the whole stage: the year shown while the
// ancient zodiac is on (so that the label, the constellations and the next step
// agree), 2000 otherwise.
inline float yearToDraw(bool ancientShown, float yearOffset)
{
    return ancientShown ? yearOffset : 0.0f;
}
// The year label: "année " and 2000 + the offset as a plain whole number
// ("year -500" in English).
QString yearCaption(float yearOffset);

// ---- the Earth

// The Earth's screen angle (radians) for its angle in degrees: on 21 March it stands
// to the left of the Sun, and it moves counterclockwise through the year.
double earthScreenAngle(float angTerre);

// The Earth's centre on its orbit, and the far end of the thick line from the Earth
// through the Sun to the constellations' outer circle (its y rounded to a twip).
struct EarthLine {
    QPointF earth;
    QPointF end;
};
EarthLine earthLine(const Rings &r, float angTerre);

} // namespace orb::zodiac
