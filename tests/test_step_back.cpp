// "Pas en arrière" in the animated modes: one step forward and one back give
// the same picture to the pixel, the same places of the bodies and the same
// captions, from the start and from the middle of a lesson; at the start it does
// nothing. "Jour 123" counts the days the steps have covered.
#include "fixture.h"

#include "core/planets.h"

#include <QTest>
#include <functional>

using namespace orb;

namespace {
// What the class sees: the stage as the screen shows it, every control shown
// where it stands with its caption, and the day.
struct Seen {
    QImage screen;
    QList<QRect> places;
    QStringList captions;
    bool operator==(const Seen &) const = default;
};
Seen seen(testkit::StageFixture &fx)
{
    Seen s{fx.fond.screenLayer().copy(), {}, {}};
    for (QWidget *w : fx.fond.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            s.places << w->geometry();
    s.captions << fx.positions.af_ang.Caption() << fx.revolutions.af_angle.Caption() << fx.animation.af_jour.Caption()
               << fx.fond.go.Caption();
    return s;
}

void steps(testkit::StageFixture &fx, int n)
{
    for (int i = 0; i < n; ++i)
        fx.fond.b_pas_a_pas.click();
}
} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
Q_DECLARE_METATYPE(Road)

class TestStepBack : public QObject {
    Q_OBJECT
private slots:
    void forwardAndBack_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("before"); // steps made before the one taken back
        // the step taken back made by the running animation, and taken back
        // while it runs: the animation paused, "Go !" shown again
        QTest::addColumn<bool>("running");
        const Road nine = [](auto &fx) { testkit::enterRevolutions(fx, true); };
        const Road four = [](auto &fx) { testkit::enterRevolutions(fx, false); };
        const Road mars = [](auto &fx) { testkit::enterPositions(fx, true); };
        const Road venus = [](auto &fx) { testkit::enterPositions(fx, false); };
        QTest::newRow("Révolutions, 9 planets, from the start") << nine << 0 << false;
        QTest::newRow("Révolutions, 4 planets, after 25 steps") << four << 25 << false;
        QTest::newRow("Révolutions, the viewer shown, after 12 steps") << Road([](auto &fx) {
            testkit::enterRevolutions(fx, false);
            fx.revolutions.b_angle.click();
            fx.revolutions.HSAngle.setValue(245);
        }) << 12 << false;
        QTest::newRow("Positions particulières, Mars, from the start") << mars << 0 << false;
        QTest::newRow("Positions particulières, Mars, after 1 step") << mars << 1 << false;
        QTest::newRow("Positions particulières, Vénus, after 40 steps") << venus << 40 << false;
        QTest::newRow("Positions particulières, after Go ! and Pause") << Road([](auto &fx) {
            testkit::enterPositions(fx, true);
            fx.fond.go.click(); // the steps drawn on the screen only
            fx.animation.Timer1_Timer();
            fx.animation.Timer1_Timer();
            fx.fond.go.click();
        }) << 3 << false;
        QTest::newRow("Positions particulières, taken back while running") << mars << 4 << true;
        QTest::newRow("Révolutions, taken back while running") << nine << 0 << true;
        // every registered mode that animates, from its example lesson
        testkit::StageFixture program;
        for (const Mode *mode : program.fond.modes()) {
            if (!testkit::animates(*mode))
                continue;
            const QString name = mode->lessonName();
            const Road example = [name](auto &fx) {
                QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, name)));
            };
            QTest::addRow("%s, its example lesson, after 3 steps", qPrintable(mode->name())) << example << 3 << false;
            QTest::addRow("%s, its example lesson, taken back while running", qPrintable(mode->name()))
                << example << 2 << true;
        }
    }
    void forwardAndBack()
    {
        QFETCH(Road, road);
        QFETCH(int, before);
        QFETCH(bool, running);
        testkit::StageFixture fx;
        road(fx);
        QVERIFY(testkit::modalActionsDone());
        steps(fx, before);
        const Seen then = seen(fx);
        if (running) {
            fx.fond.go.click();
            fx.animation.Timer1_Timer(); // a tick of the running animation
            QVERIFY(fx.fond.Timer1.Enabled());
        } else {
            steps(fx, 1);
        }
        QVERIFY(seen(fx).places != then.places); // the bodies moved
        fx.animation.stepBackAction().trigger();
        QVERIFY(!fx.fond.Timer1.Enabled());
        const Seen now = seen(fx);
        QCOMPARE(now.captions, then.captions);
        QCOMPARE(now.places, then.places);
        QVERIFY(now.screen == then.screen);
    }

    // At the start there is nothing to take back; back and back again down to
    // the start gives the starting picture, and the day counts down with it.
    void downToTheStart()
    {
        testkit::StageFixture fx;
        testkit::enterPositions(fx, true);
        QVERIFY(testkit::modalActionsDone());
        const Seen start = seen(fx);
        QCOMPARE(fx.animation.af_jour.Caption(), QStringLiteral("Jour 0"));
        QVERIFY(fx.animation.af_jour.Visible());
        fx.animation.stepBackAction().trigger();
        QVERIFY(seen(fx) == start);
        steps(fx, 5);
        for (int i = 0; i < 5; ++i)
            fx.animation.stepBackAction().trigger();
        QVERIFY(seen(fx) == start);
    }

    // The days: the Earth goes round in 2 stepsPerHalfTurn steps of the mode.
    void days_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("caption");
        // 4 planets: 180 steps a half-turn, 1.0146 days a step
        QTest::newRow("Révolutions, 4 planets") << Road([](auto &fx) { testkit::enterRevolutions(fx, false); }) << 100
                                                << "Jour 101";
        // 9 planets: 20 steps a half-turn, 9.13 days a step
        QTest::newRow("Révolutions, 9 planets") << Road([](auto &fx) { testkit::enterRevolutions(fx, true); }) << 40
                                                << "Jour 365";
        QTest::newRow("Positions particulières, Mars, a year")
            << Road([](auto &fx) { testkit::enterPositions(fx, true); }) << 2 * positionsScale(Planet::Mars).stepsPerHalfTurn
            << "Jour 365";
    }
    void days()
    {
        QFETCH(Road, road);
        QFETCH(int, steps);
        QFETCH(QString, caption);
        testkit::StageFixture fx;
        road(fx);
        QVERIFY(testkit::modalActionsDone());
        ::steps(fx, steps);
        QCOMPARE(fx.animation.af_jour.Caption(), caption);
        // "Réinitialiser" counts from 0 again
        fx.fond.b_init.click();
        QCOMPARE(fx.animation.af_jour.Caption(), QStringLiteral("Jour 0"));
    }
};

QTEST_MAIN(TestStepBack)
#include "test_step_back.moc"
