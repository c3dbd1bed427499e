// The zodiac's rules: the day from 21 March, the rings on a 15360 x 11520 stage, the
// Earth and its line through the Sun, the constellations turned by the precession
// (far years included), and the year shown.
#include "core/calendar.h"
#include "core/geometry.h"
#include "core/zodiac.h"

#include "fuzzy.h"

#include <QTest>
#include <cmath>

using namespace orb::zodiac;

namespace {
constexpr double kW = 15360, kH = 11520;
constexpr double kExact = 1e-6; // twips or degrees: the rule gives these values exactly
} // namespace

class TestZodiac : public QObject {
    Q_OBJECT
private slots:
    void dayAndAngle_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("degrees");
        QTest::newRow("21 mars") << 21 << 3 << 0 << 0.0;
        QTest::newRow("20 mars") << 20 << 3 << 364 << 358.76797;
        QTest::newRow("1 janvier") << 1 << 1 << 286 << 281.88912;
        QTest::newRow("21 juin") << 21 << 6 << 92 << 90.67762;
        QTest::newRow("5 mars") << 5 << 3 << 349 << 343.98357;
        QTest::newRow("31 mars") << 31 << 3 << 10 << 9.85626;
        QTest::newRow("31 avril") << 31 << 4 << 41 << 40.41068;
        QTest::newRow("1 mai") << 1 << 5 << 41 << 40.41068;
        QTest::newRow("29 février") << 29 << 2 << 345 << 340.04107;
        QTest::newRow("1 mars") << 1 << 3 << 345 << 340.04107;
        QTest::newRow("31 décembre") << 31 << 12 << 285 << 280.90349;
    }
    void dayAndAngle()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, n);
        QFETCH(double, degrees);
        QCOMPARE(orb::daysSince21March(day, month), n);
        QCOMPARE_NEAR(orb::earthAngle(n), degrees, 1e-4);
    }

    // Each month's long tick stands on the day number of its first day.
    void monthsStartOnTheirFirstDay()
    {
        for (std::size_t k = 0; k < kMonths.size(); ++k) {
            const Month &m = kMonths[k];
            QCOMPARE(m.label, int((k + 1 + 2) % 12 + 1));
            QCOMPARE(m.startDay, orb::daysSince21March(1, m.label));
        }
    }

    void ringsOfTheStage()
    {
        const Rings r = rings(kW, kH);
        QCOMPARE_NEAR(r.centre.x(), 9369.6, 1e-9);
        QCOMPARE(r.centre.y(), 5760.0);
        QCOMPARE(r.earthOrbit, 1646.0);
        QCOMPARE(r.calendarOuter, 2880.0);
        QCOMPARE(r.calendarInner, 2580.0);
        QCOMPARE(r.dayTickInner, 2790.0);
        QCOMPARE_NEAR(r.monthLabels, 2322, kExact);
        QCOMPARE_NEAR(r.signsOuter, 4608, kExact);
        QCOMPARE_NEAR(r.signsInner, 4377.6, kExact);
        QCOMPARE_NEAR(r.signLabels, 3916.8, kExact);
        QCOMPARE_NEAR(r.constellationsOuter, 5236.363636, kExact);
        QCOMPARE_NEAR(r.constellationsInner, 4974.545454, kExact);
        QCOMPARE_NEAR(r.constellationLabelsX, 5602.909090, kExact);
        QCOMPARE_NEAR(r.constellationLabelsY, 5498.181818, kExact);

        // the constellations' labels lie on an ellipse: straight up at 5498.2, to the left at 5602.9
        const QPointF up = constellationLabelPoint(r, 90);
        QCOMPARE_NEAR(up.x(), 9369.6, kExact);
        QCOMPARE_NEAR(up.y(), 5760 - 5498.181818, kExact);
        const QPointF left = constellationLabelPoint(r, 180);
        QCOMPARE_NEAR(left.x(), 9369.6 - 5602.909090, kExact);
        QCOMPARE_NEAR(left.y(), 5760, kExact);
    }

    // The calendar turns once counterclockwise from the left of the Sun.
    void calendarAngles()
    {
        QCOMPARE_NEAR(dayAngle(0), -M_PI, 1e-12);
        QCOMPARE_NEAR(dayAngle(365), M_PI, 1e-12);
        const Rings r = rings(kW, kH);
        // 21 June's tick, a quarter of the year on, stands below the Sun
        const QPointF june = orb::polar(r.centre, r.calendarOuter, dayAngle(92));
        QCOMPARE_NEAR(june.x(), 9369.6, 40);
        QVERIFY(june.y() > 5760 + 2879);
        // "avr" stands 15 days after its start, day 26
        QCOMPARE_NEAR(monthLabelAngle(kMonths[0]), dayAngle(26), 1e-12);
    }

    void earthAndItsLine_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QPointF>("earth");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("21 mars: left of the Sun, the line to angle 0")
            << 0 << QPointF(7723.6, 5760) << QPointF(14605.963636, 5760);
        QTest::newRow("21 juin: below the Sun, the line upwards")
            << 92 << QPointF(9389.066239, 7405.884888) << QPointF(9307.672718, 524);
    }
    void earthAndItsLine()
    {
        QFETCH(int, n);
        QFETCH(QPointF, earth);
        QFETCH(QPointF, end);
        const EarthLine l = earthLine(rings(kW, kH), orb::earthAngle(n));
        QCOMPARE_NEAR(l.earth.x(), earth.x(), 1e-3);
        QCOMPARE_NEAR(l.earth.y(), earth.y(), 1e-3);
        QCOMPARE_NEAR(l.end.x(), end.x(), 1e-3);
        QCOMPARE(l.end.y(), end.y()); // rounded to a whole twip
    }

    void precession_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<qint64>("shift");
        QTest::newRow("2000") << 0.0f << qint64(0);
        QTest::newRow("+100: 1.397") << 100.0f << qint64(1);
        QTest::newRow("+200: 2.79") << 200.0f << qint64(3);
        QTest::newRow("+300: 4.19") << 300.0f << qint64(4);
        QTest::newRow("-100") << -100.0f << qint64(-1);
        QTest::newRow("+1800: 25.14") << 1800.0f << qint64(25);
        QTest::newRow("-2000: year 0") << -2000.0f << qint64(-28);
        QTest::newRow("+2,000,000 years") << 2000000.0f << qint64(27939);
        QTest::newRow("-2,000,000 years") << -2000000.0f << qint64(-27939);
    }
    void precession()
    {
        QFETCH(float, offset);
        QFETCH(qint64, shift);
        const Constellations c = constellations(offset);
        for (int i = 0; i < kConstellationCount; ++i)
            QCOMPARE(qint64(c.boundary[i]), kBoundaries2000[i] + shift);
        // Poissons runs past 360 to Bélier's boundary and its label stands 17 degrees in
        QCOMPARE(qint64(c.end(12)), 388 + shift);
        QCOMPARE(qint64(c.labelAngle(12)), 368 + shift);
    }

    // Labels stand at the halved sum of their boundaries, truncated towards zero: for
    // far negative years an odd sum lands one degree above the year-2000 label shifted.
    void labelAngles_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<qint64>("label");
        QTest::newRow("Scorpion") << 0.0f << 7 << qint64(240) << qint64(247) << qint64(243);
        QTest::newRow("Ophiuchus") << 0.0f << 8 << qint64(247) << qint64(266) << qint64(256);
        QTest::newRow("Taureau") << 0.0f << 1 << qint64(52) << qint64(89) << qint64(70);
        QTest::newRow("Bélier +100") << 100.0f << 0 << qint64(29) << qint64(53) << qint64(41);
        QTest::newRow("Taureau +2,000,000") << 2000000.0f << 1 << qint64(27991) << qint64(28028) << qint64(28009);
        QTest::newRow("Taureau -2,000,000") << -2000000.0f << 1 << qint64(-27887) << qint64(-27850)
                                           << qint64(-27868);
    }
    void labelAngles()
    {
        QFETCH(float, offset);
        QFETCH(int, index);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(qint64, label);
        const Constellations c = constellations(offset);
        QCOMPARE(qint64(c.boundary[index]), from);
        QCOMPARE(qint64(c.end(index)), to);
        QCOMPARE(qint64(c.labelAngle(index)), label);
    }

    // The shift follows the year in single precision: one press is 1.3969... degrees.
    void shiftInDegrees()
    {
        QCOMPARE_NEAR(precessionShift(100), 1.39697, 1e-5);
        QCOMPARE(precessionShift(-2000000), -27939.46484375f);
    }

    // Offsets beyond any reachable year still give defined boundaries.
    void absurdOffsetsStayDefined()
    {
        const Constellations c = constellations(3.0e38f);
        QVERIFY(c.boundary[0] > 0);
        QVERIFY(c.labelAngle(5) > 0);
        QVERIFY(constellations(-3.0e38f).boundary[0] < 0);
    }

    void years_data()
    {
        QTest::addColumn<int>("presses"); // positive: Avancer, negative: Reculer
        QTest::addColumn<QString>("caption");
        QTest::newRow("2000") << 0 << "année 2000";
        QTest::newRow("one Avancer") << 1 << "année 2100";
        QTest::newRow("three Avancer") << 3 << "année 2300";
        QTest::newRow("one Reculer") << -1 << "année 1900";
        QTest::newRow("twenty Reculer") << -20 << "année 0";
        QTest::newRow("twenty-one Reculer") << -21 << "année -100";
        QTest::newRow("20000 Avancer") << 20000 << "année 2002000";
        QTest::newRow("20000 Reculer") << -20000 << "année -1998000";
    }
    void years()
    {
        QFETCH(int, presses);
        QFETCH(QString, caption);
        float year = 0; // added up press after press, as the buttons do
        for (int i = 0; i < std::abs(presses); ++i)
            year += presses > 0 ? kYearStep : -kYearStep;
        QCOMPARE(yearCaption(year), caption);
    }

    // A whole redraw keeps the year shown while the ancient zodiac is on.
    void yearOfARedraw()
    {
        QCOMPARE(yearToDraw(true, -3000), -3000.0f);
        QCOMPARE(yearToDraw(false, -3000), 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestZodiac)
#include "test_zodiac.moc"
