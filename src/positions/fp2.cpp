#include "positions/fp2.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/orbits.h"
#include "positions/positions.h"
#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

namespace {
QFont optionFont() { return sansFont(9.75); }
QString nameOf(Planet p) { return QString::fromUtf8(facts(p).name); }
} // namespace

FP2::FP2(Fond &fond, Positions &positions)
    : Form(&fond, QStringLiteral("Choix des planètes"), 2970, 2955, kPaleYellow, false),
      Label1(this, QStringLiteral("Choisir  l'une des planètes"), {60, 120, 2955, 375},
             sansFont(9.75, true), Qt::black),
      coche_mercure(this, nameOf(Planet::Mercure), {300, 540, 1335, 435}, optionFont(), kPaleYellow),
      coche_venus(this, nameOf(Planet::Venus), {300, 960, 1335, 435}, optionFont(), kPaleYellow),
      coche_mars(this, nameOf(Planet::Mars), {300, 1380, 1335, 435}, optionFont(), kPaleYellow),
      coche_jupiter(this, nameOf(Planet::Jupiter), {300, 1800, 1335, 435}, optionFont(), kPaleYellow),
      coche_saturne(this, nameOf(Planet::Saturne), {300, 2220, 1335, 435}, optionFont(), kPaleYellow),
      Valide_planetes(this, QStringLiteral("Ok"), {1680, 1980, 855, 615},
                      sansFont(9.75, true), Qt::white),
      fond_(fond),
      positions_(positions)
{
    coche_mercure.setValue(true);
    Valide_planetes.onClick(this, &FP2::Valide_planetes_Click);
}

Planet FP2::selected() const
{
    if (coche_venus.Value())
        return Planet::Venus;
    if (coche_mars.Value())
        return Planet::Mars;
    if (coche_jupiter.Value())
        return Planet::Jupiter;
    if (coche_saturne.Value())
        return Planet::Saturne;
    return Planet::Mercure;
}

void FP2::Valide_planetes_Click()
{
    fond_.Cls();
    hide();
    Place_Planètes();
}

// The starting picture: the Earth at the top of its orbit and the chosen planet on
// the same vertical above the Sun, in conjunction (Mercure, Vénus) or opposition
// (the others), with a red line from the Sun to each. The Sun's place and the
// scale are the stage's own X, Y and r, set here by the rule the stage applies
// again once the dialog has closed, so that picture and steps share one centre.
void FP2::Place_Planètes()
{
    Fond &f = fond_;
    const QColor red = QBColor(4);
    const Planet chosen = selected();
    const PositionsScale &scale = positionsScale(chosen);

    f.X = sunX(f.Width(), f.Height());
    f.Y = sunY(f.Height());
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    f.r = positionsUnit(chosen, f.Width(), f.Height());
    for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars, Planet::Jupiter, Planet::Saturne})
        f.picture(p).hide();

    Fond::centre(f.Terre, f.X, f.Y - f.r);
    f.Circle(f.X, f.Y, f.r, red);
    positions_.storeCentre(Planet::Terre);
    f.Line(f.X, f.Y, f.Xc_t, f.Yc_t, red);
    f.Terre.show();

    Picture &planet = f.picture(chosen);
    const Fond::Centre centre = f.lastCentre(chosen);
    const double k = facts(chosen).distance;
    Fond::centre(planet, f.X, f.Y - k * f.r);
    f.Circle(f.X, f.Y, k * f.r, red);
    positions_.storeCentre(chosen);
    f.af_ang.setCaption(QString::fromUtf8(scale.startText));
    f.Line(f.X, f.Y, centre.x, centre.y, red);
    planet.show();

    f.Soleil.show();
    f.Montre_boutons_animation();
    positions_.Montre_Angle();
    captions::go.setOff(f.go);
}
