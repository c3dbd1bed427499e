/*
 * Fills a day list with 1 to 31 and a month list with monthName's twelve names, warns while either
 * list has no choice, and selects a date by finding its formatted day and month among the entries,
 * so the lists must be filled before they are chosen in.
 */
#include "stage/date_lists.h"

#include "core/calendar.h"
#include "stage/services.h"

#include <QCoreApplication>

namespace orb {

void fillDayAndMonthLists(ComboBox &days, ComboBox &months)
{
    for (int d = 1; d <= 31; ++d)
        days.AddItem(QString::number(d));
    for (int m = 1; m <= 12; ++m)
        months.AddItem(monthName(m));
}

bool dayAndMonthChosen(QWidget *dialog, const ComboBox &days, const ComboBox &months)
{
    // The day is checked first, so when neither list has a choice only the day warning shows.
    if (days.ListIndex() < 0) {
        warn(dialog, QCoreApplication::translate("DateLists", " Choisir un jour."));
        return false;
    }
    if (months.ListIndex() < 0) {
        warn(dialog, QCoreApplication::translate("DateLists", " Choisir un mois."));
        return false;
    }
    return true;
}

void chooseDayAndMonth(ComboBox &days, ComboBox &months, const QDate &date)
{
    days.setListIndex(days.indexOf(formatDate(date, QStringLiteral("d"))));
    months.setListIndex(months.indexOf(formatDate(date, QStringLiteral("mmmm"))));
}

} // namespace orb
