#include "saisons/places.h"

#include <QLocale>
#include <cmath>

namespace saisons {

const std::vector<Place> &places()
{
    static const std::vector<Place> list{
        {QT_TRANSLATE_NOOP("Saisons", "Paris"), 48.86},
        {QT_TRANSLATE_NOOP("Saisons", "Lille"), 50.63},
        {QT_TRANSLATE_NOOP("Saisons", "Strasbourg"), 48.58},
        {QT_TRANSLATE_NOOP("Saisons", "Brest"), 48.39},
        {QT_TRANSLATE_NOOP("Saisons", "Lyon"), 45.76},
        {QT_TRANSLATE_NOOP("Saisons", "Marseille"), 43.30},
        {QT_TRANSLATE_NOOP("Saisons", "Ajaccio"), 41.93},
        {QT_TRANSLATE_NOOP("Saisons", "Pointe-à-Pitre"), 16.24},
        {QT_TRANSLATE_NOOP("Saisons", "Cayenne"), 4.94},
        {QT_TRANSLATE_NOOP("Saisons", "Saint-Denis de La Réunion"), -20.88},
        {QT_TRANSLATE_NOOP("Saisons", "Nouméa"), -22.27},
        {QT_TRANSLATE_NOOP("Saisons", "l'équateur"), 0},
        {QT_TRANSLATE_NOOP("Saisons", "le pôle Nord"), 90},
    };
    return list;
}

const Place *placeNamed(const QString &frenchName)
{
    for (const Place &p : places())
        if (frenchName == QString::fromUtf8(p.name))
            return &p;
    return nullptr;
}

QString shownName(const Place &place)
{
    return QCoreApplication::translate("Saisons", place.name);
}

std::optional<double> readLatitude(const QString &typed)
{
    QString t = typed.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-')); // the minus sign
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.remove(QChar(0xB0)); // a degree sign typed after the number
    t = t.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return std::nullopt;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v) || v < -90 || v > 90)
        return std::nullopt;
    return std::round(v * 100) / 100;
}

QString typedLatitude(double latitude)
{
    QString s = QLocale().toString(latitude, 'f', 2);
    // "48,60" is "48,6", "0,00" is "0"
    const QChar point = QLocale().decimalPoint().at(0);
    while (s.contains(point) && s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(point))
        s.chop(1);
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s;
}

QString latitudeText(double latitude)
{
    const QString degrees = typedLatitude(std::abs(latitude)) + QChar(0xB0);
    if (latitude == 0)
        return degrees;
    return latitude > 0 ? QCoreApplication::translate("Saisons", "%1 N", "a latitude north: 48,86° N").arg(degrees)
                        : QCoreApplication::translate("Saisons", "%1 S", "a latitude south: 20,88° S").arg(degrees);
}

} // namespace saisons
