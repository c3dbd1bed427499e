#include "stage/date_lists.h"

#include "core/calendar.h"

namespace orb {

void fillDayAndMonthLists(ComboBox &days, ComboBox &months)
{
    for (int d = 1; d <= 31; ++d)
        days.AddItem(QString::number(d));
    for (int m = 1; m <= 12; ++m)
        months.AddItem(frenchMonthName(m));
}

void chooseDayAndMonth(ComboBox &days, ComboBox &months, const QDate &date)
{
    days.setListIndex(days.indexOf(formatDate(date, QStringLiteral("d"))));
    months.setListIndex(months.indexOf(formatDate(date, QStringLiteral("mmmm"))));
}

} // namespace orb
