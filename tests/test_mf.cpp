// The angle module: the arc cosine and its guard at the bounds, the angle between
// two vectors at both precisions, the half-up rounding and the text of an angle.
#include "core/mf.h"

#include <QLocale>
#include <QTest>
#include <cmath>

class TestMF : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void arcCos_data();
    void arcCos();
    void angleVecteurs_data();
    void angleVecteurs();
    void alignedVectorsPastTheBounds();
    void arrondi_data();
    void arrondi();
    void degreesText_data();
    void degreesText();
    void degreesTextInTheLocaleGiven_data();
    void degreesTextInTheLocaleGiven();
};

void TestMF::initTestCase()
{
    // A locale whose decimal separator is a point: the angle's text must keep its comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestMF::arcCos_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("radians");
    QTest::newRow("zero") << 0.0 << M_PI / 2;
    QTest::newRow("half") << 0.5 << M_PI / 3;
    QTest::newRow("minus half") << -0.5 << 2 * M_PI / 3;
    QTest::newRow("near one") << 0.999999 << std::acos(0.999999);
    QTest::newRow("one") << 1.0 << 0.0;
    QTest::newRow("minus one") << -1.0 << M_PI;
    QTest::newRow("just past one") << std::nextafter(1.0, 2.0) << 0.0;
    QTest::newRow("just past minus one") << std::nextafter(-1.0, -2.0) << M_PI;
}

void TestMF::arcCos()
{
    QFETCH(double, x);
    QFETCH(double, radians);
    const double a = MF::ArcCos(x);
    QVERIFY2(std::abs(a - radians) < 1e-9, qPrintable(QString::number(a, 'g', 17)));
}

void TestMF::angleVecteurs_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("tenths");
    QTest::newRow("perpendicular") << 1.0 << 0.0 << 0.0 << 1.0 << 90.0 << 90.0;
    QTest::newRow("same direction") << 2.0 << 3.0 << 4.0 << 6.0 << 0.0 << 0.0;
    QTest::newRow("opposite") << 2.0 << 3.0 << -4.0 << -6.0 << 180.0 << 180.0;
    QTest::newRow("(3, 4) and (4, 3)") << 3.0 << 4.0 << 4.0 << 3.0 << 16.0 << 16.3;
    // Mercure at its greatest elongation: the Earth at 1, the planet at 0.387 on
    // the perpendicular, arctan(0.387 / 0.923...) = 22.77 degrees.
    QTest::newRow("greatest elongation") << 0.0 << 1.0 << -0.387 << std::sqrt(1 - 0.387 * 0.387) << 23.0
                                         << 22.8;
    QTest::newRow("obtuse, 135") << 1.0 << 0.0 << -1.0 << 1.0 << 135.0 << 135.0;
    QTest::newRow("stage twips") << -2480.7 << -4507.2 << -1240.1 << -4720.3 << 14.0 << 14.1;
    // A point has no direction: the module calls it no angle at all.
    QTest::newRow("zero-length vector") << 0.0 << 0.0 << 3.0 << 4.0 << 0.0 << 0.0;
}

void TestMF::angleVecteurs()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, x2);
    QFETCH(double, y2);
    QFETCH(double, whole);
    QFETCH(double, tenths);
    // A tenths result is a single-precision number of tenths, widened.
    const double tenthsAsReturned = double(float(std::lround(tenths * 10)) / 10.0f);
    for (std::int16_t precision : {0, 1, 10}) {
        const double expected = precision == 10 ? tenthsAsReturned : whole;
        // The angle carries no sign and does not depend on the order or the sense of the vectors.
        QCOMPARE(MF::AngleVecteurs(x1, y1, x2, y2, precision), expected);
        QCOMPARE(MF::AngleVecteurs(x2, y2, x1, y1, precision), expected);
        QCOMPARE(MF::AngleVecteurs(-x1, -y1, -x2, -y2, precision), expected);
    }
}

void TestMF::alignedVectorsPastTheBounds()
{
    // Vectors on one line whose computed cosine lands just past 1 or -1 in double
    // precision: the angle is still 0 or 180, never a NaN.
    const double x = 0.1, y = 0.7;
    QVERIFY(MF::ProduitScalaire(x, y, x, y) / (MF::Norme(x, y) * MF::Norme(x, y)) > 1);
    for (std::int16_t precision : {1, 10}) {
        QCOMPARE(MF::AngleVecteurs(x, y, x, y, precision), 0.0);
        QCOMPARE(MF::AngleVecteurs(x, y, -x, -y, precision), 180.0);
    }
}

void TestMF::arrondi_data()
{
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-2.6") << -2.6 << -3;
    QTest::newRow("-0.4") << -0.4 << 0;
    QTest::newRow("227.5 tenths") << 227.5 << 228;
    QTest::newRow("1800") << 1800.0 << 1800;
}

void TestMF::arrondi()
{
    QFETCH(double, v);
    QFETCH(int, rounded);
    QCOMPARE(int(MF::Arrondi(v)), rounded);
}

void TestMF::degreesText_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << QStringLiteral("0°");
    QTest::newRow("whole tenths") << double(10.0f / 10.0f) << QStringLiteral("1°");
    QTest::newRow("22.8") << double(228.0f / 10.0f) << QStringLiteral("22,8°");
    QTest::newRow("1.6") << double(16.0f / 10.0f) << QStringLiteral("1,6°");
    QTest::newRow("179.9") << double(1799.0f / 10.0f) << QStringLiteral("179,9°");
    QTest::newRow("180") << 180.0 << QStringLiteral("180°");
}

void TestMF::degreesText()
{
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(MF::degreesText(degrees), text);
}

// The mode gives the locale of the language the program speaks: English writes
// a decimal point, French its comma whatever the default locale.
void TestMF::degreesTextInTheLocaleGiven_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QString>("text");
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale french(QLocale::French, QLocale::France);
    QTest::newRow("English tenths") << english << double(228.0f / 10.0f) << QStringLiteral("22.8°");
    QTest::newRow("English 179.9") << english << double(1799.0f / 10.0f) << QStringLiteral("179.9°");
    QTest::newRow("English whole") << english << 180.0 << QStringLiteral("180°");
    QTest::newRow("English zero") << english << 0.0 << QStringLiteral("0°");
    QTest::newRow("French tenths") << french << double(463.0f / 10.0f) << QStringLiteral("46,3°");
}

void TestMF::degreesTextInTheLocaleGiven()
{
    QFETCH(QLocale, locale);
    QFETCH(double, degrees);
    QFETCH(QString, text);
    QCOMPARE(MF::degreesText(degrees, locale), text);
}

QTEST_GUILESS_MAIN(TestMF)
#include "test_mf.moc"
