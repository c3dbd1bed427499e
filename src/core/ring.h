// A graduated ring round a centre, as the stage draws them: the calendar, the
// ancient signs and the constellations of "Zodiaque", and the protractor. Two
// circles, ticks that run inwards from the outer circle, and the places of the
// ring's labels. Lengths in twips, angles in screen radians (geometry.h).
#pragma once

#include <QPointF>
#include <vector>

namespace orb {

struct Ring {
    QPointF centre;
    double outer = 0, inner = 0; // the two circles' radii
    struct Tick {
        double angle;
        double inner; // the tick runs from the outer circle in to this radius
    };
    std::vector<Tick> ticks;     // in drawing order
    std::vector<QPointF> labels; // the centres of the ring's labels, in their order
};

// The protractor round (X, Y) for drawings H twips high: circles of H / 2.25 and
// 300 twips less, a tick every degree 90 twips long, every 5 degrees 150, and
// across the ring every 10. The ring is uniform, so it serves any origin and
// sense of counting; no labels.
Ring protractorRing(QPointF centre, double drawingHeight);

} // namespace orb
