// Start-up, the menu and the ways between modes, on the real windows with
// their modal dialogs.
#include "fixture.h"
#include "pictures/generator/drawings.h"
#include "revolutions/fp.h"
#include "positions/fp2.h"
#include "fond/sommaire.h"
#include "language/language.h"
#include "program/title.h"
#include "worksheet/worksheet.h"
#include "stage/services.h"
#include "zodiaque/f_date2.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using testkit::whenModal;

namespace {
// The controls on the stage that Form_Load leaves shown: none but the splash.
QStringList shownControls(Fond &f)
{
    QStringList shown;
    for (QWidget *w : f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w != f.Entree.widget() && w->isVisibleTo(&f))
            shown << QStringLiteral("%1 %2 at %3,%4")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->property("text").toString())
                         .arg(w->x())
                         .arg(w->y());
    return shown;
}

void clickOk(QWidget *dialog)
{
    if (auto *fp = dynamic_cast<FP *>(dialog))
        fp->Valide_planetes.click();
    else if (auto *fp2 = dynamic_cast<FP2 *>(dialog))
        fp2->Valide_planetes.click();
    else if (auto *date = dynamic_cast<F_Date *>(dialog))
        date->Command1.click();
    else if (auto *date2 = dynamic_cast<F_Date2 *>(dialog))
        date2->Command1.click();
    else
        dialog->hide();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testkit::prepareApplication(); }

    void formLoad_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("splashLeft");
        QTest::addColumn<double>("splashTop");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1582.5 << 877.5;
        QTest::newRow("800 x 600, the splash overhangs") << QSize(800, 600) << -97.5 << -382.5;
    }
    void formLoad()
    {
        QFETCH(QSize, screen);
        QFETCH(double, splashLeft);
        QFETCH(double, splashTop);
        testkit::StageFixture program(screen.width(), screen.height(), false);
        Fond &f = program.fond;
        // every mode's controls are made, on the stage, with the program
        QVERIFY(f.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() > 40);
        f.Form_Load();
        QCOMPARE(f.Entree.Left(), splashLeft);
        QCOMPARE(f.Entree.Top(), splashTop);
        QVERIFY(f.Entree.Visible());
        QCOMPARE(shownControls(f), QStringList());
        QCOMPARE(f.windowTitle(), QStringLiteral("Orbelune"));
        QCOMPARE(f.DrawWidth(), 2);
        QVERIFY(!f.AutoRedraw());
        QCOMPARE(f.Timer1.Interval(), 20);
        QVERIFY(!f.Timer1.Enabled());
        QCOMPARE(f.Timer2.Interval(), 2000);
        QVERIFY(f.Timer2.Enabled());
        f.Timer2.setEnabled(false);
    }

    // In English the title shows its English subtitle: at the ratios it has
    // pixels for, the same picture, to the pixel, as the English title drawn.
    void englishTitle()
    {
        const orb::LanguageScope english(orb::Language::English);
        for (double ratio : {1.0, 2.0}) {
            const QImage shown = Fond::titlePicture()(ratio).convertToFormat(QImage::Format_RGB32);
            const QImage drawn = pictures::draw(QStringLiteral("entree-en"), ratio).convertToFormat(QImage::Format_RGB32);
            const QImage french = pictures::draw(QStringLiteral("entree"), ratio).convertToFormat(QImage::Format_RGB32);
            QVERIFY(shown != french);
            QVERIFY2(shown == drawn, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
        }
    }

    // The title the program puts up before the stage exists is the stage's own
    // first picture, to the pixel (at the screen's ratio: the runs at ratios
    // 1.5 and 2 check those), so that nothing moves when the stage replaces it;
    // and its raw pixels are those of the title's picture files.
    void titleBeforeTheStageIsTheStagesPicture()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        auto *title = new orb::Title(screen);
        const QImage early = title->picture();
        Program program(screen->geometry());
        program.fond.Form_Load();
        const QImage stage = program.fond.grab().toImage().convertToFormat(QImage::Format_RGB32);
        program.fond.Timer2.setEnabled(false);
        QCOMPARE(early.size(), stage.size());
        QVERIFY(early == stage);
        QVERIFY(early.pixel(early.width() / 2, early.height() / 2 - 20) != qRgb(0, 0, 0));

        // shown, it goes once the stage has drawn itself over it
        title->showAndWait();
        QPointer<orb::Title> closing = title;
        title->closeOnceShown(program.fond);
        program.fond.repaint();
        QTRY_VERIFY(closing.isNull());
    }
    void titlePixelsAreThePictureFiles_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("file");
        QTest::newRow("ratio 1") << 1.0 << QStringLiteral("entree.png");
        QTest::newRow("ratio 2") << 2.0 << QStringLiteral("entree@2x.png");
    }
    void titlePixelsAreThePictureFiles()
    {
        QFETCH(double, ratio);
        QFETCH(QString, file);
        const QImage png = QImage(QStringLiteral(ORBELUNE_PICTURES_DIR "/") + file).convertToFormat(QImage::Format_RGB32);
        const QImage raw = Fond::titlePicture()(ratio).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!png.isNull());
        QCOMPARE(raw.size(), png.size());
        QVERIFY(raw == png);
    }

    // The menu opens once; Enter or space on it starts "Révolutions", whose
    // dialog is centred on the stage.
    void menuKeysStartRevolutions_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void menuKeysStartRevolutions()
    {
        QFETCH(int, key);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.Entree.show();
        bool sawMenu = false, sawPlanets = false;
        QWidget *focus = nullptr;
        double left = 0, top = 0;
        whenModal([&](QWidget *menu) {
            sawMenu = menu == &f.sommaire();
            focus = menu->focusWidget();
            QTest::keyClick(menu->focusWidget() ? menu->focusWidget() : menu, Qt::Key(key));
            menu->hide(); // in case the key did nothing
        });
        whenModal([&](QWidget *dialog) {
            sawPlanets = dialog == &fx.revolutions.fp();
            left = fx.revolutions.fp().Left();
            top = fx.revolutions.fp().Top();
            clickOk(dialog);
        });
        f.Timer2_Timer();
        QTRY_VERIFY(testkit::modalActionsDone());
        QVERIFY(sawMenu);
        QCOMPARE(focus, f.sommaire().entry(1).widget());
        QVERIFY(sawPlanets);
        QCOMPARE(left, 5535.0);
        QCOMPARE(top, 3142.0);
        QVERIFY(!f.Entree.Visible());
        QVERIFY(!f.Timer2.Enabled());
        QCOMPARE(f.choix, std::int16_t(1));
        QCOMPARE(f.X, 9369.6);
        QCOMPARE(f.Y, 5760.0);
    }

    // As the menu first opens, before any key, the focused entry is drawn with its
    // focus mark: it differs from the other square buttons, which look alike.
    void menuShowsItsFocusAtOnce()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        Sommaire &menu = f.sommaire();
        QImage focused, other, third;
        QWidget *focus = nullptr;
        whenModal([&](QWidget *dialog) {
            focus = dialog->focusWidget();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            focused = menu.entry(1).widget()->grab().toImage();
            other = menu.entry(2).widget()->grab().toImage();
            third = menu.entry(4).widget()->grab().toImage();
            dialog->hide();
        });
        f.Timer2_Timer();
        QTRY_VERIFY(testkit::modalActionsDone());
        QCOMPARE(focus, menu.entry(1).widget());
        QCOMPARE(other, third);
        QVERIFY(focused != other);
    }

    // The title takes no command: neither the stage's right-click menu nor its
    // save, copy and print open or change anything before the menu is shown;
    // once it has been, the right click opens the stage's menu.
    void titleTakesNoCommand()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.Entree.show();
        f.Timer2.setEnabled(true); // as Form_Load leaves it
        orb::Worksheet &sheet = f.worksheet();
        QString opened; // the title of any modal window that opens, closed at once
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened += modal->windowTitle();
                modal->hide();
            }
        });
        watch.start(5);
        auto rightClick = [&] {
            const QPoint at(700, 600);
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, f.mapToGlobal(at));
            QApplication::sendEvent(&f, &click);
            const bool shown = sheet.menu().isVisible();
            sheet.menu().hide();
            return shown;
        };
        QGuiApplication::clipboard()->clear();
        QVERIFY(!rightClick());
        sheet.saveAction().trigger();
        sheet.copyAction().trigger();
        sheet.printAction().trigger();
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QCOMPARE(opened, QString());
        watch.stop();

        whenModal([&](QWidget *menu) { menu->hide(); });
        f.Timer2_Timer();
        QTRY_VERIFY(testkit::modalActionsDone());
        QVERIFY(rightClick());
    }

    // Two modal windows are never shown at once: a dialog still open as the
    // title ends keeps the menu waiting, which opens as soon as it closes.
    void menuWaitsForAnOpenDialog()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        f.Timer2.setEnabled(true);
        bool menuOverTheBox = true, menuAfter = false;
        whenModal([&](QWidget *box) {
            f.Timer2_Timer(); // the title ends now
            QTest::qWait(50);
            menuOverTheBox = f.sommaire().isVisible();
            box->hide();
        });
        whenModal([&](QWidget *menu) {
            menuAfter = menu == &f.sommaire();
            menu->hide();
        });
        orb::warn(&f, QStringLiteral("Une boîte ouverte pendant le titre"));
        QTRY_VERIFY(testkit::modalActionsDone());
        QVERIFY(!menuOverTheBox);
        QVERIFY(menuAfter);
        QVERIFY(!f.Timer2.Enabled());
    }

    void finEndsTheProgram()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        const int before = testkit::ends();
        whenModal([&](QWidget *menu) {
            f.sommaire().b_fin().click();
            menu->hide(); // the program would have ended here
        });
        f.Timer2_Timer();
        QCOMPARE(testkit::ends(), before + 1);
        f.Montre_bouton_quitter();
        f.b_quitter.click();
        QCOMPARE(testkit::ends(), before + 2);
    }

    // "Sommaire" stops a running animation; "Révolutions" then starts with "Go !".
    void sommaireStopsTheAnimation()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        testkit::enterRevolutions(f, clickOk);
        f.go.setCaption(QStringLiteral("Pause"));
        f.Timer1.setEnabled(true);
        bool stopped = false;
        whenModal([&](QWidget *) {
            stopped = !f.Timer1.Enabled();
            f.sommaire().entry(1).click();
        });
        whenModal(clickOk);
        f.Montre_bouton_sommaire();
        f.b_sommaire.click();
        QVERIFY(testkit::modalActionsDone());
        QVERIFY(stopped);
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QVERIFY(!f.Timer1.Enabled());
    }

    // The menu's "Visibilité" stops an animation left running.
    void visibiliteStopsARunningAnimation()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        testkit::enterRevolutions(f, clickOk);
        f.go.click();
        QVERIFY(f.Timer1.Enabled());
        whenModal(clickOk);
        f.sommaire().choose(fx.visibilite);
        QVERIFY(!f.Timer1.Enabled());
        QCOMPARE(f.go.Caption(), QStringLiteral("Go !"));
        QTRY_VERIFY(testkit::modalActionsDone());
    }

    // Dialogs without a close box leave only by their own buttons: Escape and
    // a close request leave them open.
    void dialogsWithoutCloseBoxStayOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("the menu") << 0;
        QTest::newRow("Choix des planètes of Révolutions") << 1;
        QTest::newRow("Saisie des positions of Visibilité") << 2;
        QTest::newRow("Choix des planètes of Positions particulières") << 3;
        QTest::newRow("Choix de la date of Zodiaque") << 4;
    }
    void dialogsWithoutCloseBoxStayOpen()
    {
        QFETCH(int, mode);
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        bool afterEscape = false, afterClose = false;
        auto tryToLeave = [&](QWidget *dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            afterEscape = dialog->isVisible();
            dialog->close();
            afterClose = dialog->isVisible();
            clickOk(dialog);
        };
        if (mode == 0) {
            whenModal(tryToLeave);
            f.Timer2_Timer();
        } else if (mode == 1) {
            testkit::enterRevolutions(f, tryToLeave);
        } else if (mode == 2) {
            testkit::enterVisibilite(f, tryToLeave);
        } else if (mode == 4) {
            testkit::enterZodiaque(f, tryToLeave);
        } else {
            testkit::enterPositions(f, tryToLeave);
        }
        QTRY_VERIFY(testkit::modalActionsDone());
        QVERIFY(afterEscape);
        QVERIFY(afterClose);
    }

    void stageButtonsReenterTheMode()
    {
        testkit::StageFixture fx;
        Fond &f = fx.fond;
        testkit::enterPositions(f, clickOk);
        QCOMPARE(f.choix, std::int16_t(3));
        bool reopened = false;
        whenModal([&](QWidget *dialog) {
            reopened = dialog == &fx.positions.fp2();
            clickOk(dialog);
        });
        f.b_planetes_Click();
        QVERIFY(reopened);
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
