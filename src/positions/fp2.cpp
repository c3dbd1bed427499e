#include "fp2.h"

#include "fond.h"
#include "relative_motion.h"
#include "services.h"

using namespace orb;

namespace {
QFont optionFont() { return stageFont(QStringLiteral("MS Sans Serif"), 9.75); }
} // namespace

FP2::FP2(Fond &fond)
    : Form(&fond, QStringLiteral("Choix des planètes"), 2970, 2955, kPaleYellow, false),
      Label1(this, QStringLiteral("Choisir  l'une des planètes"), {60, 120, 2955, 375},
             stageFont(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::black),
      coche_mercure(this, QStringLiteral("Mercure"), {300, 540, 1335, 435}, optionFont(), kPaleYellow),
      coche_venus(this, QStringLiteral("Vénus"), {300, 960, 1335, 435}, optionFont(), kPaleYellow),
      coche_mars(this, QStringLiteral("Mars"), {300, 1380, 1335, 435}, optionFont(), kPaleYellow),
      coche_jupiter(this, QStringLiteral("Jupiter"), {300, 1800, 1335, 435}, optionFont(), kPaleYellow),
      coche_saturne(this, QStringLiteral("Saturne"), {300, 2220, 1335, 435}, optionFont(), kPaleYellow),
      Valide_planetes(this, QStringLiteral("Ok"), {1680, 1980, 855, 615},
                      stageFont(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::white),
      fond_(fond)
{
    coche_mercure.setValue(true);
    Valide_planetes.onClick([this] { Valide_planetes_Click(); });
}

Companion FP2::selected() const
{
    if (coche_venus.Value())
        return Companion::Venus;
    if (coche_mars.Value())
        return Companion::Mars;
    if (coche_jupiter.Value())
        return Companion::Jupiter;
    if (coche_saturne.Value())
        return Companion::Saturne;
    return Companion::Mercure;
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
    const Companion chosen = selected();
    const CompanionData &c = companion(chosen);

    f.X = sunX(f.Width(), f.Height());
    f.Y = sunY(f.Height());
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    f.r = f.Width() / c.scaleDivisor;
    for (Picture *p : {&f.Mercure, &f.Vénus, &f.Terre, &f.Mars, &f.jupiter, &f.saturne})
        p->hide();

    Fond::centre(f.Terre, f.X, f.Y - f.r);
    f.Circle(f.X, f.Y, f.r, red);
    positions::storeCentre(f.Terre, f.Xc_t, f.Yc_t);
    f.Line(f.X, f.Y, f.Xc_t, f.Yc_t, red);
    f.Terre.show();

    const positions::CompanionBody planet = positions::companionBody(f, chosen);
    Fond::centre(planet.picture, f.X, f.Y - c.k * f.r);
    f.Circle(f.X, f.Y, c.k * f.r, red);
    positions::storeCentre(planet.picture, planet.xc, planet.yc);
    f.af_ang.setCaption(QString::fromUtf8(c.startText));
    f.Line(f.X, f.Y, planet.xc, planet.yc, red);
    planet.picture.show();

    f.Soleil.show();
    f.Montre_boutons_animation();
    f.Montre_Angle();
    f.go.setCaption(QStringLiteral("Go !"));
}
