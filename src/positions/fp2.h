// FP2, "Choix des planètes" of "Positions particulières": the one planet that
// moves with the Earth.
#pragma once

#include "controls.h"
#include "form.h"
#include "orbits.h"

class Fond;

class FP2 : public orb::Form {
public:
    explicit FP2(Fond &fond);

    void Valide_planetes_Click();
    // Draws the starting picture of the mode and lays out its buttons.
    void Place_Planètes();

    orb::Companion selected() const;

    orb::Label Label1;
    orb::OptionButton coche_mercure, coche_venus, coche_mars, coche_jupiter, coche_saturne;
    orb::Button Valide_planetes;

private:
    Fond &fond_;
};
