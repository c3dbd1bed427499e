#include "core/calendar.h"

#include "core/numbers.h"

#include <array>

namespace orb {

QDate today()
{
    return QDate::currentDate();
}

QString frenchMonthName(int month)
{
    static const std::array<const char *, 12> kNames{
        "janvier", "février", "mars", "avril", "mai", "juin",
        "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(kNames[month - 1]);
}

QString formatDate(const QDate &date, const QString &format)
{
    if (format == QLatin1String("d"))
        return QString::number(date.day());
    if (format == QLatin1String("mmmm"))
        return frenchMonthName(date.month());
    if (format == QLatin1String("yyyy"))
        return QString::number(date.year());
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
    if (month == 3 && day >= 21)
        return day - 21;
    return kBefore[month] + day;
}

float earthAngle(int daysSince21March)
{
    return toSingle(daysSince21March / 365.25 * 360);
}

} // namespace orb
