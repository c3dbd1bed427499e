// The rules of "Visibilité": day numbers, the Earth's place, the "Auto" longitudes and
// their table, the scale, places at a longitude, the observer and its clock.
#include "core/calendar.h"
#include "core/geometry.h"
#include "core/visibility.h"

#include <QTest>
#include <cmath>
#include <stdexcept>

using namespace orb;

Q_DECLARE_METATYPE(orb::Planet)

namespace {
// Angle in degrees between two vectors.
double angleBetween(double x1, double y1, double x2, double y2)
{
    const double c = (x1 * x2 + y1 * y2) / (std::hypot(x1, y1) * std::hypot(x2, y2));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / M_PI;
}
} // namespace

Q_DECLARE_METATYPE(orb::Sighting)

class TestVisibility : public QObject {
    Q_OBJECT
private slots:
    // Where the Earth stands on a date, round the Sun (X, Y) = (1000, 500) with r = 100.
    void earthAroundTheSun_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QPointF>("earth");
        QTest::newRow("21 mars, left of the Sun") << 21 << 3 << QPointF(900, 500);
        QTest::newRow("21 juin, below the Sun") << 21 << 6 << QPointF(1001.18, 600);
        QTest::newRow("20 mars, nearly round") << 20 << 3 << QPointF(900.02, 497.85);
    }
    void earthAroundTheSun()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QPointF, earth);
        const QPointF at = polar({1000, 500}, 100, radians(earthAngle(daysSince21March(day, month)) + 180.0));
        QVERIFY2(std::abs(at.x() - earth.x()) < 0.01 && std::abs(at.y() - earth.y()) < 0.01,
                 qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    }

    void longitudesTurnAnticlockwise_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("place");
        QTest::newRow("0°, towards γ") << 0.0 << QPointF(1200, 500);
        QTest::newRow("90°, above") << 90.0 << QPointF(1000, 300);
        QTest::newRow("180°, left") << 180.0 << QPointF(800, 500);
        QTest::newRow("270°, below") << 270.0 << QPointF(1000, 700);
    }
    void longitudesTurnAnticlockwise()
    {
        QFETCH(double, degrees);
        QFETCH(QPointF, place);
        const QPointF at = polar({1000, 500}, 200, radians(degrees));
        QVERIFY(std::abs(at.x() - place.x()) < 1e-9 && std::abs(at.y() - place.y()) < 1e-9);
    }

    void dayNumber_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("number");
        QTest::newRow("1 janvier") << 1 << 1 << 2001 << 1;
        QTest::newRow("29 février 2000") << 29 << 2 << 2000 << 60;
        QTest::newRow("1 mars 2004, leap") << 1 << 3 << 2004 << 61;
        QTest::newRow("1 mars 2028, leap") << 1 << 3 << 2028 << 61;
        QTest::newRow("1 mars 2001") << 1 << 3 << 2001 << 60;
        QTest::newRow("31 février 2003") << 31 << 2 << 2003 << 62;
        QTest::newRow("13 décembre 2026") << 13 << 12 << 2026 << 347;
        QTest::newRow("31 décembre 2040") << 31 << 12 << 2040 << 366;
        QTest::newRow("1 mai 2001") << 1 << 5 << 2001 << 121;
        QTest::newRow("1 mai 2004, leap") << 1 << 5 << 2004 << 122;
        QTest::newRow("31 octobre 2001") << 31 << 10 << 2001 << 304;
    }
    void dayNumber()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, number);
        QCOMPARE(Numero_Jour(day, month, year), number);
    }
    void autoLongitudeRefusesOtherPlanets()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, autoLongitude(Planet::Uranus, 1, 1, 2000));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, autoLongitude(Planet::Terre, 1, 1, 2000));
    }

    // Every month's first day, in a common and in a leap year, is the day the
    // calendar gives it.
    void dayNumberOfEveryMonthsFirst()
    {
        for (int year : {2001, 2004})
            for (int month = 1; month <= 12; ++month)
                QCOMPARE(Numero_Jour(1, month, year), QDate(year, month, 1).dayOfYear());
    }

    void autoLongitudes_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("longitude");
        QTest::newRow("Mercure 1/1/2000") << Planet::Mercure << 1 << 1 << 2000 << 256;
        QTest::newRow("Jupiter 1/1/2000") << Planet::Jupiter << 1 << 1 << 2000 << 36;
        QTest::newRow("Saturne 1/1/2000") << Planet::Saturne << 1 << 1 << 2000 << 46;
        QTest::newRow("Mercure 13/12/2026") << Planet::Mercure << 13 << 12 << 2026 << 221;
        QTest::newRow("Vénus 13/12/2026") << Planet::Venus << 13 << 12 << 2026 << 112;
        QTest::newRow("Mars 13/12/2026") << Planet::Mars << 13 << 12 << 2026 << 105;
        QTest::newRow("Jupiter 13/12/2026") << Planet::Jupiter << 13 << 12 << 2026 << 138;
        QTest::newRow("Saturne 13/12/2026") << Planet::Saturne << 13 << 12 << 2026 << 14;
        // 272 + 366 x 360 / 87.97 = 1769.8: past the end of the year, taken modulo 360
        QTest::newRow("Mercure 31/12/2040") << Planet::Mercure << 31 << 12 << 2040 << 330;
    }
    void autoLongitudes()
    {
        QFETCH(Planet, planet);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, longitude);
        QCOMPARE(autoLongitude(planet, day, month, year), longitude);
    }

    void wholeDegrees_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("longitude");
        QTest::newRow("half to even below") << 100.5 << 100;
        QTest::newRow("half to even above") << 101.5 << 102;
        QTest::newRow("just past a half") << 100.51 << 101;
        QTest::newRow("half up to a full turn") << 359.5 << 0;
        QTest::newRow("several turns") << 1661.03 << 221;
        QTest::newRow("exactly 360") << 360.0 << 0;
    }
    void wholeDegrees()
    {
        QFETCH(double, sum);
        QFETCH(int, longitude);
        QCOMPARE(wholeLongitude(sum), longitude);
    }

    // A mistyped entry shows as a year-to-year step far from the planet's mean
    // motion over a year; the margins allow for the orbits' eccentricity.
    void tableFollowsEachPlanetsMotion_data()
    {
        QTest::addColumn<Planet>("planet");
        QTest::addColumn<double>("margin");
        QTest::newRow("Mercure") << Planet::Mercure << 45.0;
        QTest::newRow("Vénus") << Planet::Venus << 4.0;
        QTest::newRow("Mars") << Planet::Mars << 25.0;
        QTest::newRow("Jupiter") << Planet::Jupiter << 5.0;
        QTest::newRow("Saturne") << Planet::Saturne << 3.0;
    }
    void tableFollowsEachPlanetsMotion()
    {
        QFETCH(Planet, planet);
        QFETCH(double, margin);
        const int k = nakedEyeIndex(planet);
        for (int year = kFirstYear + 1; year <= kLastYear; ++year) {
            const int days = Numero_Jour(31, 12, year - 1);
            const double mean = std::fmod(days * 360.0 / siderealDays(planet), 360.0);
            const int step = (T_Pos[year - kFirstYear][k] - T_Pos[year - 1 - kFirstYear][k] + 360) % 360;
            double off = std::abs(step - mean);
            off = std::min(off, 360 - off);
            QVERIFY2(off <= margin, qPrintable(QStringLiteral("%1: %2° instead of about %3°")
                                                   .arg(year).arg(step).arg(mean, 0, 'f', 1)));
        }
    }

    void todaysYearInTheList_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("listed");
        QTest::newRow("before") << 1999 << 2000;
        QTest::newRow("first") << 2000 << 2000;
        QTest::newRow("today") << 2026 << 2026;
        QTest::newRow("last") << 2040 << 2040;
        QTest::newRow("after") << 2041 << 2040;
    }
    void todaysYearInTheList()
    {
        QFETCH(int, year);
        QFETCH(int, listed);
        QCOMPARE(yearInList(year), listed);
    }

    void scale_data()
    {
        QTest::addColumn<bool>("saturne");
        QTest::addColumn<bool>("jupiter");
        QTest::addColumn<double>("r");
        QTest::newRow("Saturne") << true << false << 375.0;
        QTest::newRow("Saturne and Jupiter") << true << true << 375.0;
        QTest::newRow("Jupiter alone") << false << true << 9000 / 13.0;
        QTest::newRow("inner planets only") << false << false << 9000 / 3.9;
    }
    void scale()
    {
        QFETCH(bool, saturne);
        QFETCH(bool, jupiter);
        QFETCH(double, r);
        QCOMPARE(positionScale(9000, saturne, jupiter), r);
        if (saturne)
            QCOMPARE(facts(Planet::Saturne).distance * r, 3577.125);
    }

    void labelDistance()
    {
        QCOMPARE(directionLabelDistance(11520), std::int16_t(5236)); // 5236.36
        QCOMPARE(directionLabelDistance(9000), std::int16_t(4091));  // 4090.9
        QCOMPARE(directionLabelDistance(16200), std::int16_t(7364)); // 7363.6
    }

    // The observer at midnight on 21 March: on the Earth's side away from the Sun,
    // which lies to the right; the horizon vertical, the middle sight line to the left.
    void midnightOn21March()
    {
        const Observer o = observerAt(0, 1000, 2000);
        QCOMPARE(o.XA, 880.0);
        QCOMPARE(o.YA, 2000.0);
        QVERIFY(std::abs(o.X1 - 880) < 1e-9 && std::abs(o.X2 - 880) < 1e-9);
        QVERIFY(std::abs(o.Y1 - 13100) < 1e-9 && std::abs(o.Y2 + 9100) < 1e-9);
        QVERIFY(std::abs(o.Vx[2] - (880 - 1800)) < 1e-9);
        QCOMPARE(o.Vy[2], std::int16_t(2000));
        QVERIFY(std::abs(o.dot.x() - 790) < 1e-9 && std::abs(o.dot.y() - 2000) < 1e-9);
    }

    // Whatever the angle, the sight lines leave the observer at 30° ... 150° from the
    // horizon (counted from its end (X2, Y2)),
    // the middle one pointing away from the Earth's centre, and the dot
    // stands on that middle line.
    void sightLinesFanAboveTheHorizon_data()
    {
        QTest::addColumn<double>("aA");
        for (double a : {0.0, 7.5, 90.677, 200.0, 333.3})
            QTest::newRow(qPrintable(QString::number(a))) << a;
    }
    void sightLinesFanAboveTheHorizon()
    {
        QFETCH(double, aA);
        const double cx = 7000, cy = 5000;
        const Observer o = observerAt(aA, cx, cy);
        QVERIFY(std::abs(std::hypot(o.XA - cx, o.YA - cy) - kObserverDistance) < 1e-9);
        QVERIFY(std::abs(angleBetween(o.X1 - o.XA, o.Y1 - o.YA, o.XA - cx, o.YA - cy) - 90) < 1e-9);
        for (int g = 1; g <= kSightLines; ++g) {
            const double fromHorizon = angleBetween(o.X2 - o.XA, o.Y2 - o.YA, o.Vx[g - 1] - o.XA, o.Vy[g - 1] - o.YA);
            QVERIFY2(std::abs(fromHorizon - 30 * g) < 0.05, qPrintable(QString::number(fromHorizon)));
        }
        QVERIFY(angleBetween(o.Vx[2] - o.XA, o.Vy[2] - o.YA, o.XA - cx, o.YA - cy) < 0.05);
        QVERIFY(std::abs(std::hypot(o.dot.x() - cx, o.dot.y() - cy) - (kObserverDistance + 90)) < 1e-9);
    }

    void turns_data()
    {
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("none") << 0 << "0" << "00";
        QTest::newRow("one") << 1 << "0" << "30";
        QTest::newRow("two") << 2 << "1" << "00";
        QTest::newRow("three") << 3 << "1" << "30";
        QTest::newRow("twelve") << 12 << "6" << "00";
        QTest::newRow("47") << 47 << "23" << "30";
        QTest::newRow("48, a whole day") << 48 << "0" << "00";
        QTest::newRow("75") << 75 << "13" << "30";
    }
    void turns()
    {
        QFETCH(int, turns);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        EarthTurn t;
        t.start(90.6776f);
        for (int i = 0; i < turns; ++i)
            t.turn();
        const ClockTexts texts = clockTexts(t.heure);
        QCOMPARE(texts.hours, hours);
        QCOMPARE(texts.minutes, minutes);
        QCOMPARE(t.aA, 90.6776f + turns * kTurnStep);
    }

    // Twelve turns move the observer a quarter round, anticlockwise on the screen
    // (from the left of the Earth to below it); 48 bring it back where it started.
    void observerGoesRound()
    {
        EarthTurn t;
        t.start(0);
        const Observer start = observerAt(t.aA, 1000, 2000);
        for (int i = 0; i < 12; ++i)
            t.turn();
        const Observer quarter = observerAt(t.aA, 1000, 2000);
        QVERIFY(std::abs(quarter.XA - 1000) < 1e-9 && std::abs(quarter.YA - 2120) < 1e-9);
        for (int i = 12; i < 48; ++i)
            t.turn();
        const Observer round = observerAt(t.aA, 1000, 2000);
        QVERIFY(std::abs(round.XA - start.XA) < 1e-9 && std::abs(round.YA - start.YA) < 1e-9);
        QCOMPARE(round.Vy, start.Vy);
    }

    // The observer's sky in words, for each way the lists may fall.
    void sightingText_data()
    {
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("onHorizon");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << QStringList{"Jupiter", "Saturne"} << QStringList{"Mars"}
                              << "Visibles : Jupiter, Saturne — à l'horizon : Mars";
        QTest::newRow("one, none on the horizon") << QStringList{"Vénus"} << QStringList{} << "Visible : Vénus";
        QTest::newRow("none visible") << QStringList{} << QStringList{"Mars", "Jupiter"}
                                      << "Aucune planète visible — à l'horizon : Mars, Jupiter";
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "Aucune planète visible";
    }
    void sightingText()
    {
        QFETCH(QStringList, visible);
        QFETCH(QStringList, onHorizon);
        QFETCH(QString, text);
        QCOMPARE(orb::sightingText(visible, onHorizon), text);
    }

    // The Sun up, no planet is visible; on the horizon it rises in the
    // morning and sets in the evening, with the planets above the horizon.
    void sightingTextByDay_data()
    {
        QTest::addColumn<orb::Sighting>("sun");
        QTest::addColumn<double>("heure");
        QTest::addColumn<QString>("text");
        const QStringList both{"Jupiter", "Saturne"};
        QTest::newRow("night") << orb::Sighting::Hidden << 0.0 << "Visibles : Jupiter, Saturne — à l'horizon : Mars";
        QTest::newRow("noon") << orb::Sighting::Visible << 12.0 << "Il fait jour : le Soleil est levé";
        QTest::newRow("morning, the Sun up") << orb::Sighting::Visible << 8.5 << "Il fait jour : le Soleil est levé";
        QTest::newRow("dawn") << orb::Sighting::OnHorizon << 7.5
                              << "Le Soleil se lève : le jour efface les planètes — au-dessus de l'horizon : "
                                 "Jupiter, Saturne";
        QTest::newRow("dusk") << orb::Sighting::OnHorizon << 17.0
                              << "Le Soleil se couche : les planètes paraîtront à la nuit — au-dessus de "
                                 "l'horizon : Jupiter, Saturne";
        QTest::newRow("dawn of the next day") << orb::Sighting::OnHorizon << 31.5
                                              << "Le Soleil se lève : le jour efface les planètes — au-dessus "
                                                 "de l'horizon : Jupiter, Saturne";
    }
    void sightingTextByDay()
    {
        QFETCH(orb::Sighting, sun);
        QFETCH(double, heure);
        QFETCH(QString, text);
        QCOMPARE(orb::sightingText({"Jupiter", "Saturne"}, {"Mars"}, orb::observerLight(sun, heure)), text);
    }
};

QTEST_GUILESS_MAIN(TestVisibility)
#include "test_visibility.moc"
