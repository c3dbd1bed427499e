// F_Date, "Saisie des positions" of "Visibilité": a date places the Earth, and
// each of five planets may be added at a longitude set on its scroll bar or
// computed for the date by its "Auto" button. "Ok" is the only way out: it
// hands the date and the planets to the mode.
#pragma once

#include "core/planets.h"
#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <array>
#include <functional>

// What "Ok" of "Saisie des positions" hands to the mode.
struct SkyChoice {
    int day = 1, month = 1, year = 2000;
    // by kNakedEyePlanets: whether each planet is placed, and at which longitude (degrees)
    std::array<bool, orb::kNakedEyeCount> chosen{};
    std::array<int, orb::kNakedEyeCount> longitude{};
    bool exact = false; // "Positions exactes (orbites elliptiques)": the Earth at its true longitude
    // by kNakedEyePlanets: whether each longitude is the one "Auto" gave, so
    // that "Positions exactes" checked or unchecked recomputes it
    std::array<bool, orb::kNakedEyeCount> fromAuto{};
};

class F_Date : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(F_Date)

public:
    explicit F_Date(QWidget *stage);

    // Shows the dialog modal, loading it at its first showing; returns once "Ok"
    // has hidden it.
    void open();

    void Form_Load();
    void Date_jour_Click();
    // "Ok": the date must name a day and a month; then the dialog hides and
    // hands what it holds to what onOk set.
    void Command1_Click();
    void onOk(std::function<void(const SkyChoice &)> accepted) { accepted_ = std::move(accepted); }
    SkyChoice choice() const;
    // The dialog as a choice has it: how it opens after a lesson.
    void setChoice(const SkyChoice &choice);
    // The day of the year of the chosen date, 1 January being day 1.
    int Numero_Jour() const;

    // One row of the planet table: its check box, its scale "0°" ... "360°" with
    // the scroll bar, the longitude shown, and "Auto". fromAuto says that the
    // value shown is the one "Auto" gave, untouched since.
    struct Row {
        orb::CheckBox c;
        orb::Label zero;
        orb::ScrollBar HS;
        orb::Label full;
        orb::Label af;
        orb::Button autoButton;
        bool fromAuto = false;
    };
    Row &row(orb::Planet p);
    const Row &row(orb::Planet p) const;
    bool chosen(orb::Planet p) const { return row(p).c.Value() == 1; }

    // A row's check box clicked: the row follows it. An unchecked row is greyed,
    // its bar back at 0; a checked one keeps its bar's value.
    void Active(orb::Planet p);
    // The bar moved, dragged or set: the value label follows.
    void HS_Change(orb::Planet p);
    // A row's "Auto": the bar goes to the planet's longitude on the chosen date,
    // by uniform motion from T_Pos, or where the sky has it while c_exactes is
    // checked.
    void auto_Click(orb::Planet p);
    // "Positions exactes" checked or unchecked: every row whose value came from
    // "Auto" takes the value "Auto" now gives; a row set by hand keeps its own.
    void c_exactes_Click();

    orb::Label Label1, Label2, Label3, Label6;
    orb::ComboBox Combo1, Combo2, Combo3;
    orb::Button Date_jour;
    orb::Label Line1;
    orb::Label Label4, Label7, Label5, Label8, Label9, Label10;
    std::array<Row, 5> rows; // Mercure, Vénus, Mars, Jupiter, Saturne
    orb::CheckBox c_exactes; // "Positions exactes (orbites elliptiques)"
    orb::Button Command1;

private:
    std::function<void(const SkyChoice &)> accepted_;
    bool loaded_ = false;
    bool settingAuto_ = false; // the bar is being moved by "Auto", not by hand
};
