// The stage's picture for worksheets on the real stage: what it holds, saved
// through the file dialog, copied, printed to a PDF file, and the menu.
#include "app/picture_rules.h"
#include "app/worksheet.h"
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
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

    // The picture is the stage's drawing with the labels and bodies over it:
    // under the buttons and the viewer's scroll bar it is the drawing itself.
    void pictureLeavesControlsOut()
    {
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Fond &f = fx.fond;
        fx.revolutions.b_angle.click(); // the angle viewer and its scroll bar shown
        QVERIFY(fx.revolutions.HSAngle.widget()->isVisible());
        const QImage picture = f.worksheet().picture();
        const QImage drawing = rgb(f.screenLayer());
        QCOMPARE(picture.size(), drawing.size());

        QImage covered(picture.size(), QImage::Format_Grayscale8);
        covered.fill(0);
        int controls = 0;
        {
            QPainter p(&covered);
            for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisible() || w->isWindow())
                    continue;
                if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w)) {
                    ++controls;
                    continue; // left out: the drawing must show there
                }
                p.fillRect(w->geometry(), Qt::white);
            }
        }
        QVERIFY(controls >= 5);
        const QImage shown = rgb(f.grab().toImage());
        const QRect sommaire = f.b_sommaire.widget()->geometry();
        QVERIFY(shown.copy(sommaire) != drawing.copy(sommaire)); // the button is really on the screen
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (!qGray(covered.pixel(x, y)) && picture.pixel(x, y) != drawing.pixel(x, y))
                    ++differing;
        QCOMPARE(differing, 0);
        // the Sun is in it
        const QRect earth = f.Soleil.widget()->geometry();
        QVERIFY(f.Soleil.widget()->isVisible());
        QVERIFY(picture.copy(earth) != drawing.copy(earth));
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
        QString title, folder, saveCaption, disguisedType;
        bool nameFocused = false;
        testkit::whenModal([&](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            if (!dialog)
                return d->close(), void();
            disguisedType = dialog->iconProvider()->type(QFileInfo(disguised));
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
        QCOMPARE(rgb(reader.read()), f.worksheet().picture());
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("feuille.png"), QStringLiteral("notes")}));
    }

    // A name the program cannot write gets a message that says what and where,
    // and leaves no file, not even half of one.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name"); // in the scratch folder when relative
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown format") << "feuille.gif" << "format connu";
        QTest::newRow("no such folder") << "absent/feuille.png" << "absent";
        QTest::newRow("read-only folder") << "/proc/feuille.png" << "« /proc »";
    }
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        QTemporaryDir scratch;
        const QString file = QDir(scratch.path()).filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString error = Worksheet::writeImage(image, file);
        QVERIFY2(error.contains(said), qPrintable(error));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // and a picture that can be written is, in the format its name asks for
        QVERIFY(Worksheet::writeImage(image, scratch.filePath(QStringLiteral("a.jpg"))).isEmpty());
        QCOMPARE(QImageReader(scratch.filePath(QStringLiteral("a.jpg"))).format(), QByteArray("jpeg"));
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
        fx.fond.worksheet().save();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY2(message.contains(QStringLiteral("n'a pas été enregistrée")), qPrintable(message));
        QVERIFY(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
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
        QCOMPARE(copied.size(), f.worksheet().picture().size());
        QCOMPARE(rgb(copied), f.worksheet().picture());
    }

    // Printed to a PDF file: one landscape page, white where the stage is black,
    // and black where it is printed as shown.
    void printToPdf()
    {
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftoppm.isEmpty())
            QSKIP("pdftoppm (poppler-utils) is needed to read the page back");
        testkit::StageFixture fx;
        enterRevolutions(fx);
        Worksheet &w = fx.fond.worksheet();
        // the Sun's picture keeps its colours, on white instead of its black ground
        const QPoint corner = fx.fond.Soleil.widget()->geometry().topLeft() + QPoint(1, 1);
        const QPoint middle = fx.fond.Soleil.widget()->geometry().center();
        QCOMPARE(w.picture().pixel(corner) & 0xFFFFFF, 0u);
        QCOMPARE(w.picture(true).pixel(corner), qRgb(255, 255, 255));
        QCOMPARE(w.picture(true).pixel(middle), w.picture().pixel(middle));
        QTemporaryDir scratch;
        for (bool white : {true, false}) {
            const QString pdf = scratch.filePath(white ? QStringLiteral("blanc.pdf") : QStringLiteral("noir.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageOrientation(QPageLayout::Landscape);
            QVERIFY(Worksheet::printImage(printer, w.picture(white), QStringLiteral("Orbelune – essai")));
            const QString base = QFileInfo(pdf).completeBaseName();
            QProcess render;
            render.setWorkingDirectory(scratch.path());
            render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), pdf, base});
            QVERIFY(render.waitForFinished(30000));
            QCOMPARE(render.exitCode(), 0);
            const QStringList pages = QDir(scratch.path()).entryList({base + QStringLiteral("*.png")});
            QCOMPARE(pages.size(), 1);
            const QImage page = rgb(QImage(scratch.filePath(pages.first())));
            QVERIFY(page.width() > page.height());
            // the middle of the page is the stage's middle, black on the screen
            const QRgb middle = page.pixel(page.width() * 3 / 4, page.height() * 3 / 4);
            QVERIFY2(white ? qGray(middle) > 240 : qGray(middle) < 15, qPrintable(QString::number(middle, 16)));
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
                                       QStringLiteral("Imprimer sur fond blanc|")}));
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
        const double earth = f.a_terre;
        QTRY_VERIFY_WITH_TIMEOUT(double(f.a_terre) > earth + 0.01, 5000);
        QVERIFY(menu.isVisible());
        menu.hide();
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
