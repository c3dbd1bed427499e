// F_Date2, "Choix de la date" of "Zodiaque": a day and a month, which "Ok"
// hands to the mode.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <functional>

class F_Date2 : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(F_Date2)

public:
    explicit F_Date2(QWidget *stage);

    // Shows the dialog modal, loading it at its first showing; returns once "Ok"
    // has hidden it.
    void open();

    void Form_Load();
    void Date_jour_Click();
    // "Ok": the day and the month must be chosen; then the dialog hides and
    // hands them (1 to 31, 1 to 12) to what onOk set.
    void Command1_Click();
    // The lists on a day (1 to 31) and a month (1 to 12): how the dialog
    // opens after a lesson.
    void setDate(int day, int month);
    void onOk(std::function<void(int day, int month)> accepted) { accepted_ = std::move(accepted); }

    orb::Label Label1, Label2, Label3;
    orb::ComboBox Combo1, Combo2;
    orb::Button Date_jour, Command1;

private:
    std::function<void(int, int)> accepted_;
    bool loaded_ = false;
};
