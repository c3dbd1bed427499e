// FP, "Choix des planètes" of "Révolutions": two ready-made sets or any
// combination of the nine planets. The boxes stay the record of the choice.
#pragma once

#include "core/orbits.h"
#include "stage/controls.h"
#include "stage/form.h"

#include <array>

class Fond;

class FP : public orb::Form {
public:
    explicit FP(Fond &fond);

    void coche_telluriques_Click();
    void coche_tout_Click();
    void Valide_planetes_Click();
    // Draws the starting picture on the stage and lays out the mode's buttons.
    void Place_Planètes();

    // The planets whose boxes are checked, indexed by orb::Planet.
    orb::PlanetChoice choice() const;
    orb::CheckBox &box(orb::Planet p);

    orb::Label Label1;
    orb::CheckBox coche_telluriques, coche_tout;
    orb::Label Label2;
    orb::CheckBox coche_mercure, coche_venus, coche_terre, coche_mars;
    orb::Button Valide_planetes;
    orb::CheckBox coche_jupiter, coche_saturne, coche_uranus, coche_neptune, coche_pluton;

private:
    std::array<orb::CheckBox *, orb::kPlanetCount> planetBoxes_; // in drawing order
    Fond &fond_;
};
