// The Sun's day of "Les saisons" against the almanacs: day lengths published
// from ephemerides, noon heights from the Sun's declination at the solstices,
// the polar day and night, and the Earth's distance at perihelion and aphelion.
#include "saisons/places.h"
#include "saisons/sun.h"

#include <QTest>
#include <cmath>

using namespace saisons;

class TestSun : public QObject {
    Q_OBJECT
private slots:
    // Sunrise to sunset (the upper edge, with refraction) as published, to the
    // minute, for the place and the date:
    //  - Paris 21 December 2024: 8:41 to 16:56, 8 h 15 (sortiraparis.com,
    //    20 December 2024, and particle.news);
    //  - 21 June 2020: Paris 16 h 10, Lille 16 h 29, Lyon 15 h 43,
    //    Marseille 15 h 23, Reykjavík 21 h 08 (Lyon Capitale, 21 June 2020);
    //  - Reykjavík 22 December 2019: 11:22 to 15:31, 4 h 09 (mbl.is, from the
    //    University of Iceland's almanac);
    //  - Auckland 21 June 2017: 9 h 37 min 59 s (HuffPost France, 21 June 2017).
    // Within 3 minutes: the published times are rounded to the minute.
    void dayLengths_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("minutes");
        QTest::newRow("Paris, December solstice") << QDate(2024, 12, 21) << 48.857 << 8 * 60 + 15;
        QTest::newRow("Paris, June solstice") << QDate(2020, 6, 21) << 48.857 << 16 * 60 + 10;
        QTest::newRow("Lille, June solstice") << QDate(2020, 6, 21) << 50.63 << 16 * 60 + 29;
        QTest::newRow("Lyon, June solstice") << QDate(2020, 6, 21) << 45.76 << 15 * 60 + 43;
        QTest::newRow("Marseille, June solstice") << QDate(2020, 6, 21) << 43.30 << 15 * 60 + 23;
        QTest::newRow("Reykjavík, June solstice") << QDate(2020, 6, 21) << 64.15 << 21 * 60 + 8;
        QTest::newRow("Reykjavík, December solstice") << QDate(2019, 12, 22) << 64.15 << 4 * 60 + 9;
        QTest::newRow("Auckland, June solstice") << QDate(2017, 6, 21) << -36.85 << 9 * 60 + 38;
    }
    void dayLengths()
    {
        QFETCH(QDate, date);
        QFETCH(double, latitude);
        QFETCH(int, minutes);
        const Daylight d = sunDay(date, latitude);
        QCOMPARE(int(d.kind), int(DayKind::Ordinary));
        QVERIFY2(std::abs(d.hours * 60 - minutes) <= 3,
                 qPrintable(QStringLiteral("%1 min instead of %2").arg(d.hours * 60, 0, 'f', 1).arg(minutes)));
        QVERIFY(std::abs(d.sunset - d.sunrise - d.hours) < 1e-9);
    }

    // At the solstices the Sun stands 23,44° from the equator (the obliquity
    // the almanacs give for this century), so that its centre culminates at
    // 90° - |latitude - declination|: Paris 17,7° and 64,6°, Saint-Denis de
    // La Réunion 87,4° in December and 45,7° in June; the equator's Sun near
    // the zenith at the equinox.
    void noonHeights_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("height");
        QTest::newRow("Paris, December") << QDate(2026, 12, 21) << 48.86 << 17.70;
        QTest::newRow("Paris, June") << QDate(2026, 6, 21) << 48.86 << 64.58;
        QTest::newRow("Saint-Denis, December") << QDate(2026, 12, 21) << -20.88 << 87.44;
        QTest::newRow("Saint-Denis, June") << QDate(2026, 6, 21) << -20.88 << 45.68;
        QTest::newRow("the equator, March equinox") << QDate(2026, 3, 20) << 0.0 << 90.0;
        QTest::newRow("the North Pole, June") << QDate(2026, 6, 21) << 90.0 << 23.44;
        QTest::newRow("the North Pole, December") << QDate(2026, 12, 21) << 90.0 << -23.44;
    }
    void noonHeights()
    {
        QFETCH(QDate, date);
        QFETCH(double, latitude);
        QFETCH(double, height);
        const double got = sunDay(date, latitude).noonHeight;
        QVERIFY2(std::abs(got - height) <= 0.2, qPrintable(QStringLiteral("%1° instead of %2°").arg(got).arg(height)));
    }

    // Tromsø (69,65° N) has no sunrise from 27 November to mid-January (The
    // Weather Channel, quoted by sortiraparis.com, December 2024) and the Sun
    // never sets there at midsummer; the poles have a day and a night of six
    // months each; the day stays within the year's bounds everywhere.
    void polarDayAndNight_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("wanted");
        QTest::newRow("Tromsø, 26 November") << QDate(2024, 11, 26) << 69.65 << int(DayKind::Ordinary);
        QTest::newRow("Tromsø, 27 November") << QDate(2024, 11, 27) << 69.65 << int(DayKind::PolarNight);
        QTest::newRow("Tromsø, 21 December") << QDate(2024, 12, 21) << 69.65 << int(DayKind::PolarNight);
        QTest::newRow("Tromsø, 16 January") << QDate(2025, 1, 16) << 69.65 << int(DayKind::Ordinary);
        QTest::newRow("Tromsø, 21 June") << QDate(2025, 6, 21) << 69.65 << int(DayKind::PolarDay);
        QTest::newRow("North Pole, June") << QDate(2026, 6, 21) << 90.0 << int(DayKind::PolarDay);
        QTest::newRow("North Pole, December") << QDate(2026, 12, 21) << 90.0 << int(DayKind::PolarNight);
        QTest::newRow("South Pole, June") << QDate(2026, 6, 21) << -90.0 << int(DayKind::PolarNight);
        QTest::newRow("South Pole, December") << QDate(2026, 12, 21) << -90.0 << int(DayKind::PolarDay);
        QTest::newRow("Polar circle, June") << QDate(2026, 6, 21) << 66.56 << int(DayKind::PolarDay);
    }
    void polarDayAndNight()
    {
        QFETCH(QDate, date);
        QFETCH(double, latitude);
        QFETCH(int, wanted);
        const DayKind kind = DayKind(wanted);
        const Daylight d = sunDay(date, latitude);
        QCOMPARE(int(d.kind), wanted);
        QCOMPARE(d.hours, kind == DayKind::PolarDay ? 24.0 : kind == DayKind::PolarNight ? 0.0 : d.hours);
        if (kind == DayKind::Ordinary)
            QVERIFY(d.hours > 0 && d.hours < 24);
    }

    // Perihelion in early January at 147,1 million km, aphelion in early July
    // at 152,1 million km (the almanacs' figures for 2026).
    void distance()
    {
        QCOMPARE(std::round(sunAt(daysFromJ2000(QDate(2026, 1, 3), 17)).distanceKm / 1e5) / 10, 147.1);
        QCOMPARE(std::round(sunAt(daysFromJ2000(QDate(2026, 7, 6), 17)).distanceKm / 1e5) / 10, 152.1);
    }

    // Latitudes typed with the French decimal comma, and what is refused.
    void typedLatitudes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("latitude"); // NaN: refused
        const double refused = std::nan("");
        QTest::newRow("comma") << "48,86" << 48.86;
        QTest::newRow("minus sign") << QStringLiteral("−20,88") << -20.88;
        QTest::newRow("hyphen, degree sign, spaces") << " -45,5° " << -45.5;
        QTest::newRow("point") << "66.56" << 66.56;
        QTest::newRow("the pole") << "90" << 90.0;
        QTest::newRow("hundredths kept") << "12,345" << 12.35;
        QTest::newRow("beyond the pole") << "90,01" << refused;
        QTest::newRow("words") << "Paris" << refused;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("a north sign") << "48 N" << refused;
        QTest::newRow("infinity") << "1e999" << refused;
    }
    void typedLatitudes()
    {
        QFETCH(QString, typed);
        QFETCH(double, latitude);
        const std::optional<double> read = readLatitude(typed);
        QCOMPARE(read.has_value(), !std::isnan(latitude));
        if (read)
            QCOMPARE(*read, latitude);
    }
};

QTEST_GUILESS_MAIN(TestSun)
#include "test_sun.moc"
