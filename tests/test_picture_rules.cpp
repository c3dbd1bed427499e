// The rules of the stage's picture, without a window: the proposed name, the
// format a name asks for, the names refused, the folder the save dialog opens
// in, the French words for a file not written, the colours on white paper,
// the place on the page.
#include "language/language.h"
#include "files/file_names.h"
#include "files/whole_file.h"
#include "worksheet/picture_rules.h"

#include <QColor>
#include <QDir>
#include <QSet>
#include <QTest>
#include <cerrno>
#include <cmath>

using namespace orb;

class TestPictureRules : public QObject {
    Q_OBJECT
private slots:
    // The name proposed for a picture or a page is the situation's title, as
    // a name the program writes; the footer says when the sheet was printed.
    void names_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        QTest::newRow("zodiaque") << "Zodiaque — 21 mars, année −500, signes antiques" << "png"
                                  << "Zodiaque — 21 mars, année −500, signes antiques.png";
        QTest::newRow("visibilité, a page") << "Visibilité — 14 décembre 2026, 0 h 00 (positions exactes)" << "pdf"
                                            << "Visibilité — 14 décembre 2026, 0 h 00 (positions exactes).pdf";
        QTest::newRow("degrees") << "Positions particulières — Mars, 180°" << "jpg"
                                 << "Positions particulières — Mars, 180°.jpg";
        QTest::newRow("the menu, no title") << "" << "png" << "Orbelune.png";
        // a mode names its situation itself: what a name cannot hold becomes a dash
        QTest::newRow("refused characters") << "Lune/Terre* phases?" << "png" << "Lune-Terre- phases-.png";
        // a colon's meaning kept: an hour's, or a dash
        QTest::newRow("English colons") << "Visibility — 15 December 2026, 21:00 — Visible: Saturn" << "png"
                                        << "Visibility — 15 December 2026, 21.00 — Visible - Saturn.png";
        QTest::newRow("French colons") << "Visibilité — 15 décembre 2026, 21 h 00 — Visibles : Mars, Saturne"
                                       << "pdf" << "Visibilité — 15 décembre 2026, 21 h 00 — Visibles - Mars, Saturne.pdf";
        QTest::newRow("a colon first") << ":Lune" << "png" << "-Lune.png";
        QTest::newRow("a leading dot") << ". Lune" << "png" << "Lune.png";
        QTest::newRow("dots only") << "..." << "pdf" << "Orbelune.pdf";
    }
    void names()
    {
        QFETCH(QString, title);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(sheetFileName(title, suffix), name);
        QCOMPARE(nameProblem(name), QString());
    }

    // A title too long for a disk is cut at a whole character, its suffix
    // kept: a name the program writes.
    // A path's bytes are kept whatever they are: read as UTF-8 where they
    // are, each other byte kept, and given back the same; shown with "\uFFFD"
    // for what cannot be read.
    void pathBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("/home/prof/Leçon ☉ 🪐.orbelune") << QString::fromUtf8("/home/prof/Leçon ☉ 🪐.orbelune");
        QTest::newRow("Latin-1") << QByteArray("/caf\xe9.orbelune") << QString::fromUtf8("/caf\uFFFD.orbelune");
        QTest::newRow("a longer form of '/'") << QByteArray("a\xc0\xaf" "b") << QString::fromUtf8("a\uFFFD\uFFFDb");
        QTest::newRow("an encoded surrogate") << QByteArray("a\xed\xa0\x80") << QString::fromUtf8("a\uFFFD\uFFFD\uFFFD");
        QTest::newRow("cut short") << QByteArray("a\xe2\x98") << QString::fromUtf8("a\uFFFD\uFFFD");
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD");
        QTest::newRow("a new line") << QByteArray("/a\nb") << QStringLiteral("/a\nb");
    }
    void pathBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString path = pathFromBytes(bytes);
        QCOMPARE(bytesOfPath(path).value_or("(none)"), bytes);
        QCOMPARE(shownPath(path), shown);
    }
    void textsNoPathHolds()
    {
        QVERIFY(!bytesOfPath(QStringLiteral("/a") + QChar(0) + QStringLiteral("b")));
        QVERIFY(!bytesOfPath(QStringLiteral("/a") + QChar(0xD800)));
        QVERIFY(!bytesOfPath(QStringLiteral("/a") + QChar(0xDC20))); // not a byte kept
    }

    void longTitles()
    {
        const QString planets = QStringLiteral("Révolutions — ") + QStringLiteral("Mercure, Vénus, ").repeated(20);
        const QString name = sheetFileName(planets, QStringLiteral("png"));
        QVERIFY(name.endsWith(QStringLiteral(".png")));
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.toUtf8().size() >= 250);
        QCOMPARE(nameProblem(name), QString());
        // a character outside the first plane is never cut in two
        const QString stars = QString(200, QLatin1Char('a')) + QString::fromUtf8("\U0001F31F").repeated(20);
        const QString cut = sheetFileName(stars, QStringLiteral("png"));
        QCOMPARE(nameProblem(cut), QString());
        QCOMPARE(QString::fromUtf8(cut.toUtf8()), cut);
    }

    void footer()
    {
        QCOMPARE(sheetFooter(QDateTime(QDate(2026, 12, 14), QTime(4, 38, 59))),
                 QStringLiteral("Orbelune — imprimé le 14 décembre 2026 à 4 h 38"));
        QCOMPARE(sheetFooter(QDateTime(QDate(2027, 3, 1), QTime(21, 5))),
                 QStringLiteral("Orbelune — imprimé le 1 mars 2027 à 21 h 05"));
    }
    // In English the date is written as British English writes it, and the
    // time on the 24-hour clock; French comes back with its own words.
    void footerInEnglish()
    {
        useLanguage(Language::English);
        const QString morning = sheetFooter(QDateTime(QDate(2026, 12, 14), QTime(4, 38, 59)));
        const QString evening = sheetFooter(QDateTime(QDate(2027, 3, 1), QTime(21, 5)));
        useLanguage(Language::French);
        QCOMPARE(morning, QStringLiteral("Orbelune — printed on 14 December 2026 at 4:38"));
        QCOMPARE(evening, QStringLiteral("Orbelune — printed on 1 March 2027 at 21:05"));
        QCOMPARE(sheetFooter(QDateTime(QDate(2027, 3, 1), QTime(21, 5))),
                 QStringLiteral("Orbelune — imprimé le 1 mars 2027 à 21 h 05"));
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
        QTest::newRow("proposed") << "Zodiaque — 21 mars, année −500, signes antiques.png" << "";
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

    // On white paper black is the paper, greys are turned over, and every
    // colour keeps its hue and reads on white as ink: pale tints included.
    void paper_data()
    {
        QTest::addColumn<QColor>("stage");
        QTest::addColumn<QColor>("paper"); // exact, or invalid: dark ink of the same hue
        QTest::newRow("black ground") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("white line") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("light grey ring") << QColor(0xC0, 0xC0, 0xC0) << QColor(0x3F, 0x3F, 0x3F);
        QTest::newRow("pale yellow signs") << QColor(0xFF, 0xFF, 0xC0) << QColor();
        QTest::newRow("light red constellations") << QColor(0xFF, 0x80, 0x80) << QColor();
        QTest::newRow("red") << QColor(0xFF, 0, 0) << QColor();
        QTest::newRow("yellow") << QColor(0xFF, 0xFF, 0) << QColor();
        QTest::newRow("cyan") << QColor(0, 0xFF, 0xFF) << QColor();
        QTest::newRow("teal sight lines") << QColor(0, 0x80, 0x80) << QColor(0, 0x80, 0x80);
        QTest::newRow("dark red orbit") << QColor(0x80, 0, 0) << QColor(0x80, 0, 0);
    }
    void paper()
    {
        QFETCH(QColor, stage);
        QFETCH(QColor, paper);
        const QColor printed = QColor::fromRgb(paperColour(stage.rgb()));
        if (paper.isValid()) {
            QCOMPARE(printed, paper);
            return;
        }
        QCOMPARE(printed.hsvHue(), stage.hsvHue());
        // as dark as ink: at least 4.5 times less luminous than white paper
        auto luminance = [](const QColor &c) {
            auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
        };
        QVERIFY2((1.05) / (luminance(printed) + 0.05) >= 4.5, qPrintable(printed.name()));
        QVERIFY(printed.hsvSaturation() >= 150);
    }

    // A label's colours on white: dark text on a pale box stays as it is (the
    // clock's digits); light text on the black stage turns dark, its box too.
    void paperLabels()
    {
        const QColor paleYellow(0xFF, 0xFF, 0xC0);
        const LabelColours clock = paperLabel(Qt::black, paleYellow);
        QCOMPARE(clock.text, QColor(Qt::black));
        QCOMPARE(clock.box, paleYellow);
        const LabelColours degrees = paperLabel(Qt::white, QColor());
        QCOMPARE(degrees.text, QColor(Qt::black));
        QVERIFY(!degrees.box.isValid());
        const LabelColours scale = paperLabel(Qt::white, Qt::black);
        QCOMPARE(scale.text, QColor(Qt::black));
        QCOMPARE(scale.box, QColor(Qt::white));
        const LabelColours signs = paperLabel(paleYellow, QColor());
        QVERIFY(qGray(signs.text.rgb()) < 128);
    }

    // The whole picture turned, an opaque one of the same size.
    void paperPicture()
    {
        QImage stage(4, 2, QImage::Format_RGB32);
        stage.fill(Qt::black);
        stage.setPixel(1, 1, qRgb(0xFF, 0xFF, 0xFF));
        const QImage printed = onPaper(stage);
        QCOMPARE(printed.size(), stage.size());
        QCOMPARE(printed.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(printed.pixel(1, 1), qRgb(0, 0, 0));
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

    // The drawing's box is that of its circles: a horizon that runs off the
    // stage does not stretch it, black erasing circles and what was cleared
    // count for nothing.
    void drawnExtents()
    {
        const QRgb red = qRgb(0x80, 0, 0), grey = qRgb(0xC0, 0xC0, 0xC0), black = qRgb(0, 0, 0);
        const std::vector<Drawn> drawn{
            {Drawn::Circle, 100, 100, 5000, 0, red, true},    // cleared afterwards
            {Drawn::Cls, 0, 0, 0, 0, black, true},
            {Drawn::Circle, 20000, 8000, 6000, 0, red, true},
            {Drawn::Circle, 20000, 8000, 9000, 0, black, true}, // an erased circle
            {Drawn::Circle, 21000, 8000, 1000, 0, grey, true},
            {Drawn::Line, 21000, 8000, -11100, 30000, grey, true}, // the horizon
        };
        QCOMPARE(drawnExtent(drawn), QRectF(14000, 2000, 12000, 12000));
        QCOMPARE(drawnExtent({{Drawn::Line, 0, 0, 100, 100, red, true}}), QRectF());
    }

    // The crop: the drawing with the labels on and near it, a margin round
    // it; what lies far off (the clock in the corner of a wide screen) is
    // moved onto the drawing's corner, as it stands to the other items moved.
    void layouts_data()
    {
        QTest::addColumn<QRectF>("drawing");
        QTest::addColumn<QList<QRectF>>("items");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<QList<int>>("moved");
        QTest::addColumn<QPointF>("shift");
        const QSize stage(1920, 1080);
        QTest::newRow("labels on the rings, a margin of 3 %")
            << QRectF(820, 0, 1080, 1080) << QList<QRectF>{{800, 500, 60, 20}, {1880, 500, 60, 20}}
            << QRect(766, 0, 1154, 1080) << QList<int>{} << QPointF();
        // to the corner beyond the label left of the rings
        QTest::newRow("the clock and its frame far off, moved together")
            << QRectF(820, 40, 1000, 1000)
            << QList<QRectF>{{288, 40, 117, 57}, {292, 44, 49, 49}, {900, 500, 20, 20}, {790, 500, 40, 20}}
            << QRect(759, 9, 1092, 1062) << QList<int>{0, 1} << QPointF(502, 0);
        // the viewer's angle in its pale box, too large for the corner the
        // protractor leaves: beside the drawing, not over its rim
        QTest::newRow("a box too large for the corner, beside the drawing")
            << QRectF(900, 40, 1000, 1000) << QList<QRectF>{{108, 484, 61, 29}, {20, 40, 200, 120}}
            << QRect(655, 3, 1265, 1074) << QList<int>{0, 1} << QPointF(672, 0);
        QTest::newRow("no drawing: the items") << QRectF() << QList<QRectF>{{100, 100, 100, 100}}
                                               << QRect(92, 92, 116, 116) << QList<int>{} << QPointF();
        QTest::newRow("nothing at all: the stage") << QRectF() << QList<QRectF>{} << QRect(0, 0, 1920, 1080)
                                                   << QList<int>{} << QPointF();
    }
    void layouts()
    {
        QFETCH(QRectF, drawing);
        QFETCH(QList<QRectF>, items);
        const SheetLayout layout = sheetLayout(drawing, items, QSize(1920, 1080));
        QTEST(layout.crop, "crop");
        QTEST(layout.moved, "moved");
        QTEST(layout.shift, "shift");
    }

    // A picture is printed in the orientation that gives it the larger size,
    // at a ratio that gives 300 dots per inch or more, its labels at 8 pt.
    void pages_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<int>("orientation");
        QTest::newRow("a wide stage's drawing") << QSizeF(1600, 1000) << int(QPageLayout::Landscape);
        QTest::newRow("rings, about square") << QSizeF(1100, 1080) << int(QPageLayout::Portrait);
        QTest::newRow("tall") << QSizeF(600, 1000) << int(QPageLayout::Portrait);
    }
    void pages()
    {
        QFETCH(QSizeF, picture);
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
        const auto orientation = bestOrientation(picture, a4);
        QTEST(int(orientation), "orientation");
        const QSizeF area = referenceArea(picture);
        QCOMPARE(area.width() > area.height(), orientation == QPageLayout::Landscape);
        const double points = pointsPerPixel(picture, area);
        // the picture fills the area one way and fits the other
        QVERIFY(qFuzzyCompare(picture.width() * points, area.width())
                || qFuzzyCompare(picture.height() * points, area.height()));
        QVERIFY(picture.width() * points <= area.width() + 1e-9 && picture.height() * points <= area.height() + 1e-9);
        const double ratio = sharpRatio(points);
        QVERIFY(ratio * 72 / points >= 300);
        QVERIFY(ratio * 72 / points < 305);
        QVERIFY(qFuzzyCompare(smallestLabelPixels(points) * points, 8.0));
    }

    void sharpRatios()
    {
        QCOMPARE(sharpRatio(0.1), 1.0);  // a huge stage: never under the screen's pixels
        QCOMPARE(sharpRatio(10), 8.0);   // a tiny one: capped
        QCOMPARE(sharpRatio(0.5), 2.09); // 300 dpi at 0.5 pt a pixel: 2.083..., rounded up
    }

    // The box of the lit pixels, for a stage without rings.
    void litBoxes()
    {
        QImage picture(10, 8, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QCOMPARE(litBox(picture), QRect());
        picture.setPixel(2, 3, qRgb(1, 0, 0));
        picture.setPixel(7, 5, qRgb(255, 255, 255));
        QCOMPARE(litBox(picture), QRect(QPoint(2, 3), QPoint(7, 5)));
    }
};

QTEST_GUILESS_MAIN(TestPictureRules)
#include "test_picture_rules.moc"
