// F_Saisons, "La date et le lieu" of "Les saisons": a date, a place from the
// list or a latitude typed, and a second place whose day to compare. "Ok" is
// the only way out: it hands them to the mode once the date exists and the
// latitude reads.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <QDate>
#include <functional>

class QLineEdit;

// What "Ok" hands to the mode.
struct SeasonChoice {
    QDate date;
    double latitude = 0;  // degrees, north positive, whole hundredths
    QString place;        // the French name of a place of the list, empty for a latitude typed
    QString compared;     // the French name of the place to compare, empty for none
};

class F_Saisons : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(F_Saisons)

public:
    explicit F_Saisons(QWidget *stage);

    // Shows the dialog modal; returns once "Ok" has hidden it.
    void open();
    void Date_jour_Click();
    // "Ok": the date must exist and the latitude read (-90 to 90); else a
    // French message and the dialog stays open.
    void Command1_Click();
    void onOk(std::function<void(const SeasonChoice &)> accepted) { accepted_ = std::move(accepted); }
    // The dialog as a choice has it: how it opens after a lesson.
    void setChoice(const SeasonChoice &choice);
    // The place list's choice: the latitude box follows.
    void placeChosen();

    orb::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
    orb::ComboBox Combo1, Combo2, Combo3, c_lieu, c_comparer;
    orb::Button Date_jour;
    QLineEdit *latitude; // owned by its control below
    orb::Control latitudeBox;
    orb::Button Command1;

    static constexpr int kFirstYear = 1900, kLastYear = 2100;

private:
    void load();
    std::function<void(const SeasonChoice &)> accepted_;
    bool loaded_ = false;
};
