// F_Date, "Saisie des positions" of "Visibilité": a date places the Earth, and
// each of five planets may be added at a longitude set on its scroll bar or
// computed for the date by its "Auto" button. "Ok" is the only way out.
#pragma once

#include "core/planets.h"
#include "stage/controls.h"
#include "stage/form.h"

#include <array>

class Fond;
class Visibilite;

class F_Date : public orb::Form {
public:
    F_Date(Fond &fond, Visibilite &visibilite);

    // Shows the dialog modal, loading it at its first showing; returns once "Ok"
    // has hidden it and the stage is drawn.
    void open();

    void Form_Load();
    void Date_jour_Click();
    void Command1_Click();
    // The day of the year of the chosen date, 1 January being day 1.
    int Numero_Jour() const;

    // One row of the planet table: its check box, its scale "0°" ... "360°" with
    // the scroll bar, the longitude shown, and "Auto".
    struct Row {
        orb::CheckBox c;
        orb::Label zero;
        orb::ScrollBar HS;
        orb::Label full;
        orb::Label af;
        orb::Button autoButton;
    };
    Row &row(orb::Planet p);
    const Row &row(orb::Planet p) const;
    bool chosen(orb::Planet p) const { return row(p).c.Value() == 1; }

    // A row's check box clicked (c_mercure_Click ... c_saturne_Click): the row
    // follows it (Active_Mercure ... Active_saturne). An unchecked row is greyed,
    // its bar back at 0; a checked one keeps its bar's value.
    void Active(orb::Planet p);
    // The bar moved, dragged or set (HSMe_Change, HSMe_Scroll ...): the value label follows.
    void HS_Change(orb::Planet p);
    // "Auto" (me_auto_Click ... sa_auto_Click): the bar goes to the planet's
    // longitude on the chosen date.
    void auto_Click(orb::Planet p);

    // The stage of the mode: the Earth, the orbits and pictures of the chosen
    // planets, then the Sun, the protractor and the direction labels.
    void Placer_Planètes();
    void Placer_Terre();
    void Placer_Mercure() { placeBody(orb::Planet::Mercure); }
    void Placer_Venus() { placeBody(orb::Planet::Venus); }
    void Placer_mars() { placeBody(orb::Planet::Mars); }
    void Placer_jupiter() { placeBody(orb::Planet::Jupiter); }
    void Placer_saturne() { placeBody(orb::Planet::Saturne); }

    // Set by "Ok": the Earth's angle from 21 March (degrees), the Sun's centre
    // and the radius of the Earth's orbit (twips), and pi.
    float angle_Terre = 0;
    double X = 0, Y = 0, r = 0, pi = 0;

    orb::Label Label1, Label2, Label3, Label6;
    orb::ComboBox Combo1, Combo2, Combo3;
    orb::Button Date_jour;
    orb::Label Line1;
    orb::Label Label4, Label7, Label5, Label8, Label9, Label10;
    std::array<Row, 5> rows; // Mercure, Vénus, Mars, Jupiter, Saturne
    orb::Button Command1;

private:
    // Draws a planet's orbit and centres its picture at its bar's longitude.
    void placeBody(orb::Planet p);
    void drawBody(orb::Planet p, double degrees);
    Fond &fond_;
    Visibilite &visibilite_;
    bool loaded_ = false;
};
