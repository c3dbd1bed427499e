// The angle viewer of "Révolutions": a red ray from the rim of the Sun, set
// with the scroll bar from 0° to 360°, read against the protractor's ring.
#include "angle_viewer.h"

#include "fond.h"
#include "orbits.h"
#include "services.h"

#include <QScrollBar>
#include <QSignalBlocker>

using namespace orb;

namespace {
QString degreesCaption(int degrees)
{
    return QString::number(degrees) + QStringLiteral("°");
}
} // namespace

void Fond::b_angle_Click()
{
    if (b_angle.Caption() == showAnglesCaption()) {
        X = sunX(Width(), Height());
        Y = sunY(Height());
        R_ang = 0.41 * Height();
        debut = true;
        Montre_curseur_angle();
        Retrace_Planetes();
        debut = false;
        b_angle.setCaption(hideAnglesCaption());
        Montre_Rapporteur();
        return;
    }
    b_angle.setCaption(showAnglesCaption());
    for (Control *c : std::initializer_list<Control *>{&HSAngle, &af_angle, &af_0, &af_360})
        c->hide();
    af_angle.setCaption(QString());
    Line(Xa1, Ya1, Xang, Yang, QBColor(0));
    // The ray went away in black over the orbits and start marks it crossed:
    // they are drawn again where they stand (the protractor lies beyond its tip).
    Retrace_Planetes();
}

// Shows the bar at 180° and draws the ray there.
void Fond::Montre_curseur_angle()
{
    ang_rev = 180;
    HSAngle.show();
    {
        // The bar is set without its change handler: the ray is drawn below,
        // and the handler would first erase a ray that is not there.
        const QSignalBlocker quiet(HSAngle.bar());
        HSAngle.setMin(0);
        HSAngle.setMax(360);
        HSAngle.setLargeChange(10);
        HSAngle.setSmallChange(1);
        HSAngle.setValue(ang_rev);
    }
    af_0.show();
    af_360.show();
    af_angle.show();
    af_angle.setCaption(degreesCaption(ang_rev));
    const RayPoint start = rayPoint(X, Y, Soleil.Width() / 2, ang_rev, pi);
    const RayPoint tip = rayPoint(X, Y, R_ang, ang_rev, pi);
    Xa1 = start.x;
    Ya1 = start.y;
    Xang = tip.x;
    Yang = tip.y;
    Line(Xa1, Ya1, Xang, Yang, QBColor(4));
}

// Runs for every new value of the bar, the thumb's drag included, so that the
// ray follows the thumb: the old ray goes away in black, then the stage is
// redrawn with the new one.
void Fond::HSAngle_Change()
{
    af_angle.setCaption(degreesCaption(HSAngle.Value()));
    const RayPoint start = rayPoint(X, Y, Soleil.Width() / 2, ang_rev, pi);
    Xa1 = start.x;
    Ya1 = start.y;
    Line(Xa1, Ya1, Xang, Yang, QBColor(0));
    ang_rev = HSAngle.Value();
    Retrace_Planetes();
}

void Fond::Retrace_Planetes()
{
    Place_Planètes();
}

// The protractor: two grey circles round the Sun, 300 twips apart, with a tick
// every degree, longer every 5 degrees and across the ring every 10. The ring
// is uniform, so it serves any origin and sense of counting.
void Fond::Montre_Rapporteur()
{
    const QColor grey = QBColor(7);
    const double R = Height() / 2.25;
    Circle(X, Y, R, grey);
    Circle(X, Y, R - 300, grey);
    struct Ticks {
        int count;
        double length;
    };
    // in this order: the 10° ticks, the 1° ticks, the 5° ticks
    for (const Ticks ticks : {Ticks{36, 300}, Ticks{360, 90}, Ticks{72, 150}}) {
        for (int i = 1; i <= ticks.count; ++i) {
            const double t = pi * i / (ticks.count / 2);
            const double c = std::cos(t), s = std::sin(t);
            Line(X + R * c, Y + R * s, X + (R - ticks.length) * c, Y + (R - ticks.length) * s, grey);
        }
    }
}
