// The day and month lists of the date dialogs: days 1 to 31 and the months'
// names (core/calendar.h's monthName), whatever the year, so that "31 février"
// can be chosen.
#pragma once

#include "stage/controls.h"

#include <QDate>

namespace orb {

void fillDayAndMonthLists(ComboBox &days, ComboBox &months);
// "Ok"'s refusals in the date dialogs: while the day or the month list has no
// choice, warns over `dialog` and answers false; the dialog stays open.
bool dayAndMonthChosen(QWidget *dialog, const ComboBox &days, const ComboBox &months);
// Chooses `date`'s day and month in lists filled as above.
void chooseDayAndMonth(ComboBox &days, ComboBox &months, const QDate &date);

} // namespace orb
