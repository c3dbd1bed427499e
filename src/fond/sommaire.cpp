#include "fond/sommaire.h"

#include "stage/mode.h"
#include "core/numbers.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QAction>
#include <algorithm>

using namespace orb;

namespace {
QFont menuFont() { return sansFont(12); }
QFont squareFont() { return buttonFont(); }

// The lines lie 600 twips apart, the first's square button 360 twips from the
// menu's top-left corner; the menu ends 375 twips below the last button.
constexpr double kFirstLine = 360, kLineStep = 600, kSquare = 375;
// a label's text beside its square button, centred on it from top to bottom
constexpr double kLabelLeft = 555;
constexpr Qt::Alignment kBesideButton = Qt::AlignLeft | Qt::AlignVCenter;

double menuHeight(std::size_t lines)
{
    return kFirstLine + double(lines - 1) * kLineStep + kSquare + kSquare;
}

TwipRect onLine(std::size_t line, const TwipRect &fromSquare)
{
    const double top = kFirstLine + double(line) * kLineStep;
    return {kFirstLine + fromSquare.left, top + fromSquare.top, fromSquare.width, fromSquare.height};
}
} // namespace

Sommaire::Sommaire(MenuStage &stage)
    : Form(&stage.menuOwner(), tr("Sommaire", "the menu of the modes"), 4680, menuHeight(stage.menuModes().size() + 1),
           kPaleYellow, false),
      stage_(stage)
{
    // the tab order is the order of creation: the modes' buttons, then "Fin"
    const std::vector<Mode *> &modes = stage.menuModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        entries_.push_back(std::make_unique<Button>(this, QString(), onLine(i, {0, 0, kSquare, kSquare}), squareFont()));
        const int choix = int(i) + 1;
        entries_.back()->onClick(this, [this, choix] { choose(choix); });
    }
    fin_ = std::make_unique<Button>(this, QString(), onLine(modes.size(), {0, 0, kSquare, kSquare}), squareFont());
    fin_->onClick(this, &Sommaire::b_fin_Click);
    for (std::size_t i = 0; i < modes.size(); ++i) {
        // the labels line up, each at the same place beside its button,
        // as wide as its mode asks
        const MenuEntry entry = modes[i]->menuEntry();
        labels_.push_back(std::make_unique<Label>(this, entry.label, onLine(i, {kLabelLeft, 0, entry.labelPlace.width, kSquare}),
                                                  menuFont(), Qt::black, kPaleYellow, kBesideButton));
    }
    finLabel_ = std::make_unique<Label>(this, tr("Fin", "quits the program"), onLine(modes.size(), {kLabelLeft, 0, 1095, kSquare}),
                                        menuFont(), Qt::black, kPaleYellow, kBesideButton);
    (entries_.empty() ? *fin_ : *entries_.front()).widget()->setFocus();
    // "Ouvrir une leçon…" by a right click anywhere on the menu, or Ctrl+O
    addAction(&stage.openLessonAction());
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Sommaire::showEvent(QShowEvent *e)
{
    // The menu is driven by the keyboard as much as by the mouse: the entry that
    // Enter starts shows its focus mark as soon as the menu opens, not only after
    // a first key has been pressed.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Form::showEvent(e);
}

void Sommaire::showModal()
{
    // Centred on the stage, which fills its screen (or its window).
    const QRect stage = stage_.menuOwner().geometry();
    setLeft(twipsFromPixels(stage.x()) + (twipsFromPixels(stage.width()) - Width()) / 2);
    setTop(twipsFromPixels(stage.y()) + (twipsFromPixels(stage.height()) - Height()) / 2);
    Form::showModal();
}

void Sommaire::choose(int choix)
{
    if (choix < 1 || choix > int(stage_.menuModes().size()))
        return;
    prepare(choix);
    stage_.enterPreparedMode();
}

void Sommaire::prepare(int choix)
{
    if (choix < 1 || choix > int(stage_.menuModes().size()))
        return;
    stage_.prepareMode(choix);
    hide();
}

void Sommaire::choose(const Mode &mode)
{
    const std::vector<Mode *> &modes = stage_.menuModes();
    const auto at = std::find(modes.begin(), modes.end(), &mode);
    if (at != modes.end())
        choose(int(at - modes.begin()) + 1);
}

void Sommaire::b_fin_Click()
{
    End();
}
