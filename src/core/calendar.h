// Today's date and its formats, as the date dialogs and the situations' titles
// show them, and the days counted from 21 March that place the Earth.
#pragma once

#include <QDate>
#include <QString>

namespace orb {

QDate today();
// Formats a date with one of "d", "mmmm", "yyyy" or "d/mm/yyyy"; the month name is
// monthName()'s, whatever the system's locale.
QString formatDate(const QDate &date, const QString &format);
// A month's name (1 to 12), empty for any other number: French and in lower case
// ("janvier" ... "décembre"), the source of its translation, and in the language
// the program speaks ("December" in English).
QString frenchMonthName(int month);
QString monthName(int month);
// A day (1 to 31) of a month (1 to 12), with or without its year, as the
// situations' titles write it: "14 décembre 2026", "21 mars"; "14 December 2026",
// "21 March" in English. The day is not compared with the month's length: the
// date dialogs offer "31 février".
QString dayAndMonthText(int day, int month);
QString dateText(int day, int month, int year);

// Whole days from 21 March (0) to a day 1 ... 31 of a month 1 ... 12, in a common
// year of 365 days whatever the year: 20 March is 364. No day is compared with the
// length of its month: "31 avril" falls on "1 mai" and "29 février" on "1 mars".
int daysSince21March(int day, int month);

// The Earth's angle in degrees counted from 21 March: n / 365.25 x 360, computed in
// double and held in single precision.
float earthAngle(int daysSince21March);

} // namespace orb
