#include "core/ring.h"

#include <numbers>

namespace orb {

Ring protractorRing(QPointF centre, double drawingHeight)
{
    Ring ring;
    ring.centre = centre;
    ring.outer = drawingHeight / 2.25;
    ring.inner = ring.outer - 300;
    struct Ticks {
        int count;
        double length;
    };
    // in this order: the 10° ticks, the 1° ticks, the 5° ticks, each set
    // clockwise from the right of the centre
    for (const Ticks t : {Ticks{36, 300}, Ticks{360, 90}, Ticks{72, 150}})
        for (int i = 1; i <= t.count; ++i)
            ring.ticks.push_back({-(std::numbers::pi * i / (t.count / 2)), ring.outer - t.length});
    return ring;
}

} // namespace orb
