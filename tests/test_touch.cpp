// The stage under the fingers, with the toolkit's touch events: a tap on a
// button presses it, a tap on the drawing is a click, a drag turns the angle
// viewer's ray, a long press opens the stage's menu, a pinch zooms. And every
// control a finger works, on the stage, the menu and the modes' dialogs, is at
// least 11 pixels each way at 1920 x 1080: 9 mm on a board 1,6 m wide.
#include "fixture.h"

#include "fond/touch.h"
#include "fond/zoom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QMenu>
#include <QPointingDevice>
#include <QTest>

using namespace orb;

namespace {

QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

void tap(QWidget &w, QPoint at)
{
    QTest::touchEvent(&w, touchScreen()).press(0, at);
    QTest::touchEvent(&w, touchScreen()).release(0, at);
}

QPoint centreOf(const Control &c)
{
    return c.widget()->geometry().center();
}

// Where the mouse puts the viewer's ray with a click at `at`.
int clickedRay(Fond &f, Revolutions &r, QPoint at)
{
    QTest::mouseClick(&f, Qt::LeftButton, {}, at);
    return r.HSAngle.Value();
}

// The controls a finger works in `window` that are smaller than 11 pixels
// either way, as "what (its size)".
QStringList tooSmall(QWidget &window, const QString &where)
{
    QStringList small;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window) || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)
                                          || qobject_cast<QComboBox *>(w)))
            continue;
        if (w->width() < 11 || w->height() < 11) {
            const auto *b = qobject_cast<QAbstractButton *>(w);
            small << QStringLiteral("%1: %2 %3 (%4 x %5)")
                         .arg(where, QString::fromLatin1(w->metaObject()->className()), b ? b->text() : QString())
                         .arg(w->width())
                         .arg(w->height());
        }
    }
    return small;
}

} // namespace

class TestTouch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }

    void gestures()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        Revolutions &r = fx.revolutions;
        testkit::enterRevolutions(fx, false);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QPoint sun = centreOf(f.Soleil);
        const QPoint right = sun + QPoint(300, 0), below = sun + QPoint(0, 300), aslant = sun + QPoint(-200, -200);

        // a tap on a button presses it: the angles are shown
        QVERIFY(!r.HSAngle.Visible());
        tap(f, centreOf(r.b_angle));
        QVERIFY(r.HSAngle.Visible());

        // a tap on the drawing is a click: the ray turns where a click turns it
        const int toRight = clickedRay(f, r, right), toBelow = clickedRay(f, r, below);
        QVERIFY(toRight != toBelow);
        tap(f, right);
        QCOMPARE(r.HSAngle.Value(), toRight);
        tap(f, below);
        QCOMPARE(r.HSAngle.Value(), toBelow);

        // a drag turns the ray as the finger goes
        const int toAslant = clickedRay(f, r, aslant);
        clickedRay(f, r, right);
        QTest::touchEvent(&f, touchScreen()).press(0, right);
        QTest::touchEvent(&f, touchScreen()).move(0, right + QPoint(0, 40));
        QTest::touchEvent(&f, touchScreen()).move(0, below);
        QCOMPARE(r.HSAngle.Value(), toBelow);
        QTest::touchEvent(&f, touchScreen()).move(0, aslant);
        QTest::touchEvent(&f, touchScreen()).release(0, aslant);
        QCOMPARE(r.HSAngle.Value(), toAslant);

        // a long press opens the stage's menu, and turns no ray
        QMenu &menu = f.worksheet().menu();
        QVERIFY(!menu.isVisible());
        QTest::touchEvent(&f, touchScreen()).press(0, right);
        QTRY_VERIFY(menu.isVisible());
        QTest::touchEvent(&f, touchScreen()).release(0, right);
        QCOMPARE(r.HSAngle.Value(), toAslant);
        menu.close();

        // two fingers spreading zoom in, by steps; pinching, back out
        QCOMPARE(f.zoom().factor(), 1.0);
        const QPoint a = sun + QPoint(-100, 0), b = sun + QPoint(100, 0);
        QTest::touchEvent(&f, touchScreen()).press(0, a).press(1, b);
        QTest::touchEvent(&f, touchScreen()).move(0, a - QPoint(50, 0)).move(1, b + QPoint(50, 0));
        QCOMPARE(f.zoom().factor(), 1.5);
        QTest::touchEvent(&f, touchScreen()).move(0, a - QPoint(300, 0)).move(1, b + QPoint(300, 0));
        QCOMPARE(f.zoom().factor(), 4.0);
        QTest::touchEvent(&f, touchScreen()).release(0, a - QPoint(300, 0)).release(1, b + QPoint(300, 0));
        QCOMPARE(f.zoom().factor(), 4.0);
        QTest::touchEvent(&f, touchScreen()).press(0, a).press(1, b);
        QTest::touchEvent(&f, touchScreen()).move(0, sun - QPoint(25, 0)).move(1, sun + QPoint(25, 0));
        QCOMPARE(f.zoom().factor(), 1.0);
        QTest::touchEvent(&f, touchScreen()).release(0, sun - QPoint(25, 0)).release(1, sun + QPoint(25, 0));
        QCOMPARE(r.HSAngle.Value(), toAslant);
        QVERIFY(!menu.isVisible());
    }

    // Every control of every mode's stage, of its dialog and of the speed's
    // dialog, and the menu's, at least 11 pixels each way.
    void controlsLargeEnoughForAFinger_data() { testkit::modeRows(); }
    void controlsLargeEnoughForAFinger()
    {
        QFETCH(QString, mode);
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        QStringList small = tooSmall(f.sommaire(), QStringLiteral("menu"));
        testkit::whenModal([&small](QWidget *dialog) {
            small << tooSmall(*dialog, dialog->windowTitle());
            testkit::answerOk(dialog);
        });
        f.sommaire().choose(testkit::choixOf(f, mode));
        testkit::dropModalActions();
        small << tooSmall(f, QStringLiteral("stage"));
        if (testkit::animates(testkit::modeNamed(f, mode))) {
            testkit::whenModal([&small](QWidget *dialog) {
                small << tooSmall(*dialog, dialog->windowTitle());
                testkit::answerOk(dialog);
            });
            f.b_vitesses.click();
            testkit::dropModalActions();
        }
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTouch)
#include "test_touch.moc"
