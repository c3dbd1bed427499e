// "Positions particulières": entering the mode, the joint step of the Earth and
// the planet, and the angle at the Earth between the Sun and the planet.
#include "positions/positions.h"

#include "app/fond.h"
#include "core/mf.h"
#include "core/numbers.h"
#include "core/orbits.h"
#include "stage/services.h"

#include <cmath>

using namespace orb;

Positions::Positions(Fond &fond, Animation &animation) : fond_(fond), animation_(animation), fp2_(fond, *this)
{
    fond.setMode(kChoix, *this);
    animation.serve(kChoix, *this);
}

// The planet is chosen in FP2, which opens on Mercure and whose "Ok" draws the
// starting picture; the scale and step divisor follow from the planet.
void Positions::enter()
{
    Fond &f = fond_;
    animation_.stop();
    f.centreOnStage(fp2_);
    fp2_.coche_mercure.setValue(true);
    fp2_.showModal();
    f.X = orb::sunX(f.Width(), f.Height());
    f.Y = orb::sunY(f.Height());
    f.r = positionsUnit(fp2_.selected(), f.Width(), f.Height());
    f.Angle = positionsScale(fp2_.selected()).angle;
    for (Planet p : {Planet::Terre, Planet::Mars, Planet::Venus, Planet::Mercure, Planet::Jupiter, Planet::Saturne})
        f.angleOf(p) = GrowingAngle(f.pi);
}

void Positions::storeCentre(Planet p)
{
    const Picture &picture = fond_.picture(p);
    const Fond::Centre centre = fond_.lastCentre(p);
    centre.x = toSingle(picture.Left() + picture.Width() / 2);
    centre.y = toSingle(picture.Top() + picture.Height() / 2);
}

// The angle display, to the right of the first row of buttons.
void Positions::Montre_Angle()
{
    Fond &f = fond_;
    f.ang_bord.setTop(600);
    f.ang_bord.setLeft(f.b_planetes.Left() + f.b_planetes.Width() + 600);
    f.af_ang.setTop(f.ang_bord.Top() + 75);
    f.af_ang.setLeft(f.ang_bord.Left() + 75);
    f.af_ang.show();
    f.ang_bord.show();
}

// One step: the Earth turns pi / Angle, the chosen planet pi / (Angle T).
void Positions::Avance_Planetes2()
{
    Fond &f = fond_;
    f.a_terre.advance(f.pi / f.Angle);
    const Planet chosen = fp2_.selected();
    f.angleOf(chosen).advance(f.pi / (f.Angle * period(chosen)));
    Place_Planètes2();
}

// Redraws the two bodies at their angles. The lines of the previous drawing are
// erased by drawing them again in black, from the centres kept at that drawing;
// the orbits and start marks are drawn again in red at every step.
void Positions::Place_Planètes2()
{
    Fond &f = fond_;
    const QColor red = QBColor(4);
    const QColor black = QBColor(0);
    const Planet chosen = fp2_.selected();
    Picture &planet = f.picture(chosen);
    const Fond::Centre centre = f.lastCentre(chosen);
    const double angle = f.angleOf(chosen);
    const double X = f.X, Y = f.Y, r = f.r;
    const double R = facts(chosen).distance * r;

    f.Terre.hide();
    f.Soleil.hide();
    Fond::centre(f.Soleil, X, Y);
    f.Circle(X, Y, r, red);
    f.Line(X, Y, f.Xc_t, f.Yc_t, black);
    f.Line(X, Y - r - 120, X, Y - r + 120, red);
    Fond::centre(f.Terre, X + r * std::sin(f.a_terre), Y + r * std::cos(f.a_terre));

    planet.hide();
    f.Line(f.Xc_t, f.Yc_t, centre.x, centre.y, black);
    storeCentre(Planet::Terre);
    f.Line(X, Y, f.Xc_t, f.Yc_t, red);
    f.Circle(X, Y, R, red);
    f.Line(X, Y - R - 120, X, Y - R + 120, red);
    Fond::centre(planet, X + R * std::sin(angle), Y + R * std::cos(angle));
    storeCentre(chosen);
    f.Line(f.Xc_t, f.Yc_t, centre.x, centre.y, red);

    // the angle at the Earth between the directions of the Sun and of the planet
    f.X1 = f.Xc_t - X;
    f.Y1 = f.Yc_t - Y;
    f.X2 = f.Xc_t - centre.x;
    f.Y2 = f.Yc_t - centre.y;
    MF::precision_angle = positionsScale(chosen).precision;
    f.af_ang.setCaption(MF::degreesText(MF::AngleVecteurs(f.X1, f.Y1, f.X2, f.Y2)));
    planet.show();

    f.Terre.show();
    f.Soleil.show();
}
