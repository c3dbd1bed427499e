// The revolutions: the starting picture, the step, the redrawing, and the
// buttons that drive the animation ("Go !", "Pas à pas", "Réinitialiser",
// "Vitesse"). "Positions particulières" shares the timer and these buttons.
#include "angle_viewer.h"
#include "fond.h"
#include "fp.h"
#include "fp2.h"
#include "fv.h"
#include "numbers.h"
#include "services.h"

using namespace orb;

void FP::Place_Planètes()
{
    Fond &f = fond_;
    // Clic_b_planetes sets the stage's centre and unit once this dialog has
    // closed, so the starting picture works them out by the same rules.
    const double X = sunX(f.Width(), f.Height());
    const double Y = sunY(f.Height());
    const double r = toSingle(revolutionScale(choice(), f.Width()).r);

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
    f.b_angle.setCaption(showAnglesCaption());
    f.go.setCaption(QStringLiteral("Go !"));
}

void Fond::Avance_Planetes()
{
    const PlanetChoice chosen = fp().choice();
    for (Planet p : kAllPlanets)
        if (chosen[static_cast<int>(p)])
            angleOf(p).advance(revolutionStep(p, Angle));
    Place_Planètes();
}

// Redraws the Sun, the viewer's ray and the chosen planets at their current
// angles. Nothing is erased: the pictures move, and the orbits and start marks
// are drawn again over themselves.
void Fond::Place_Planètes()
{
    const QColor red = QBColor(4);
    centre(Soleil, X, Y);
    Soleil.show();

    const RayPoint tip = rayPoint(X, Y, R_ang, ang_rev, pi);
    Xang = tip.x;
    Yang = tip.y;
    // While the viewer is being switched on it draws its ray itself.
    if (b_angle.Caption() == hideAnglesCaption() && !debut) {
        const RayPoint start = rayPoint(X, Y, Soleil.Width() / 2, ang_rev, pi);
        Xa1 = start.x;
        Ya1 = start.y;
        Line(Xa1, Ya1, Xang, Yang, red);
        Soleil.show();
    }

    const PlanetChoice chosen = fp().choice();
    for (Planet p : kAllPlanets) {
        if (!chosen[static_cast<int>(p)])
            continue;
        const OrbitPlace place = revolutionPlace(p, r, angleOf(p));
        Circle(X, Y, place.radius, red);
        // the start mark, 240 twips across the top of the orbit
        Line(X, Y - place.tick - 120, X, Y - place.tick + 120, red);
        centre(picture(p), X + place.dx, Y + place.dy);
        picture(p).show();
    }
}

void Fond::Timer1_Timer()
{
    if (choix == 1)
        Avance_Planetes();
    else if (choix == 3)
        Avance_Planetes2();
}

// "Go !" / "Pause". The animation draws on the transient layer; the first
// step comes one interval after the click.
void Fond::go_Click()
{
    setAutoRedraw(false);
    if (go.Caption() == QLatin1String("Pause")) {
        go.setCaption(QStringLiteral("Go !"));
        Timer1.setEnabled(false);
    } else {
        go.setCaption(QStringLiteral("Pause"));
        Timer1.setEnabled(true);
    }
}

// Stops the animation and makes one step, on whichever layer is current.
void Fond::b_pas_a_pas_Click()
{
    Timer1.setEnabled(false);
    go.setCaption(QStringLiteral("Go !"));
    if (choix == 1)
        Avance_Planetes();
    else if (choix == 3)
        Avance_Planetes2();
}

// Puts the planets back at their start with the same choice, scale and speed.
// In "Révolutions" the starting picture also closes the angle viewer.
void Fond::b_init_Click()
{
    Timer1.setEnabled(false);
    for (Planet p : kAllPlanets)
        angleOf(p) = GrowingAngle(pi);
    EffaceFond();
    if (choix == 1)
        fp().Place_Planètes();
    else if (choix == 3)
        fp2().Place_Planètes();
}

// Opens "Choix de la vitesse" beside its button; the animation pauses while it
// is open and FV starts it again if "go" still reads "Pause".
void Fond::b_vitesses_Click()
{
    Timer1.setEnabled(false);
    setAutoRedraw(true);
    const QPoint origin = geometry().topLeft();
    fv().setLeft(twipsFromPixels(origin.x()) + b_vitesses.Left() + b_vitesses.Width() + 60);
    fv().setTop(twipsFromPixels(origin.y()) + b_vitesses.Top());
    fv().showModal();
}
