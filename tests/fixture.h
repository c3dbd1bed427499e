// What the window tests share: a stage of a fixed size, a driver for modal
// dialogs, and pixel reading.
#pragma once

#include "program/program.h"
#ifdef ORBELUNE_TRIAL_MODE
#include "essai/essai.h"
#endif

#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <functional>
#include <vector>

class QApplication;

namespace testkit {

// Clicks a button `times` times, as the user would one after another.
inline void press(orb::Button &b, int times)
{
    for (int i = 0; i < times; ++i)
        b.click();
}

// Sets up what main() sets up (style, fonts) and keeps the program from ending
// the test when a "Fin" is pressed: ends() counts them instead.
void prepareApplication();
int ends();

// The program on a stage of the given size in pixels (1024 x 768 is 15360 x
// 11520 twips; 800 x 600 is 12000 x 9000), started as the program starts, with
// the splash timer stopped before the menu opens, the splash hidden, and the
// drawing journal switched on. Its parts are the program's: fond, animation,
// revolutions, positions.
struct StageFixture : Program {
    // `loaded` false: the program as made, before Form_Load.
    explicit StageFixture(int widthPixels = 1024, int heightPixels = 768, bool loaded = true);
    ~StageFixture();
#ifdef ORBELUNE_TRIAL_MODE
    // The checks that walk every mode, built a second time with the test-only
    // mode registered after the program's own: its one line.
    Essai essai{fond, animation};
#endif
    std::vector<orb::Drawn> journal;
};

// ---- the registered modes, for the checks that walk every one of them, so
// that a new mode is covered by being registered.
// A data column "mode" (the mode's lesson name) and one row per registered
// mode, named as the menu names it, in the menu's order.
void modeRows();
// The mode of that lesson name ("revolutions"); the test ends without one.
Mode &modeNamed(Fond &fond, const QString &lessonName);
// The lesson a mode keeps in its folder as its example, frozen at the current
// version of its lesson object (<folder>/<lesson name>.orbelune): its path,
// empty when the mode has none.
QString sampleFile(const Mode &mode);
QString sampleFile(const QString &lessonName);
QByteArray sampleBytes(const Mode &mode);
// Opens that lesson as "Ouvrir une leçon…" does; false when it is refused.
bool openSample(StageFixture &fx, const Mode &mode);
// Answers a mode's dialog with its "Ok" as it stands, or closes it.
void answerOk(QWidget *dialog);
// Enters a mode from the menu and answers its dialog, if it has one, with
// its "Ok" as the dialog opens (its own first choice).
void enterThroughMenu(StageFixture &fx, const Mode &mode);
// Whether the mode moves with the animation's buttons ("Go !", "Pas à pas").
bool animates(const Mode &mode);
// Drops the actions waiting for a modal dialog that did not open.
void dropModalActions();

// Runs `action` on the modal dialog that opens next, once it is open: call it
// before the call that opens the dialog. Actions queue up: the second runs on
// the modal dialog that opens after the first one's.
void whenModal(std::function<void(QWidget *dialog)> action);
// True once every queued action has run.
bool modalActionsDone();

// The `choix` of the registered mode of that name, as the menu shows it or as
// lessons write it ("revolutions": in any language); the test ends without one.
int choixOf(Fond &fond, const QString &name);
// Chooses the mode of that name in the menu, as its square button does.
void chooseInMenu(Fond &fond, const QString &name);

// Enters a mode from the menu with the mode's dialog driven by `choose` (which
// must close the dialog, for example by clicking its "Ok").
void enterRevolutions(Fond &fond, std::function<void(QWidget *)> choose);
void enterPositions(Fond &fond, std::function<void(QWidget *)> choose);
void enterVisibilite(Fond &fond, std::function<void(QWidget *)> choose);
void enterZodiaque(Fond &fond, std::function<void(QWidget *)> choose);
void enterLune(Fond &fond, std::function<void(QWidget *)> choose);

// Each mode entered from the menu with its dialog driven to "Ok" (by the action
// for its dialog that these functions return): "Révolutions"
// with the nine planets or the four inner ones; "Positions particulières" with
// Mars or Vénus; "Visibilité" on 13 décembre with the five planets placed by
// "Auto"; "Zodiaque" on 13 décembre.
using DialogAction = std::function<void(QWidget *)>;
DialogAction revolutionsOk(StageFixture &fx, bool nine);
DialogAction positionsOk(StageFixture &fx, bool mars);
DialogAction visibiliteOk(StageFixture &fx);
DialogAction zodiaqueOk(StageFixture &fx);
// "La Lune" on 31 décembre 2028 at 16 h 48 TU, the full moon of an eclipse.
DialogAction luneOk(StageFixture &fx);
// "Les saisons" at Paris on 13 décembre 2026.
DialogAction saisonsOk(StageFixture &fx);
void enterSaisons(StageFixture &fx);
void enterRevolutions(StageFixture &fx, bool nine);
void enterPositions(StageFixture &fx, bool mars);
void enterVisibilite(StageFixture &fx);
void enterZodiaque(StageFixture &fx);
void enterLune(StageFixture &fx);

// The stage as the screen shows it (the screen layer), and its pixel at a
// place given in twips.
QRgb pixelAt(const Fond &fond, double xTwips, double yTwips);
// Counts the pixels of a colour on the screen layer.
int countPixels(const Fond &fond, QRgb colour);

// Records the areas a widget repaints: install it as the widget's event filter.
struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
};

} // namespace testkit
