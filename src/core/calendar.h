// Today's date and its French formats, as the date dialogs show them.
#pragma once

#include <QDate>
#include <QString>

namespace orb {

QDate today();
// Formats a date with one of "d", "mmmm", "yyyy" or "d/mm/yyyy"; the month name is
// French and in lower case ("janvier" ... "décembre"), whatever the system's locale.
QString formatDate(const QDate &date, const QString &format);
QString frenchMonthName(int month); // 1 to 12

} // namespace orb
