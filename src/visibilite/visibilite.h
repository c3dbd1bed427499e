// "Visibilité": the planets at their longitudes on a chosen date, seen from above,
// with the vernal point γ to the right of the Sun; the Earth's rotation (shared
// with "Zodiaque") then shows which of them stand above the observer's horizon.
// The mode owns its dialog F_Date and redraws its stage for the rotation.
#pragma once

#include "app/mode.h"
#include "rotation/rotation.h"
#include "visibilite/f_date.h"

#include <QObject>

class Fond;

class Visibilite : public QObject, public Mode, public TurningMode {
public:
    static constexpr int kChoix = 2;
    Visibilite(Fond &fond, Rotation &rotation);

    void enter() override;
    void redrawStage() override { f_date_.Placer_Planètes(); }

    // The Sun, the protractor and the labels of the directions 0° (γ), 90°, 180°, 270°.
    void TraceFondPosition();

    F_Date &f_date() { return f_date_; }

private:
    Fond &fond_;
    Rotation &rotation_;
    F_Date f_date_;
};
