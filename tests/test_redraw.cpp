// A stage whose window goes to a screen of another ratio is cleared and drawn
// again by the current mode: each mode draws its picture as it stands, to the
// pixel, whatever has happened on it since its "Ok".
#include "fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace orb;
using testkit::press;

using testkit::enterPositions;
using testkit::enterRevolutions;
using testkit::enterVisibilite;
using testkit::enterZodiaque;

namespace {
// Whether every lit pixel of one picture has its colour within a pixel in the
// other: the same shapes, drawn in another order or with another history of
// erasing.
bool sameShapes(const QImage &a, const QImage &b)
{
    for (const auto &[from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < from->height(); ++y)
            for (int x = 0; x < from->width(); ++x) {
                const QRgb c = from->pixel(x, y) & 0xFFFFFF;
                if (c == 0)
                    continue;
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = to->valid(x + dx, y + dy) && (to->pixel(x + dx, y + dy) & 0xFFFFFF) == c;
                if (!found)
                    return false;
            }
    return true;
}

} // namespace

using Road = std::function<void(testkit::StageFixture &)>;
Q_DECLARE_METATYPE(Road)

class TestRedraw : public QObject {
    Q_OBJECT
private slots:
    void thePictureAsItStands_data()
    {
        QTest::addColumn<Road>("road");
        // exact: the same pixels; otherwise the same shapes, where the picture as
        // it stands keeps traces of its history (the gaps that erased lines left
        // in the orbits until the next step, the zodiac's first drawing with a
        // pen of 2 pixels under what was drawn since)
        QTest::addColumn<bool>("exact");
        QTest::newRow("Révolutions, starting picture") << Road([](auto &fx) { enterRevolutions(fx, true); }) << true;
        QTest::newRow("Révolutions, steps and the viewer at 245°") << Road([](auto &fx) {
            enterRevolutions(fx, false);
            press(fx.fond.b_pas_a_pas, 30);
            fx.revolutions.b_angle.click();
            fx.revolutions.HSAngle.setValue(245);
        }) << true;
        QTest::newRow("Révolutions, the viewer hidden again") << Road([](auto &fx) {
            enterRevolutions(fx, false);
            fx.revolutions.b_angle.click();
            press(fx.fond.b_pas_a_pas, 7);
            fx.revolutions.b_angle.click();
        }) << true;
        QTest::newRow("Les saisons, 20 days on") << Road([](auto &fx) {
            testkit::enterSaisons(fx);
            press(fx.fond.b_pas_a_pas, 20);
        }) << true;
        QTest::newRow("Positions particulières, starting picture") << Road([](auto &fx) { enterPositions(fx, false); }) << true;
        QTest::newRow("Positions particulières, steps") << Road([](auto &fx) {
            enterPositions(fx, true);
            press(fx.fond.b_pas_a_pas, 40);
        }) << false;
        QTest::newRow("Visibilité, the planets") << Road([](auto &fx) { enterVisibilite(fx); }) << true;
        QTest::newRow("Visibilité, the horizon just shown") << Road([](auto &fx) {
            enterVisibilite(fx);
            fx.fond.b_visibilite.click();
        }) << true;
        QTest::newRow("Visibilité, the horizon turned") << Road([](auto &fx) {
            enterVisibilite(fx);
            fx.fond.b_visibilite.click();
            press(fx.fond.b_tourne, 3);
        }) << true;
        QTest::newRow("Zodiaque, the signs laid over") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
        }) << false;
        QTest::newRow("Zodiaque, année 2300") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
            press(fx.zodiaque.b_avance, 3);
        }) << true;
        QTest::newRow("Zodiaque, the horizon turned") << Road([](auto &fx) {
            enterZodiaque(fx);
            fx.fond.b_visibilite.click();
            press(fx.fond.b_tourne, 2);
        }) << false;
        QTest::newRow("La Lune, a week on") << Road([](auto &fx) {
            testkit::enterLune(fx);
            press(fx.fond.b_pas_a_pas, 28);
        }) << false;
        // every registered mode from its example lesson, and a few steps on where it animates
        testkit::StageFixture program;
        for (const Mode *mode : program.fond.modes()) {
            const QString name = mode->lessonName();
            QTest::addRow("%s, its example lesson", qPrintable(mode->name())) << Road([name](auto &fx) {
                QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, name)));
            }) << false;
            if (testkit::animates(*mode))
                QTest::addRow("%s, its example lesson, steps on", qPrintable(mode->name())) << Road([name](auto &fx) {
                    QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, name)));
                    press(fx.fond.b_pas_a_pas, 5);
                }) << false;
        }
    }
    void thePictureAsItStands()
    {
        QFETCH(Road, road);
        QFETCH(bool, exact);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        road(fx);
        QVERIFY(testkit::modalActionsDone());
        const QImage screen = f.screenLayer().copy();
        const QImage kept = f.persistentLayer().copy();
        QList<QRect> shown;
        for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shown << w->geometry();
        const int pen = f.DrawWidth();
        const bool autoRedraw = f.AutoRedraw();

        // as the stage does it at a new ratio
        f.setAutoRedraw(true);
        f.Cls();
        QVERIFY(f.currentMode()->redraw());
        f.setDrawWidth(pen);
        f.setAutoRedraw(autoRedraw);

        if (exact) {
            QCOMPARE(f.persistentLayer(), kept);
            QCOMPARE(f.screenLayer(), screen);
        } else {
            QVERIFY(sameShapes(f.screenLayer(), screen));
        }
        QList<QRect> shownAfter;
        for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shownAfter << w->geometry();
        QCOMPARE(shownAfter, shown);
    }
};

QTEST_MAIN(TestRedraw)
#include "test_redraw.moc"
