// "Zodiaque": the Earth on its orbit for a day and a month, the calendar ring,
// the thirteen true constellations, and on request the twelve ancient signs with
// the moves through the centuries that turn the constellations away from them.
// The mode owns its dialog F_Date2 and wires "Zodiaque antique", "Avancer" and
// "Reculer"; the Earth's rotation redraws it through TurningMode.
#pragma once

#include "app/mode.h"
#include "rotation/rotation.h"
#include "zodiaque/f_date2.h"

#include <QObject>

class Fond;

class Zodiaque : public QObject, public Mode, public TurningMode {
public:
    static constexpr int kChoix = 4;
    Zodiaque(Fond &fond, Rotation &rotation);

    void enter() override;

    // The whole stage again for the year shown: the year of the ancient zodiac
    // while it is on, so that its label, the constellations drawn and the next
    // "Avancer" agree; 2000 otherwise.
    void redrawStage() override;
    // "Zodiaque antique" gives way to the horizon while it is shown.
    void horizonShown(bool shown) override;

    // the rings
    void TraceFondZodiaque(float décalage_années);
    void Montre_Calendrier();
    void Montre_Zodiaque_Faux();
    void Montre_Zodiaque_Vrai(float décalage_années);
    // the centuries
    void Montre_Année();
    void b_zod_Click();
    void b_avance_Click();
    void b_recul_Click();

    F_Date2 &f_date2() { return f_date2_; }

private:
    void step(float years);
    Fond &fond_;
    Rotation &rotation_;
    F_Date2 f_date2_;
};
