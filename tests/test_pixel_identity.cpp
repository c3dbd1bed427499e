// The stage draws only what changed, yet shows exactly what drawing every shape
// every time would show. A fixed script of steps, angle-viewer moves, pauses,
// mode changes and full repaints runs on the real stage; a plain reference
// drawing replays the same shapes from the drawing journal, each one drawn in
// full on its layers. Both layers, and the window as it was last painted (away
// from the controls), must match it pixel for pixel.
#include "fixture.h"

#include "core/numbers.h"
#include "positions/fp2.h"
#include "revolutions/fp.h"

#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace orb;

namespace {

// Every shape drawn, every time, on both layers as the stage's rules say.
class Reference {
public:
    explicit Reference(QSize size) : persistent_(size, QImage::Format_RGB32)
    {
        persistent_.fill(Qt::black);
        screen_ = persistent_.copy();
    }

    // Draws what the journal received since the last call.
    void catchUp(const std::vector<Drawn> &journal, int pen)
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
                draw(persistent_, d, pen);
            draw(screen_, d, pen);
        }
    }
    // The whole stage repainted: the transient drawing is gone.
    void fullRepaint() { screen_ = persistent_.copy(); }

    const QImage &persistent() const { return persistent_; }
    const QImage &screen() const { return screen_; }

private:
    static void draw(QImage &image, const Drawn &d, int pen)
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen stroke(QColor::fromRgb(d.colour), pen);
        stroke.setCapStyle(Qt::SquareCap);
        p.setPen(stroke);
        const QPointF a(pixelsFromTwips(d.x1), pixelsFromTwips(d.y1));
        if (d.kind == Drawn::Line) {
            p.drawLine(a, QPointF(pixelsFromTwips(d.x2), pixelsFromTwips(d.y2)));
        } else {
            const double r = pixelsFromTwips(std::abs(d.x2));
            p.drawEllipse(a, r, r);
        }
    }

    QImage persistent_, screen_;
    std::size_t replayed_ = 0;
};

// The first pixel where two pictures differ, outside `skip`, and how many do.
QString difference(const QImage &got, const QImage &want, const QRegion &skip = QRegion())
{
    if (got.size() != want.size())
        return QStringLiteral("sizes differ");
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

} // namespace

class TestPixelIdentity : public QObject {
    Q_OBJECT

    testkit::StageFixture *fx = nullptr;
    Reference *ref = nullptr;

    Fond &f() { return fx->fond; }

    // Lets the window repaint what changed, then compares the layers and the
    // window's last painted picture with the reference.
    void check(const char *where)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
        ref->catchUp(fx->journal, f().DrawWidth());
        QString diff = difference(f().persistentLayer(), ref->persistent());
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("persistent layer, %1: %2").arg(where, diff)));
        diff = difference(f().screenLayer(), ref->screen());
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("screen layer, %1: %2").arg(where, diff)));
        // what the window holds, away from the controls shown above the stage
        QRegion controls;
        for (QWidget *w : f().findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !w->isHidden())
                controls += w->geometry();
        const QImage window = f().screen()->grabWindow(f().winId()).toImage();
        diff = difference(window, ref->screen(), controls);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("window, %1: %2").arg(where, diff)));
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
        f().HSAngle.bar()->setValue(200);
        f().HSAngle.bar()->setValue(251);
        check("viewer moved");

        go();
        steps(25, "running");
        f().HSAngle.bar()->setValue(300);
        steps(3, "viewer moved while running");
        f().HSAngle.bar()->setValue(12);
        f().HSAngle.bar()->setValue(13);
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
        f().HSAngle.bar()->setValue(90);
        steps(8, "angles shown while running");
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
    }
};

QTEST_MAIN(TestPixelIdentity)
#include "test_pixel_identity.moc"
