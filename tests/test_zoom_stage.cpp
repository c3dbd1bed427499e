// The zoom on the stage, as the class sees it on a 1920 x 1080 board: the
// drawing closer about the Sun by steps up to 8, the pictures at their own
// size on their places, the buttons where they were, hidden bodies hidden;
// the whole view again to the pixel; the sheet printing what is shown; a
// lesson keeping its zoom; each mode opening at the whole view.
#include "fixture.h"

#include "texts/body_names.h"
#include "lessons/lesson_file.h"
#include "fond/zoom.h"
#include "core/numbers.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

using namespace orb;

namespace {

// The smallest circle drawn about `centre` (twips) since the journal was
// cleared: the innermost orbit, its diameter in pixels.
double innermostAcross(const std::vector<Drawn> &journal, QPointF centre)
{
    double radius = 1e12;
    for (const Drawn &d : journal)
        if (d.kind == Drawn::Circle && std::abs(d.x1 - centre.x()) < 1 && std::abs(d.y1 - centre.y()) < 1)
            radius = std::min(radius, std::abs(d.x2));
    return 2 * pixelsFromTwips(radius);
}

QPointF centreOf(const Control &c)
{
    return QRectF(c.widget()->geometry()).center();
}

// Where the zoom shows the centre of a control's place, pixels.
QPointF shownCentre(const Fond &f, const Control &c, double factor)
{
    const QPointF sun(pixelsFromTwips(f.sun().x()), pixelsFromTwips(f.sun().y()));
    const QPointF at(pixelsFromTwips(c.Left() + c.Width() / 2), pixelsFromTwips(c.Top() + c.Height() / 2));
    return sun + factor * (at - sun);
}

// The geometry of every control one works the stage with.
std::vector<QRect> controlsPlaces(Fond &f)
{
    std::vector<QRect> places;
    for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w))
            places.push_back(w->isVisible() ? w->geometry() : QRect());
    return places;
}

bool hasAction(QMenu &menu, const QString &text)
{
    const QList<QAction *> actions = menu.actions();
    return std::any_of(actions.begin(), actions.end(), [&](QAction *a) { return a->text() == text && a->isEnabled(); });
}

} // namespace

class TestZoomStage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }

    // Révolutions with the nine planets, brought closer with the key + to 8
    // times: Mercure's orbit is more than 150 pixels across, the pictures
    // keep their size and follow their orbits, the buttons stay; the key 0
    // brings back the very same stage.
    void revolutionsNinePlanets()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        testkit::enterRevolutions(fx, true);
        f.show();
        QApplication::setActiveWindow(&f);
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        const QImage whole = f.screenLayer();
        const QPointF sun = f.sun();
        const double mercuryWhole = innermostAcross(fx.journal, sun);
        QVERIFY(mercuryWhole < 75); // too small for the back of the room
        const QSize mercurySize = f.Mercure.widget()->size();
        const QPointF mercuryWholeAt = centreOf(f.Mercure), sunAt = centreOf(f.Soleil);
        const std::vector<QRect> controls = controlsPlaces(f);
        QVERIFY(!hasAction(f.worksheet().menu(), f.zoom().wholeAction().text()));

        const double steps[] = {1.5, 2, 3, 4, 6, 8};
        for (double step : steps) {
            fx.journal.clear();
            QTest::keyClick(&f, Qt::Key_Plus);
            QCOMPARE(f.zoom().factor(), step);
        }
        QVERIFY(!f.zoom().closerAction().isEnabled());
        QTest::keyClick(&f, Qt::Key_Plus);
        QCOMPARE(f.zoom().factor(), 8.0);
        const double across = innermostAcross(fx.journal, sun);
        QVERIFY2(across >= 150, qPrintable(QString::number(across)));
        QCOMPARE(across, 8 * mercuryWhole);
        // the orbit is on the screen where the zoom shows it: Mercure's top
        const QPoint top(qRound(pixelsFromTwips(sun.x())), qRound(pixelsFromTwips(sun.y()) - across / 2));
        QCOMPARE(f.screenLayer().pixel(top), QColor(128, 0, 0).rgb());
        QCOMPARE(f.Mercure.widget()->size(), mercurySize);
        QCOMPARE(centreOf(f.Soleil), sunAt);
        QVERIFY(std::abs(centreOf(f.Mercure).y() - top.y()) <= 1);
        QVERIFY((centreOf(f.Mercure) - shownCentre(f, f.Mercure, 8)).manhattanLength() <= 1);
        QVERIFY(controlsPlaces(f) == controls);
        QVERIFY(hasAction(f.worksheet().menu(), f.zoom().wholeAction().text()));
        // the outer planets, off the stage, are still the stage's, unnamed
        // while off it, and come back
        QVERIFY(!f.rect().intersects(f.pluton.widget()->geometry()));
        QVERIFY(f.pluton.Visible());
        f.bodyNames().setShown(true);
        QStringList named;
        for (const BodyNames::Placed &p : f.bodyNames().placed())
            named << p.name;
        QVERIFY2(named.contains(QStringLiteral("Mercure")) && !named.join(' ').contains(QStringLiteral("Pluton")),
                 qPrintable(named.join(", ")));
        f.bodyNames().setShown(false);

        QTest::keyClick(&f, Qt::Key_0);
        QCOMPARE(f.zoom().factor(), 1.0);
        QVERIFY(f.screenLayer() == whole);
        QCOMPARE(centreOf(f.Mercure), mercuryWholeAt);
        QVERIFY(f.rect().contains(f.pluton.widget()->geometry()));
    }

    // The steps by the wheel, the key − and the menu; the planets moving
    // and the angles' numbers follow the zoom; hidden bodies stay hidden.
    void wheelMinusAndMoving()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        testkit::enterRevolutions(fx, false);
        fx.revolutions.b_angle.click();
        const QPointF at(f.width() - 40, f.height() - 40);
        QWheelEvent notch(at, f.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&f, &notch);
        QApplication::sendEvent(&f, &notch);
        QCOMPARE(f.zoom().factor(), 2.0);
        f.zoom().furtherAction().trigger();
        QCOMPARE(f.zoom().factor(), 1.5);
        f.zoom().closerAction().trigger();
        f.zoom().closerAction().trigger();
        QCOMPARE(f.zoom().factor(), 3.0);
        QVERIFY(!f.jupiter.Visible());
        QVERIFY(!f.pluton.Visible());
        testkit::press(f.b_pas_a_pas, 7);
        // Mars where its orbit shows it, three times as far from the Sun
        QVERIFY((centreOf(f.Mars) - shownCentre(f, f.Mars, 3)).manhattanLength() <= 1);
        const QPointF sun(pixelsFromTwips(f.sun().x()), pixelsFromTwips(f.sun().y()));
        QVERIFY(!f.jupiter.Visible());
        // the protractor measures angles about the Sun, which the zoom keeps:
        // it keeps its size, its numbers where they stand, as the bar's ends
        const auto label = [&f](const QString &text) {
            for (QLabel *l : f.findChildren<QLabel *>())
                if (l->text() == text && l->isVisible())
                    return l->geometry().center();
            return QPoint();
        };
        const QPoint ninety = label(QStringLiteral("90°")), end = label(QStringLiteral("360°"));
        QVERIFY(!ninety.isNull() && !end.isNull());
        QVERIFY(f.rect().contains(ninety));
        const QImage zoomed = f.screenLayer();
        f.zoom().wholeAction().trigger();
        QCOMPARE(label(QStringLiteral("360°")), end);
        QCOMPARE(label(QStringLiteral("90°")), ninety);
        // the ring is the same pixels at both zooms
        const QImage whole = f.screenLayer();
        int ringSame = 0, ringLit = 0;
        for (int x = 0; x < whole.width(); ++x)
            for (int y = 0; y < whole.height(); y += 2)
                if (whole.pixel(x, y) == QColor(192, 192, 192).rgb()) {
                    ++ringLit;
                    ringSame += zoomed.pixel(x, y) == whole.pixel(x, y);
                }
        QVERIFY(ringLit > 500);
        QCOMPARE(ringSame, ringLit);
    }

    // The sheet is what the stage shows, zoomed: the drawing cut at the
    // stage's edges, no body from beyond them brought onto it.
    void sheetPrintsWhatIsShown()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        testkit::enterRevolutions(fx, true);
        f.zoom().set(4);
        QList<QWidget *> items;
        const SheetLayout layout = f.worksheet().layout(&items);
        QVERIFY(f.rect().contains(layout.crop));
        QVERIFY(layout.crop.height() > f.height() * 0.9);
        QVERIFY(!items.contains(f.pluton.widget()));
        QVERIFY(items.contains(f.Mercure.widget()));
        QVERIFY(layout.moved.isEmpty());
        // its picture holds the orbits as large as the stage shows them
        const QImage sheet = f.worksheet().picture(Worksheet::Look{false, 1, 0});
        QCOMPARE(sheet.size(), layout.crop.size());
        const QImage screen = f.screenLayer().copy(layout.crop);
        QRegion pictures;
        for (Picture *body : f.bodies())
            if (body->Visible())
                pictures += body->widget()->geometry().translated(-layout.crop.topLeft());
        int same = 0, lit = 0;
        for (int y = 0; y < screen.height(); y += 3)
            for (int x = 0; x < screen.width(); x += 3)
                if (screen.pixel(x, y) == QColor(128, 0, 0).rgb() && !pictures.contains(QPoint(x, y))) {
                    ++lit;
                    same += sheet.pixel(x, y) == screen.pixel(x, y);
                }
        QVERIFY(lit > 100);
        QCOMPARE(same, lit);
    }

    // A lesson keeps its zoom and opens at it; one without it opens at the
    // whole view; another mode chosen from the menu opens at the whole view.
    void lessonsAndModes()
    {
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("Loin.orbelune"));
        QImage zoomed;
        {
            testkit::StageFixture fx(1920, 1080);
            Fond &f = fx.fond;
            testkit::enterRevolutions(fx, true);
            f.zoom().set(6);
            testkit::press(f.b_pas_a_pas, 3);
            zoomed = f.screenLayer();
            QCOMPARE(Lessons::write(file, f.lessons().current()), QString());
            QFile written(file);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().contains("\"zoom\": 6"));
            // another mode opens at the whole view
            testkit::enterZodiaque(fx);
            QCOMPARE(f.zoom().factor(), 1.0);
        }
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        testkit::enterZodiaque(fx);
        QVERIFY(f.lessons().openFile(file, &f));
        QCOMPARE(f.zoom().factor(), 6.0);
        QVERIFY(f.screenLayer() == zoomed);
        // an example lesson, written before the zoom, opens at the whole view
        QVERIFY(testkit::openSample(fx, testkit::modeNamed(f, QStringLiteral("revolutions"))));
        QCOMPARE(f.zoom().factor(), 1.0);
    }

    // The zoom is the drawing's: nothing to zoom in the menu. In
    // Visibilité the observer, the horizon and the sight lines stand on the
    // Earth at its picture's size, wherever the zoom takes it; the same
    // planets are seen.
    void visibiliteObserverOnTheEarth()
    {
        testkit::StageFixture fx(1920, 1080);
        Fond &f = fx.fond;
        f.zoom().closerAction().trigger();
        QCOMPARE(f.zoom().factor(), 1.0);
        testkit::enterVisibilite(fx);
        QVERIFY(testkit::modalActionsDone());
        f.b_visibilite.click();
        f.b_tourne.click();
        const QPointF onEarth = centreOf(f.Obs) - centreOf(f.Terre);
        const QImage whole = f.screenLayer();
        const QString seen = fx.visibilite.af_visibles.Caption();
        fx.journal.clear();
        f.zoom().set(3);
        QVERIFY((centreOf(f.Obs) - centreOf(f.Terre) - onEarth).manhattanLength() <= 1);
        QVERIFY((centreOf(f.Terre) - shownCentre(f, f.Terre, 3)).manhattanLength() <= 1);
        // the sight lines: the same lines, moved with the Earth
        const auto sightLines = [&fx] {
            std::vector<QLineF> lines;
            for (const Drawn &d : fx.journal)
                if (d.kind == Drawn::Line && d.colour == QColor(0, 128, 128).rgb())
                    lines.emplace_back(d.x1, d.y1, d.x2, d.y2);
            return lines;
        };
        const std::vector<QLineF> zoomedLines = sightLines();
        fx.journal.clear();
        f.zoom().set(1);
        const std::vector<QLineF> wholeLines = sightLines();
        QVERIFY(f.screenLayer() == whole);
        QCOMPARE(zoomedLines.size(), wholeLines.size());
        QVERIFY(!wholeLines.empty());
        const QPointF earth(f.Terre.Left() + f.Terre.Width() / 2, f.Terre.Top() + f.Terre.Height() / 2);
        const QPointF moved = 2 * (earth - f.sun());
        for (std::size_t i = 0; i < wholeLines.size(); ++i) {
            QVERIFY((zoomedLines[i].p1() - wholeLines[i].p1() - moved).manhattanLength() <= 2);
            QVERIFY((zoomedLines[i].p2() - wholeLines[i].p2() - moved).manhattanLength() <= 2);
        }
        QCOMPARE(fx.visibilite.af_visibles.Caption(), seen);
        f.zoom().set(3);
        f.b_tourne.click();
        QCOMPARE(f.zoom().factor(), 3.0);
        QVERIFY((centreOf(f.Obs) - centreOf(f.Terre)).manhattanLength() < 30);
    }
};

QTEST_MAIN(TestZoomStage)
#include "test_zoom_stage.moc"
