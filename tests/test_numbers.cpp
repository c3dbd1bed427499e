// The number rules and the calendar: roundings of computed places, the French dates.
#include "core/calendar.h"
#include "core/numbers.h"

#include <QTest>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("even");   // rounded half to even
        QTest::addColumn<qint64>("halved"); // rounded, then halved towards zero
        QTest::newRow("half down to even") << 2.5 << qint64(2) << qint64(1);
        QTest::newRow("half up to even") << 3.5 << qint64(4) << qint64(2);
        QTest::newRow("negative half") << -2.5 << qint64(-2) << qint64(-1);
        QTest::newRow("negative odd") << -7.0 << qint64(-7) << qint64(-3);
        QTest::newRow("below half") << 9215.49 << qint64(9215) << qint64(4607);
        QTest::newRow("Mars radius 3 r") << 9216.0 << qint64(9216) << qint64(4608);
        QTest::newRow("Pluton radius 13 r") << 9984.0 << qint64(9984) << qint64(4992);
        QTest::newRow("dialog centring") << 11070.0 << qint64(11070) << qint64(5535);
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(qint64, even);
        QFETCH(qint64, halved);
        QCOMPARE(qint64(orb::roundHalfEven(value)), even);
        QCOMPARE(qint64(orb::halfOfRounded(value)), halved);
    }

    void twips()
    {
        QCOMPARE(orb::pixelsFromTwips(15360), 1024.0);
        QCOMPARE(orb::twipsFromPixels(768), 11520.0);
    }

    void dates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("day") << QDate(2026, 12, 3) << "d" << "3";
        QTest::newRow("month") << QDate(2026, 12, 3) << "mmmm" << "décembre";
        QTest::newRow("february") << QDate(2020, 2, 29) << "mmmm" << "février";
        QTest::newRow("august") << QDate(2000, 8, 15) << "mmmm" << "août";
        QTest::newRow("year") << QDate(2026, 12, 3) << "yyyy" << "2026";
        QTest::newRow("short date") << QDate(2026, 3, 21) << "d/mm/yyyy" << "21/03/2026";
    }
    void dates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QCOMPARE(orb::formatDate(date, format), text);
    }

    // The dates are French whatever the locale the program runs in.
    void datesDoNotFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German);
        QTest::newRow("French") << QLocale(QLocale::French);
    }
    void datesDoNotFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        const QStringList months{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                 "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
        QLocale::setDefault(locale);
        for (int m = 1; m <= 12; ++m) {
            const QDate date(2020, m, 5);
            QCOMPARE(orb::formatDate(date, QStringLiteral("mmmm")), months[m - 1]);
            QCOMPARE(orb::formatDate(date, QStringLiteral("d/mm/yyyy")),
                     QStringLiteral("5/%1/2020").arg(m, 2, 10, QLatin1Char('0')));
        }
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
