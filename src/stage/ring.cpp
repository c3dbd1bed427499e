/*
 * Draws a graduated ring on the stage as its outer and inner circles, then one straight tick per
 * angle, all in one colour, and centres labels on given points.
 */
#include "stage/ring.h"

#include "core/geometry.h"
#include "stage/controls.h"
#include "stage/stage.h"

namespace orb {

void drawRing(Stage &stage, const Ring &ring, QColor colour)
{
    const QPointF c = ring.centre;
    stage.Circle(c.x(), c.y(), ring.outer, colour);
    stage.Circle(c.x(), c.y(), ring.inner, colour);
    for (const Ring::Tick &t : ring.ticks) {
        // Each tick starts on the outer circle and runs inward along its angle to its own inner
        // radius.
        const QPointF from = polar(c, ring.outer, t.angle);
        const QPointF to = polar(c, t.inner, t.angle);
        stage.Line(from.x(), from.y(), to.x(), to.y(), colour);
    }
}

void centreOn(Label &label, QPointF at)
{
    // Half the width and height taken off the point puts the label's centre on it.
    label.move(at.x() - label.Width() / 2, at.y() - label.Height() / 2);
    label.show();
}

} // namespace orb
