// The rules of the stage's picture, without a window: the proposed name, the
// format a name asks for, the names refused, the folder the save dialog opens
// in, the French words for a file not written, the colours on white paper,
// the place on the page.
#include "app/picture_rules.h"

#include <QColor>
#include <QDir>
#include <QSet>
#include <QTest>
#include <cerrno>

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

    // Names the program will not write, each with a French reason, and names
    // it writes as they are.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said"); // empty: accepted
        QTest::newRow("proposed") << "Orbelune - Zodiaque - 2026-12-13 21h45.png" << "";
        QTest::newRow("accents") << "Révolutions été.jpg" << "";
        QTest::newRow("dots inside") << "v1.2.png" << "";
        QTest::newRow("empty") << "" << "Donnez un nom";
        QTest::newRow("blank") << "   " << "Donnez un nom";
        QTest::newRow("dot dot") << ".." << "que des points";
        QTest::newRow("dots and spaces") << ". . " << "que des points";
        QTest::newRow("hidden") << ".png" << "commence par un point";
        QTest::newRow("hidden named") << ".feuille.png" << "commence par un point";
        QTest::newRow("blank before suffix") << "  .png" << "rien avant « .png »";
        QTest::newRow("colon") << "21:45.png" << "« : »";
        QTest::newRow("backslash") << "a\\b.png" << "« \\ »";
        QTest::newRow("star") << "a*.png" << "« * »";
        QTest::newRow("question") << "quoi?.png" << "« ? »";
        QTest::newRow("quote") << "\"a\".png" << "« \" »";
        QTest::newRow("less") << "a<b.png" << "« < »";
        QTest::newRow("greater") << "a>b.png" << "« > »";
        QTest::newRow("bar") << "a|b.png" << "« | »";
        QTest::newRow("tab") << "a\tb.png" << "caractère de commande";
        QTest::newRow("newline") << "a\nb.png" << "caractère de commande";
        QTest::newRow("delete") << "a\x7f.png" << "caractère de commande";
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('a')) + ".png" << "";
        QTest::newRow("256 bytes") << QString(252, QLatin1Char('a')) + ".png" << "256 octets";
        // 130 characters, 256 bytes: an accented letter is two
        QTest::newRow("accents over 255 bytes") << QString(126, QChar(0xE9)) + ".png" << "256 octets";
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        const QString problem = nameProblem(name);
        if (said.isEmpty())
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        else
            QVERIFY2(problem.contains(said), qPrintable(problem));
    }

    // The save dialog's first folder: never "/", the pictures folder first.
    void startFolders_data()
    {
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QStringList>("folders"); // those that exist
        QTest::addColumn<QString>("start");
        const QString tmp = QStringLiteral("/tmp");
        QTest::newRow("pictures") << "/home/c/Images" << "/home/c" << "/w"
                                  << QStringList{"/home/c/Images", "/home/c", "/w"} << "/home/c/Images";
        QTest::newRow("pictures missing, Images") << "/home/c/Photos" << "/home/c" << "/w"
                                                  << QStringList{"/home/c/Images", "/home/c/Pictures", "/home/c"}
                                                  << "/home/c/Images";
        QTest::newRow("Pictures") << "" << "/home/c" << "/w" << QStringList{"/home/c/Pictures", "/home/c"}
                                  << "/home/c/Pictures";
        QTest::newRow("home") << "" << "/home/c/" << "/w" << QStringList{"/home/c", "/w"} << "/home/c";
        QTest::newRow("no HOME") << "/Pictures" << "" << "/w" << QStringList{"/w"} << "/w";
        QTest::newRow("HOME is /") << "/Images" << "/" << "/w" << QStringList{"/", "/Images", "/w"} << "/Images";
        QTest::newRow("HOME is /, no pictures") << "" << "/" << "/w" << QStringList{"/", "/Images", "/w"} << "/w";
        QTest::newRow("pictures is /") << "/" << "" << "/w" << QStringList{"/", "/w"} << "/w";
        QTest::newRow("working is / too") << "" << "" << "/" << QStringList{"/", tmp} << tmp;
        QTest::newRow("home missing") << "" << "/home/gone" << "/w" << QStringList{"/w"} << "/w";
    }
    void startFolders()
    {
        QFETCH(QString, pictures);
        QFETCH(QString, home);
        QFETCH(QString, working);
        QFETCH(QStringList, folders);
        const QSet<QString> existing(folders.begin(), folders.end());
        QTEST(startFolder(pictures, home, working, QStringLiteral("/tmp"),
                          [&](const QString &f) { return existing.contains(QDir::cleanPath(f)); }),
              "start");
    }

    // A file not written: which file, in which folder, and why, from the
    // system's error number, in French.
    void failures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("culprit");
        QTest::addColumn<QString>("said");
        const int folder = int(WriteCulprit::Folder), file = int(WriteCulprit::File);
        QTest::newRow("disk full") << ENOSPC << folder << "le disque est plein";
        QTest::newRow("quota") << EDQUOT << folder << "le disque est plein";
        QTest::newRow("folder refused") << EACCES << folder << "le droit d'écrire dans ce dossier";
        QTest::newRow("folder not permitted") << EPERM << folder << "le droit d'écrire dans ce dossier";
        QTest::newRow("read-only file") << EACCES << file << "ce fichier existe déjà et il est protégé";
        QTest::newRow("read-only disk") << EROFS << folder << "ce disque est protégé contre l'écriture";
        QTest::newRow("name too long") << ENAMETOOLONG << folder << "le nom est trop long";
        QTest::newRow("no folder") << ENOENT << folder << "ce dossier n'existe pas";
        QTest::newRow("a file in the path") << ENOTDIR << folder << "ce dossier n'existe pas";
        QTest::newRow("a folder of that name") << EISDIR << file << "un dossier porte déjà ce nom";
        QTest::newRow("disk gone") << EIO << folder << "A-t-il été retiré";
        QTest::newRow("anything else") << EXDEV << folder << QStringLiteral("erreur n° %1").arg(EXDEV);
    }
    void failures()
    {
        QFETCH(int, error);
        QFETCH(int, culprit);
        QFETCH(QString, said);
        const QString sentence = writeFailure(QStringLiteral("/media/clé/feuille.pdf"), error, WriteCulprit(culprit));
        QVERIFY2(sentence.startsWith(
                     QStringLiteral("Le fichier « feuille.pdf » n'a pas été enregistré dans le dossier « /media/clé » : ")),
                 qPrintable(sentence));
        QVERIFY2(sentence.contains(said), qPrintable(sentence));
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
