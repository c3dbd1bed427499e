#include "app/sommaire.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/numbers.h"
#include "stage/fonts.h"
#include "stage/services.h"


using namespace orb;

namespace {
QFont menuFont() { return sansFont(12); }
QFont squareFont() { return buttonFont(); }
} // namespace

Sommaire::Sommaire(Fond &fond)
    : Form(&fond, QStringLiteral("Sommaire"), 4680, 3510, kPaleYellow, false),
      révolutions(this, QString(), {360, 360, 375, 375}, squareFont()),
      positions(this, QString(), {360, 960, 375, 375}, squareFont()),
      Pos_part(this, QString(), {360, 1560, 375, 375}, squareFont()),
      Zodiaque(this, QString(), {360, 2160, 375, 375}, squareFont()),
      b_fin(this, QString(), {360, 2760, 375, 375}, squareFont()),
      l_révolutions(this, QStringLiteral("Révolutions"), {915, 405, 3255, 315}, menuFont(), Qt::black, kPaleYellow),
      l_positions(this, QStringLiteral("Visibilité"), {930, 990, 3315, 330}, menuFont(), Qt::black, kPaleYellow),
      l_Pos_part(this, QStringLiteral("Positions particulières"), {960, 1605, 3315, 330}, menuFont(), Qt::black,
                 kPaleYellow),
      l_Zodiaque(this, QStringLiteral("Zodiaque"), {915, 2175, 3255, 390}, menuFont(), Qt::black, kPaleYellow),
      l_fin(this, QStringLiteral("Fin"), {945, 2805, 1095, 375}, menuFont(), Qt::black, kPaleYellow),
      fond_(fond)
{
    // the tab order is the order of creation: révolutions, positions, Pos_part, Zodiaque, b_fin
    révolutions.onClick(this, &Sommaire::révolutions_Click);
    positions.onClick(this, &Sommaire::positions_Click);
    Pos_part.onClick(this, &Sommaire::Pos_part_Click);
    Zodiaque.onClick(this, &Sommaire::Zodiaque_Click);
    b_fin.onClick(this, &Sommaire::b_fin_Click);
    révolutions.widget()->setFocus();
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
    const QRect stage = fond_.geometry();
    setLeft(twipsFromPixels(stage.x()) + (twipsFromPixels(stage.width()) - Width()) / 2);
    setTop(twipsFromPixels(stage.y()) + (twipsFromPixels(stage.height()) - Height()) / 2);
    Form::showModal();
}

void Sommaire::révolutions_Click()
{
    fond_.choix = 1;
    fond_.EffaceFond();
    captions::go.setOff(fond_.go);
    fond_.go.setEnabled(false);
    hide();
    fond_.Clic_b_planetes();
}

void Sommaire::positions_Click()
{
    fond_.choix = 2;
    if (captions::go.isOn(fond_.go)) {
        captions::go.setOff(fond_.go);
        fond_.Timer1.setEnabled(false);
    }
    fond_.b_visibilité.setEnabled(true);
    fond_.EffaceFond();
    hide();
    fond_.Clic_b_planetes();
}

void Sommaire::Pos_part_Click()
{
    fond_.choix = 3;
    fond_.EffaceFond();
    captions::go.setOff(fond_.go);
    fond_.go.setEnabled(false);
    hide();
    fond_.Clic_b_planetes();
}

void Sommaire::Zodiaque_Click()
{
    fond_.choix = 4;
    fond_.EffaceFond();
    hide();
    fond_.Clic_b_planetes();
}

void Sommaire::b_fin_Click()
{
    End();
}
