// The rules of the stage's picture, without a window: the proposed name, the
// format a name asks for, the colours on white paper, the place on the page.
#include "app/picture_rules.h"

#include <QColor>
#include <QTest>

using namespace orb;

class TestPictureRules : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("zodiaque") << "Zodiaque" << "Orbelune - Zodiaque - 2026-12-13 21h45.png"
                                  << "Orbelune – Zodiaque – 13 décembre 2026, 21h45";
        QTest::newRow("accents") << "Positions particulières"
                                 << "Orbelune - Positions particulières - 2026-12-13 21h45.png"
                                 << "Orbelune – Positions particulières – 13 décembre 2026, 21h45";
        QTest::newRow("menu, no mode") << "" << "Orbelune - 2026-12-13 21h45.png" << "Orbelune – 13 décembre 2026, 21h45";
        // a mode's name is the mode's own: what a folder's name cannot hold becomes a dash
        QTest::newRow("a slash in a name") << "Lune/Terre: phases" << "Orbelune - Lune-Terre- phases - 2026-12-13 21h45.png"
                                           << "Orbelune – Lune/Terre: phases – 13 décembre 2026, 21h45";
    }
    void names()
    {
        QFETCH(QString, mode);
        const QDateTime when(QDate(2026, 12, 13), QTime(21, 45, 59));
        QTEST(proposedImageName(mode, when), "name");
        QTEST(printTitle(mode, when), "title");
        QVERIFY(!proposedImageName(mode, when).contains(QLatin1Char(':')));
        QCOMPARE(imageFormat(proposedImageName(mode, when)), QByteArray("png"));
    }

    void formats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "/tmp/a.png" << QByteArray("png");
        QTest::newRow("PNG") << "/tmp/a.PNG" << QByteArray("png");
        QTest::newRow("jpg") << "/tmp/a.jpg" << QByteArray("jpeg");
        QTest::newRow("JPEG") << "/tmp/a b.JPEG" << QByteArray("jpeg");
        QTest::newRow("gif") << "/tmp/a.gif" << QByteArray();
        QTest::newRow("no suffix") << "/tmp/a" << QByteArray();
        QTest::newRow("png then txt") << "/tmp/a.png.txt" << QByteArray();
        QTest::newRow("a folder named .png") << "/tmp/x.png/a" << QByteArray();
    }
    void formats()
    {
        QFETCH(QString, file);
        QTEST(imageFormat(file), "format");
    }

    void paper_data()
    {
        QTest::addColumn<QColor>("stage");
        QTest::addColumn<QColor>("paper");
        QTest::newRow("black ground") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("white line") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light grey frame") << QColor(0xC0, 0xC0, 0xC0) << QColor(0x3F, 0x3F, 0x3F);
        QTest::newRow("pale yellow box") << QColor(0xFF, 0xFF, 0xC0) << QColor(0xFF, 0xFF, 0xC0);
        QTest::newRow("red") << QColor(0xFF, 0, 0) << QColor(150, 0, 0);
        QTest::newRow("yellow") << QColor(0xFF, 0xFF, 0) << QColor(150, 150, 0);
        QTest::newRow("cyan") << QColor(0, 0xFF, 0xFF) << QColor(0, 150, 150);
        QTest::newRow("dark blue stays") << QColor(0, 0, 0x80) << QColor(0, 0, 0x80);
    }
    void paper()
    {
        QFETCH(QColor, stage);
        QFETCH(QColor, paper);
        const QColor printed = QColor::fromRgb(paperColour(stage.rgb()));
        QCOMPARE(printed, paper);
        // a colour keeps its hue
        if (stage.hsvHue() >= 0 && stage.hsvSaturation() > 100)
            QCOMPARE(printed.hsvHue(), stage.hsvHue());
    }

    // The whole picture turned, an opaque one of the same size.
    void paperPicture()
    {
        QImage stage(4, 2, QImage::Format_RGB32);
        stage.fill(Qt::black);
        stage.setPixel(1, 1, qRgb(0xFF, 0xFF, 0));
        const QImage printed = onPaper(stage);
        QCOMPARE(printed.size(), stage.size());
        QCOMPARE(printed.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(printed.pixel(1, 1), qRgb(150, 150, 0));
    }

    void fitting_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("4:3 on a wide page") << QSizeF(1024, 768) << QRectF(0, 100, 1000, 600)
                                           << QRectF(100, 100, 800, 600);
        QTest::newRow("wide on a tall area") << QSizeF(1920, 1080) << QRectF(10, 0, 960, 1000)
                                             << QRectF(10, 230, 960, 540);
        QTest::newRow("small is enlarged") << QSizeF(4, 3) << QRectF(0, 0, 400, 300) << QRectF(0, 0, 400, 300);
        QTest::newRow("nothing to fit") << QSizeF() << QRectF(0, 0, 400, 300) << QRectF(200, 150, 0, 0);
    }
    void fitting()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, area);
        QTEST(fitCentred(picture, area), "fitted");
    }
};

QTEST_GUILESS_MAIN(TestPictureRules)
#include "test_picture_rules.moc"
