// The revolutions: entering the mode, the starting picture, the step and the
// redrawing.
#include "revolutions/revolutions.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/numbers.h"
#include "revolutions/angle_viewer.h"
#include "stage/services.h"

using namespace orb;

Revolutions::Revolutions(Fond &fond, Animation &animation) : fond_(fond), animation_(animation), fp_(fond)
{
    fond.setMode(kChoix, *this);
    animation.serve(kChoix, *this);
    fond.b_angle.onClick(this, &Revolutions::b_angle_Click);
    fond.HSAngle.onChange(this, &Revolutions::HSAngle_Change);
}

// The planets are chosen in FP, whose "Ok" draws the starting picture; the
// stage's centre, unit and step divisor follow from that choice.
void Revolutions::enter()
{
    Fond &f = fond_;
    animation_.stop();
    f.centreOnStage(fp_);
    fp_.showModal();
    f.X = orb::sunX(f.Width(), f.Height());
    f.Y = orb::sunY(f.Height());
    const RevolutionScale scale = revolutionScale(fp_.choice(), f.Width(), f.Height());
    f.r = scale.r;
    f.Angle = scale.angle;
    for (Planet p : kAllPlanets)
        f.angleOf(p) = GrowingAngle(f.pi);
}

void FP::Place_Planètes()
{
    Fond &f = fond_;
    // Clic_b_planetes sets the stage's centre and unit once this dialog has
    // closed, so the starting picture works them out by the same rules.
    const double X = sunX(f.Width(), f.Height());
    const double Y = sunY(f.Height());
    const double r = toSingle(revolutionScale(choice(), f.Width(), f.Height()).r);

    Fond::centre(f.Soleil, X, Y);
    f.Soleil.show();
    for (Planet p : kAllPlanets)
        f.picture(p).hide();
    // Every planet starts straight above the Sun, at the top of its orbit.
    for (Planet p : kAllPlanets) {
        if (box(p).Value() != 1)
            continue;
        const double radius = revolutionPlace(p, r, f.pi).radius;
        Fond::centre(f.picture(p), X, Y - radius);
        f.Circle(X, Y, radius, QBColor(4));
        f.picture(p).show();
    }
    f.Soleil.show();

    f.Montre_boutons_animation();
    f.Montre_bouton_angle();
    captions::angles.setOff(f.b_angle);
    captions::go.setOff(f.go);
}

void Revolutions::Avance_Planetes()
{
    const PlanetChoice chosen = fp_.choice();
    for (Planet p : kAllPlanets)
        if (chosen[index(p)])
            fond_.angleOf(p).advance(revolutionStep(p, fond_.Angle));
    Place_Planètes();
}

// Redraws the Sun, the viewer's ray and the chosen planets at their current
// angles. Nothing is erased: the pictures move, and the orbits and start marks
// are drawn again over themselves.
void Revolutions::Place_Planètes()
{
    Fond &f = fond_;
    const QColor red = QBColor(4);
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();

    const RayPoint tip = rayPoint(f.X, f.Y, f.R_ang, f.ang_rev, f.pi);
    f.Xang = tip.x;
    f.Yang = tip.y;
    // While the viewer is being switched on it draws its ray itself.
    if (captions::angles.isOn(f.b_angle) && !f.debut) {
        const RayPoint start = rayPoint(f.X, f.Y, f.Soleil.Width() / 2, f.ang_rev, f.pi);
        f.Xa1 = start.x;
        f.Ya1 = start.y;
        f.Line(f.Xa1, f.Ya1, f.Xang, f.Yang, red);
        f.Soleil.show();
    }

    const PlanetChoice chosen = fp_.choice();
    for (Planet p : kAllPlanets) {
        if (!chosen[index(p)])
            continue;
        const OrbitPlace place = revolutionPlace(p, f.r, f.angleOf(p));
        f.Circle(f.X, f.Y, place.radius, red);
        // the start mark, 240 twips across the top of the orbit
        f.Line(f.X, f.Y - place.tick - 120, f.X, f.Y - place.tick + 120, red);
        Fond::centre(f.picture(p), f.X + place.dx, f.Y + place.dy);
        f.picture(p).show();
    }
}
