#include "positions/fp2.h"

#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

namespace {
QFont optionFont() { return sansFont(9.75); }
QString nameOf(Planet p) { return planetName(p); }
} // namespace

FP2::FP2(QWidget *stage)
    : Form(stage, tr("Choix des planètes", "the dialog's title"), 2970, 2955, kPaleYellow, false),
      Label1(this, tr("Choisir l'une des planètes"), {60, 120, 2955, 375},
             sansFont(9.75, true), Qt::black),
      coche_mercure(this, nameOf(Planet::Mercure), {300, 540, 1335, 435}, optionFont(), kPaleYellow),
      coche_venus(this, nameOf(Planet::Venus), {300, 960, 1335, 435}, optionFont(), kPaleYellow),
      coche_mars(this, nameOf(Planet::Mars), {300, 1380, 1335, 435}, optionFont(), kPaleYellow),
      coche_jupiter(this, nameOf(Planet::Jupiter), {300, 1800, 1335, 435}, optionFont(), kPaleYellow),
      coche_saturne(this, nameOf(Planet::Saturne), {300, 2220, 1335, 435}, optionFont(), kPaleYellow),
      Valide_planetes(this, tr("Ok", "the button that confirms the choice"), {1680, 1980, 855, 615},
                      sansFont(9.75, true), Qt::white)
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

void FP2::open()
{
    coche_mercure.setValue(true);
    showModal();
}

void FP2::Valide_planetes_Click()
{
    hide();
    if (accepted_)
        accepted_(selected());
}
