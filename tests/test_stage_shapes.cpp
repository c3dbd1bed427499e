// Stages of other shapes than 4:3: on wide screens the starting pictures of
// "Révolutions" and "Positions particulières" fit the height, the Sun where it
// always stands; on short stages the angle viewer's group moves up to stay on
// the screen, and stands where it always stood otherwise.
#include "fixture.h"
#include "fuzzy.h"
#include "positions/fp2.h"
#include "revolutions/fp.h"
#include "visibilite/f_date.h"
#include "stage/services.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace orb;

Q_DECLARE_METATYPE(orb::Planet)

namespace {

// Enters "Révolutions" with one of its two sets ("inner" or "nine"), or
// "Positions particulières" with `planet` when `set` is empty.
void enter(testkit::StageFixture &fx, const QString &set, Planet planet)
{
    if (set.isEmpty()) {
        testkit::enterPositions(fx.fond, [&fx, planet](QWidget *) {
            FP2 &d = fx.positions.fp2();
            // the option that reads the planet's name, as the user finds it
            for (OptionButton *o :
                 {&d.coche_mercure, &d.coche_venus, &d.coche_mars, &d.coche_jupiter, &d.coche_saturne})
                if (o->option()->text() == planetName(planet))
                    o->option()->click();
            d.Valide_planetes.click();
        });
    } else {
        testkit::enterRevolutions(fx.fond, [&fx, set](QWidget *) {
            FP &d = fx.revolutions.fp();
            (set == QLatin1String("inner") ? d.coche_telluriques : d.coche_tout).box()->click();
            d.Valide_planetes.click();
        });
    }
    QVERIFY(testkit::modalActionsDone());
}

bool inside(const Control &c, const Fond &f)
{
    return c.Left() >= 0 && c.Top() >= 0 && c.Left() + c.Width() <= f.Width() && c.Top() + c.Height() <= f.Height();
}

} // namespace

class TestStageShapes : public QObject {
    Q_OBJECT
private slots:
    void startingPictureFitsTheStage_data()
    {
        QTest::addColumn<int>("width"); // pixels
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("set"); // empty: "Positions particulières"
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("r");
        // 16:9 scales as 1440 x 1080 (21600 twips), 16:10 as 1066.7 x 800 (16000)
        QTest::newRow("1920 x 1080, inner set") << 1920 << 1080 << "inner" << Planet::Mercure << 4320.0;
        QTest::newRow("1920 x 1080, nine planets") << 1920 << 1080 << "nine" << Planet::Mercure << 1080.0;
        QTest::newRow("1920 x 1080, Vénus") << 1920 << 1080 << "" << Planet::Venus << 7200.0;
        QTest::newRow("1920 x 1080, Saturne") << 1920 << 1080 << "" << Planet::Saturne << 720.0;
        QTest::newRow("1280 x 800, inner set") << 1280 << 800 << "inner" << Planet::Mercure << 3200.0;
        QTest::newRow("1280 x 800, nine planets") << 1280 << 800 << "nine" << Planet::Mercure << 800.0;
        QTest::newRow("1280 x 800, Mercure") << 1280 << 800 << "" << Planet::Mercure << 16000.0 / 3;
        QTest::newRow("1280 x 800, Jupiter") << 1280 << 800 << "" << Planet::Jupiter << 16000.0 / 17;
        // a portrait board scales as its width, 1080 x 810
        QTest::newRow("1080 x 1920, nine planets") << 1080 << 1920 << "nine" << Planet::Mercure << 810.0;
        QTest::newRow("1080 x 1920, Saturne") << 1080 << 1920 << "" << Planet::Saturne << 540.0;
    }
    void startingPictureFitsTheStage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, set);
        QFETCH(Planet, planet);
        QFETCH(double, r);
        testkit::StageFixture fx(width, height);
        Fond &f = fx.fond;
        enter(fx, set, planet);

        const double W = width * 15.0, H = height * 15.0;
        QCOMPARE(f.sun().x(), W - 0.52 * std::min(H, 3 * W / 4));
        QCOMPARE(f.sun().y(), H / 2);
        QCOMPARE_NEAR((set.isEmpty() ? fx.positions.orbits() : fx.revolutions.orbits()).r, r, 1e-9);
        int shown = 0;
        for (Planet p : kAllPlanets)
            if (f.picture(p).Visible()) {
                ++shown;
                QVERIFY2(inside(f.picture(p), f), facts(p).name);
            }
        QCOMPARE(shown, set == QLatin1String("inner") ? 4 : set == QLatin1String("nine") ? 9 : 2);
        int circles = 0;
        for (const Drawn &d : fx.journal)
            if (d.kind == Drawn::Circle) {
                ++circles;
                QVERIFY(d.x1 - d.x2 >= 0 && d.x1 + d.x2 <= W && d.y1 - d.x2 >= 0 && d.y1 + d.x2 <= H);
            }
        QCOMPARE(circles, shown);
    }

    // On a portrait board every mode's drawing and every control it shows lie on
    // the screen: the orbits with the angle viewer and its protractor, the
    // planets of "Visibilité" with its protractor and direction labels, the
    // joint motion, and the zodiac with the ancient signs.
    void everyModeOnAPortraitBoard()
    {
        testkit::StageFixture fx(1080, 1920);
        Fond &f = fx.fond;
        const double W = f.Width(), H = f.Height();
        const auto allOnStage = [&](const char *mode) {
            for (const Drawn &d : fx.journal) {
                const double reach = d.kind == Drawn::Circle ? d.x2 : 0;
                const double x2 = d.kind == Drawn::Circle ? d.x1 : d.x2, y2 = d.kind == Drawn::Circle ? d.y1 : d.y2;
                QVERIFY2(std::min(d.x1, x2) - reach >= -1 && std::max(d.x1, x2) + reach <= W + 1 &&
                             std::min(d.y1, y2) - reach >= -1 && std::max(d.y1, y2) + reach <= H + 1,
                         qPrintable(QStringLiteral("%1: a shape off the stage at (%2, %3)").arg(mode).arg(d.x1).arg(d.y1)));
            }
            for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (w->isVisible() && !qobject_cast<QDialog *>(w))
                    QVERIFY2(f.rect().contains(w->geometry()), qPrintable(QStringLiteral("%1: %2 off the stage")
                                                                              .arg(mode, w->metaObject()->className())));
            fx.journal.clear();
        };

        enter(fx, QStringLiteral("nine"), Planet::Mercure);
        fx.revolutions.b_angle.click();
        for (int i = 0; i < 20; ++i)
            f.b_pas_a_pas.click();
        allOnStage("Révolutions");

        testkit::enterVisibilite(f, [&fx](QWidget *) {
            F_Date &d = fx.visibilite.f_date();
            for (Planet p : kNakedEyePlanets) {
                d.row(p).c.box()->click();
                d.row(p).autoButton.click();
            }
            d.Command1.click();
        });
        QVERIFY(testkit::modalActionsDone());
        allOnStage("Visibilité");

        enter(fx, QString(), Planet::Saturne);
        for (int i = 0; i < 20; ++i)
            f.b_pas_a_pas.click();
        allOnStage("Positions particulières");

        testkit::enterZodiaque(f, [&fx](QWidget *) { fx.zodiaque.f_date2().Command1.click(); });
        QVERIFY(testkit::modalActionsDone());
        fx.zodiaque.b_zod.click();
        allOnStage("Zodiaque");
    }

    // The group's places: the control table's, or moved up together so that its
    // lowest control (the end labels) ends 60 twips above the stage's bottom.
    void angleViewerGroup_data()
    {
        QTest::addColumn<int>("width"); // pixels
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("lift");
        QTest::newRow("1024 x 768: as in the table") << 1024 << 768 << 0.0;
        QTest::newRow("800 x 600: still room") << 800 << 600 << 0.0;
        QTest::newRow("640 x 480: 8535 - 7140") << 640 << 480 << 1395.0;
    }
    void angleViewerGroup()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, lift);
        testkit::StageFixture fx(width, height);
        Fond &f = fx.fond;
        struct Place {
            Control *control;
            double left, top;
        };
        const Place table[] = {{&fx.revolutions.b_angle, 120, 7140},
                               {&fx.revolutions.HSAngle, 120, 7860},
                               {&fx.revolutions.af_angle, 1620, 7260},
                               {&fx.revolutions.af_0, 180, 8220},
                               {&fx.revolutions.af_360, 2160, 8220}};
        // entering twice: the group is not moved again
        for (int entry = 0; entry < 2; ++entry) {
            enter(fx, QStringLiteral("inner"), Planet::Mercure);
            for (const Place &p : table) {
                QCOMPARE(p.control->Left(), p.left);
                QCOMPARE(p.control->Top(), p.top - lift);
                QVERIFY(inside(*p.control, f));
            }
        }

        // switched on, every control of the group shows whole and the bar moves the ray
        fx.revolutions.b_angle.click();
        QCOMPARE(fx.revolutions.b_angle.Caption(), QStringLiteral("Cacher les angles"));
        for (const Place &p : table) {
            QVERIFY(p.control->Visible());
            QVERIFY(f.rect().contains(p.control->widget()->geometry()));
        }
        fx.revolutions.HSAngle.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(fx.revolutions.angRev(), 190);
        QCOMPARE(fx.revolutions.af_angle.Caption(), QStringLiteral("190°"));
    }
};

QTEST_MAIN(TestStageShapes)
#include "test_stage_shapes.moc"
