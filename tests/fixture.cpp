/*
 * A shared harness for the window tests. StageFixture builds the program, runs Form_Load, stops
 * the splash timer and attaches a drawing journal. whenModal puts dialog actions in a queue, and a
 * chain of one-millisecond timers polls for the active modal widget. Each time one appears, it
 * runs the front action on it and then waits for that dialog to go away before serving the next
 * action. The other helpers find modes by name or lesson name, open their example lessons, build
 * the dialog action each mode needs to reach "Ok", and read pixels of the screen layer in twips.
 */
#include "fixture.h"
#include "example_lesson.h"

#include "stage/mode.h"
#include "lessons/lessons.h"
#include "fond/sommaire.h"
#include "positions/fp2.h"
#include "revolutions/fp.h"
#include "saisons/f_saisons.h"
#include "stage/services.h"
#include "visibilite/f_date.h"
#include "lune/f_lune.h"
#include "zodiaque/f_date2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QTimeZone>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

namespace testkit {

namespace {
// The number of times "Fin" tried to end the program, read back by ends().
int endCount = 0;
// Actions waiting for their dialog, served front first; the queue being empty is what stops the
// polling chain.
std::deque<std::function<void(QWidget *)>> pending;

QPointer<QWidget> handled; // the dialog the last action ran on, until it closes

// A check that fails inside an action returns from the action and leaves its
// dialog open, and the test would wait on that dialog until the test runner
// gave up on it: the open dialogs are closed and the actions left are dropped,
// so that the test goes on to its end and reports the failure at once.
void abandonAfterFailure()
{
    pending.clear();
    // The bound of 16 ends the loop even if a modal widget stays the active one after it is
    // hidden.
    for (int i = 0; i < 16; ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        modal->hide();
    }
}

void pollForModal()
{
    if (pending.empty())
        return;
    // Waiting until the last dialog is gone keeps a second action from running on the dialog the
    // first one just handled.
    if (handled && handled->isVisible()) {
        QTimer::singleShot(1, [] { pollForModal(); });
        return;
    }
    handled = nullptr;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
        auto action = std::move(pending.front());
        pending.pop_front();
        handled = modal;
        // the action may open the next dialog from inside itself: keep looking meanwhile
        QTimer::singleShot(1, [] { pollForModal(); });
        action(modal);
        // A failing QCOMPARE or QVERIFY inside the action only returns from the action, so the
        // failure is caught here.
        if (QTest::currentTestFailed())
            abandonAfterFailure();
        return;
    }
    // No modal dialog yet: look again a millisecond later, for as long as actions wait.
    QTimer::singleShot(1, [] { pollForModal(); });
}
} // namespace

void prepareApplication()
{
    ::prepareApplication();
    // "Fin" now increments a counter instead of ending the program, so a test can press it and
    // keep running.
    orb::setEndAction([] { ++endCount; });
}

int ends()
{
    return endCount;
}

StageFixture::StageFixture(int widthPixels, int heightPixels, bool loaded)
    : Program(QRect(0, 0, widthPixels, heightPixels))
{
    prepareApplication();
    // With `loaded` false the program stays as it was built, with no splash timer stopped and no
    // journal attached.
    if (!loaded)
        return;
    fond.Form_Load();
    // The splash timer is stopped so that the test, not the timer, decides when the menu opens.
    fond.Timer2.setEnabled(false);
    fond.Entree.hide();
    fond.setJournal(&journal);
}

StageFixture::~StageFixture()
{
    // actions a failed test left waiting would act on the next test's dialogs
    pending.clear();
    fond.Timer1.setEnabled(false);
    // The journal is a member of this struct, so it is destroyed before the Program base and its
    // fond; detaching it here stops fond from writing into a dead vector.
    fond.setJournal(nullptr);
}

void whenModal(std::function<void(QWidget *)> action)
{
    const bool idle = pending.empty();
    pending.push_back(std::move(action));
    // Only the first action of a chain starts the polling; later calls just join the queue the
    // running chain already serves.
    if (idle) {
        handled = nullptr; // a new chain: the next modal dialog is its first, even one shown again
        QTimer::singleShot(0, [] { pollForModal(); });
    }
}

bool modalActionsDone()
{
    return pending.empty();
}

int choixOf(Fond &fond, const QString &name)
{
    // choix counts from 1. Both the shown name and the lesson name match, and qFatal ends the test
    // when neither does.
    for (int choix = 1; choix <= int(fond.modes().size()); ++choix)
        if (fond.mode(choix)->name() == name || fond.mode(choix)->lessonName() == name)
            return choix;
    qFatal("no mode named %s", qPrintable(name));
}

void chooseInMenu(Fond &fond, const QString &name)
{
    fond.sommaire().choose(choixOf(fond, name));
}

void modeRows()
{
    QTest::addColumn<QString>("mode");
    // The rows come from a throwaway fixture. Each is named as the menu names the mode and carries
    // its lesson name, which modeNamed and choixOf accept.
    StageFixture fx;
    for (const Mode *mode : fx.fond.modes())
        QTest::newRow(qPrintable(mode->name())) << mode->lessonName();
}

Mode &modeNamed(Fond &fond, const QString &lessonName)
{
    for (Mode *mode : fond.modes())
        if (mode->lessonName() == lessonName)
            return *mode;
    qFatal("no mode whose lessons are named %s", qPrintable(lessonName));
}

QString sampleFile(const QString &lessonName)
{
    return exampleLesson(lessonName);
}

QString sampleFile(const Mode &mode)
{
    return sampleFile(mode.lessonName());
}

QByteArray sampleBytes(const Mode &mode)
{
    QFile file(sampleFile(mode));
    // On failure it only warns; readAll on the unopened file then gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        qWarning("the mode %s keeps no lesson %s.orbelune in its folder", qPrintable(mode.name()),
                 qPrintable(mode.lessonName()));
    return file.readAll();
}

bool openSample(StageFixture &fx, const Mode &mode)
{
    const QString file = sampleFile(mode);
    if (file.isEmpty()) {
        qWarning("the mode %s keeps no lesson %s.orbelune in its folder", qPrintable(mode.name()),
                 qPrintable(mode.lessonName()));
        return false;
    }
    // Reading first lets the failure text be reported before the lesson is opened.
    const orb::Lessons::Reading reading = fx.fond.lessons().read(file);
    if (!reading.failure.isEmpty()) {
        qWarning("%s", qPrintable(reading.failure));
        return false;
    }
    // True only if opening succeeded and the lesson landed in this mode, not in another one.
    return fx.fond.lessons().openFile(file, nullptr) && fx.fond.currentMode() == &mode;
}

void answerOk(QWidget *dialog)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QStringLiteral("Ok"))
            return b->click();
    dialog->hide();
}

void enterThroughMenu(StageFixture &fx, const Mode &mode)
{
    whenModal(answerOk);
    fx.fond.sommaire().choose(choixOf(fx.fond, mode.lessonName()));
    // choose() returns after any dialog the mode opens has closed; if none opened, answerOk is
    // still queued and would answer some later dialog.
    dropModalActions(); // a mode that opens no dialog
}

bool animates(const Mode &mode)
{
    return dynamic_cast<const AnimatedMode *>(&mode) != nullptr;
}

void dropModalActions()
{
    pending.clear();
}

void enterRevolutions(Fond &fond, std::function<void(QWidget *)> choose)
{
    whenModal(std::move(choose));
    chooseInMenu(fond, QStringLiteral("revolutions"));
}

void enterPositions(Fond &fond, std::function<void(QWidget *)> choose)
{
    whenModal(std::move(choose));
    chooseInMenu(fond, QStringLiteral("positions"));
}

void enterVisibilite(Fond &fond, std::function<void(QWidget *)> choose)
{
    whenModal(std::move(choose));
    chooseInMenu(fond, QStringLiteral("visibilite"));
}

void enterZodiaque(Fond &fond, std::function<void(QWidget *)> choose)
{
    whenModal(std::move(choose));
    chooseInMenu(fond, QStringLiteral("zodiaque"));
}

void enterLune(Fond &fond, std::function<void(QWidget *)> choose)
{
    whenModal(std::move(choose));
    chooseInMenu(fond, QStringLiteral("lune"));
}

// The roads the tests take into each mode, each dialog driven to its "Ok".
namespace {
// 13 décembre in a date dialog's lists of days and months.
template <class Dialog> void thirteenDecember(Dialog &d)
{
    // The lists count from 0: index 12 is day 13 and index 11 is the twelfth month.
    d.Combo1.setListIndex(12);
    d.Combo2.setListIndex(11);
}
} // namespace

DialogAction revolutionsOk(StageFixture &fx, bool nine)
{
    return [&fx, nine](QWidget *) {
        FP &d = fx.revolutions.fp();
        (nine ? d.coche_tout : d.coche_telluriques).box()->click();
        d.Valide_planetes.click();
    };
}
DialogAction positionsOk(StageFixture &fx, bool mars)
{
    return [&fx, mars](QWidget *) {
        FP2 &d = fx.positions.fp2();
        (mars ? d.coche_mars : d.coche_venus).option()->click();
        d.Valide_planetes.click();
    };
}
DialogAction visibiliteOk(StageFixture &fx)
{
    return [&fx](QWidget *) {
        F_Date &d = fx.visibilite.f_date();
        thirteenDecember(d);
        // Each naked-eye planet is ticked and then placed by its own "Auto" button.
        for (orb::Planet p : orb::kNakedEyePlanets) {
            d.row(p).c.box()->click();
            d.row(p).autoButton.click();
        }
        d.Command1.click();
    };
}
DialogAction zodiaqueOk(StageFixture &fx)
{
    return [&fx](QWidget *) {
        F_Date2 &d = fx.zodiaque.f_date2();
        thirteenDecember(d);
        d.Command1.click();
    };
}

DialogAction luneOk(StageFixture &fx)
{
    return [&fx](QWidget *) {
        F_Lune &d = fx.lune.f_lune();
        d.setInstant(QDateTime(QDate(2028, 12, 31), QTime(16, 48), QTimeZone::utc()));
        d.b_ok.click();
    };
}

DialogAction saisonsOk(StageFixture &fx)
{
    return [&fx](QWidget *) {
        F_Saisons &d = fx.saisons.f_saisons();
        thirteenDecember(d);
        // The year is chosen by its text, so the item's position in the list does not matter.
        d.Combo3.setListIndex(d.Combo3.indexOf(QStringLiteral("2026")));
        d.c_lieu.setListIndex(0); // Paris
        d.placeChosen();
        d.Command1.click();
    };
}

void enterRevolutions(StageFixture &fx, bool nine)
{
    enterRevolutions(fx.fond, revolutionsOk(fx, nine));
}
void enterPositions(StageFixture &fx, bool mars)
{
    enterPositions(fx.fond, positionsOk(fx, mars));
}
void enterVisibilite(StageFixture &fx)
{
    enterVisibilite(fx.fond, visibiliteOk(fx));
}
void enterZodiaque(StageFixture &fx)
{
    enterZodiaque(fx.fond, zodiaqueOk(fx));
}
void enterLune(StageFixture &fx)
{
    enterLune(fx.fond, luneOk(fx));
}
void enterSaisons(StageFixture &fx)
{
    // Saisons has no Fond-level variant, so the action is queued here directly.
    whenModal(saisonsOk(fx));
    chooseInMenu(fx.fond, QStringLiteral("saisons"));
}

QRgb pixelAt(const Fond &fond, double xTwips, double yTwips)
{
    // At 15 twips a pixel, (1500, 300) twips reads pixel (100, 20). The alpha byte is masked off,
    // so callers compare with plain 0xRRGGBB values.
    return fond.screenLayer().pixel(int(xTwips / 15), int(yTwips / 15)) & 0xFFFFFF;
}

int countPixels(const Fond &fond, QRgb colour)
{
    const QImage &img = fond.screenLayer();
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        // Each scan line is read as 32-bit QRgb values, so the screen layer must be in a 32-bit
        // format.
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

} // namespace testkit
