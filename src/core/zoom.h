// The zoom on the stage: the drawing seen closer, about the Sun (or the Earth
// where the mode shows the Earth at its centre), by steps from the whole view
// to eight times. Only the drawing's places are enlarged: the pictures of the
// bodies and the texts keep their size and follow their places, the pens keep
// their width. Pure arithmetic, in twips or pixels alike.
#pragma once

#include <QPointF>

#include <array>
#include <optional>

namespace orb::zoom {

// The steps a teacher goes through, the whole view first.
inline constexpr std::array<double, 7> kSteps{1, 1.5, 2, 3, 4, 6, 8};
inline constexpr double kWhole = kSteps.front();
inline constexpr double kMost = kSteps.back();

// The step after `factor` closer, or further away; the last stays.
double closer(double factor);
double further(double factor);
// The step nearest to `factor` (by ratio, not difference: 4.95 is nearer 6 than
// 4), the first and last for what lies beyond them.
double nearest(double factor);
// Whether `factor` is one of the steps exactly.
bool isStep(double factor);

// Where a point of the drawing shows with the drawing zoomed by `factor` about
// `centre`: the point itself, untouched, at the whole view.
QPointF shown(QPointF point, QPointF centre, double factor);

// A mouse wheel's turns, in eighths of a degree (120 a notch), as steps: the
// notches completed by `pending` with `delta` added, which keeps what is left
// of an unfinished notch (a touchpad's small turns add up).
int wheelSteps(int &pending, int delta);

// The step a pinch reaches: from the step it started at, by the ratio of the
// fingers' distance to their distance at the start, to the nearest step. None
// while the fingers are too close together to tell.
std::optional<double> pinched(double startFactor, double startDistance, double distance);

} // namespace orb::zoom
