// The stage draws only what changed, yet shows exactly what drawing every shape
// every time would show. A fixed script of steps, angle-viewer moves, pauses,
// mode changes and full repaints runs on the real stage; a plain reference
// drawing replays the same shapes from the drawing journal, each one drawn in
// full on its layers. Both layers, and the window as it was last painted (away
// from the controls), must match it pixel for pixel. The script runs as it
// comes at the screen's ratio (QT_SCALE_FACTOR; CTest runs it at 1, 1.5 and 2):
// the layers and the reference are at device pixels.
#include "fixture.h"

#include "core/numbers.h"
#include "positions/fp2.h"
#include "revolutions/fp.h"
#include "visibilite/f_date.h"
#include "zodiaque/f_date2.h"
#include "stage/services.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <random>

using namespace orb;

namespace {

// The screen's device pixel ratio, as the environment sets it.
double ratio()
{
    return qApp->devicePixelRatio();
}

// A logical rectangle's device pixels, every one it touches.
QRect deviceRect(const QRect &r)
{
    const double k = ratio();
    return QRect(QPoint(int(std::floor(r.left() * k)), int(std::floor(r.top() * k))),
                 QPoint(int(std::ceil((r.right() + 1) * k)) - 1, int(std::ceil((r.bottom() + 1) * k)) - 1));
}

// Every shape drawn, every time, on both layers as the stage's rules say.
class Reference {
public:
    // `size` in logical pixels; the pictures are at device pixels.
    explicit Reference(QSize size)
        : persistent_(int(std::lround(size.width() * ratio())), int(std::lround(size.height() * ratio())),
                      QImage::Format_RGB32)
    {
        persistent_.fill(Qt::black);
        screen_ = persistent_.copy();
    }

    // Draws what the journal received since the last call.
    void catchUp(const std::vector<Drawn> &journal)
    {
        for (; replayed_ < journal.size(); ++replayed_) {
            const Drawn &d = journal[replayed_];
            if (d.kind == Drawn::Cls) {
                if (d.persistent)
                    persistent_.fill(Qt::black);
                screen_ = persistent_.copy();
                continue;
            }
            if (d.persistent)
                draw(persistent_, d);
            draw(screen_, d);
        }
    }
    // The whole stage repainted: the transient drawing is gone.
    void fullRepaint() { screen_ = persistent_.copy(); }

    const QImage &persistent() const { return persistent_; }
    const QImage &screen() const { return screen_; }

private:
    static void draw(QImage &image, const Drawn &d)
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        // a pen of w logical pixels is round(w r) device pixels, at least 1
        const double k = ratio();
        QPen stroke(QColor::fromRgb(d.colour), std::max(1, int(std::lround(d.pen * k))));
        stroke.setCapStyle(Qt::SquareCap);
        p.setPen(stroke);
        auto at = [k](double x, double y) { return QPointF(pixelsFromTwips(x) * k, pixelsFromTwips(y) * k); };
        if (d.kind == Drawn::Line) {
            p.drawLine(at(d.x1, d.y1), at(d.x2, d.y2));
        } else {
            const double r = pixelsFromTwips(std::abs(d.x2)) * k;
            p.drawEllipse(at(d.x1, d.y1), r, r);
        }
    }

    QImage persistent_, screen_;
    std::size_t replayed_ = 0;
};

// The first pixel where two pictures differ, outside `skip`, and how many do.
QString difference(const QImage &got, const QImage &want, const QRegion &skip = QRegion())
{
    if (got.size() != want.size())
        return QStringLiteral("sizes differ: %1 x %2 instead of %3 x %4")
            .arg(got.width())
            .arg(got.height())
            .arg(want.width())
            .arg(want.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if ((got.pixel(x, y) & 0xFFFFFF) != (want.pixel(x, y) & 0xFFFFFF) && !skip.contains(QPoint(x, y))) {
                if (count++ == 0)
                    first = QPoint(x, y);
            }
    if (count == 0)
        return QString();
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 instead of %5")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(got.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(want.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Compares the stage's two layers, what its window last painted and what it
// paints on a picture of another format, away from the controls above it, with
// the reference; says where they first differ.
QString compareWithReference(orb::Stage &stage, Reference &ref, const std::vector<Drawn> &journal, const char *where)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
    ref.catchUp(journal);
    QString diff = difference(stage.persistentLayer(), ref.persistent());
    if (!diff.isEmpty())
        return QStringLiteral("persistent layer, %1: %2").arg(where, diff);
    diff = difference(stage.screenLayer(), ref.screen());
    if (!diff.isEmpty())
        return QStringLiteral("screen layer, %1: %2").arg(where, diff);
    QRegion controls;
    for (QWidget *w : stage.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden())
            controls += deviceRect(w->geometry());
    // the window's own picture, at device pixels, as last painted
    QPaintDevice *store = stage.backingStore() ? stage.backingStore()->paintDevice() : nullptr;
    if (!store || store->devType() != QInternal::Image)
        return QStringLiteral("window, %1: no picture behind it").arg(where);
    QImage window = static_cast<QImage *>(store)->copy(QRect(QPoint(), ref.screen().size()));
    window.setDevicePixelRatio(1);
    diff = difference(window, ref.screen(), controls);
    if (!diff.isEmpty())
        return QStringLiteral("window, %1: %2").arg(where, diff);
    // painted on a picture the stage cannot write its colours into directly
    QImage rendered(ref.screen().size(), QImage::Format_RGB888);
    rendered.setDevicePixelRatio(ratio());
    stage.render(&rendered);
    rendered.setDevicePixelRatio(1);
    diff = difference(rendered.convertToFormat(QImage::Format_RGB32), ref.screen(), controls);
    if (!diff.isEmpty())
        return QStringLiteral("picture of another format, %1: %2").arg(where, diff);
    return QString();
}

} // namespace

class TestPixelIdentity : public QObject {
    Q_OBJECT

    testkit::StageFixture *fx = nullptr;
    Reference *ref = nullptr;

    Fond &f() { return fx->fond; }

    void check(const char *where)
    {
        const QString failure = compareWithReference(f(), *ref, fx->journal, where);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void steps(int n, const char *where)
    {
        for (int i = 0; i < n; ++i) {
            fx->animation.Timer1_Timer();
            // each step reaches the window before the next, as at "Rapide"
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QApplication::processEvents();
        }
        check(where);
    }

    // "Go !", with the ticks made here one by one rather than by the clock.
    void go()
    {
        fx->animation.go_Click();
        f().Timer1.setEnabled(false);
    }

    void fullRepaint(const char *where)
    {
        ref->catchUp(fx->journal);
        f().hide();
        f().show();
        ref->fullRepaint();
        check(where);
    }

    void enterPositions(OptionButton FP2::*planet)
    {
        f().Timer1.setEnabled(false);
        testkit::enterPositions(f(), [this, planet](QWidget *) {
            (fx->positions.fp2().*planet).option()->click();
            fx->positions.fp2().Valide_planetes.click();
        });
        QVERIFY(testkit::modalActionsDone());
    }

private slots:
    void init()
    {
        fx = new testkit::StageFixture(1024, 768);
        QApplication::processEvents();
        ref = new Reference(f().size());
        check("at start");
    }
    void cleanup()
    {
        delete ref;
        delete fx;
    }

    void revolutionsWithTheAngleViewer()
    {
        testkit::enterRevolutions(f(), [this](QWidget *) {
            fx->revolutions.fp().coche_tout.setValue(1);
            fx->revolutions.fp().coche_tout_Click();
            fx->revolutions.fp().Valide_planetes.click();
        });
        QVERIFY(testkit::modalActionsDone());
        check("starting picture");
        for (int i = 0; i < 3; ++i)
            fx->animation.b_pas_a_pas_Click(); // on the persistent layer
        check("steps on the persistent layer");

        fx->revolutions.b_angle_Click();
        check("angles shown");
        fx->revolutions.HSAngle.bar()->setValue(200);
        fx->revolutions.HSAngle.bar()->setValue(251);
        check("viewer moved");

        go();
        steps(25, "running");
        fx->revolutions.HSAngle.bar()->setValue(300);
        steps(3, "viewer moved while running");
        fx->revolutions.HSAngle.bar()->setValue(12);
        fx->revolutions.HSAngle.bar()->setValue(13);
        steps(3, "viewer moved again");
        fx->animation.go_Click(); // "Pause"
        check("paused");
        fx->animation.b_pas_a_pas_Click();
        check("one step while paused");
        fx->revolutions.b_angle_Click(); // angles hidden
        steps(5, "angles hidden");
        fullRepaint("full repaint");
        go();
        steps(10, "running after the full repaint");

        fx->animation.b_init_Click();
        check("Réinitialiser");
        go();
        steps(12, "running after Réinitialiser");
        fx->revolutions.b_angle_Click();
        fx->revolutions.HSAngle.bar()->setValue(90);
        steps(8, "angles shown while running");
    }

    // Every registered mode from its example lesson; where it animates,
    // steps on the persistent layer, running, paused, and "Réinitialiser".
    void everyMode_data() { testkit::modeRows(); }
    void everyMode()
    {
        QFETCH(QString, mode);
        Mode &m = testkit::modeNamed(f(), mode);
        QVERIFY(testkit::openSample(*fx, m));
        check("its example lesson");
        fullRepaint("full repaint");
        if (!testkit::animates(m))
            return;
        for (int i = 0; i < 3; ++i)
            fx->animation.b_pas_a_pas_Click();
        check("steps on the persistent layer");
        go();
        steps(12, "running");
        fx->animation.go_Click(); // "Pause"
        check("paused");
        fullRepaint("full repaint while paused");
        fx->animation.b_init_Click();
        check("Réinitialiser");
        go();
        steps(5, "running after Réinitialiser");
    }

    void positionsAndTheWayBetweenModes()
    {
        enterPositions(&FP2::coche_mars);
        check("Mars, starting picture");
        for (int i = 0; i < 3; ++i)
            fx->animation.b_pas_a_pas_Click(); // on the persistent layer
        check("Mars, steps on the persistent layer");
        go();
        steps(40, "Mars, running");
        fx->animation.go_Click(); // "Pause"
        fullRepaint("Mars, full repaint while paused");
        go();
        steps(10, "Mars, running after the full repaint");
        fx->animation.b_init_Click();
        check("Mars, Réinitialiser");
        steps(10, "Mars, after Réinitialiser");

        enterPositions(&FP2::coche_mercure);
        check("Mercure, starting picture");
        go();
        steps(30, "Mercure, running");

        f().Timer1.setEnabled(false);
        testkit::enterRevolutions(f(), [this](QWidget *) {
            fx->revolutions.fp().coche_telluriques.setValue(1);
            fx->revolutions.fp().coche_telluriques_Click();
            fx->revolutions.fp().Valide_planetes.click();
        });
        QVERIFY(testkit::modalActionsDone());
        check("back to Révolutions");
        go();
        steps(20, "Révolutions, running");

        enterPositions(&FP2::coche_venus);
        go();
        steps(20, "Vénus, running");

        // "Visibilité": five planets placed on a fixed day, the horizon turned
        fx->animation.stop();
        testkit::enterVisibilite(f(), [this](QWidget *) {
            F_Date &d = fx->visibilite.f_date();
            d.Combo1.setListIndex(14);
            d.Combo2.setListIndex(7);
            d.Combo3.setListIndex(d.Combo3.indexOf(QStringLiteral("2012")));
            for (orb::Planet p : orb::kNakedEyePlanets) {
                if (d.row(p).c.Value() != 1)
                    d.row(p).c.box()->click();
                d.row(p).autoButton.click();
            }
            d.Command1.click();
        });
        QVERIFY(testkit::modalActionsDone());
        check("Visibilité, placed");
        const QSize pixels = f().screenLayer().size();
        QVERIFY(testkit::countPixels(f(), 0) < pixels.width() * pixels.height() * 99 / 100); // the stage is drawn
        fx->rotation.b_visibilite_Click();
        check("Visibilité, horizon shown");
        for (int i = 0; i < 6; ++i)
            fx->rotation.b_tourne_Click();
        check("Visibilité, turned");
        fx->rotation.b_horloge_Click();
        for (int i = 0; i < 3; ++i)
            fx->rotation.b_tourne_Click();
        check("Visibilité, turned with the clock");
        fullRepaint("Visibilité, full repaint");
        fx->rotation.b_visibilite_Click();
        check("Visibilité, horizon hidden");

        // "Zodiaque" on 21 mars, through the centuries, the signs and the horizon
        testkit::enterZodiaque(f(), [this](QWidget *) {
            F_Date2 &d = fx->zodiaque.f_date2();
            d.Combo1.setListIndex(20);
            d.Combo2.setListIndex(2);
            d.Command1.click();
        });
        QVERIFY(testkit::modalActionsDone());
        check("Zodiaque, 21 mars");
        for (int i = 0; i < 3; ++i)
            fx->zodiaque.b_avance_Click();
        check("Zodiaque, three centuries on");
        fx->zodiaque.b_zod_Click(); // the ancient signs shown
        fx->zodiaque.b_avance_Click();
        fx->zodiaque.b_recul_Click();
        fx->zodiaque.b_recul_Click();
        check("Zodiaque, the ancient signs through the centuries");
        fx->zodiaque.b_zod_Click(); // hidden
        fx->rotation.b_visibilite_Click();
        for (int i = 0; i < 4; ++i)
            fx->rotation.b_tourne_Click();
        check("Zodiaque, turned");
        fullRepaint("Zodiaque, full repaint");
        fx->rotation.b_visibilite_Click();
        check("Zodiaque, horizon hidden");
    }

    // Lines and circles, many of them asked for again, some in black over
    // themselves, across and beyond a small stage, with the layer, the pen, Cls
    // and full repaints changing now and then: in three colours, and in a new
    // colour every few strokes, far more colours than a layer numbers at once.
    void strokesAtRandom_data()
    {
        QTest::addColumn<int>("newColourEvery");
        QTest::newRow("three colours") << 0;
        QTest::newRow("hundreds of colours") << 3;
    }
    void strokesAtRandom()
    {
        QFETCH(int, newColourEvery);
        orb::Stage stage;
        stage.setGeometry(0, 0, 400, 300);
        stage.show();
        QApplication::processEvents();
        std::vector<Drawn> journal;
        stage.setJournal(&journal);
        stage.setDrawWidth(2);
        Reference reference(stage.size());

        std::mt19937 random(11);
        auto uniform = [&random](double from, double to) {
            return std::uniform_real_distribution<double>(from, to)(random);
        };
        struct Shape {
            bool circle;
            double x1, y1, x2, y2; // twips; a circle's radius in x2
            QColor colour;
        };
        const QColor colours[] = {QBColor(4), QBColor(7), QBColor(3)};
        std::vector<Shape> shapes;
        for (int i = 0; i < 30; ++i) {
            const QColor colour = colours[i % 3];
            const double x = uniform(-750, 6750), y = uniform(-750, 5250);
            if (i % 3 == 2)
                shapes.push_back({true, x, y, uniform(30, i % 2 ? 600 : 6000), 0, colour});
            else if (i % 5 == 0) // upright, as the start marks
                shapes.push_back({false, x, y, x, y + uniform(-3000, 3000), colour});
            else
                shapes.push_back({false, x, y, uniform(-750, 6750), uniform(-750, 5250), colour});
        }
        for (int op = 1; op <= 3000; ++op) {
            const Shape &shape = shapes[std::uniform_int_distribution<std::size_t>(0, shapes.size() - 1)(random)];
            const double dice = uniform(0, 100);
            QColor colour = dice < 20 ? QBColor(0) : shape.colour;
            if (newColourEvery && dice >= 20) {
                const int k = op / newColourEvery + 1;
                colour = QColor::fromRgb(QRgb(k) * 2654435761u & 0xFFFFFF);
            }
            if (dice < 96) {
                if (shape.circle)
                    stage.Circle(shape.x1, shape.y1, shape.x2, colour);
                else
                    stage.Line(shape.x1, shape.y1, shape.x2, shape.y2, colour);
            } else if (dice < 97.5) {
                stage.setAutoRedraw(!stage.AutoRedraw());
            } else if (dice < 98.2) {
                stage.Cls();
            } else if (dice < 99) {
                reference.catchUp(journal);
                stage.hide();
                stage.show();
                reference.fullRepaint();
            } else {
                stage.setDrawWidth(3 - stage.DrawWidth());
            }
            if (op % 25 == 0) {
                const QString failure =
                    compareWithReference(stage, reference, journal, qPrintable(QStringLiteral("after %1 strokes").arg(op)));
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
            }
        }
        stage.setJournal(nullptr);
    }
};

QTEST_MAIN(TestPixelIdentity)
#include "test_pixel_identity.moc"
