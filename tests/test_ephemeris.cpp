// The planets' true longitudes for "Positions exactes (orbites elliptiques)",
// against an independent ephemeris (J2000 ecliptic, 0 h UT), and Kepler's equation.
#include "core/ephemeris.h"
#include "core/visibility.h"
#include "fuzzy.h"

#include <QTest>
#include <cmath>

using namespace orb;

class TestEphemeris : public QObject {
    Q_OBJECT
private slots:
    void longitudes_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QList<double>>("sky"); // Mercure, Vénus, Mars, Jupiter, Saturne, Terre
        QTest::newRow("1 janvier 2000") << 1 << 1 << 2000 << QList<double>{252.41, 181.79, 359.13, 36.25, 45.70, 99.87};
        QTest::newRow("29 février 2024") << 29 << 2 << 2024 << QList<double>{341.60, 280.35, 292.78, 50.82, 339.45, 159.56};
        QTest::newRow("13 décembre 2026") << 13 << 12 << 2026 << QList<double>{225.46, 110.63, 119.93, 136.93, 13.30, 80.60};
        QTest::newRow("31 décembre 2040") << 31 << 12 << 2040 << QList<double>{311.98, 52.37, 273.33, 198.25, 197.26, 99.35};
    }
    // Each longitude within 0.05° of the sky, and the whole degrees the dialog
    // shows within a degree. Jupiter and Saturne are held to 0.15°: the two
    // giants pull on each other in ways that orbital elements varying linearly
    // with time leave out (up to 0.14° on these dates).
    void longitudes()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QList<double>, sky);
        const double days = daysSince2000(day, month, year);
        const std::array<Planet, 6> bodies{Planet::Mercure, Planet::Venus, Planet::Mars, Planet::Jupiter,
                                           Planet::Saturne, Planet::Terre};
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            const double L = exactLongitude(bodies[k], days);
            QVERIFY(L >= 0 && L < 360);
            double off = std::fabs(L - sky[qsizetype(k)]);
            const bool giant = bodies[k] == Planet::Jupiter || bodies[k] == Planet::Saturne;
            QVERIFY2(std::min(off, 360 - off) < (giant ? 0.15 : 0.05),
                     qPrintable(QStringLiteral("%1 for %2").arg(L).arg(sky[qsizetype(k)])));
            off = std::fabs(wholeLongitude(L) - sky[qsizetype(k)]);
            QVERIFY(std::min(off, 360 - off) < 1);
        }
    }

    // Days from 1 January 2000: leap years, and an impossible date taken as the day after.
    void days()
    {
        QCOMPARE(daysSince2000(1, 1, 2000), 0.0);
        QCOMPARE(daysSince2000(1, 3, 2000), 60.0);
        QCOMPARE(daysSince2000(1, 1, 2001), 366.0);
        QCOMPARE(daysSince2000(31, 4, 2026), daysSince2000(1, 5, 2026));
    }

    void kepler_data()
    {
        QTest::addColumn<double>("e");
        QTest::newRow("a circle") << 0.0;
        QTest::newRow("Mercure") << 0.20563593;
        QTest::newRow("very eccentric") << 0.95;
    }
    // E - e sin E = M to 1e-10, for mean anomalies all round and beyond a turn.
    void kepler()
    {
        QFETCH(double, e);
        for (double M = -7; M <= 14; M += 0.37) {
            const double E = eccentricAnomaly(M, e);
            QVERIFY2(std::fabs(E - e * std::sin(E) - M) < 1e-10, qPrintable(QString::number(M)));
            if (e == 0)
                QCOMPARE_NEAR(E, M, 1e-12);
        }
    }
};

QTEST_GUILESS_MAIN(TestEphemeris)
#include "test_ephemeris.moc"
