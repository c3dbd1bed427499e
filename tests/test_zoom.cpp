// The zoom's rules without a window: its steps, where a point shows zoomed,
// the wheel's notches and the pinch.
#include "core/zoom.h"

#include <QTest>

using namespace orb;

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    // closer and further walk the steps and stop at their ends; a factor
    // between two steps goes to the next one either way
    void steps_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("closer");
        QTest::addColumn<double>("further");
        QTest::addColumn<double>("nearest");
        QTest::newRow("whole view") << 1.0 << 1.5 << 1.0 << 1.0;
        QTest::newRow("1.5") << 1.5 << 2.0 << 1.0 << 1.5;
        QTest::newRow("4") << 4.0 << 6.0 << 3.0 << 4.0;
        QTest::newRow("the last") << 8.0 << 8.0 << 6.0 << 8.0;
        QTest::newRow("between 4 and 6: by ratio, 4.95 is nearer 6") << 4.95 << 6.0 << 4.0 << 6.0;
        QTest::newRow("between 2 and 3") << 2.6 << 3.0 << 2.0 << 3.0;
        QTest::newRow("below the first") << 0.25 << 1.0 << 1.0 << 1.0;
        QTest::newRow("beyond the last") << 20.0 << 8.0 << 8.0 << 8.0;
    }
    void steps()
    {
        QFETCH(double, from);
        QFETCH(double, closer);
        QFETCH(double, further);
        QFETCH(double, nearest);
        QCOMPARE(zoom::closer(from), closer);
        QCOMPARE(zoom::further(from), further);
        QCOMPARE(zoom::nearest(from), nearest);
        QCOMPARE(zoom::isStep(from), zoom::nearest(from) == from);
    }

    void pointsAboutTheCentre()
    {
        const QPointF sun(14400, 8100);
        // the whole view leaves every point exactly where it was
        QCOMPARE(zoom::shown(QPointF(123.456, 7.25), sun, 1), QPointF(123.456, 7.25));
        QCOMPARE(zoom::shown(sun, sun, 8), sun);
        QCOMPARE(zoom::shown(QPointF(14400 + 300, 8100 - 15), sun, 3), QPointF(14400 + 900, 8100 - 45));
        QCOMPARE(zoom::shown(QPointF(0, 0), sun, 2), QPointF(-14400, -8100));
    }

    // a wheel's notches are 120; a touchpad's small turns add up to one,
    // and a turn back takes back what was not yet a step
    void wheel()
    {
        int pending = 0;
        QCOMPARE(zoom::wheelSteps(pending, 120), 1);
        QCOMPARE(zoom::wheelSteps(pending, 240), 2);
        QCOMPARE(zoom::wheelSteps(pending, -120), -1);
        QCOMPARE(zoom::wheelSteps(pending, 40), 0);
        QCOMPARE(zoom::wheelSteps(pending, 40), 0);
        QCOMPARE(zoom::wheelSteps(pending, 40), 1);
        QCOMPARE(zoom::wheelSteps(pending, 60), 0);
        QCOMPARE(zoom::wheelSteps(pending, -60), 0);
        QCOMPARE(zoom::wheelSteps(pending, -120), -1);
        QCOMPARE(pending, 0);
    }

    void pinch()
    {
        // the fingers twice as far apart: from 1 to 2, from 3 to 6
        QCOMPARE(zoom::pinched(1, 100, 200), std::optional<double>(2));
        QCOMPARE(zoom::pinched(3, 100, 200), std::optional<double>(6));
        // closer together: back towards the whole view, never below it
        QCOMPARE(zoom::pinched(4, 300, 100), std::optional<double>(1.5));
        QCOMPARE(zoom::pinched(2, 300, 30), std::optional<double>(1));
        QCOMPARE(zoom::pinched(6, 100, 900), std::optional<double>(8));
        // a little further apart is not yet a step
        QCOMPARE(zoom::pinched(2, 100, 110), std::optional<double>(2));
        // fingers on one another say nothing
        QCOMPARE(zoom::pinched(2, 0, 100), std::nullopt);
        QCOMPARE(zoom::pinched(2, 100, 2), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestZoom)
#include "test_zoom.moc"
