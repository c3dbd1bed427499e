// "Positions particulières" on a 15360 x 11520-twip stage: the dialog, the
// starting picture, the angle shown step after step, the Earth's year, the
// moving lines that must leave no trail on the screen, and the mode in English.
#include "fixture.h"
#include "fuzzy.h"
#include "language/language.h"
#include "fond/sommaire.h"
#include "positions/fp2.h"
#include "stage/services.h"

#include <QJsonObject>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <cmath>

using namespace orb;

Q_DECLARE_METATYPE(orb::Planet)

namespace {
const QRgb kRed = 0x800000;
const double kTwip = 1.0;

OptionButton &option(FP2 &d, Planet c)
{
    switch (c) {
    case Planet::Venus: return d.coche_venus;
    case Planet::Mars: return d.coche_mars;
    case Planet::Jupiter: return d.coche_jupiter;
    case Planet::Saturne: return d.coche_saturne;
    default: break;
    }
    return d.coche_mercure;
}

// Enters the mode from the menu, choosing `c` in the dialog as a user would.
void enter(testkit::StageFixture &fx, Planet c)
{
    Fond &f = fx.fond;
    testkit::enterPositions(f, [&fx, c](QWidget *) {
        option(fx.positions.fp2(), c).option()->click();
        fx.positions.fp2().Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

// The display's number, read back from its text ("22,8°" -> 22.8).
double shown(const Positions &positions)
{
    QString text = positions.af_ang.Caption();
    if (!text.endsWith(QStringLiteral("°")))
        return std::nan("");
    text.chop(1);
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}


// The drawing since the stage was last cleared.
std::vector<Drawn> sinceLastCls(const std::vector<Drawn> &journal)
{
    auto it = journal.end();
    while (it != journal.begin() && std::prev(it)->kind != Drawn::Cls)
        --it;
    return {it, journal.end()};
}
} // namespace

class TestPositions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A locale with a decimal point: the display must keep its comma.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void startingPicture_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("orbit");
        QTest::addColumn<double>("left"); // the planet's picture
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("text");
        QTest::newRow("Mercure") << Planet::Mercure << 5120.0 << 360 << 1981.44 << 9279.6 << 3688.56
                                 << QStringLiteral("0°");
        QTest::newRow("Vénus") << Planet::Venus << 5120.0 << 180 << 3701.76 << 9219.6 << 1908.24
                               << QStringLiteral("0°");
        // 225 twips wide: Left = X - 112, half a twip off the centre
        QTest::newRow("Mars") << Planet::Mars << 3072.0 << 180 << 4681.728 << 9257.6 << 966.272
                              << QStringLiteral("180°");
        QTest::newRow("Jupiter") << Planet::Jupiter << 15360.0 / 17 << 180 << 5.203 * 15360 / 17 << 9122.6
                                 << 5760 - 5.203 * 15360 / 17 - 240 << QStringLiteral("180°");
        QTest::newRow("Saturne") << Planet::Saturne << 512.0 << 180 << 4883.968 << 8919.6 << 644.032
                                 << QStringLiteral("180°");
    }
    void startingPicture()
    {
        QFETCH(Planet, planet);
        QFETCH(double, r);
        QFETCH(int, angle);
        QFETCH(double, orbit);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(QString, text);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, planet);

        QCOMPARE(f.X, 9369.6);
        QCOMPARE(f.Y, 5760.0);
        QCOMPARE_NEAR(fx.positions.orbits().r, r, 1e-9);
        QCOMPARE(fx.positions.orbits().stepsPerHalfTurn, angle);
        QCOMPARE(f.Terre.Left(), 9219.6);
        QCOMPARE_NEAR(f.Terre.Top(), 5760 - r - 150, 1e-9);
        Picture &p = f.picture(planet);
        QCOMPARE_NEAR(p.Left(), left, 1e-9);
        QCOMPARE_NEAR(p.Top(), top, 1e-9);
        QCOMPARE(fx.positions.af_ang.Caption(), text);

        // Only the Sun, the Earth and the chosen planet are shown.
        for (Planet c : {Planet::Mercure, Planet::Venus, Planet::Mars, Planet::Jupiter,
                            Planet::Saturne})
            QCOMPARE(f.picture(c).Visible(), c == planet);
        QVERIFY(f.Terre.Visible() && f.Soleil.Visible());
        QCOMPARE(f.Soleil.Left(), 9369.6 - 247);

        // The Earth's orbit and line, then the planet's, red on the persistent picture.
        const std::vector<Drawn> drawn = sinceLastCls(fx.journal);
        QCOMPARE(drawn.size(), std::size_t(4));
        for (const Drawn &d : drawn)
            QVERIFY(d.colour == QBColor(4).rgb() && d.persistent);
        QVERIFY(drawn[0].kind == Drawn::Circle && drawn[2].kind == Drawn::Circle);
        QCOMPARE_NEAR(drawn[0].x2, r, 1e-9);
        QCOMPARE_NEAR(drawn[2].x2, orbit, 1e-9);
        QVERIFY(drawn[1].kind == Drawn::Line && drawn[3].kind == Drawn::Line);
        QCOMPARE_NEAR(drawn[1].x2, f.X, kTwip);
        QCOMPARE_NEAR(drawn[1].y2, f.Y - r, kTwip);
        QCOMPARE_NEAR(drawn[3].x2, f.X, 0.5 + 1e-3);
        QCOMPARE_NEAR(drawn[3].y2, f.Y - orbit, 0.5 + 1e-3);
        // the ends of the lines the first step erases
        QCOMPARE(double(fx.positions.centreOf(orb::Planet::Terre).x()), double(drawn[1].x2));
        QCOMPARE(double(fx.positions.centreOf(orb::Planet::Terre).y()), double(drawn[1].y2));

        // The angle display beside the first row of buttons, and the mode's buttons.
        QCOMPARE(fx.positions.ang_bord.Left(), 3150.0);
        QCOMPARE(fx.positions.ang_bord.Top(), 600.0);
        QCOMPARE(fx.positions.af_ang.Left(), 3225.0);
        QCOMPARE(fx.positions.af_ang.Top(), 675.0);
        QVERIFY(fx.positions.af_ang.Visible() && fx.positions.ang_bord.Visible());
        for (Control *b : std::initializer_list<Control *>{&f.b_sommaire, &f.b_planetes, &f.go, &f.b_vitesses,
                                                            &f.b_quitter, &f.b_pas_a_pas, &f.b_init})
            QVERIFY(b->Visible());
        QVERIFY(f.go.Enabled());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QVERIFY(!fx.revolutions.b_angle.Visible());
    }

    void dialogOpensWithMercureEachTime()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, Planet::Jupiter);
        QCOMPARE(fx.positions.fp2().selected(), Planet::Jupiter);
        bool mercureAtOpening = false;
        testkit::whenModal([&](QWidget *) {
            mercureAtOpening = fx.positions.fp2().coche_mercure.Value() && fx.positions.fp2().selected() == Planet::Mercure;
            fx.positions.fp2().Valide_planetes.click();
        });
        f.b_planetes_Click();
        QVERIFY(mercureAtOpening);
        QVERIFY(f.Mercure.Visible() && !f.jupiter.Visible());
        QCOMPARE(fx.positions.orbits().r, 5120.0);
        QCOMPARE(fx.positions.orbits().stepsPerHalfTurn, 360);
    }

    // The first three steps, then the extremes over a stretch long enough to
    // reach them: greatest elongation for the inner planets, conjunction and
    // the next opposition for the outer ones.
    void stepSequence_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<QStringList>("firstThree");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("Mercure") << Planet::Mercure << QStringList{"1°", "2°", "3°"} << 720 << 0.0 << 22.8;
        // Vénus's superior conjunction falls between two steps
        QTest::newRow("Vénus") << Planet::Venus << QStringList{"1,6°", "3,3°", "4,9°"} << 584 << 0.1 << 46.3;
        QTest::newRow("Mars") << Planet::Mars << QStringList{"179°", "177°", "176°"} << 780 << 0.0 << 180.0;
        QTest::newRow("Jupiter") << Planet::Jupiter << QStringList{"179°", "178°", "177°"} << 399 << 0.0
                                 << 180.0;
        QTest::newRow("Saturne") << Planet::Saturne << QStringList{"179°", "178°", "177°"} << 378 << 0.0
                                 << 180.0;
    }
    void stepSequence()
    {
        QFETCH(Planet, planet);
        QFETCH(QStringList, firstThree);
        QFETCH(int, steps);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        testkit::StageFixture fx;
        enter(fx, planet);
        QStringList first;
        double low = 180, high = 0;
        for (int i = 0; i < steps; ++i) {
            fx.positions.Avance_Planetes2();
            if (i < 3)
                first << fx.positions.af_ang.Caption();
            const double a = shown(fx.positions);
            QVERIFY2(a >= 0 && a <= 180, qPrintable(fx.positions.af_ang.Caption()));
            low = std::min(low, a);
            high = std::max(high, a);
        }
        QCOMPARE(first, firstThree);
        QCOMPARE(low, lowest);
        QCOMPARE(high, highest);
    }

    void aYearBringsTheEarthBack_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<int>("steps");
        QTest::newRow("Mercure") << Planet::Mercure << 720;
        QTest::newRow("Vénus") << Planet::Venus << 360;
        QTest::newRow("Mars") << Planet::Mars << 360;
        QTest::newRow("Jupiter") << Planet::Jupiter << 360;
        QTest::newRow("Saturne") << Planet::Saturne << 360;
    }
    void aYearBringsTheEarthBack()
    {
        QFETCH(Planet, planet);
        QFETCH(int, steps);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, planet);
        const double startLeft = f.Terre.Left(), startTop = f.Terre.Top();
        for (int i = 0; i < steps; ++i)
            fx.positions.Avance_Planetes2();

        QCOMPARE_NEAR(f.Terre.Left(), startLeft, kTwip);
        QCOMPARE_NEAR(f.Terre.Top(), startTop, kTwip);
        QCOMPARE_NEAR(fx.positions.centreOf(orb::Planet::Terre).x(), f.X, kTwip);
        QCOMPARE_NEAR(fx.positions.centreOf(orb::Planet::Terre).y(), f.Y - fx.positions.orbits().r, kTwip);
        QCOMPARE_NEAR(fx.positions.orbits().angleOf(orb::Planet::Terre), 3 * M_PI, 1e-9);
        const double T = period(planet);
        QCOMPARE_NEAR(fx.positions.orbits().angleOf(planet), M_PI + steps * M_PI / (fx.positions.orbits().stepsPerHalfTurn * T), 1e-9);
        for (Planet c : {Planet::Mercure, Planet::Venus, Planet::Mars, Planet::Jupiter,
                            Planet::Saturne})
            if (c != planet)
                QCOMPARE(fx.positions.orbits().angleOf(c).value(), M_PI);
    }

    void resetRedrawsTheStartingPicture()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, Planet::Mars);
        for (int i = 0; i < 100; ++i)
            fx.positions.Avance_Planetes2();
        fx.animation.b_init_Click();
        QCOMPARE(fx.positions.af_ang.Caption(), QStringLiteral("180°"));
        QCOMPARE(f.Terre.Top(), 5760.0 - 3072 - 150);
        QCOMPARE_NEAR(f.Mars.Top(), 966.272, 1e-9);
        QCOMPARE_NEAR(fx.positions.centreOf(orb::Planet::Mars).y(), 966.272 + 112.5, 1e-3);
        QCOMPARE(fx.positions.orbits().angleOf(orb::Planet::Mars).value(), M_PI);
        fx.positions.Avance_Planetes2();
        QCOMPARE(fx.positions.af_ang.Caption(), QStringLiteral("179°"));
    }

    // After any number of steps the screen holds, in red, only the two current
    // lines, the two orbits and the two start marks: the pixels of a stage on
    // which just these are drawn. Points of an orbit or of the Earth's start mark
    // that the erasing blackened after they were drawn stay black until the next
    // step draws them again, so a few of those may be missing.
    void movingLinesLeaveNoTrail_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<bool>("persistent"); // "Pas à pas" after the dialog, or after "Go !"
        QTest::addColumn<int>("steps");
        QTest::newRow("Mercure, 1 step, persistent") << Planet::Mercure << true << 1;
        QTest::newRow("Mercure, 137 steps, transient") << Planet::Mercure << false << 137;
        QTest::newRow("Vénus, 250 steps, persistent") << Planet::Venus << true << 250;
        QTest::newRow("Mars, 1 step, transient") << Planet::Mars << false << 1;
        QTest::newRow("Mars, 290 steps, transient") << Planet::Mars << false << 290;
        QTest::newRow("Jupiter, 45 steps, persistent") << Planet::Jupiter << true << 45;
        QTest::newRow("Saturne, 200 steps, transient") << Planet::Saturne << false << 200;
    }
    void movingLinesLeaveNoTrail()
    {
        QFETCH(Planet, planet);
        QFETCH(bool, persistent);
        QFETCH(int, steps);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        enter(fx, planet);
        f.setAutoRedraw(persistent); // "Go !" switches it off; the dialog leaves it on
        for (int i = 0; i < steps; ++i)
            fx.positions.Avance_Planetes2();

        Stage expected;
        expected.setGeometry(f.geometry());
        expected.show();
        expected.setDrawWidth(f.DrawWidth());
        const QColor red = QBColor(4);
        const double R = facts(planet).distance * fx.positions.orbits().r;
        const float xp = f.picture(planet).Left() + f.picture(planet).Width() / 2;
        const float yp = f.picture(planet).Top() + f.picture(planet).Height() / 2;
        expected.Circle(f.X, f.Y, fx.positions.orbits().r, red);
        expected.Circle(f.X, f.Y, R, red);
        expected.Line(f.X, f.Y - fx.positions.orbits().r - 120, f.X, f.Y - fx.positions.orbits().r + 120, red);
        expected.Line(f.X, f.Y - R - 120, f.X, f.Y - R + 120, red);
        expected.Line(f.X, f.Y, fx.positions.centreOf(orb::Planet::Terre).x(), fx.positions.centreOf(orb::Planet::Terre).y(), red);
        expected.Line(fx.positions.centreOf(orb::Planet::Terre).x(), fx.positions.centreOf(orb::Planet::Terre).y(), xp, yp, red);

        const QImage &screen = f.screenLayer();
        const QImage &want = expected.screenLayer();
        QCOMPARE(screen.size(), want.size());
        int extra = 0, missing = 0, wanted = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) {
                const bool red = (screen.pixel(x, y) & 0xFFFFFF) == kRed;
                const bool redWanted = (want.pixel(x, y) & 0xFFFFFF) == kRed;
                extra += red && !redWanted;
                missing += redWanted && !red;
                wanted += redWanted;
            }
        QCOMPARE(extra, 0);
        QVERIFY2(missing < wanted / 100, qPrintable(QStringLiteral("%1 of %2").arg(missing).arg(wanted)));
    }

    void inEnglish();
};

// The mode in English: its name in the menu, the display's caption, the
// angle's decimal point, the situation's title; the lesson keeps the planet's
// French name, which files are read by in either language.
void TestPositions::inEnglish()
{
    const LanguageScope english(Language::English);
    testkit::StageFixture fx;
    Fond &f = fx.fond;
    int choix = 1;
    while (f.mode(choix) != &fx.positions)
        ++choix;
    QCOMPARE(f.sommaire().label(choix).Caption(), QStringLiteral("Special positions"));
    testkit::whenModal([&fx](QWidget *) {
        option(fx.positions.fp2(), Planet::Venus).option()->click();
        fx.positions.fp2().Valide_planetes.click();
    });
    f.sommaire().choose(fx.positions);
    QVERIFY(testkit::modalActionsDone());
    QCOMPARE(fx.positions.af_ang_titre.Caption(), QStringLiteral("Angle Sun – Earth – Venus:"));
    fx.positions.Avance_Planetes2();
    QCOMPARE(fx.positions.af_ang.Caption(), QStringLiteral("1.6°"));
    QCOMPARE(fx.positions.situationTitle(), QStringLiteral("Special positions — Venus, 1.6°"));
    const QJsonObject lesson = fx.positions.lesson();
    QCOMPARE(lesson.value(QStringLiteral("planete")).toString(), QStringLiteral("Vénus"));
    QVERIFY(fx.positions.readLesson(lesson).fault.isEmpty());
}

QTEST_MAIN(TestPositions)
#include "test_positions.moc"
