// Drawing a graduated ring (core/ring.h) on the stage, and putting labels on it.
#pragma once

#include "core/ring.h"

#include <QColor>

namespace orb {

class Label;
class Stage;

// The ring's two circles, then its ticks in their order, in one colour, on the
// layer the stage draws on.
void drawRing(Stage &stage, const Ring &ring, QColor colour);

// Places a label so that its centre falls on a point (exact halves), and shows it.
void centreOn(Label &label, QPointF at);

} // namespace orb
