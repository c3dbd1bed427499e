#include "protractor/protractor.h"

#include "stage/services.h"
#include "stage/stage.h"

#include <cmath>

// Two grey circles round the Sun, 300 twips apart, with a tick every degree,
// longer every 5 degrees and across the ring every 10. The ring is uniform, so
// it serves any origin and sense of counting.
void Montre_Rapporteur(orb::Stage &stage, double X, double Y)
{
    const QColor grey = orb::QBColor(7);
    const double R = stage.Height() / 2.25;
    stage.Circle(X, Y, R, grey);
    stage.Circle(X, Y, R - 300, grey);
    struct Ticks {
        int count;
        double length;
    };
    // in this order: the 10° ticks, the 1° ticks, the 5° ticks
    for (const Ticks ticks : {Ticks{36, 300}, Ticks{360, 90}, Ticks{72, 150}}) {
        for (int i = 1; i <= ticks.count; ++i) {
            const double t = M_PI * i / (ticks.count / 2);
            const double c = std::cos(t), s = std::sin(t);
            stage.Line(X + R * c, Y + R * s, X + (R - ticks.length) * c, Y + (R - ticks.length) * s, grey);
        }
    }
}
