// Where --fenetre puts its window: 1024 x 768 where there is room, else the
// largest 4:3 window whose frame fits the screen's available area.
#include "fond/window_place.h"

#include <QTest>

class TestWindowPlace : public QObject {
    Q_OBJECT
private slots:
    void place_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("inside");
        const QMargins none, openbox(1, 22, 1, 1);
        QTest::newRow("1920 x 1080: 1024 x 768, centred")
            << QRect(0, 0, 1920, 1080) << none << QRect(448, 156, 1024, 768);
        QTest::newRow("exactly 1024 x 768") << QRect(0, 0, 1024, 768) << none << QRect(0, 0, 1024, 768);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << none << QRect(0, 0, 800, 600);
        QTest::newRow("800 x 600, framed") << QRect(0, 0, 800, 600) << openbox << QRect(16, 23, 768, 576);
        QTest::newRow("1024 x 600 netbook: the height decides")
            << QRect(0, 0, 1024, 600) << none << QRect(112, 0, 800, 600);
        QTest::newRow("1366 x 768 under a panel of 68")
            << QRect(0, 0, 1366, 700) << none << QRect(217, 0, 932, 699);
        QTest::newRow("a panel at the top, a frame")
            << QRect(0, 32, 1366, 736) << openbox << QRect(209, 55, 948, 711);
        QTest::newRow("on a second screen") << QRect(1920, 0, 800, 600) << none << QRect(1920, 0, 800, 600);
        QTest::newRow("a frame on a large screen changes nothing but the centre")
            << QRect(0, 0, 1600, 1000) << openbox << QRect(288, 127, 1024, 768);
    }
    void place()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, inside);
        const QRect got = orb::windowPlace(available, frame);
        QCOMPARE(got, inside);
        QCOMPARE(got.width() * 3, got.height() * 4);
        QVERIFY(available.contains(got.marginsAdded(frame)));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlace)
#include "test_window_place.moc"
