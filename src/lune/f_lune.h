// F_Lune, "Choix de la date" of "La Lune": a day, a month, a year from 1900 to
// 2100 and an hour and minute in Universal Time (TU), or "Maintenant". "Ok"
// refuses a day its month does not have, then hides and hands the instant to
// the mode.
#pragma once

#include "stage/controls.h"
#include "stage/form.h"

#include <QCoreApplication>
#include <QDateTime>
#include <functional>

class F_Lune : public orb::Form {
    Q_DECLARE_TR_FUNCTIONS(F_Lune)

public:
    static constexpr int kFirstYear = 1900, kLastYear = 2100;

    explicit F_Lune(QWidget *stage);

    // Shows the dialog modal; returns once "Ok" has hidden it.
    void open();
    // "Maintenant": the lists at the present minute, in TU.
    void b_maintenant_Click();
    // "Ok": a day the month has, then the instant handed to what onOk set.
    void b_ok_Click();
    void onOk(std::function<void(const QDateTime &)> accepted) { accepted_ = std::move(accepted); }
    // The lists at an instant (TU, whole minutes, years of the list).
    void setInstant(const QDateTime &utc);
    // The instant the lists name, invalid when the day is not in its month.
    QDateTime instant() const;

    orb::Label l_titre, l_jour, l_mois, l_annee, l_heure, l_minute;
    orb::ComboBox c_jour, c_mois, c_annee, c_heure, c_minute;
    orb::Button b_maintenant, b_ok;

private:
    void load();
    std::function<void(const QDateTime &)> accepted_;
    bool loaded_ = false;
};
