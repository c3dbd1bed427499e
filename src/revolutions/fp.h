// FP, "Choix des planètes" of "Révolutions": two ready-made sets or any
// combination of the nine planets. The boxes keep the last choice for the next
// opening; "Ok" hands the choice to the mode.
#pragma once

#include "core/orbits.h"
#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <array>
#include <functional>

class QWidget;

class FP : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(FP)

public:
    explicit FP(QWidget *stage);

    void coche_telluriques_Click();
    void coche_tout_Click();
    // "Ok": hides the dialog and hands the choice to what onOk set.
    void Valide_planetes_Click();
    void onOk(std::function<void(const orb::PlanetChoice &)> accepted) { accepted_ = std::move(accepted); }

    // The planets whose boxes are checked, indexed by orb::Planet.
    orb::PlanetChoice choice() const;
    // The boxes as a choice has them, the two sets unchecked: how the dialog
    // opens after a lesson.
    void setChoice(const orb::PlanetChoice &chosen);
    orb::CheckBox &box(orb::Planet p);

    orb::Label Label1;
    orb::CheckBox coche_telluriques, coche_tout;
    orb::Label Label2;
    orb::CheckBox coche_mercure, coche_venus, coche_terre, coche_mars;
    orb::Button Valide_planetes;
    orb::CheckBox coche_jupiter, coche_saturne, coche_uranus, coche_neptune, coche_pluton;

private:
    std::array<orb::CheckBox *, orb::kPlanetCount> planetBoxes_; // in drawing order
    std::function<void(const orb::PlanetChoice &)> accepted_;
};
