// "Positions particulières": the Earth and one planet moving together, and the
// angle at the Earth between the Sun and the planet.
#include "relative_motion.h"

#include "fp2.h"
#include "mf.h"
#include "services.h"

#include <cmath>

using namespace orb;

// The angle display, to the right of the first row of buttons.
void Fond::Montre_Angle()
{
    ang_bord.setTop(600);
    ang_bord.setLeft(b_planetes.Left() + b_planetes.Width() + 600);
    af_ang.setTop(ang_bord.Top() + 75);
    af_ang.setLeft(ang_bord.Left() + 75);
    af_ang.show();
    ang_bord.show();
}

// One step: the Earth turns pi / Angle, the chosen planet pi / (Angle T).
void Fond::Avance_Planetes2()
{
    a_terre.advance(pi / Angle);
    const Companion chosen = fp2().selected();
    positions::companionBody(*this, chosen).angle.advance(pi / (Angle * companion(chosen).period));
    Place_Planètes2();
}

// Redraws the two bodies at their angles. The lines of the previous drawing are
// erased by drawing them again in black, from the centres kept at that drawing;
// the orbits and start marks are drawn again in red at every step.
void Fond::Place_Planètes2()
{
    const QColor red = QBColor(4);
    const QColor black = QBColor(0);
    const Companion chosen = fp2().selected();
    const CompanionData &c = companion(chosen);
    const positions::CompanionBody planet = positions::companionBody(*this, chosen);
    const double R = c.k * r;

    Terre.hide();
    Soleil.hide();
    centre(Soleil, X, Y);
    Circle(X, Y, r, red);
    Line(X, Y, Xc_t, Yc_t, black);
    Line(X, Y - r - 120, X, Y - r + 120, red);
    centre(Terre, X + r * std::sin(a_terre), Y + r * std::cos(a_terre));

    planet.picture.hide();
    Line(Xc_t, Yc_t, planet.xc, planet.yc, black);
    positions::storeCentre(Terre, Xc_t, Yc_t);
    Line(X, Y, Xc_t, Yc_t, red);
    Circle(X, Y, R, red);
    Line(X, Y - R - 120, X, Y - R + 120, red);
    centre(planet.picture, X + R * std::sin(planet.angle), Y + R * std::cos(planet.angle));
    positions::storeCentre(planet.picture, planet.xc, planet.yc);
    Line(Xc_t, Yc_t, planet.xc, planet.yc, red);

    // the angle at the Earth between the directions of the Sun and of the planet
    X1 = Xc_t - X;
    Y1 = Yc_t - Y;
    X2 = Xc_t - planet.xc;
    Y2 = Yc_t - planet.yc;
    MF::precision_angle = c.precision;
    af_ang.setCaption(MF::degreesText(MF::AngleVecteurs(X1, Y1, X2, Y2)));
    planet.picture.show();

    Terre.show();
    Soleil.show();
}
