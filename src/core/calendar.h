// Today's date and its French formats, as the date dialogs show them, and the
// days counted from 21 March that place the Earth.
#pragma once

#include <QDate>
#include <QString>

namespace orb {

QDate today();
// Formats a date with one of "d", "mmmm", "yyyy" or "d/mm/yyyy"; the month name is
// French and in lower case ("janvier" ... "décembre"), whatever the system's locale.
QString formatDate(const QDate &date, const QString &format);
QString frenchMonthName(int month); // 1 to 12

// Whole days from 21 March (0) to a day 1 ... 31 of a month 1 ... 12, in a common
// year of 365 days whatever the year: 20 March is 364. No day is compared with the
// length of its month: "31 avril" falls on "1 mai" and "29 février" on "1 mars".
int daysSince21March(int day, int month);

// The Earth's angle in degrees counted from 21 March: n / 365.25 x 360, computed in
// double and held in single precision.
float earthAngle(int daysSince21March);

} // namespace orb
