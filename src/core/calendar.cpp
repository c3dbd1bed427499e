/*
 * Gives the month names, the date texts and the day count from 21 March. Month names are kept
 * once, as translation sources with their comments: frenchMonthName returns a source as is, and
 * monthName returns its translation, which dayAndMonthText, dateText and formatDate build on.
 * earthAngle turns daysSince21March's count into degrees.
 */
#include "core/calendar.h"

#include "core/numbers.h"

#include <QCoreApplication>

#include <array>

namespace orb {

QDate today()
{
    return QDate::currentDate();
}

namespace {
// A text marked for translation with the comment that tells it apart: "mars"
// is also the planet's name, hence the comment every month carries.
struct Marked {
    const char *source;
    const char *comment;
};
// Each entry is the source and comment pair the macro yields, under the context "Calendar".
// monthName's lookup must repeat that context for the translation to be found.
constexpr std::array<Marked, 12> kMonths{{
    QT_TRANSLATE_NOOP3("Calendar", "janvier", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "février", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "mars", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "avril", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "mai", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "juin", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "juillet", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "août", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "septembre", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "octobre", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "novembre", "the month, not the planet"),
    QT_TRANSLATE_NOOP3("Calendar", "décembre", "the month, not the planet"),
}};
} // namespace

QString frenchMonthName(int month)
{
    // Checked before indexing the twelve-entry table, so any other number gives an empty text.
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(kMonths[std::size_t(month - 1)].source);
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QCoreApplication::translate("Calendar", kMonths[std::size_t(month - 1)].source,
                                       kMonths[std::size_t(month - 1)].comment);
}

QString dayAndMonthText(int day, int month)
{
    return QCoreApplication::translate("Calendar", "%1 %2",
                                       "a day and its month: 21 mars; %1 the day, %2 the month's name")
        .arg(day)
        .arg(monthName(month));
}

QString dateText(int day, int month, int year)
{
    return QCoreApplication::translate("Calendar", "%1 %2 %3",
                                       "a date: 14 décembre 2026; %1 the day, %2 the month's name, %3 the year")
        .arg(day)
        .arg(monthName(month))
        .arg(year);
}

QString formatDate(const QDate &date, const QString &format)
{
    if (format == QLatin1String("d"))
        return QString::number(date.day());
    if (format == QLatin1String("mmmm"))
        return monthName(date.month());
    if (format == QLatin1String("yyyy"))
        return QString::number(date.year());
    // Only the month is padded to two digits: day 5 of month 3 gives "5/03/" followed by the year.
    // Any other format gives an empty text.
    if (format == QLatin1String("d/mm/yyyy"))
        return QStringLiteral("%1/%2/%3")
            .arg(date.day())
            .arg(date.month(), 2, 10, QLatin1Char('0'))
            .arg(date.year());
    return {};
}

int daysSince21March(int day, int month)
{
    // the day before each month's first, counted from 21 March; March is split at the 21st
    static constexpr std::array<int, 13> kBefore{0, 285, 316, 344, 10, 40, 71, 101, 132, 163, 193, 224, 254};
    // From the 21st of March onwards the count is the day minus 21. Earlier March days and the
    // other months add the table's entry: 1 April is 10 + 1 = 11, and 20 March is 344 + 20 = 364.
    if (month == 3 && day >= 21)
        return day - 21;
    return kBefore[month] + day;
}

float earthAngle(int daysSince21March)
{
    // Computed in double before narrowing: 11 days give 11 / 365.25 × 360, about 10.84 degrees.
    return toSingle(daysSince21March / 365.25 * 360);
}

} // namespace orb
