// The Moon's rules of "La Lune" against published figures: the instants of
// phases, the lit fraction, the phase's name and the eclipses of 1900 to 2100.
//
// The eclipses are those of the Five Millennium Canon of Solar Eclipses and the
// Five Millennium Canon of Lunar Eclipses (F. Espenak and J. Meeus, NASA,
// 2006 and 2009): their dates (TU) and types, and their counts by type for
// 2001 to 2100 (solar: 224, of which 77 partial, 72 annular, 68 total and
// 7 hybrid; lunar: 228, of which 86 penumbral, 57 partial and 85 total).
// The phases' instants are those published for them (to the minute), and the
// Moon's place and lit fraction the worked example of the textbook series.
#include "lune/moon.h"

#include <QTest>
#include <map>

using namespace orb::moon;
Q_DECLARE_METATYPE(orb::moon::Principal)
Q_DECLARE_METATYPE(orb::moon::EclipseKind)
Q_DECLARE_METATYPE(orb::moon::PhaseName)

namespace {
double at(const char *isoDate, double hours = 0)
{
    return julianDay(QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate), hours);
}
} // namespace

class TestMoon : public QObject {
    Q_OBJECT

private slots:
    void phaseInstants_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<Principal>("phase");
        QTest::addColumn<double>("published"); // the instant, TU
        QTest::newRow("new moon of 6 January 2000") << "2000-01-01" << Principal::New << at("2000-01-06", 18 + 14 / 60.0);
        QTest::newRow("new moon of 18 February 1977") << "1977-02-10" << Principal::New << at("1977-02-18", 3 + 37 / 60.0);
        QTest::newRow("new moon of 21 August 2017") << "2017-08-15" << Principal::New << at("2017-08-21", 18 + 30 / 60.0);
        QTest::newRow("full moon of 27 July 2018") << "2018-07-20" << Principal::Full << at("2018-07-27", 20 + 20 / 60.0);
        QTest::newRow("last quarter of 2 April 2024") << "2024-03-30" << Principal::LastQuarter << at("2024-04-02", 3 + 15 / 60.0);
        QTest::newRow("first quarter of 15 April 2024") << "2024-04-10" << Principal::FirstQuarter << at("2024-04-15", 19 + 13 / 60.0);
        QTest::newRow("full moon of 23 April 2024") << "2024-04-20" << Principal::Full << at("2024-04-23", 23 + 49 / 60.0);
        QTest::newRow("full moon of 31 December 2028") << "2028-12-20" << Principal::Full << at("2028-12-31", 16 + 48 / 60.0);
    }
    // Within ten minutes: a principal phase is named on the day that holds it.
    void phaseInstants()
    {
        QFETCH(QString, after);
        QFETCH(Principal, phase);
        QFETCH(double, published);
        const double found = nextPhase(julianDay(QDate::fromString(after, Qt::ISODate), 0), phase);
        QVERIFY2(std::abs(found - published) * 24 * 60 < 10,
                 qPrintable(QStringLiteral("%1 minutes off").arg((found - published) * 24 * 60)));
    }

    // The textbook's worked example (12 April 1992, 0 h TT), and the lit
    // fraction at the principal phases.
    void placeAndLitFraction()
    {
        const double tt = at("1992-04-12") - deltaT(1992.28) / 86400;
        const Sky sky = skyAt(tt);
        QVERIFY(std::abs(sky.moonLongitude - 133.1673) < 0.001);
        QVERIFY(std::abs(sky.moonLatitude - -3.229126) < 0.0001);
        QVERIFY(std::abs(sky.moonDistance - 368409.7) < 1);
        QVERIFY(std::abs(sky.litFraction - 0.6786) < 0.002);
        QVERIFY(skyAt(at("2028-12-31", 16.8)).litFraction > 0.99);
        QVERIFY(skyAt(at("2017-08-21", 18.5)).litFraction < 0.01);
        const Sky quarter = skyAt(at("2024-04-15", 19 + 13 / 60.0));
        QVERIFY(std::abs(quarter.litFraction - 0.5) < 0.01);
        QVERIFY(std::abs(quarter.phase - 90) < 0.2);
        QVERIFY(std::abs(age(at("2024-04-15", 19 + 13 / 60.0)) - 7.035) < 0.02);
    }

    void phaseNames_data()
    {
        QTest::addColumn<double>("jd");
        QTest::addColumn<PhaseName>("name");
        QTest::newRow("new moon's day, before its instant") << at("2024-04-08", 1) << PhaseName::New;
        QTest::newRow("the day after") << at("2024-04-09", 12) << PhaseName::WaxingCrescent;
        QTest::newRow("first quarter's day, late") << at("2024-04-15", 23.9) << PhaseName::FirstQuarter;
        QTest::newRow("the next day") << at("2024-04-16", 0.1) << PhaseName::WaxingGibbous;
        QTest::newRow("full moon's day") << at("2024-04-23", 2) << PhaseName::Full;
        QTest::newRow("after the full moon") << at("2024-04-26") << PhaseName::WaningGibbous;
        QTest::newRow("last quarter's day") << at("2024-05-01", 12) << PhaseName::LastQuarter;
        QTest::newRow("before the new moon") << at("2024-05-06") << PhaseName::WaningCrescent;
    }
    void phaseNames()
    {
        QFETCH(double, jd);
        QFETCH(PhaseName, name);
        QCOMPARE(phaseName(jd), name);
    }

    // Well-known eclipses, each found as the first eclipse from its day on,
    // with its type; a hybrid is total at its greatest.
    void knownEclipses_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<EclipseKind>("kind");
        const std::pair<const char *, EclipseKind> table[] = {
            {"1912-04-17", EclipseKind::SolarTotal},  // hybrid, seen from France
            {"1961-02-15", EclipseKind::SolarTotal},
            {"1999-08-11", EclipseKind::SolarTotal},
            {"2003-05-31", EclipseKind::SolarAnnular},
            {"2005-04-08", EclipseKind::SolarTotal},  // hybrid
            {"2011-01-04", EclipseKind::SolarPartial},
            {"2015-03-20", EclipseKind::SolarTotal},
            {"2017-08-21", EclipseKind::SolarTotal},
            {"2021-06-10", EclipseKind::SolarAnnular},
            {"2022-10-25", EclipseKind::SolarPartial},
            {"2023-04-20", EclipseKind::SolarTotal},  // hybrid
            {"2023-10-14", EclipseKind::SolarAnnular},
            {"2024-04-08", EclipseKind::SolarTotal},
            {"2025-03-29", EclipseKind::SolarPartial},
            {"2026-08-12", EclipseKind::SolarTotal},
            {"2027-08-02", EclipseKind::SolarTotal},
            {"2081-09-03", EclipseKind::SolarTotal},
            {"2000-01-21", EclipseKind::LunarTotal},
            {"2013-05-25", EclipseKind::LunarPenumbral}, // the Moon barely grazes the penumbra
            {"2015-04-04", EclipseKind::LunarTotal},     // totality of under five minutes
            {"2015-09-28", EclipseKind::LunarTotal},
            {"2017-08-07", EclipseKind::LunarPartial},
            {"2018-07-27", EclipseKind::LunarTotal},
            {"2019-07-16", EclipseKind::LunarPartial},
            {"2020-01-10", EclipseKind::LunarPenumbral},
            {"2021-05-26", EclipseKind::LunarTotal},
            {"2021-11-19", EclipseKind::LunarPartial},
            {"2022-11-08", EclipseKind::LunarTotal},
            {"2023-05-05", EclipseKind::LunarPenumbral},
            {"2023-10-28", EclipseKind::LunarPartial},
            {"2024-03-25", EclipseKind::LunarPenumbral},
            {"2025-03-14", EclipseKind::LunarTotal},
            {"2026-03-03", EclipseKind::LunarTotal},
            {"2026-08-28", EclipseKind::LunarPartial},
            {"2028-12-31", EclipseKind::LunarTotal},
        };
        for (const auto &[day, kind] : table)
            QTest::newRow(day) << QString::fromLatin1(day) << kind;
    }
    void knownEclipses()
    {
        QFETCH(QString, day);
        QFETCH(EclipseKind, kind);
        const QDate date = QDate::fromString(day, Qt::ISODate);
        const Eclipse e = nextEclipse(julianDay(date, 0));
        QCOMPARE(dayOf(e.jd), date);
        QCOMPARE(e.kind, kind);
    }

    // Full moons the canon lists as misses, where another shadow rule finds a
    // grazing penumbral eclipse.
    void grazingMisses()
    {
        for (const char *day : {"2016-08-18", "2042-10-28"}) {
            const Eclipse e = nextEclipse(at(day));
            QVERIFY2(dayOf(e.jd) != QDate::fromString(QString::fromLatin1(day), Qt::ISODate), day);
        }
    }

    // The canon's century 2001-2100, type by type: none missed, none invented.
    void centuryCounts()
    {
        std::map<EclipseKind, int> counts;
        int hybrids = 0;
        const double start = at("2001-01-01"), end = at("2101-01-01");
        for (double jd = start;;) {
            const Eclipse e = nextEclipse(jd);
            if (e.jd >= end)
                break;
            ++counts[e.kind];
            hybrids += e.hybrid;
            jd = e.jd + 1;
        }
        QCOMPARE(counts[EclipseKind::SolarPartial], 77);
        QCOMPARE(counts[EclipseKind::SolarAnnular], 72);
        QCOMPARE(counts[EclipseKind::SolarTotal], 68 + 7);
        QCOMPARE(hybrids, 7);
        QCOMPARE(counts[EclipseKind::LunarPenumbral], 86);
        QCOMPARE(counts[EclipseKind::LunarPartial], 57);
        QCOMPARE(counts[EclipseKind::LunarTotal], 85);
    }

    // From 1900 to 2100 every new and full moon is looked at: each eclipse
    // comes at its phase, solar at new moon and lunar at full moon, and the
    // year never holds fewer than four eclipses nor more than seven.
    void everyYearOfTheRange()
    {
        std::map<int, int> perYear;
        for (double jd = at("1900-01-01");;) {
            const Eclipse e = nextEclipse(jd);
            if (e.jd >= at("2101-01-01"))
                break;
            const Principal phase = isSolar(e.kind) ? Principal::New : Principal::Full;
            QVERIFY(std::abs(nextPhase(e.jd - 0.5, phase) - e.jd) < 0.25);
            ++perYear[dayOf(e.jd).year()];
            jd = e.jd + 1;
        }
        for (int year = 1900; year <= 2100; ++year) {
            QVERIFY2(perYear[year] >= 4 && perYear[year] <= 7, qPrintable(QString::number(year)));
        }
    }
};

QTEST_GUILESS_MAIN(TestMoon)
#include "test_moon.moc"
