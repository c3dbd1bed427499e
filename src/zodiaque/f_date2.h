// F_Date2, "Choix de la date" of "Zodiaque": a day and a month place the Earth on
// its orbit, counted from 21 March; Placer_Terre draws the whole zodiac stage.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

class Fond;
class Zodiaque;

class F_Date2 : public orb::Form {
public:
    F_Date2(Fond &fond, Zodiaque &zodiaque);

    // Shows the dialog modal, loading it at its first showing; returns once "Ok"
    // has hidden it and the stage is drawn.
    void open();

    void Form_Load();
    void Date_jour_Click();
    void Command1_Click();
    // Draws the whole zodiac stage with the true constellations turned for
    // `décalage_années` years after 2000, and lays out the mode's buttons.
    void Placer_Terre(float décalage_années);

    float angle_Terre = 0; // degrees from 21 March, 0 <= value < 360
    double pi = 0;

    orb::Label Label1, Label2, Label3;
    orb::ComboBox Combo1, Combo2;
    orb::Button Date_jour, Command1;

private:
    Fond &fond_;
    Zodiaque &zodiaque_;
    bool loaded_ = false;
};
