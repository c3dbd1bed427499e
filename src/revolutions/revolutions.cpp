// The revolutions: entering the mode, the starting picture, the step and the
// redrawing.
#include "revolutions/revolutions.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/geometry.h"
#include "core/numbers.h"
#include "stage/services.h"

using namespace orb;

Revolutions::Revolutions(Fond &fond, Animation &animation) : fond_(fond), animation_(animation), fp_(&fond)
{
    fond.setMode(kChoix, *this);
    fp_.onOk([this](const PlanetChoice &chosen) { apply(chosen); });
    fond.b_angle.onClick(this, &Revolutions::b_angle_Click);
    fond.HSAngle.onChange(this, &Revolutions::HSAngle_Change);
}

// The planets are chosen in FP, whose "Ok" hands them to apply().
void Revolutions::enter()
{
    animation_.stop();
    fond_.centreOnStage(fp_);
    fp_.showModal();
}

void Revolutions::apply(const PlanetChoice &chosen)
{
    Fond &f = fond_;
    chosen_ = chosen;
    f.placeSun();
    const RevolutionScale scale = revolutionScale(chosen_, f.Width(), f.Height());
    f.r = scale.r;
    f.Angle = scale.angle;
    for (Planet p : kAllPlanets)
        f.angleOf(p) = GrowingAngle(f.pi);
    f.Cls();
    drawStage();
}

void Revolutions::drawStage()
{
    Fond &f = fond_;
    // the unit as the starting picture has always drawn it, in single precision
    const double r = toSingle(f.r);

    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    for (Planet p : kAllPlanets)
        f.picture(p).hide();
    // Every planet starts straight above the Sun, at the top of its orbit.
    for (Planet p : kAllPlanets) {
        if (!chosen_[index(p)])
            continue;
        const double radius = revolutionPlace(p, r, f.pi).radius;
        Fond::centre(f.picture(p), f.X, f.Y - radius);
        f.Circle(f.X, f.Y, radius, QBColor(4));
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
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            fond_.angleOf(p).advance(revolutionStep(p, fond_.Angle));
    Place_Planètes();
}

QPointF Revolutions::rayPoint(double distance) const
{
    return polar({fond_.X, fond_.Y}, distance, fromRayDegrees(ang_rev));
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

    const QPointF tip = rayPoint(R_ang);
    Xang = tip.x();
    Yang = tip.y();
    // While the viewer is being switched on it draws its ray itself.
    if (captions::angles.isOn(f.b_angle) && !debut) {
        const QPointF start = rayPoint(f.Soleil.Width() / 2);
        Xa1 = start.x();
        Ya1 = start.y();
        f.Line(Xa1, Ya1, Xang, Yang, red);
        f.Soleil.show();
    }

    for (Planet p : kAllPlanets) {
        if (!chosen_[index(p)])
            continue;
        const OrbitPlace place = revolutionPlace(p, f.r, f.angleOf(p));
        f.Circle(f.X, f.Y, place.radius, red);
        // the start mark, 240 twips across the top of the orbit
        f.Line(f.X, f.Y - place.tick - 120, f.X, f.Y - place.tick + 120, red);
        Fond::centre(f.picture(p), f.X + place.dx, f.Y + place.dy);
        f.picture(p).show();
    }
}
