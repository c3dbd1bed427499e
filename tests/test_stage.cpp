// The stage's services: the two drawing layers, erasing by drawing in black,
// repainting only what changed, controls in twips, timers.
#include "fixture.h"
#include "stage/services.h"

#include <QPaintEvent>
#include <QThread>
#include <QTest>

using namespace orb;
using testkit::countPixels;
using testkit::pixelAt;

namespace {
const QRgb kRed = 0x800000;

// A stage whose window says it stands on a screen of the ratio a test sets, as
// when it is moved to another screen.
class MovableStage : public Stage {
public:
    double ratio = 1;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        if (m == PdmDevicePixelRatio)
            return int(ratio);
        if (m == PdmDevicePixelRatioScaled)
            return int(ratio * devicePixelRatioFScale());
        return Stage::metric(m);
    }
};

// The stage's picture after it was repainted on a screen of `ratio`, once the
// events of the move are over.
const QImage &movedTo(MovableStage &stage, double ratio)
{
    stage.ratio = ratio;
    stage.repaint();
    QApplication::processEvents();
    return stage.persistentLayer();
}

} // namespace

class TestStage : public QObject {
    Q_OBJECT
private slots:
    void persistentDrawingSurvivesClsWithAutoRedrawOff()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.setAutoRedraw(true);
        f.Line(1500, 1500, 6000, 1500, QBColor(4));
        f.setAutoRedraw(false);
        f.Line(1500, 3000, 6000, 3000, QBColor(4));
        QCOMPARE(pixelAt(f, 3000, 1500), kRed);
        QCOMPARE(pixelAt(f, 3000, 3000), kRed);
        QCOMPARE(f.persistentLayer().pixel(200, 200) & 0xFFFFFF, 0u);

        f.Cls(); // AutoRedraw off: only the transient drawing goes
        QCOMPARE(pixelAt(f, 3000, 1500), kRed);
        QCOMPARE(pixelAt(f, 3000, 3000), 0u);

        f.setAutoRedraw(true);
        f.Cls(); // AutoRedraw on: both layers black
        QCOMPARE(countPixels(f, 0), 1024 * 768);
        QCOMPARE(f.persistentLayer().pixel(200, 100) & 0xFFFFFF, 0u);
    }

    void showingTheStageAgainDropsTransientDrawing()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.setAutoRedraw(true);
        f.Circle(7500, 6000, 3000, QBColor(4));
        f.setAutoRedraw(false);
        f.Line(1500, 3000, 6000, 3000, QBColor(4));
        // a black line over the persistent circle hides it until the next repaint
        f.Line(7500, 1500, 7500, 4500, QBColor(0));
        QCOMPARE(pixelAt(f, 7500, 3000), 0u);
        f.hide();
        f.show();
        QCOMPARE(pixelAt(f, 3000, 3000), 0u);
        QCOMPARE(pixelAt(f, 7500, 3000), kRed);
    }

    void aLineDrawnAgainInBlackLeavesNothing_data()
    {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<bool>("persistent");
        QTest::newRow("2 pixels, transient") << 2 << false;
        QTest::newRow("2 pixels, persistent") << 2 << true;
        QTest::newRow("1 pixel, transient") << 1 << false;
    }
    void aLineDrawnAgainInBlackLeavesNothing()
    {
        QFETCH(int, penWidth);
        QFETCH(bool, persistent);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.setDrawWidth(penWidth);
        f.setAutoRedraw(persistent);
        // oblique lines with fractional ends, as the animation draws them
        for (int i = 0; i < 40; ++i) {
            const double a = i * 0.157;
            const double x = 9369.6 + 4000.3 * std::sin(a), y = 5760 + 4000.7 * std::cos(a);
            f.Line(9369.6, 5760, x, y, QBColor(4));
            QVERIFY(countPixels(f, kRed) > 0);
            f.Line(9369.6, 5760, x, y, QBColor(0));
            QCOMPARE(countPixels(f, kRed), 0);
        }
    }

    void effaceFondLeavesAutoRedrawOffAndBothLayersBlack()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.setAutoRedraw(true);
        f.Circle(7500, 6000, 3000, QBColor(7));
        f.setAutoRedraw(false);
        f.Line(100, 100, 9000, 9000, QBColor(4));
        f.b_quitter.show();
        f.EffaceFond();
        QVERIFY(!f.AutoRedraw());
        QCOMPARE(countPixels(f, 0), 1024 * 768);
        QVERIFY(f.persistentLayer().pixel(500, 400) == QColor(Qt::black).rgb());
        QVERIFY(!f.b_quitter.Visible());
        QCOMPARE(fx.journal.back().kind, Drawn::Cls);
        QVERIFY(fx.journal.back().persistent);
    }

    void drawingRepaintsOnlyItsOwnArea()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.setAutoRedraw(true);
        f.Cls(); // what the window showed when it opened is black from now on
        QApplication::processEvents();
        testkit::PaintSpy spy;
        f.installEventFilter(&spy);

        f.Line(3000, 3000, 4500, 3000, QBColor(4));
        QApplication::processEvents();
        QVERIFY(!spy.painted.isEmpty());
        // the tiles of 32 pixels the 100-pixel line touches
        QVERIFY(spy.painted.boundingRect().width() <= 160);
        QVERIFY(spy.painted.boundingRect().height() <= 64);

        // a large circle repaints its ring, a band of tiles at most two wide
        // along it, a small part of the disc it encloses
        spy.painted = QRegion();
        f.Circle(9369.6, 5760, 4992, QBColor(4));
        QApplication::processEvents();
        qint64 area = 0;
        for (const QRect &r : spy.painted)
            area += qint64(r.width()) * r.height();
        const double radius = 4992 / 15.0;
        QVERIFY2(area < 2 * M_PI * radius * 2 * 32, qPrintable(QString::number(area)));
        // and it still covers every pixel the circle lit
        const QImage shown = f.screenLayer();
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) == kRed
                    && std::abs(std::hypot(x - 9369.6 / 15, y - 5760 / 15.0) - 4992 / 15.0) < 4)
                    QVERIFY(spy.painted.contains(QPoint(x, y)));

        // clearing repaints what was drawn, not the whole stage, and a second
        // clearing has nothing to repaint
        const QImage drawn = shown.copy();
        spy.painted = QRegion();
        f.setAutoRedraw(true);
        f.Cls();
        QApplication::processEvents();
        area = 0;
        for (const QRect &r : spy.painted)
            area += qint64(r.width()) * r.height();
        QVERIFY2(area < 1024 * 768 / 4, qPrintable(QString::number(area)));
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x)
                if ((drawn.pixel(x, y) & 0xFFFFFF) != 0)
                    QVERIFY(spy.painted.contains(QPoint(x, y)));
        spy.painted = QRegion();
        f.Cls();
        QApplication::processEvents();
        QVERIFY(spy.painted.isEmpty());

        // a moved picture repaints its old and new places only
        spy.painted = QRegion();
        f.Soleil.show();
        QApplication::processEvents();
        spy.painted = QRegion();
        f.Soleil.move(6000, 6000);
        QApplication::processEvents();
        QVERIFY(spy.painted.boundingRect().width() < 1024);
        f.removeEventFilter(&spy);
    }

    // On a screen of another ratio the layers are made again at its pixels and
    // the whole picture is drawn again by what draws it; when nothing can, the
    // old picture stays, scaled.
    void aScreenOfAnotherRatioRemakesTheLayers_data()
    {
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("drawn again") << true;
        QTest::newRow("nothing draws it again") << false;
    }
    void aScreenOfAnotherRatioRemakesTheLayers()
    {
        QFETCH(bool, redrawn);
        MovableStage stage;
        stage.setGeometry(0, 0, 200, 150);
        stage.show();
        QApplication::processEvents();
        int asked = 0;
        auto draw = [](Stage &on) {
            on.setAutoRedraw(true);
            on.setDrawWidth(1);
            on.Circle(1500, 1125, 600, QBColor(4));
        };
        auto picture = [&] { draw(stage); };
        stage.setRedraw([&] {
            ++asked;
            if (redrawn)
                picture();
            return redrawn;
        });
        picture();
        stage.setAutoRedraw(false);
        stage.setDrawWidth(3);
        const QImage before = stage.persistentLayer();

        const QImage moved = movedTo(stage, 2);
        QCOMPARE(moved.size(), QSize(400, 300));
        QCOMPARE(asked, 1);
        // the stage's own settings are as they were
        QVERIFY(!stage.AutoRedraw());
        QCOMPARE(stage.DrawWidth(), 3);
        // drawn at device pixels, as on a stage that stood on that screen from
        // the start; or the old picture doubled
        const QImage scaled = before.scaled(moved.size());
        if (redrawn) {
            MovableStage there;
            there.ratio = 2;
            there.setGeometry(0, 0, 200, 150);
            there.show();
            QApplication::processEvents();
            draw(there);
            QCOMPARE(moved, there.persistentLayer());
            QVERIFY(moved != scaled);
        } else {
            QCOMPARE(moved, scaled);
        }
        // back at ratio 1: the same picture as at first
        QCOMPARE(movedTo(stage, 1), before);
    }

    // The picture drawn again for a sheet comes from the shapes taken down
    // without drawing: on another thread, it has the very pixels of the
    // stage's own kept layer at that ratio (a Cls in the middle, transient
    // shapes left out, pens widened), and the stage is left as it was.
    void shapesDrawnAwayFromTheWindowAreTheStagesOwn()
    {
        MovableStage stage;
        stage.setGeometry(0, 0, 200, 150);
        stage.show();
        QApplication::processEvents();
        stage.setRedraw([&] {
            stage.setDrawWidth(2);
            stage.Line(0, 0, 3000, 2250, QBColor(2));
            stage.Cls();
            stage.Circle(1500, 1125, 600, QBColor(4));
            stage.setAutoRedraw(false);
            stage.Line(0, 2250, 3000, 0, QBColor(14)); // transient: not kept
            stage.setAutoRedraw(true);
            stage.setDrawWidth(1);
            stage.Line(300, 1125, 2700, 1125, QBColor(9));
            stage.Circle(1500, 1125, 300, QBColor(15));
            return true;
        });
        const QImage kept = movedTo(stage, 2).convertToFormat(QImage::Format_RGB32);
        stage.setAutoRedraw(false);
        stage.setDrawWidth(3);

        std::vector<Drawn> shapes;
        QVERIFY(stage.shapesAgain(shapes));
        QCOMPARE(shapes.size(), std::size_t(6));
        QImage drawn;
        std::unique_ptr<QThread> away(QThread::create([&] { drawn = Stage::paintShapes(shapes, stage.size(), 2); }));
        away->start();
        QVERIFY(away->wait(60000));
        QCOMPARE(drawn, kept);
        QCOMPARE(Stage::paintShapes(shapes, stage.size(), 2), kept);
        QVERIFY(!stage.AutoRedraw());
        QCOMPARE(stage.DrawWidth(), 3);
        QCOMPARE(stage.persistentLayer().convertToFormat(QImage::Format_RGB32), kept);
    }

    void controlsGiveBackTheirTwipsExactly()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.Mercure.move(9279.6, 3688.56);
        QCOMPARE(f.Mercure.Left(), 9279.6);
        QCOMPARE(f.Mercure.Top(), 3688.56);
        QCOMPARE(f.Mercure.widget()->geometry(), QRect(619, 246, 12, 12));
        f.Entree.move(-97.5, -382.5);
        QCOMPARE(f.Entree.Left(), -97.5);
        QCOMPARE(f.Entree.Top(), -382.5);
        QCOMPARE(f.Width(), 15360.0);
        QCOMPARE(f.Height(), 11520.0);
    }

    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Sun") << "soleil" << QSize(33, 33);
        QTest::newRow("Mercury") << "mercure" << QSize(12, 12);
        QTest::newRow("Venus") << "venus" << QSize(20, 20);
        QTest::newRow("Earth") << "terre" << QSize(20, 20);
        QTest::newRow("Mars") << "mars" << QSize(15, 15);
        QTest::newRow("Jupiter") << "jupiter" << QSize(33, 32);
        QTest::newRow("Saturn") << "saturne" << QSize(60, 31);
        QTest::newRow("Uranus") << "uranus" << QSize(22, 21);
        QTest::newRow("Neptune") << "neptune" << QSize(22, 22);
        QTest::newRow("Pluto") << "pluton" << QSize(12, 12);
        QTest::newRow("icon") << "icon32" << QSize(32, 32);
        QTest::newRow("small icon") << "icon16" << QSize(16, 16);
    }
    void picturesHaveTheirSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        testkit::StageFixture fx; // registers the pictures
        const QImage image(QStringLiteral(":/pictures/%1.png").arg(name));
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // transparent corner
    }

    // A handler that switches the timer off drops the rest of that tick: the
    // handlers after it do not run, nor does any later tick.
    void aTickAfterTheTimerIsSwitchedOffIsDropped()
    {
        Timer t;
        QObject context;
        int first = 0, second = 0;
        t.onTick(&context, [&] {
            ++first;
            t.setEnabled(false);
        });
        t.onTick(&context, [&] { ++second; });
        t.setInterval(5);
        t.setEnabled(true);
        QTRY_COMPARE(first, 1);
        QTest::qWait(50);
        QCOMPARE(first, 1);
        QCOMPARE(second, 0);
    }

    // A handler goes when its connection is dropped or its receiver is destroyed.
    void timerHandlersCanBeDropped()
    {
        Timer t;
        int kept = 0, dropped = 0, gone = 0;
        QObject context;
        t.onTick(&context, [&] { ++kept; });
        const Connection c = t.onTick(&context, [&] { ++dropped; });
        {
            QObject receiver;
            t.onTick(&receiver, [&] { ++gone; });
        }
        QObject::disconnect(c);
        t.setInterval(5);
        t.setEnabled(true);
        QTRY_VERIFY(kept >= 2);
        t.setEnabled(false);
        QCOMPARE(dropped, 0);
        QCOMPARE(gone, 0);
    }

    void paletteColours()
    {
        QCOMPARE(QBColor(0).rgb() & 0xFFFFFF, 0x000000u);
        QCOMPARE(QBColor(3).rgb() & 0xFFFFFF, 0x008080u);
        QCOMPARE(QBColor(4).rgb() & 0xFFFFFF, 0x800000u);
        QCOMPARE(QBColor(7).rgb() & 0xFFFFFF, 0xC0C0C0u);
    }
};

QTEST_MAIN(TestStage)
#include "test_stage.moc"
