// The orbit rules of "Révolutions": the scale chosen from the planets, the
// radii, the places at an angle, the pace of each planet, and the angles that
// grow without end yet keep every body where it belongs after millions of steps.
#include "core/geometry.h"
#include "core/orbits.h"
#include "fuzzy.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

using namespace orb;

Q_DECLARE_METATYPE(orb::Planet)
Q_DECLARE_METATYPE(orb::PlanetChoice)
Q_DECLARE_METATYPE(std::vector<orb::Planet>)

namespace {
constexpr double kWidth = 15360, kHeight = 11520; // a 1024 x 768 stage
constexpr double kPi = M_PI;

PlanetChoice choose(std::initializer_list<Planet> planets)
{
    PlanetChoice chosen{};
    for (Planet p : planets)
        chosen[static_cast<int>(p)] = true;
    return chosen;
}
} // namespace

class TestOrbits : public QObject {
    Q_OBJECT
private slots:
    // The nine periods against a published table: NASA's Planetary Fact Sheet
    // (nssdc.gsfc.nasa.gov/planetary/factsheet/), "Orbital Period (days)". The
    // years the lessons use and the days "Auto" uses are the same period, each
    // within 1% of the sheet.
    void periodsAgreeWithThePublishedTable_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("days");
        QTest::newRow("Mercure") << Planet::Mercure << 88.0;
        QTest::newRow("Vénus") << Planet::Venus << 224.7;
        QTest::newRow("Terre") << Planet::Terre << 365.2;
        QTest::newRow("Mars") << Planet::Mars << 687.0;
        QTest::newRow("Jupiter") << Planet::Jupiter << 4331.0;
        QTest::newRow("Saturne") << Planet::Saturne << 10747.0;
        QTest::newRow("Uranus") << Planet::Uranus << 30589.0;
        QTest::newRow("Neptune") << Planet::Neptune << 59800.0;
        QTest::newRow("Pluton") << Planet::Pluton << 90560.0;
    }
    void periodsAgreeWithThePublishedTable()
    {
        QFETCH(Planet, planet);
        QFETCH(double, days);
        constexpr double kYear = 365.25;
        const double years = period(planet), ownDays = facts(planet).days;
        QVERIFY2(std::fabs(years * kYear / days - 1) < 0.01, qPrintable(QString::number(years)));
        QVERIFY2(std::fabs(ownDays / days - 1) < 0.01, qPrintable(QString::number(ownDays)));
    }

    // What only the naked-eye planets have is refused for the others, not
    // read as Mercure's.
    void otherPlanetsAreRefused()
    {
        for (Planet p : {Planet::Terre, Planet::Uranus, Planet::Neptune, Planet::Pluton})
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, positionsScale(p));
        QCOMPARE(positionsScale(Planet::Saturne).scaleDivisor, 30.0);
    }

    void scaleFollowsTheOutermostPlanet_data()
    {
        QTest::addColumn<PlanetChoice>("chosen");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("divisor");
        const PlanetChoice inner = choose({Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars});
        QTest::newRow("inner planets") << inner << 3072.0 << 180;
        QTest::newRow("no planet") << PlanetChoice{} << 3072.0 << 180;
        QTest::newRow("a giant: Jupiter") << choose({Planet::Terre, Planet::Jupiter}) << kWidth / 17 << 45;
        QTest::newRow("a giant: Saturne") << choose({Planet::Terre, Planet::Saturne}) << kWidth / 17 << 45;
        QTest::newRow("a giant: Uranus") << choose({Planet::Terre, Planet::Uranus}) << kWidth / 17 << 45;
        QTest::newRow("a giant: Neptune") << choose({Planet::Terre, Planet::Neptune}) << kWidth / 17 << 45;
        QTest::newRow("Pluton alone") << choose({Planet::Pluton}) << 768.0 << 20;
        QTest::newRow("all nine") << choose({Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars,
                                             Planet::Jupiter, Planet::Saturne, Planet::Uranus, Planet::Neptune,
                                             Planet::Pluton})
                                  << 768.0 << 20;
    }
    void scaleFollowsTheOutermostPlanet()
    {
        QFETCH(PlanetChoice, chosen);
        QFETCH(double, r);
        QFETCH(int, divisor);
        const RevolutionScale scale = revolutionScale(chosen, kWidth, kHeight);
        QCOMPARE(scale.r, r);
        QCOMPARE(scale.stepsPerHalfTurn, divisor);
        if (divisor == 45) // the giants' unit shown to two decimals
            QCOMPARE(std::round(scale.r * 100) / 100, 903.53);
    }

    // The drawings are sized for the largest 4:3 box of the stage: on a 4:3
    // stage its own size, on a wider one the height's, on a narrower or portrait
    // one the width's; the Sun stands 0.52 of the box's height from the right
    // edge, halfway down.
    void drawingBox_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("sunX");
        QTest::newRow("1024 x 768, 4:3") << 15360.0 << 11520.0 << 15360.0 << 11520.0 << 9369.6;
        QTest::newRow("800 x 600, 4:3") << 12000.0 << 9000.0 << 12000.0 << 9000.0 << 7320.0;
        QTest::newRow("1920 x 1080, 16:9") << 28800.0 << 16200.0 << 21600.0 << 16200.0 << 20376.0;
        QTest::newRow("1280 x 800, 16:10") << 19200.0 << 12000.0 << 16000.0 << 12000.0 << 12960.0;
        QTest::newRow("1280 x 1024, 5:4") << 19200.0 << 15360.0 << 19200.0 << 14400.0 << 11712.0;
        QTest::newRow("1080 x 1920, portrait") << 16200.0 << 28800.0 << 16200.0 << 12150.0 << 9882.0;
    }
    void drawingBox()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, sunX);
        QCOMPARE(drawingWidth(W, H), width);
        QCOMPARE(drawingHeight(W, H), height);
        QCOMPARE_NEAR(sunPlace(W, H).x(), sunX, 1e-9);
        QCOMPARE(sunPlace(W, H).y(), H / 2);
    }

    // Every orbit of a mode's set, and every picture on it at each step of one
    // revolution of the outermost body, lies inside the stage, the Sun where it
    // always stands (W - 0.52 H, H / 2). "Révolutions" draws its chosen set;
    // "Positions particulières" the Earth and one planet.
    void everyBodyStaysOnTheStage_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("H");
        QTest::addColumn<std::vector<Planet>>("revolutions"); // empty: mode 3
        QTest::addColumn<Planet>("positions");
        const std::vector<Planet> inner{Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars};
        const std::vector<Planet> giants{Planet::Terre, Planet::Jupiter, Planet::Saturne, Planet::Uranus,
                                         Planet::Neptune};
        const std::vector<Planet> nine(kAllPlanets.begin(), kAllPlanets.end());
        const struct {
            const char *name;
            double W, H;
        } stages[] = {{"1024 x 768", 15360, 11520}, {"1920 x 1080", 28800, 16200}, {"1280 x 800", 19200, 12000},
                      {"1080 x 1920", 16200, 28800}};
        for (const auto &st : stages) {
            const auto row = [&](const QString &what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(st.name), what)));
            };
            *row(QStringLiteral("inner set")) << st.W << st.H << inner << Planet::Mercure;
            *row(QStringLiteral("giants")) << st.W << st.H << giants << Planet::Mercure;
            *row(QStringLiteral("nine planets")) << st.W << st.H << nine << Planet::Mercure;
            for (Planet p : kNakedEyePlanets)
                *row(planetName(p)) << st.W << st.H << std::vector<Planet>{} << p;
        }
    }
    void everyBodyStaysOnTheStage()
    {
        QFETCH(double, W);
        QFETCH(double, H);
        QFETCH(std::vector<Planet>, revolutions);
        QFETCH(Planet, positions);
        const QPointF sun = sunPlace(W, H);
        const double X = sun.x(), Y = sun.y();
        const bool mode1 = !revolutions.empty();
        const std::vector<Planet> bodies = mode1 ? revolutions : std::vector<Planet>{Planet::Terre, positions};
        PlanetChoice chosen{};
        for (Planet p : bodies)
            chosen[index(p)] = true;
        const RevolutionScale scale1 = revolutionScale(chosen, W, H);
        const double r = mode1 ? scale1.r : positionsUnit(positions, W, H);
        const int divisor = mode1 ? scale1.stepsPerHalfTurn : positionsScale(positions).stepsPerHalfTurn;

        // Mode 1 steps each planet by its own rule and places it on its drawn
        // orbit; mode 3 turns the Earth pi / divisor and the planet pi / (divisor T)
        // at distance k r.
        const auto step = [&](Planet p) {
            return mode1 ? revolutionStep(p, divisor) : kPi / (divisor * period(p));
        };
        struct Place {
            double radius, x, y;
        };
        const auto placeAt = [&](Planet p, double a) {
            if (mode1) {
                const OrbitPlace o = revolutionPlace(p, r, a);
                return Place{o.radius, X + o.dx, Y + o.dy};
            }
            const double R = (p == Planet::Terre ? 1.0 : facts(p).distance) * r;
            return Place{R, X + R * std::sin(a), Y + R * std::cos(a)};
        };
        double slowest = kPi;
        for (Planet p : bodies)
            slowest = std::min(slowest, step(p));
        const int steps = int(std::ceil(2 * kPi / slowest));

        for (Planet p : bodies) {
            const PlanetFacts &f = facts(p);
            const Place start = placeAt(p, kPi);
            QVERIFY2(X - start.radius >= 0 && X + start.radius <= W && Y - start.radius >= 0 &&
                         Y + start.radius <= H,
                     qPrintable(QStringLiteral("the orbit of %1, radius %2, leaves the stage")
                                    .arg(QString::fromUtf8(f.name))
                                    .arg(start.radius)));
            for (int n = 0; n <= steps; ++n) {
                const Place at = placeAt(p, kPi + n * step(p));
                const double left = at.x - halfSize(f.width), top = at.y - halfSize(f.height);
                if (left < 0 || top < 0 || left + f.width > W || top + f.height > H)
                    QFAIL(qPrintable(QStringLiteral("%1 leaves the stage at step %2 of %3: (%4, %5)")
                                         .arg(QString::fromUtf8(f.name))
                                         .arg(n)
                                         .arg(steps)
                                         .arg(left)
                                         .arg(top)));
            }
        }
    }

    void radii_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("tick");
        QTest::newRow("Mercure") << Planet::Mercure << 3072.0 << 1198.08 << 1198.08;
        QTest::newRow("Vénus") << Planet::Venus << 3072.0 << 2211.84 << 2211.84;
        QTest::newRow("Terre") << Planet::Terre << 3072.0 << 3072.0 << 3072.0;
        QTest::newRow("Mars, 9216 \\ 2") << Planet::Mars << 3072.0 << 4608.0 << 4608.0;
        QTest::newRow("Pluton alone, 9984 \\ 2") << Planet::Pluton << 768.0 << 4992.0 << 4992.0;
        // 5 x 903.53 = 4517.65, rounded 4518, halved: the mark stays on the unrounded radius
        QTest::newRow("Jupiter, giants' unit") << Planet::Jupiter << kWidth / 17 << 2259.0 << 5 * kWidth / 17 / 2;
        // 7 x 768 = 5376 exactly
        QTest::newRow("Saturne, Pluton's unit") << Planet::Saturne << 768.0 << 2688.0 << 2688.0;
    }
    void radii()
    {
        QFETCH(Planet, planet);
        QFETCH(double, r);
        QFETCH(double, radius);
        QFETCH(double, tick);
        const OrbitPlace place = revolutionPlace(planet, r, kPi);
        QVERIFY(std::abs(place.radius - radius) < 1e-9);
        QVERIFY(std::abs(place.tick - tick) < 1e-9);
        // at the start the planet stands at the top of its drawn orbit
        QVERIFY(std::abs(place.dx) < 1e-9);
        QVERIFY(std::abs(place.dy + radius) < 1e-9);
    }

    void places_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        // anticlockwise on the screen: left, then down, then right
        QTest::newRow("Terre a quarter on: left") << Planet::Terre << 1.5 * kPi << -3072.0 << 0.0;
        QTest::newRow("Terre half way: below") << Planet::Terre << 2 * kPi << 0.0 << 3072.0;
        QTest::newRow("Mars three quarters: right") << Planet::Mars << 2.5 * kPi << 4608.0 << 0.0;
        // 4.5 r = 13824: 27648 sin(a) = -13824 and 27648 cos(a) = -23943.67, both rounded
        // to whole twips before halving
        QTest::newRow("Uranus, whole twips") << Planet::Uranus << kPi + kPi / 6 << -6912.0 << -11972.0;
    }
    void places()
    {
        QFETCH(Planet, planet);
        QFETCH(double, a);
        QFETCH(double, dx);
        QFETCH(double, dy);
        const OrbitPlace place = revolutionPlace(planet, 3072, a);
        QVERIFY2(std::abs(place.dx - dx) < 1e-6, qPrintable(QString::number(place.dx)));
        QVERIFY2(std::abs(place.dy - dy) < 1e-6, qPrintable(QString::number(place.dy)));
    }

    void pace_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("degreesPerStep");
        QTest::addColumn<double>("stepsPerRevolution");
        QTest::newRow("Terre, inner scale") << Planet::Terre << 180 << 1.0 << 360.0;
        QTest::newRow("Mercure, inner scale") << Planet::Mercure << 180 << 4.1667 << 86.4;
        QTest::newRow("Vénus, inner scale") << Planet::Venus << 180 << 1.6260 << 221.4;
        QTest::newRow("Mars, inner scale") << Planet::Mars << 180 << 0.5319 << 676.8;
        QTest::newRow("Terre, giants' scale") << Planet::Terre << 45 << 4.0 << 90.0;
        QTest::newRow("Saturne, giants' scale") << Planet::Saturne << 45 << 0.1358 << 2651.4;
        QTest::newRow("Terre, Pluton's scale") << Planet::Terre << 20 << 9.0 << 40.0;
        QTest::newRow("Pluton") << Planet::Pluton << 20 << 0.0363 << 9906.8;
    }
    void pace()
    {
        QFETCH(Planet, planet);
        QFETCH(int, divisor);
        QFETCH(double, degreesPerStep);
        QFETCH(double, stepsPerRevolution);
        const double step = revolutionStep(planet, divisor);
        QVERIFY2(std::abs(step * 180 / kPi - degreesPerStep) < 5e-5, qPrintable(QString::number(step * 180 / kPi)));
        QVERIFY(std::abs(2 * kPi / step - stepsPerRevolution) < 0.05);
    }

    void earthComesBackToTheTop()
    {
        GrowingAngle a(kPi);
        for (int i = 0; i < 360; ++i)
            a.advance(revolutionStep(Planet::Terre, 180));
        const OrbitPlace place = revolutionPlace(Planet::Terre, 3072, a);
        QVERIFY(std::abs(place.dx) < 1e-6);
        QVERIFY(std::abs(place.dy + 3072) < 1e-6);
    }

    void aResetStartsAfresh()
    {
        GrowingAngle a(kPi);
        for (int i = 0; i < 1000; ++i)
            a.advance(revolutionStep(Planet::Mercure, 180));
        a = GrowingAngle(kPi);
        QCOMPARE(a.value(), kPi);
        a.advance(revolutionStep(Planet::Mercure, 45)); // another scale after the reset
        QCOMPARE(a.value(), kPi + revolutionStep(Planet::Mercure, 45));
    }

    // Ten million steps are more than a day of the fastest speed. Each body must
    // still stand within a twip of where the exact angle start + n x step puts it.
    void placesHoldOverTenMillionSteps_data()
    {
        QTest::addColumn<int>("divisor");
        QTest::addColumn<double>("r");
        QTest::newRow("inner scale") << 180 << 3072.0;
        QTest::newRow("giants' scale") << 45 << kWidth / 17;
        QTest::newRow("Pluton's scale") << 20 << 768.0;
    }
    void placesHoldOverTenMillionSteps()
    {
        QFETCH(int, divisor);
        QFETCH(double, r);
        const std::int64_t checkpoints[] = {1000, 1'000'000, 3'333'333, 10'000'000};
        for (Planet p : kAllPlanets) {
            const double step = revolutionStep(p, divisor);
            const long double exactStep = std::numbers::pi_v<long double> / (divisor * (long double)period(p));
            GrowingAngle a(kPi);
            std::int64_t n = 0;
            for (std::int64_t checkpoint : checkpoints) {
                for (; n < checkpoint; ++n)
                    a.advance(step);
                const long double exact = std::numbers::pi_v<long double> + n * exactStep;
                // the exact offset: k/2 units for the outer planets, unrounded
                const OrbitPlace atStart = revolutionPlace(p, r, kPi);
                const long double extent = static_cast<int>(p) <= static_cast<int>(Planet::Terre)
                                               ? (long double)atStart.radius
                                               : (long double)atStart.tick;
                const OrbitPlace place = revolutionPlace(p, r, a);
                const long double dx = place.dx - extent * std::sin(exact);
                const long double dy = place.dy - extent * std::cos(exact);
                QVERIFY2(std::abs(dx) < 1 && std::abs(dy) < 1,
                         qPrintable(QStringLiteral("planet %1 after %2 steps: off by (%3, %4) twips")
                                        .arg(static_cast<int>(p))
                                        .arg(n)
                                        .arg(double(dx))
                                        .arg(double(dy))));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestOrbits)
#include "test_orbits.moc"
