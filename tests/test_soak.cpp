// A long run of "Révolutions": nine planets and the angle viewer for 100,000
// steps, each step shown as the running program shows it. Then what the window
// shows must be exactly what a fresh stage draws for the same angles: anything
// else is a trail, a stale repaint or a drift of the state.
#include "fixture.h"
#include "revolutions/fp.h"

#include <QCheckBox>
#include <QScreen>
#include <QTest>

namespace {

constexpr int kSteps = 100000;

// The ray's angles along the run, each from its share of the steps on.
constexpr int kRayAngles[] = {180, 75, 300, 12, 233};

void enterNinePlanetsWithViewer(testkit::StageFixture &fx)
{
    FP &fp = fx.revolutions.fp();
    testkit::enterRevolutions(fx.fond, [&fp](QWidget *) {
        if (fp.coche_tout.Value() != 1)
            fp.coche_tout.box()->click();
        fp.Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
    fx.revolutions.b_angle.click();
    // "Go !" as the user presses it (the animation then draws on the transient
    // layer); the test drives the ticks itself.
    fx.fond.go.click();
    fx.fond.Timer1.setEnabled(false);
}

void showPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

// What the window shows: the offscreen screen's copy of the window's pixels,
// as the step-by-step repaints left them.
QImage shown(Fond &f)
{
    for (int i = 0; i < 5; ++i)
        showPending();
    return f.screen()->grabWindow(f.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }

    void longRunMatchesAFreshDrawing()
    {
        QImage after;
        std::array<double, orb::kPlanetCount> angles{};
        {
            testkit::StageFixture fx;
            Fond &f = fx.fond;
            f.setJournal(nullptr); // a hundred thousand steps would fill it
            enterNinePlanetsWithViewer(fx);
            const int perAngle = kSteps / int(std::size(kRayAngles));
            for (int step = 0; step < kSteps; ++step) {
                if (step % perAngle == 0)
                    fx.revolutions.HSAngle.setValue(kRayAngles[step / perAngle]);
                fx.animation.Timer1_Timer();
                showPending();
            }
            // the days counted are the run's own: the fresh stage below counts none
            QCOMPARE(fx.animation.af_jour.Caption(), QStringLiteral("Jour %1").arg(std::lround(kSteps * 365.256 / 40)));
            fx.animation.af_jour.hide();
            after = shown(f);
            for (orb::Planet p : orb::kAllPlanets)
                angles[std::size_t(p)] = fx.revolutions.orbits().angleOf(p);
        }

        testkit::StageFixture fresh;
        Fond &g = fresh.fond;
        g.setJournal(nullptr);
        enterNinePlanetsWithViewer(fresh);
        fresh.revolutions.HSAngle.setValue(kRayAngles[std::size(kRayAngles) - 1]);
        for (orb::Planet p : orb::kAllPlanets)
            fresh.revolutions.setAngle(p, orb::GrowingAngle(angles[std::size_t(p)]));
        fresh.revolutions.Place_Planetes();
        fresh.animation.af_jour.hide();
        const QImage expected = shown(g);

        QCOMPARE(after.size(), expected.size());
        int stray = 0;
        QRect where;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != expected.pixel(x, y)) {
                    ++stray;
                    where |= QRect(x, y, 1, 1);
                }
        if (stray) { // kept for a look: the long run's screen and the fresh one
            after.save(QStringLiteral("soak_after.png"));
            expected.save(QStringLiteral("soak_fresh.png"));
        }
        QVERIFY2(stray == 0, qPrintable(QStringLiteral("%1 stray pixels within %2,%3 %4x%5")
                                            .arg(stray)
                                            .arg(where.x())
                                            .arg(where.y())
                                            .arg(where.width())
                                            .arg(where.height())));
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
