// The angle viewer of "Révolutions" and its protractor: switching on and off,
// the ray set by the scroll bar, and a stage left clean by a ray that moves.
#include "fixture.h"
#include "fuzzy.h"
#include "revolutions/fp.h"
#include "stage/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <cmath>

using namespace orb;

namespace {
const QRgb kRed = QBColor(4).rgb();
const QRgb kGrey = QBColor(7).rgb();
const QRgb kBlack = QBColor(0).rgb();


// Enters the mode with the four inner planets.
void enterInner(testkit::StageFixture &fx)
{
    Fond &f = fx.fond;
    testkit::enterRevolutions(f, [&fx](QWidget *) {
        fx.revolutions.fp().coche_telluriques.box()->click();
        fx.revolutions.fp().Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

struct Ray {
    double x1, y1, x2, y2;
};
// The ray for `degrees`: from the rim of the Sun's picture to R_ang.
Ray rayAt(const testkit::StageFixture &fx, int degrees)
{
    const Fond &f = fx.fond;
    const double R_ang = fx.revolutions.rayLength();
    const double t = degrees * M_PI / 180;
    const double rim = f.Soleil.Width() / 2;
    return {f.X - rim * std::sin(t), f.Y - rim * std::cos(t), f.X - R_ang * std::sin(t),
            f.Y - R_ang * std::cos(t)};
}
bool isRay(const Drawn &d, const Ray &ray, QRgb colour)
{
    return d.kind == Drawn::Line && d.colour == colour && fuzzy::near(d.x1, ray.x1, 1e-6) &&
           fuzzy::near(d.y1, ray.y1, 1e-6) && fuzzy::near(d.x2, ray.x2, 1e-6) && fuzzy::near(d.y2, ray.y2, 1e-6);
}
int count(const std::vector<Drawn> &drawn, std::size_t from, const std::function<bool(const Drawn &)> &which)
{
    return int(std::count_if(drawn.begin() + std::ptrdiff_t(from), drawn.end(), which));
}


void flushRepaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

// Every pixel of `after` equals `before`, except the protractor's grey, which
// may only lie where the stage was black.
void verifySameButProtractor(const QImage &before, const QImage &after)
{
    int stray = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb now = after.pixel(x, y) & 0xFFFFFF, then = before.pixel(x, y) & 0xFFFFFF;
            if (now == (kGrey & 0xFFFFFF) ? then != 0 : now != then)
                ++stray;
        }
    QCOMPARE(stray, 0);
}
} // namespace

class TestAngleViewer : public QObject {
    Q_OBJECT
private slots:
    void switchingOn_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("rAng");
        QTest::addColumn<double>("outer"); // the protractor's radius
        QTest::addColumn<double>("rimY");  // the ray at 180° starts below the Sun
        QTest::newRow("1024 x 768") << 1024 << 768 << 4723.2 << 5120.0 << 6007.5;
        QTest::newRow("800 x 600") << 800 << 600 << 3690.0 << 4000.0 << 4747.5;
    }
    void switchingOn()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, rAng);
        QFETCH(double, outer);
        QFETCH(double, rimY);
        testkit::StageFixture fx(width, height);
        Fond &f = fx.fond;
        enterInner(fx);
        flushRepaints();
        testkit::PaintSpy spy;
        f.installEventFilter(&spy);
        const std::size_t before = fx.journal.size();
        fx.revolutions.b_angle.click();
        flushRepaints();
        f.removeEventFilter(&spy);

        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Cacher les angles"));
        QCOMPARE_NEAR(fx.revolutions.rayLength(), rAng, 1e-6);
        QCOMPARE(fx.revolutions.angRev(), 180);
        QVERIFY(!fx.revolutions.switchingOn());
        QVERIFY(fx.revolutions.HSAngle.Visible());
        QCOMPARE(fx.revolutions.HSAngle.Min(), 0);
        QCOMPARE(fx.revolutions.HSAngle.Max(), 360);
        QCOMPARE(fx.revolutions.HSAngle.Value(), 180);
        QCOMPARE(fx.revolutions.HSAngle.bar()->singleStep(), 1);
        QCOMPARE(fx.revolutions.HSAngle.bar()->pageStep(), 10);
        QVERIFY(fx.revolutions.af_angle.Visible() && fx.revolutions.af_0.Visible() && fx.revolutions.af_360.Visible());
        QCOMPARE(fx.revolutions.af_angle.Caption(), QStringLiteral("180°"));

        // one red ray, straight down; nothing erased, as there was nothing to erase
        const Ray down{f.X, rimY, f.X, f.Y + rAng};
        const std::vector<Drawn> &j = fx.journal;
        QCOMPARE(count(j, before, [&](const Drawn &d) { return isRay(d, down, kRed); }), 1);
        QCOMPARE(count(j, before, [](const Drawn &d) { return d.colour == kBlack; }), 0);
        QCOMPARE(testkit::pixelAt(f, f.X, f.Y + 2600), kRed & 0xFFFFFF);

        // the protractor: two circles, then the 10°, 1° and 5° ticks from the outer circle inwards
        std::vector<Drawn> grey;
        std::copy_if(j.begin() + std::ptrdiff_t(before), j.end(), std::back_inserter(grey),
                     [](const Drawn &d) { return d.colour == kGrey; });
        QCOMPARE(int(grey.size()), 2 + 36 + 360 + 72);
        QCOMPARE(grey[0].kind, Drawn::Circle);
        QCOMPARE_NEAR(grey[0].x2, outer, 1e-6);
        QCOMPARE_NEAR(grey[1].x2, outer - 300, 1e-6);
        for (const Drawn &c : {grey[0], grey[1]}) {
            QCOMPARE_NEAR(c.x1, f.X, 1e-6);
            QCOMPARE_NEAR(c.y1, f.Y, 1e-6);
        }
        struct Group {
            int first, count;
            double length;
        };
        for (const Group g : {Group{2, 36, 300}, Group{38, 360, 90}, Group{398, 72, 150}})
            for (int i = 1; i <= g.count; ++i) {
                const Drawn &d = grey[std::size_t(g.first + i - 1)];
                const double t = M_PI * i / (g.count / 2);
                QVERIFY(d.kind == Drawn::Line);
                QCOMPARE_NEAR(d.x1, f.X + outer * std::cos(t), 1e-6);
                QCOMPARE_NEAR(d.y1, f.Y + outer * std::sin(t), 1e-6);
                QCOMPARE_NEAR(d.x2, f.X + (outer - g.length) * std::cos(t), 1e-6);
                QCOMPARE_NEAR(d.y2, f.Y + (outer - g.length) * std::sin(t), 1e-6);
            }
        // the ray ends inside the ring
        QVERIFY(rAng < outer - 300);
        // numbered every 30°, as the viewer counts, each number just outside
        // the ring on the ray of its angle, on the stage, clear of the others,
        // in letters of 16 pixels
        const auto &numbers = fx.revolutions.protractorNumbers();
        QCOMPARE(int(numbers.size()), 12);
        QList<QRectF> boxes;
        for (int i = 0; i < 12; ++i) {
            const Label &number = *numbers[std::size_t(i)];
            QVERIFY(number.Visible());
            QCOMPARE(number.Caption(), QStringLiteral("%1°").arg(30 * i));
            QCOMPARE(number.label()->font().pixelSize(), 16);
            const QPointF centre(number.Left() + number.Width() / 2, number.Top() + number.Height() / 2);
            const double t = 30 * i * M_PI / 180;
            const double d = std::hypot(centre.x() - f.X, centre.y() - f.Y);
            QVERIFY(d > outer && d < outer + 600);
            QCOMPARE_NEAR(centre.x(), f.X - d * std::sin(t), 1e-6);
            QCOMPARE_NEAR(centre.y(), f.Y - d * std::cos(t), 1e-6);
            const QRectF box(number.Left(), number.Top(), number.Width(), number.Height());
            QVERIFY(QRectF(0, 0, f.Width(), f.Height()).contains(box));
            for (const QRectF &other : std::as_const(boxes))
                QVERIFY(!other.intersects(box));
            boxes << box;
        }

        // all of the ring shows at once: every grey pixel was repainted
        const QImage &screen = f.screenLayer();
        int unpainted = 0, greyPixels = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if ((screen.pixel(x, y) & 0xFFFFFF) == (kGrey & 0xFFFFFF)) {
                    ++greyPixels;
                    unpainted += !spy.painted.contains(QPoint(x, y));
                }
        QVERIFY(greyPixels > 2000);
        QCOMPARE(unpainted, 0);
    }

    void barSetsTheRay_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("sinT"); // where the tip goes: (X - R_ang sin, Y - R_ang cos)
        QTest::addColumn<double>("cosT");
        QTest::newRow("90: to the left") << 90 << 1.0 << 0.0;
        QTest::newRow("0: straight up") << 0 << 0.0 << 1.0;
        QTest::newRow("360: straight up") << 360 << 0.0 << 1.0;
        QTest::newRow("270: to the right") << 270 << -1.0 << 0.0;
        QTest::newRow("245") << 245 << std::sin(245 * M_PI / 180) << std::cos(245 * M_PI / 180);
    }
    void barSetsTheRay()
    {
        QFETCH(int, value);
        QFETCH(double, sinT);
        QFETCH(double, cosT);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        const Ray old = rayAt(fx, 180);
        const std::size_t before = fx.journal.size();
        fx.revolutions.HSAngle.setValue(value);

        QCOMPARE(fx.revolutions.af_angle.Caption(), QString::number(value) + QStringLiteral("°"));
        QCOMPARE(fx.revolutions.angRev(), value);
        QCOMPARE_NEAR(fx.revolutions.rayTip().x(), f.X - 4723.2 * sinT, 1e-6);
        QCOMPARE_NEAR(fx.revolutions.rayTip().y(), f.Y - 4723.2 * cosT, 1e-6);
        // the old ray goes in black, then the new one is drawn before the planets
        const std::vector<Drawn> &j = fx.journal;
        QVERIFY(isRay(j[before], old, kBlack));
        QVERIFY(isRay(j[before + 1], rayAt(fx, value), kRed));
        QCOMPARE(count(j, before, [](const Drawn &d) { return d.kind == Drawn::Circle; }), 4);
    }

    void arrowsAndClicksInTheBar()
    {
        testkit::StageFixture fx;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(fx.revolutions.angRev(), 181);
        fx.revolutions.HSAngle.bar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(fx.revolutions.angRev(), 171);
        QCOMPARE(fx.revolutions.af_angle.Caption(), QStringLiteral("171°"));
    }

    // The ray follows the thumb through every value, and what it leaves behind
    // is the same as one jump to the final value. Switched off, the stage is as
    // it was before, the protractor aside: no stray line, no gap in an orbit.
    void draggingLeavesNoStrayLine_data()
    {
        QTest::addColumn<bool>("afterGo");
        QTest::newRow("starting picture") << false;
        QTest::newRow("after Go and Pause") << true;
    }
    void draggingLeavesNoStrayLine()
    {
        QFETCH(bool, afterGo);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        if (afterGo) {
            f.go.click();
            QTRY_VERIFY(fx.revolutions.orbits().angleOf(orb::Planet::Terre) > M_PI + 2 * M_PI / 180);
            f.go.click();
        }
        // the viewer's redrawing adds the start marks to the starting picture
        fx.revolutions.Place_Planetes();
        const QImage before = f.screenLayer().copy();
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.setValue(245);
        const QImage jumped = f.screenLayer().copy();

        QScrollBar *bar = fx.revolutions.HSAngle.bar();
        int moves = 0;
        bar->setSliderDown(true);
        for (int v = 244; v >= 0; --v, ++moves)
            bar->setSliderPosition(v);
        for (int v = 1; v <= 245; ++v, ++moves)
            bar->setSliderPosition(v);
        bar->setSliderDown(false);
        QCOMPARE(fx.revolutions.angRev(), 245);
        QCOMPARE(moves, 490);
        QVERIFY(f.screenLayer() == jumped);

        fx.revolutions.b_angle.click();
        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Voir les angles"));
        QVERIFY(!fx.revolutions.HSAngle.Visible() && !fx.revolutions.af_angle.Visible() && !fx.revolutions.af_0.Visible() && !fx.revolutions.af_360.Visible());
        QCOMPARE(fx.revolutions.af_angle.Caption(), QString());
        verifySameButProtractor(before, f.screenLayer());
    }

    void everySwitchOnStartsAt180()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.setValue(245);
        fx.revolutions.b_angle.click();
        const std::size_t before = fx.journal.size();
        fx.revolutions.b_angle.click();
        QCOMPARE(fx.revolutions.HSAngle.Value(), 180);
        QCOMPARE(fx.revolutions.angRev(), 180);
        QCOMPARE(fx.revolutions.af_angle.Caption(), QStringLiteral("180°"));
        QCOMPARE_NEAR(fx.revolutions.rayTip().x(), f.X, 1e-6);
        QCOMPARE_NEAR(fx.revolutions.rayTip().y(), f.Y + fx.revolutions.rayLength(), 1e-6);
        QCOMPARE(count(fx.journal, before, [](const Drawn &d) { return d.colour == kBlack; }), 0);
        QCOMPARE(testkit::pixelAt(f, f.X, f.Y + 2600), kRed & 0xFFFFFF);
    }

    void theAnimationKeepsTheRay()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.setValue(245);
        const Ray ray = rayAt(fx, 245);
        for (int i = 0; i < 3; ++i) {
            const std::size_t before = fx.journal.size();
            f.b_pas_a_pas.click();
            QVERIFY(isRay(fx.journal[before], ray, kRed));
        }
        f.go.click();
        QTRY_VERIFY(fx.revolutions.orbits().angleOf(orb::Planet::Terre) > M_PI + 6 * M_PI / 180);
        f.go.click();
        QCOMPARE(fx.revolutions.angRev(), 245);
        QVERIFY(isRay(fx.journal[fx.journal.size() - 9], ray, kRed)); // the last step: ray, 4 orbits, 4 marks
        QCOMPARE(testkit::pixelAt(f, (ray.x1 + ray.x2) / 2, (ray.y1 + ray.y2) / 2), kRed & 0xFFFFFF);
    }

    void choosingThePlanetsAgainClosesTheViewer()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enterInner(fx);
        fx.revolutions.b_angle.click();
        fx.revolutions.HSAngle.setValue(245);
        testkit::whenModal([&fx](QWidget *) { fx.revolutions.fp().Valide_planetes.click(); });
        f.b_planetes.click();
        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Voir les angles"));
        QVERIFY(fx.revolutions.b_angle.Visible() && !fx.revolutions.HSAngle.Visible());
        // the starting picture has no line; a step draws no ray
        auto lastCls = std::find_if(fx.journal.rbegin(), fx.journal.rend(),
                                    [](const Drawn &d) { return d.kind == Drawn::Cls; });
        QVERIFY(std::none_of(lastCls.base(), fx.journal.end(), [](const Drawn &d) { return d.kind == Drawn::Line; }));
        const Ray ray = rayAt(fx, 245);
        f.b_pas_a_pas.click();
        QCOMPARE(testkit::pixelAt(f, (ray.x1 + ray.x2) / 2, (ray.y1 + ray.y2) / 2), QRgb(0));
    }

    // The ray by hand: pressed on the stage and dragged, the ray turns to the
    // pointer's direction from the Sun, the bar and its display following;
    // with the angles hidden, or once released, the pointer leaves it alone.
    void theRayByHand()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        Revolutions &rev = fx.revolutions;
        enterInner(fx);
        auto mouse = [&f](QEvent::Type type, double xTwips, double yTwips, Qt::MouseButtons buttons) {
            const QPointF at(xTwips / 15, yTwips / 15);
            QMouseEvent e(type, at, f.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          buttons, Qt::NoModifier);
            QApplication::sendEvent(&f, &e);
        };
        // hidden angles: a press on the stage changes nothing
        mouse(QEvent::MouseButtonPress, f.X - 3000, f.Y, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, f.X - 3000, f.Y, Qt::NoButton);
        QCOMPARE(rev.angRev(), 0);

        rev.b_angle.click();
        QCOMPARE(rev.HSAngle.Value(), 180);
        // pressed to the left of the Sun: 90°; dragged below it, then up and right
        mouse(QEvent::MouseButtonPress, f.X - 3000, f.Y + 10, Qt::LeftButton);
        QCOMPARE(rev.angRev(), 90);
        QCOMPARE(rev.HSAngle.Value(), 90);
        QCOMPARE(rev.af_angle.Caption(), QStringLiteral("90°"));
        mouse(QEvent::MouseMove, f.X + 5, f.Y + 2000, Qt::LeftButton);
        QCOMPARE(rev.HSAngle.Value(), 180);
        mouse(QEvent::MouseMove, f.X + 1000, f.Y - 1000, Qt::LeftButton);
        QCOMPARE(rev.HSAngle.Value(), 315);
        QCOMPARE(rev.af_angle.Caption(), QStringLiteral("315°"));
        // the ray stands where the bar says, the old one gone
        const std::size_t mark = fx.journal.size();
        mouse(QEvent::MouseMove, f.X, f.Y - 1000, Qt::LeftButton);
        QCOMPARE(rev.HSAngle.Value(), 0);
        QCOMPARE(count(fx.journal, mark, [&](const Drawn &d) { return isRay(d, rayAt(fx, 315), kBlack); }), 1);
        QCOMPARE(count(fx.journal, mark, [&](const Drawn &d) { return isRay(d, rayAt(fx, 0), kRed); }), 1);
        mouse(QEvent::MouseButtonRelease, f.X, f.Y - 1000, Qt::NoButton);
        mouse(QEvent::MouseMove, f.X - 3000, f.Y, Qt::NoButton);
        QCOMPARE(rev.HSAngle.Value(), 0);
        // the keys as before
        rev.HSAngle.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rev.HSAngle.Value(), 1);
    }
};

QTEST_MAIN(TestAngleViewer)
#include "test_angle_viewer.moc"
