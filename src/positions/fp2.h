// FP2, "Choix des planètes" of "Positions particulières": the one planet that
// moves with the Earth. "Ok" hands it to the mode.
#pragma once

#include "core/planets.h"
#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <functional>

class FP2 : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(FP2)

public:
    explicit FP2(QWidget *stage);

    // Shows the dialog modal with Mercure proposed; returns once "Ok" has hidden it.
    void open();
    // "Ok": hides the dialog and hands the chosen planet to what onOk set.
    void Valide_planetes_Click();
    void onOk(std::function<void(orb::Planet)> accepted) { accepted_ = std::move(accepted); }

    // The planet whose option is set, one of orb::kNakedEyePlanets.
    orb::Planet selected() const;

    orb::Label Label1;
    orb::OptionButton coche_mercure, coche_venus, coche_mars, coche_jupiter, coche_saturne;
    orb::Button Valide_planetes;

private:
    std::function<void(orb::Planet)> accepted_;
};
