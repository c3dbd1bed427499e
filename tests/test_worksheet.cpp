// The stage's picture for worksheets on the real stage: what it holds, saved
// through the file dialog, copied, printed to a PDF file, and the menu; files
// kept whole on a full disk, names refused with the dialog kept open.
#include "files/whole_file.h"
#include "worksheet/picture_rules.h"
#include "worksheet/worksheet.h"
#include "language/language.h"
#include "fixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QRandomGenerator>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTranslator>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

using namespace orb;

namespace {

void enterRevolutions(testkit::StageFixture &fx)
{
    testkit::enterRevolutions(fx.fond, [&fx](QWidget *) {
        for (auto *box : {&fx.revolutions.fp().coche_terre, &fx.revolutions.fp().coche_mars})
            box->setValue(1);
        fx.revolutions.fp().Valide_planetes.click();
    });
    QVERIFY(testkit::modalActionsDone());
}

void rightClick(QWidget *on, QPoint at)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
    QApplication::sendEvent(on, &e);
}

// The stage's window made the active one, where its shortcuts work; the
// offscreen platform may leave a closed dialog active.
void activate(Fond &f)
{
    QApplication::setActiveWindow(&f);
    f.setFocus();
    QTRY_COMPARE(QApplication::activeWindow(), &f);
}

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name in a folder, hidden ones included: a temporary file left behind shows.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A picture whose PNG, JPEG or PDF is far larger than its pixels' count: noise.
QImage noise(int width, int height)
{
    QRandomGenerator random(5);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// A 64 KB disk of its own, mounted over a folder for the test's life (root only).
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : folder_(folder)
    {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!mounted_)
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }

private:
    QString folder_;
    bool mounted_ = false;
    QString why_;
};

// What reaches standard error (the toolkit's messages and the image libraries'
// own lines) while `run` runs.
QByteArray standardError(const std::function<void()> &run)
{
    QTemporaryFile capture;
    if (!capture.open())
        return "(standard error not captured)";
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(capture.handle(), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}

// Every text of the toolkit asked for while it is installed, translated or not.
class Asked : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *comment, int n) const override
    {
        asked.append({QByteArray(context), QByteArray(source), QByteArray(comment ? comment : ""), n});
        return QString();
    }
    struct Text {
        QByteArray context, source, comment;
        int n;
    };
    mutable QList<Text> asked;
};

// The texts a window shows: its title, its labels, buttons, tabs, lists' items, units.
QStringList shownTexts(QWidget *window);

// The texts of a window with each of its tabs shown in turn.
QStringList shownInEveryTab(QWidget *window)
{
    QStringList texts = shownTexts(window);
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            texts << shownTexts(window);
        }
    return texts;
}

QStringList shownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto *list = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(w))
            texts << spin->suffix().trimmed();
    }
    for (QString &t : texts)
        t.remove(QLatin1Char('&'));
    return texts;
}

QImage rgb(const QImage &image)
{
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    return plain;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // the toolkit's own dialogs, which a test can drive
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // a home of the test's own, with its pictures folder, where the file
        // dialog opens: a real home may hold files it must not read
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Pictures")));
    }

    // The picture is the part of the stage where something is drawn, the
    // drawing itself with the labels and bodies over it: under the buttons and
    // the viewer's scroll bar it is the drawing, and the buttons' corner is
    // not in it.
    void pictureLeavesControlsOut()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        fx.revolutions.b_angle.click(); // the angle viewer and its scroll bar shown
        QVERIFY(fx.revolutions.HSAngle.widget()->isVisible());
        Worksheet &w = f.worksheet();
        QList<QWidget *> items;
        const SheetLayout layout = w.layout(&items);
        const QRect box = layout.crop;
        QVERIFY(!box.intersects(f.b_sommaire.widget()->geometry()));
        QVERIFY(box.contains(f.Soleil.widget()->geometry()));
        const QImage picture = w.picture(Worksheet::Look{false, 1, 0});
        const QImage drawing = rgb(f.screenLayer()).copy(box);
        QCOMPARE(picture.size(), box.size());

        // where no item lies, at its place or at the place it is moved to
        QImage covered(box.size(), QImage::Format_Grayscale8);
        covered.fill(0);
        {
            QPainter p(&covered);
            p.translate(-box.topLeft());
            for (int i = 0; i < items.size(); ++i) {
                QVERIFY(!qobject_cast<QAbstractButton *>(items[i]) && !qobject_cast<QAbstractSlider *>(items[i]));
                p.fillRect(items[i]->geometry(), Qt::white);
                p.fillRect(QRectF(items[i]->geometry()).translated(layout.shift), Qt::white);
            }
        }
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!qGray(covered.pixel(x, y)) && picture.pixel(x, y) != drawing.pixel(x, y))
                    ++differing;
        QCOMPARE(differing, 0);
        // the Sun is in it
        const QRect sun = f.Soleil.widget()->geometry().translated(-box.topLeft());
        QVERIFY(picture.copy(sun) != drawing.copy(sun));
    }

    // Drawn again for the page: at a finer ratio the drawing's lines are as
    // many device pixels wider, in the same places; the stage as shown is
    // left as it was.
    void sharpPicture()
    {
        testkit::StageFixture fx;
        testkit::enterZodiaque(fx);
        Fond &f = fx.fond;
        const QImage before = f.screenLayer().copy();
        Worksheet &w = f.worksheet();
        const QRect box = w.box();
        const QImage fine = w.picture(Worksheet::Look{false, 3, 0});
        QCOMPARE(fine.size(), box.size() * 3);
        QCOMPARE(f.screenLayer(), before);
        // a lit pixel of the stage's drawing is a lit 3 x 3 square at ratio 3,
        // give or take a pixel where the rasteriser rounds
        const QImage coarse = rgb(before).copy(box);
        int lit = 0, matched = 0;
        for (int y = 4; y < coarse.height() - 4; y += 7)
            for (int x = 4; x < coarse.width() - 4; x += 7) {
                if (!(coarse.pixel(x, y) & 0xFFFFFF))
                    continue;
                ++lit;
                bool found = false;
                for (int dy = -3; dy <= 5 && !found; ++dy)
                    for (int dx = -3; dx <= 5 && !found; ++dx)
                        found = (fine.pixel(3 * x + dx, 3 * y + dy) & 0xFFFFFF) != 0;
                matched += found;
            }
        QVERIFY(lit > 100);
        QVERIFY2(matched >= lit * 95 / 100, qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(lit)));
    }

    // Making a sheet draws the stage again off screen: what the stage shows,
    // then and after more steps, is what it shows without a sheet made.
    void sheetLeavesTheStageAsItWas_data()
    {
        using Road = std::function<void(testkit::StageFixture &)>;
        QTest::addColumn<Road>("before");
        QTest::addColumn<Road>("after");
        auto press = [](Button &b, int times) {
            for (int i = 0; i < times; ++i)
                b.click();
        };
        QTest::newRow("Révolutions, the viewer") << Road([=](auto &fx) {
            testkit::enterRevolutions(fx, false);
            press(fx.fond.b_pas_a_pas, 9);
            fx.revolutions.b_angle.click();
            fx.revolutions.HSAngle.setValue(120);
        }) << Road([=](auto &fx) {
            press(fx.fond.b_pas_a_pas, 5);
            fx.revolutions.HSAngle.setValue(200);
        });
        QTest::newRow("Révolutions, the viewer on the starting picture") << Road([=](auto &fx) {
            testkit::enterRevolutions(fx, false);
            fx.revolutions.b_angle.click();
            fx.revolutions.HSAngle.setValue(80);
        }) << Road([=](auto &fx) {
            fx.revolutions.HSAngle.setValue(150);
            press(fx.fond.b_pas_a_pas, 2);
        });
        QTest::newRow("Positions particulières") << Road([=](auto &fx) {
            testkit::enterPositions(fx, true);
            press(fx.fond.b_pas_a_pas, 20);
        }) << Road([=](auto &fx) { press(fx.fond.b_pas_a_pas, 7); });
        QTest::newRow("Visibilité, the horizon") << Road([=](auto &fx) {
            testkit::enterVisibilite(fx);
            fx.fond.b_visibilite.click();
            press(fx.fond.b_tourne, 2);
        }) << Road([=](auto &fx) { press(fx.fond.b_tourne, 3); });
        QTest::newRow("Les saisons") << Road([=](auto &fx) {
            testkit::enterSaisons(fx);
            press(fx.fond.b_pas_a_pas, 3);
        }) << Road([=](auto &fx) { press(fx.fond.b_pas_a_pas, 4); });
        QTest::newRow("Zodiaque, the centuries") << Road([=](auto &fx) {
            testkit::enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
            press(fx.zodiaque.b_avance, 2);
        }) << Road([=](auto &fx) { press(fx.zodiaque.b_recul, 3); });
        QTest::newRow("La Lune") << Road([=](auto &fx) {
            testkit::enterLune(fx);
            press(fx.fond.b_pas_a_pas, 3);
        }) << Road([=](auto &fx) { press(fx.fond.b_pas_a_pas, 5); });
        // every registered mode from its example lesson, and steps on where it animates
        testkit::StageFixture program;
        for (const Mode *mode : program.fond.modes()) {
            const QString name = mode->lessonName();
            const bool animates = testkit::animates(*mode);
            QTest::addRow("%s, its example lesson", qPrintable(mode->name())) << Road([name](auto &fx) {
                QVERIFY(testkit::openSample(fx, testkit::modeNamed(fx.fond, name)));
            }) << Road([=](auto &fx) {
                if (animates)
                    press(fx.fond.b_pas_a_pas, 4);
            });
        }
    }
    void sheetLeavesTheStageAsItWas()
    {
        using Road = std::function<void(testkit::StageFixture &)>;
        QFETCH(Road, before);
        QFETCH(Road, after);
        testkit::StageFixture plain, printed;
        before(plain);
        before(printed);
        QVERIFY(testkit::modalActionsDone());
        const QImage sheet = printed.fond.worksheet().picture(true);
        QVERIFY(!sheet.isNull());
        QCOMPARE(printed.fond.screenLayer(), plain.fond.screenLayer());
        QCOMPARE(printed.fond.persistentLayer(), plain.fond.persistentLayer());
        after(plain);
        after(printed);
        QCOMPARE(printed.fond.screenLayer(), plain.fond.screenLayer());
        QCOMPARE(printed.fond.persistentLayer(), plain.fond.persistentLayer());
    }

    // Ctrl+S, the file dialog in French with the focus in the name field, and
    // the PNG file holding the picture.
    void saveThroughTheDialog()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        activate(f);
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("feuille.png"));
        // text in a file whose name says nothing: the dialog tells a file's
        // type from its name alone, never from what it holds (reading a file
        // the kernel writes, such as /proc/kmsg, would never return)
        const QString disguised = scratch.filePath(QStringLiteral("notes"));
        QFile text(disguised);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Ophiuchus, 29 novembre - 17 décembre\n");
        text.close();
        QString title, folder, saveCaption, disguisedType, proposed;
        bool nameFocused = false;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            disguisedType = dialog->iconProvider()->type(QFileInfo(disguised));
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            nameFocused = qobject_cast<QLineEdit *>(dialog->focusWidget()) != nullptr;
            if (auto *box = dialog->findChild<QDialogButtonBox *>())
                if (QPushButton *save = box->button(QDialogButtonBox::Save))
                    saveCaption = save->text();
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept(); // the dialog's own accept, which checks the name
        });
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(title, QStringLiteral("Enregistrer l'image"));
        QVERIFY(nameFocused);
        QVERIFY2(saveCaption.contains(QStringLiteral("Enregistrer")), qPrintable(saveCaption));
        QCOMPARE(folder, QDir(home_.filePath(QStringLiteral("Pictures"))).absolutePath());
        QVERIFY(!disguisedType.isEmpty());
        QVERIFY2(disguisedType != QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
                 qPrintable(disguisedType));

        QImageReader reader(file);
        QCOMPARE(reader.format(), QByteArray("png"));
        QVERIFY(f.worksheet().sharpPictures()); // "Haute résolution", checked at start
        QCOMPARE(rgb(reader.read()), f.worksheet().picture(true));
        QCOMPARE(proposed, QStringLiteral("Révolutions — la Terre, Mars.png"));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("feuille.png"), QStringLiteral("notes")}));
    }

    // A file the program cannot write gets a message that says which and
    // why, and leaves no file, not even half of one; a file already there
    // stays as it was.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name"); // in the scratch folder when relative
        QTest::addColumn<QString>("there"); // what is there first: "", "file", "read-only", "folder"
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown format") << "feuille.gif" << "" << "format connu";
        QTest::newRow("no such folder") << "absent/feuille.png" << "" << "ce dossier n'existe pas";
        QTest::newRow("read-only folder") << "/proc/feuille.png" << "" << "« /proc » : vous n'avez pas le droit";
        QTest::newRow("read-only file") << "feuille.png" << "read-only"
                                        << "« feuille.png » n'a pas été enregistré dans le dossier";
        QTest::newRow("a folder of that name") << "feuille.png" << "folder" << "un dossier porte déjà ce nom";
        QTest::newRow("name too long") << QString(300, QLatin1Char('a')) + ".png" << "" << "le nom est trop long";
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, there);
        QFETCH(QString, said);
        QTemporaryDir scratch;
        const QString file = QDir(scratch.path()).filePath(name);
        const QByteArray good = "a picture saved before";
        if (there == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(file));
        if (there == QLatin1String("read-only")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(good) == good.size());
            f.close();
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QStringList before = entries(scratch.path());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString error = Worksheet::writeImage(image, file);
        QVERIFY2(error.contains(said), qPrintable(error));
        if (there == QLatin1String("read-only")) {
            QVERIFY2(error.contains(QStringLiteral("protégé contre l'écriture")), qPrintable(error));
            QCOMPARE(contents(file), good);
        } else if (there.isEmpty()) {
            QVERIFY(!QFileInfo::exists(file));
        }
        QCOMPARE(entries(scratch.path()), before);
        // and a picture that can be written is, in the format its name asks for
        QVERIFY(Worksheet::writeImage(image, scratch.filePath(QStringLiteral("a.jpg"))).isEmpty());
        QCOMPARE(QImageReader(scratch.filePath(QStringLiteral("a.jpg"))).format(), QByteArray("jpeg"));
    }

    // A disk that fills up while a picture or a page is written: "le disque est
    // plein", the good file of the same name kept whole, nothing else left
    // there, and no line of the image libraries on standard error.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "feuille.png";
        QTest::newRow("jpeg") << "feuille.jpg";
        QTest::newRow("pdf") << "feuille.pdf";
    }
    void fullDisk()
    {
        QFETCH(QString, name);
        QTemporaryDir scratch;
        SmallDisk disk(scratch.filePath(QStringLiteral("disque")));
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("a small disk (tmpfs) cannot be mounted here: %1").arg(disk.why())));
        const QString folder = scratch.filePath(QStringLiteral("disque"));
        const QString file = QDir(folder).filePath(name);
        auto write = [&](const QImage &image) {
            if (!name.endsWith(QLatin1String(".pdf")))
                return Worksheet::writeImage(image, file);
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageOrientation(QPageLayout::Landscape);
            return Worksheet::printToFile(printer, {image, QStringLiteral("Essai"), QStringLiteral("Orbelune")});
        };
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(Qt::white);
        QCOMPARE(write(small), QString());
        const QByteArray good = contents(file);
        QVERIFY(!good.isEmpty());

        const QImage big = noise(300, 200); // some 200 KB in any of the three formats
        QString error;
        const QByteArray said = standardError([&] { error = write(big); });
        QVERIFY2(error.startsWith(QStringLiteral("Le fichier « %1 » n'a pas été enregistré dans le dossier « %2 »")
                                      .arg(name, folder)),
                 qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("le disque est plein")), qPrintable(error));
        QCOMPARE(contents(file), good);
        QCOMPARE(entries(folder), QStringList{name});
        QVERIFY2(said.isEmpty(), said.constData());
    }

    // A name that is a link: the file at the end of its chain is replaced
    // and the links kept; a link to no file, or a loop, is refused and
    // creates nothing.
    void links_data()
    {
        QTest::addColumn<QStringList>("chain"); // each name a link to the next; the last a file when written
        QTest::addColumn<QString>("said");      // "" when written
        QTest::newRow("a link to a file") << QStringList{"feuille.png", "vraie.png"} << "";
        QTest::newRow("a link to a link") << QStringList{"feuille.png", "milieu.png", "sous/vraie.png"} << "";
        QTest::newRow("a link to nothing") << QStringList{"feuille.png", "absente.png"}
                                           << "lien vers un fichier qui n'existe pas";
        QTest::newRow("a loop") << QStringList{"feuille.png", "milieu.png", "feuille.png"} << "une boucle de liens";
    }
    void links()
    {
        QFETCH(QStringList, chain);
        QFETCH(QString, said);
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("sous")));
        const QByteArray old = "the picture saved before";
        for (int i = 0; i + 1 < chain.size(); ++i)
            QVERIFY(::symlink(QFile::encodeName(scratch.filePath(chain[i + 1])).constData(),
                              QFile::encodeName(scratch.filePath(chain[i])).constData()) == 0);
        const QString target = scratch.filePath(chain.last());
        if (said.isEmpty()) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        const QStringList before = entries(scratch.path());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString error = Worksheet::writeImage(image, scratch.filePath(chain.first()));
        if (said.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(QImage(target).pixel(0, 0), qRgb(255, 0, 0));
            // every link of the chain still a link
            for (int i = 0; i + 1 < chain.size(); ++i)
                QVERIFY2(QFileInfo(scratch.filePath(chain[i])).isSymLink(), qPrintable(chain[i]));
        } else {
            QVERIFY2(error.contains(said), qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("Choisissez un autre nom")), qPrintable(error));
        }
        QCOMPARE(entries(scratch.path()), before);
    }

    // A hidden temporary left by a program ended between writing and
    // renaming is removed at the next write into its folder; a recent one (a
    // write under way) and the user's own hidden files are kept.
    void staleTemporaries()
    {
        QTemporaryDir scratch;
        auto make = [&](const QString &name, int ageSeconds) {
            QFile f(scratch.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("half a picture");
            f.close();
            const QByteArray path = QFile::encodeName(f.fileName());
            const timespec times[2] = {{::time(nullptr) - ageSeconds, 0}, {::time(nullptr) - ageSeconds, 0}};
            QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, 0) == 0);
        };
        make(QStringLiteral(".orbelune-3k0x9d2"), 3600);
        make(QStringLiteral(".orbelune-7abc"), 5);
        make(QStringLiteral(".orbelune-notes.txt"), 3600);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        QCOMPARE(Worksheet::writeImage(image, scratch.filePath(QStringLiteral("feuille.png"))), QString());
        QCOMPARE(entries(scratch.path()), (QStringList{QStringLiteral(".orbelune-7abc"),
                                                      QStringLiteral(".orbelune-notes.txt"),
                                                      QStringLiteral("feuille.png")}));
    }

    // On a disk mounted read-only, an existing file is not replaced, and the
    // message says it is the disk, not the file.
    void readOnlyDisk()
    {
        QTemporaryDir scratch;
        const QString folder = scratch.filePath(QStringLiteral("disque"));
        SmallDisk disk(folder);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("a small disk (tmpfs) cannot be mounted here: %1").arg(disk.why())));
        const QString file = QDir(folder).filePath(QStringLiteral("leçon.orbelune"));
        const QByteArray good = "a lesson saved before";
        QCOMPARE(writeWhole(file, good), QString());
        QVERIFY(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0);
        for (const QString &name : {file, QDir(folder).filePath(QStringLiteral("nouvelle.orbelune"))}) {
            const QString error = writeWhole(name, "another lesson");
            QVERIFY2(error.contains(QStringLiteral("ce disque est protégé contre l'écriture")), qPrintable(error));
            QVERIFY2(!error.contains(QStringLiteral("autre nom")), qPrintable(error));
        }
        QCOMPARE(contents(file), good);
    }

    // Ctrl+S opens the dialog before anything is drawn: cancelled, the stage
    // is never drawn again; saved, the picture is drawn for the resolution
    // chosen only.
    void dialogBeforeThePicture()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        activate(f);
        int drawings = 0, beforeTheDialog = -1;
        f.setRedraw([&f, &drawings] {
            ++drawings;
            return f.currentMode()->redraw();
        });
        testkit::whenModal([&](QWidget *d) {
            beforeTheDialog = drawings;
            d->close();
        });
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(beforeTheDialog, 0);
        QCOMPARE(drawings, 0);

        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("écran.png"));
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            if (auto *sharp = dialog->findChild<QCheckBox *>(QStringLiteral("sharp")))
                sharp->setChecked(false);
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept();
        });
        f.worksheet().save();
        QVERIFY(testkit::modalActionsDone());
        QCOMPARE(drawings, 2); // once for the layout, once for the picture
        QCOMPARE(QImage(file).size(), f.worksheet().picture(false).size());
        f.worksheet().setSharpPictures(true);
    }

    void refusedThroughTheDialog()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("feuille.gif"));
        QString message;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            dialog->selectFile(file);
            static_cast<QDialog *>(dialog)->accept(); // the dialog's own accept, which checks the name
        });
        testkit::whenModal([&](QWidget *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            message = box ? box->text() : QString();
            d->close();
        });
        // the dialog again, with the name, for another one
        QString again;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            again = dialog ? dialog->selectedFiles().value(0) : QString();
            d->close();
        });
        fx.fond.worksheet().save();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY2(message.contains(QStringLiteral("n'a pas été enregistrée")), qPrintable(message));
        QCOMPARE(again, file);
        QVERIFY(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }

    // A name the program will not write keeps the dialog open with the name,
    // and says why under it; a good one then saves.
    void oddNamesKeepTheDialog()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        QTemporaryDir scratch;
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("   "), QStringLiteral("Donnez un nom")},
            {QStringLiteral(".png"), QStringLiteral("commence par un point")},
            {QStringLiteral("  .png"), QStringLiteral("rien avant")},
            {QStringLiteral("21:45.png"), QStringLiteral("« : »")},
            {QStringLiteral("a|b"), QStringLiteral("« | »")},
            {QString(256, QLatin1Char('a')), QStringLiteral("256 octets")},
        };
        QStringList said;
        bool stillOpen = true;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            dialog->setDirectory(scratch.path());
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *problem = dialog->findChild<QLabel *>(QStringLiteral("nameProblem"));
            if (!edit || !problem)
                return d->close(), void();
            for (const auto &name : names) {
                edit->setText(name.first);
                static_cast<QDialog *>(dialog)->accept();
                stillOpen = stillOpen && dialog->isVisible() && edit->text() == name.first;
                said << (problem->isVisible() ? problem->text() : QString());
            }
            edit->setText(QStringLiteral("bon"));
            static_cast<QDialog *>(dialog)->accept();
        });
        fx.fond.worksheet().save();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(stillOpen);
        QCOMPARE(said.size(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QVERIFY2(said[i].contains(names[i].second), qPrintable(names[i].first + QStringLiteral(": ") + said[i]));
        QCOMPARE(entries(scratch.path()), QStringList{QStringLiteral("bon.png")});
    }

    // Without HOME the dialog opens in the working folder, never in "/".
    void noHome()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        QTemporaryDir working;
        const QByteArray home = qgetenv("HOME");
        const QString before = QDir::currentPath();
        qunsetenv("HOME");
        QDir::setCurrent(working.path());
        QString folder;
        testkit::whenModal([&](QWidget *d) {
            if (auto *dialog = qobject_cast<QFileDialog *>(d))
                folder = dialog->directory().absolutePath();
            d->close();
        });
        fx.fond.worksheet().save();
        const bool done = testkit::modalActionsDone();
        qputenv("HOME", home);
        QDir::setCurrent(before);
        QVERIFY(done);
        QCOMPARE(folder, QDir(working.path()).canonicalPath());
    }

    // The print dialog, its printer's properties and the save dialog show no
    // text that the toolkit asked a translation for and got none.
    void dialogsInFrench()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Asked asked;
        QCoreApplication::installTranslator(&asked);
        QStringList shown;
        testkit::whenModal([&](QWidget *d) {
            // the print dialog with its options shown
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Options >>"))
                    b->click();
            shown << shownInEveryTab(d);
            // the printer's properties, modal over the print dialog: read and
            // closed from inside its own event loop
            QTimer::singleShot(0, d, [&shown, d] {
                QWidget *properties = QApplication::activeModalWidget();
                if (properties && properties != d) {
                    shown << shownInEveryTab(properties);
                    properties->close();
                }
            });
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Propriétés"))
                    b->click();
            d->close();
        });
        fx.fond.worksheet().print();
        testkit::whenModal([&](QWidget *d) {
            shown << shownTexts(d);
            d->close();
        });
        fx.fond.worksheet().save();
        QCoreApplication::removeTranslator(&asked);
        QVERIFY(testkit::modalActionsDone());

        // the program's catalogues: a text one of them translates, even by the
        // same word ("Page", "Orientation"), is French already
        const QList<QTranslator *> catalogues = qApp->findChildren<QTranslator *>();
        QVERIFY(catalogues.size() >= 2);
        // the program's own texts are French at their source: those its
        // English catalogue knows
        QTranslator own;
        QVERIFY(own.load(QStringLiteral("orbelune_en"), orb::catalogueFolder()));
        QStringList english;
        for (const Asked::Text &t : std::as_const(asked.asked)) {
            const char *comment = t.comment.isEmpty() ? nullptr : t.comment.constData();
            if (!own.translate(t.context.constData(), t.source.constData(), comment, t.n).isEmpty())
                continue;
            if (std::any_of(catalogues.begin(), catalogues.end(), [&](const QTranslator *c) {
                    return !c->translate(t.context.constData(), t.source.constData(), comment, t.n).isEmpty();
                }))
                continue;
            const QString source = QString::fromUtf8(t.source).remove(QLatin1Char('&'));
            const QString french = QCoreApplication::translate(t.context.constData(), t.source.constData(), comment, t.n);
            if (french == QString::fromUtf8(t.source) && shown.contains(source) && !source.isEmpty())
                english << QString::fromUtf8(t.context) + QStringLiteral(": ") + source;
        }
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral("; "))));
        for (const char *seen : {"Propriétés de l'imprimante", "Options de la tâche", "Copies", "Nom de fichier :"})
            QVERIFY2(shown.contains(QString::fromUtf8(seen)), seen);
    }

    // Ctrl+C: the picture on the clipboard.
    void copy()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        activate(f);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), f.worksheet().picture(false).size());
        QCOMPARE(rgb(copied), f.worksheet().picture(false));
        // on white, as "Fond blanc" is checked at start
        QCOMPARE(copied.pixel(2, 2), qRgb(255, 255, 255));
    }

    // Printed to a PDF file: one page, in the orientation that fits the
    // drawing larger, white where the stage is black unless "Fond blanc" is
    // unchecked, the picture embedded without loss at 300 dots per inch or
    // more, the situation's title on top.
    void printToPdf()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
        if (pdftoppm.isEmpty() || pdfimages.isEmpty())
            QSKIP("pdftoppm and pdfimages (poppler-utils) are needed to read the page back");
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Worksheet &w = fx.fond.worksheet();
        QTemporaryDir scratch;
        for (bool white : {true, false}) {
            w.whitePaperAction().setChecked(white);
            const QString pdf = scratch.filePath(white ? QStringLiteral("blanc.pdf") : QStringLiteral("noir.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(bestOrientation(w.box().size(), printer.pageLayout()));
            const Worksheet::Sheet sheet = w.sheetFor(printer.pageLayout());
            QCOMPARE(sheet.title, QStringLiteral("Révolutions — la Terre, Mars"));
            QVERIFY(sheet.footer.startsWith(QStringLiteral("Orbelune — imprimé le ")));
            QCOMPARE(Worksheet::printToFile(printer, sheet), QString());
            const QByteArray bytes = contents(pdf);
            QVERIFY(!bytes.contains("/DCTDecode")); // no JPEG

            QProcess list;
            list.start(pdfimages, {QStringLiteral("-list"), pdf});
            QVERIFY(list.waitForFinished(30000));
            const QStringList rows = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                            Qt::SkipEmptyParts);
            QCOMPARE(rows.size(), 3); // the heading, its rule, one picture
            const QStringList image = rows.last().simplified().split(QLatin1Char(' '));
            QVERIFY2(image.value(12).toInt() >= 300 && image.value(13).toInt() >= 300, qPrintable(rows.last()));

            const QString base = QFileInfo(pdf).completeBaseName();
            QProcess render;
            render.setWorkingDirectory(scratch.path());
            render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, base});
            QVERIFY(render.waitForFinished(30000));
            QCOMPARE(render.exitCode(), 0);
            const QStringList pages = QDir(scratch.path()).entryList({base + QStringLiteral("*.png")});
            QCOMPARE(pages.size(), 1);
            const QImage page = rgb(QImage(scratch.filePath(pages.first())));
            QCOMPARE(page.width() > page.height(), printer.pageLayout().orientation() == QPageLayout::Landscape);
            // a point of the drawing's ground, near the picture's corner
            const QRgb ground = page.pixel(page.width() / 2, page.height() / 2 - page.height() / 4);
            QVERIFY2(white ? qGray(ground) > 240 : qGray(ground) < 15, qPrintable(QString::number(ground, 16)));
        }
        w.whitePaperAction().setChecked(true);
    }

    // The printed page read back by OCR: the clock's time and the degree
    // labels of "Visibilité", the months, signs, constellations and year of
    // "Zodiaque" are legible, dark on white, none of them hollow. OCR errs on
    // a letter here and there: words are matched loosely, and a few of each
    // kind are enough.
    void printedPageReadsBack()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
        if (pdftoppm.isEmpty() || tesseract.isEmpty())
            QSKIP("pdftoppm (poppler-utils) and tesseract (tesseract-ocr, tesseract-ocr-fra) are needed to read "
                  "the page back: scripts/deps test installs them");
        QProcess languages;
        languages.start(tesseract, {QStringLiteral("--list-langs")});
        QVERIFY(languages.waitForFinished(30000));
        if (!languages.readAllStandardOutput().contains("fra"))
            QSKIP("tesseract has no French (tesseract-ocr-fra): scripts/deps test installs it");
        QTemporaryDir scratch;
        auto readBack = [&](Worksheet &w, const QString &name) {
            const QString pdf = scratch.filePath(name + QStringLiteral(".pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(bestOrientation(w.box().size(), printer.pageLayout()));
            if (!Worksheet::printToFile(printer, w.sheetFor(printer.pageLayout())).isEmpty())
                return QString();
            QProcess render;
            render.setWorkingDirectory(scratch.path());
            render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                    QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, name});
            if (!render.waitForFinished(60000) || render.exitCode() != 0)
                return QString();
            // the whole page, then in nine overlapping parts: the rings' ticks
            // and lines lead the reader astray on a whole page, and it finds
            // more of the small labels in parts
            const QImage page(scratch.filePath(name + QStringLiteral(".png")));
            QStringList files{scratch.filePath(name + QStringLiteral(".png"))};
            const int partWidth = page.width() / 3, partHeight = page.height() / 3, over = page.width() / 20;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) {
                    const QString part = scratch.filePath(QStringLiteral("%1-%2%3.png").arg(name).arg(row).arg(column));
                    page.copy(QRect(column * partWidth - over, row * partHeight - over, partWidth + 2 * over,
                                    partHeight + 2 * over)
                                  & page.rect())
                        .save(part);
                    files << part;
                }
            QString text;
            for (const QString &file : std::as_const(files)) {
                QProcess ocr;
                ocr.start(tesseract, {file, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("fra"),
                                      QStringLiteral("--psm"), QStringLiteral("11")});
                if (!ocr.waitForFinished(120000))
                    return QString();
                text += QString::fromUtf8(ocr.readAllStandardOutput()) + QLatin1Char('\n');
            }
            return text;
        };
        // the words read, lower case and without accents
        auto words = [](const QString &text) {
            QString plain = text.normalized(QString::NormalizationForm_D).toLower();
            plain.remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]")));
            return plain.split(QRegularExpression(QStringLiteral("[^a-z0-9:]+")), Qt::SkipEmptyParts);
        };
        // one letter wrong, missing or too many in a long word, or a long
        // word cut short where the page was cut
        auto near = [](const QString &a, const QString &b) {
            if (a == b || (a.size() >= 6 && b.startsWith(a)))
                return true;
            if (a.size() < 5 || std::abs(int(a.size() - b.size())) > 1)
                return false;
            std::vector<int> row(b.size() + 1);
            for (int j = 0; j <= int(b.size()); ++j)
                row[j] = j;
            for (int i = 1; i <= int(a.size()); ++i) {
                int diagonal = row[0];
                row[0] = i;
                for (int j = 1; j <= int(b.size()); ++j) {
                    const int above = row[j];
                    row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                    diagonal = above;
                }
            }
            return row[b.size()] <= 1;
        };
        auto found = [&](const QStringList &read, const QStringList &wanted) {
            QStringList seen;
            for (const QString &w : wanted)
                if (std::any_of(read.begin(), read.end(), [&](const QString &r) { return near(r, w); }))
                    seen << w;
            return seen;
        };

        {
            testkit::StageFixture fx;
            testkit::enterVisibilite(fx);
            fx.fond.b_visibilite.click();
            fx.fond.b_horloge.click();
            for (int i = 0; i < 3; ++i)
                fx.fond.b_tourne.click();
            QCOMPARE(fx.fond.horloge.Caption() + fx.fond.horloge1.Caption() + fx.fond.horloge2.Caption(),
                     QStringLiteral("1:30"));
            const QString text = readBack(fx.fond.worksheet(), QStringLiteral("visibilite"));
            QVERIFY2(!text.isEmpty(), "the page was not printed or read");
            // the clock, not the title's "1 h 30": its colon read as a colon or a dot
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("1\\s*[:.;]\\s*30"))), qPrintable(text));
            const QStringList degrees = found(words(text), {QStringLiteral("90"), QStringLiteral("180"),
                                                            QStringLiteral("270")});
            QVERIFY2(degrees.size() >= 2, qPrintable(text));
        }
        {
            testkit::StageFixture fx;
            testkit::enterZodiaque(fx);
            fx.zodiaque.b_zod.click();
            for (int i = 0; i < 25; ++i)
                fx.zodiaque.b_recul.click();
            const QString text = readBack(fx.fond.worksheet(), QStringLiteral("zodiaque"));
            QVERIFY2(!text.isEmpty(), "the page was not printed or read");
            const QStringList read = words(text);
            const QStringList months = found(read, {"jan", "fev", "mar", "avr", "mai", "jun", "jul", "aou", "sep",
                                                    "oct", "nov", "dec"});
            QVERIFY2(months.size() >= 4, qPrintable(text));
            const QStringList names = found(read, {"belier", "taureau", "gemeaux", "cancer", "lion", "vierge",
                                                   "balance", "scorpion", "sagittaire", "capricorne", "verseau",
                                                   "poissons"});
            QVERIFY2(names.size() >= 6, qPrintable(text));
            QVERIFY2(!found(read, {"ophiuchus"}).isEmpty(), qPrintable(text));
            // the year's label as well as the title
            QVERIFY2(text.count(QStringLiteral("500")) >= 2, qPrintable(text));
        }
    }

    // The menu opens on the stage, not on a control and not over a dialog; the
    // animation goes on while it is open.
    void menu()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        QMenu &menu = f.worksheet().menu();
        QStringList entries;
        for (QAction *a : menu.actions())
            if (!a->isSeparator())
                entries << a->text() + QLatin1Char('|') + a->shortcut().toString();
        QCOMPARE(entries, (QStringList{QStringLiteral("Enregistrer l'image…|Ctrl+S"),
                                       QStringLiteral("Copier l'image|Ctrl+C"), QStringLiteral("Imprimer…|Ctrl+P"),
                                       QStringLiteral("Fond blanc (économise l'encre)|"),
                                       QStringLiteral("Enregistrer la leçon…|Ctrl+Shift+S"),
                                       QStringLiteral("Ouvrir une leçon…|Ctrl+O"),
                                       QStringLiteral("Noms des planètes|N"), QStringLiteral("Grand texte|G"),
                                       QStringLiteral("Zoom avant|+"), QStringLiteral("Zoom arrière|-"),
                                       QStringLiteral("Vue entière|0"), QStringLiteral("Panneau de la leçon|L"),
                                       QStringLiteral("Pas en arrière|<")}));
        QVERIFY(f.worksheet().whitePaperAction().isChecked());

        const QPoint free(f.width() - 5, f.height() - 5);
        QVERIFY(!f.childAt(free));
        rightClick(f.b_sommaire.widget(), QPoint(3, 3));
        QVERIFY(!menu.isVisible());

        bool overDialog = true;
        testkit::whenModal([&](QWidget *d) {
            rightClick(&f, free);
            overDialog = menu.isVisible();
            menu.hide();
            d->close();
        });
        QMessageBox box(QMessageBox::Information, QStringLiteral("Orbelune"), QStringLiteral("Un dialogue"),
                        QMessageBox::Ok, &f);
        box.exec();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(!overDialog);

        f.go.click();
        rightClick(&f, free);
        QVERIFY(menu.isVisible());
        QVERIFY(f.Timer1.Enabled());
        const double earth = fx.revolutions.orbits().angleOf(orb::Planet::Terre);
        QTRY_VERIFY_WITH_TIMEOUT(double(fx.revolutions.orbits().angleOf(orb::Planet::Terre)) > earth + 0.01, 5000);
        QVERIFY(menu.isVisible());
        menu.hide();
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
