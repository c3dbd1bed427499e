// FP2, "Choix des planètes" of "Positions particulières": the one planet that
// moves with the Earth.
#pragma once

#include "core/planets.h"
#include "stage/controls.h"
#include "stage/form.h"

class Fond;
class Positions;

class FP2 : public orb::Form {
public:
    FP2(Fond &fond, Positions &positions);

    void Valide_planetes_Click();
    // Draws the starting picture of the mode and lays out its buttons.
    void Place_Planètes();

    // The chosen planet, one of orb::kPositionsPlanets.
    orb::Planet selected() const;

    orb::Label Label1;
    orb::OptionButton coche_mercure, coche_venus, coche_mars, coche_jupiter, coche_saturne;
    orb::Button Valide_planetes;

private:
    Fond &fond_;
    Positions &positions_;
};
