#include "revolutions/fp.h"

#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

namespace {
QFont boxFont() { return sansFont(9.75); }
QFont boldFont() { return sansFont(9.75, true); }
QString nameOf(Planet p) { return planetName(p); }
} // namespace

// Controls are created in tab order: Mercure, Vénus, Terre, Mars, "Ok", the inner
// set, Jupiter ... Pluton, the nine-planet set. Qt's default tab order is the
// order of creation, so the two sets are moved into place afterwards.
FP::FP(QWidget *stage)
    : Form(stage, tr("Choix des planètes", "the dialog's title"), 4290, 5235, kPaleYellow, false),
      Label1(this, tr("Choisir entre l'une des deux grandes options :"), {240, 240, 3015, 615}, boldFont(),
             Qt::black),
      coche_telluriques(this, tr("Les 4 planètes telluriques"), {480, 960, 2655, 375}, boxFont(),
                        kPaleYellow),
      // Pluton is a dwarf planet: the set names it beside the eight planets,
      // in a box as wide as the line above for it
      coche_tout(this, tr("Les 8 planètes et Pluton"), {480, 1440, 3015, 375}, boxFont(), kPaleYellow),
      Label2(this, tr("ou choix \"à la carte\"", "any combination of the planets, box by box"),
             {240, 2040, 2295, 375}, boldFont(), Qt::black),
      coche_mercure(this, nameOf(Planet::Mercure), {480, 2520, 1215, 375}, boxFont(), kPaleYellow),
      coche_venus(this, nameOf(Planet::Venus), {480, 3000, 975, 495}, boxFont(), kPaleYellow),
      coche_terre(this, nameOf(Planet::Terre), {480, 3600, 975, 375}, boxFont(), kPaleYellow),
      coche_mars(this, nameOf(Planet::Mars), {480, 4080, 975, 375}, boxFont(), kPaleYellow),
      Valide_planetes(this, tr("Ok", "the button that confirms the choice"), {3240, 4440, 855, 615}, boldFont(),
                      Qt::white),
      coche_jupiter(this, nameOf(Planet::Jupiter), {1920, 2520, 1215, 375}, boxFont(), kPaleYellow),
      coche_saturne(this, nameOf(Planet::Saturne), {1920, 3000, 1335, 375}, boxFont(), kPaleYellow),
      coche_uranus(this, nameOf(Planet::Uranus), {1920, 3480, 1455, 495}, boxFont(), kPaleYellow),
      coche_neptune(this, nameOf(Planet::Neptune), {1920, 4080, 1215, 375}, boxFont(), kPaleYellow),
      coche_pluton(this, nameOf(Planet::Pluton), {3240, 2520, 975, 375}, boxFont(), kPaleYellow),
      planetBoxes_{&coche_mercure, &coche_venus,   &coche_terre,   &coche_mars,  &coche_jupiter,
                   &coche_saturne, &coche_uranus, &coche_neptune, &coche_pluton}
{
    setTabOrder(coche_mercure.widget(), coche_venus.widget());
    setTabOrder(coche_venus.widget(), coche_terre.widget());
    setTabOrder(coche_terre.widget(), coche_mars.widget());
    setTabOrder(coche_mars.widget(), Valide_planetes.widget());
    setTabOrder(Valide_planetes.widget(), coche_telluriques.widget());
    setTabOrder(coche_telluriques.widget(), coche_jupiter.widget());
    setTabOrder(coche_jupiter.widget(), coche_saturne.widget());
    setTabOrder(coche_saturne.widget(), coche_uranus.widget());
    setTabOrder(coche_uranus.widget(), coche_neptune.widget());
    setTabOrder(coche_neptune.widget(), coche_pluton.widget());
    setTabOrder(coche_pluton.widget(), coche_tout.widget());
    coche_mercure.widget()->setFocus();

    coche_telluriques.onClick(this, &FP::coche_telluriques_Click);
    coche_tout.onClick(this, &FP::coche_tout_Click);
    Valide_planetes.onClick(this, &FP::Valide_planetes_Click);
}

CheckBox &FP::box(Planet p)
{
    return *planetBoxes_[index(p)];
}

PlanetChoice FP::choice() const
{
    PlanetChoice chosen{};
    for (std::size_t i = 0; i < planetBoxes_.size(); ++i)
        chosen[i] = planetBoxes_[i]->Value() == 1;
    return chosen;
}

void FP::setChoice(const PlanetChoice &chosen)
{
    coche_telluriques.setValue(0);
    coche_tout.setValue(0);
    coche_telluriques.setEnabled(true);
    coche_tout.setEnabled(true);
    for (Planet p : kAllPlanets) {
        box(p).setValue(chosen[index(p)] ? 1 : 0);
        box(p).setEnabled(true);
    }
}

void FP::coche_telluriques_Click()
{
    const bool on = coche_telluriques.Value() == 1;
    coche_tout.setValue(0);
    for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars})
        box(p).setValue(on ? 1 : 0);
    if (on)
        for (Planet p : {Planet::Jupiter, Planet::Saturne, Planet::Uranus, Planet::Neptune, Planet::Pluton})
            box(p).setValue(0);
    coche_tout.setEnabled(!on);
    for (Planet p : kAllPlanets)
        box(p).setEnabled(!on);
}

void FP::coche_tout_Click()
{
    const bool on = coche_tout.Value() == 1;
    coche_telluriques.setValue(0);
    for (Planet p : kAllPlanets)
        box(p).setValue(on ? 1 : 0);
    coche_telluriques.setEnabled(!on);
    for (Planet p : kAllPlanets)
        box(p).setEnabled(!on);
}

void FP::Valide_planetes_Click()
{
    hide();
    if (accepted_)
        accepted_(choice());
}
