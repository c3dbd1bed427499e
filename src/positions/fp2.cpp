#include "fp2.h"

#include "fond.h"

using namespace orb;

namespace {
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);
QFont optionFont() { return stageFont(QStringLiteral("MS Sans Serif"), 9.75); }
} // namespace

FP2::FP2(Fond &fond)
    : Form(&fond, QStringLiteral("Choix des planètes"), 2970, 2955, kPaleYellow, false),
      Label1(this, QStringLiteral("Choisir  l'une des planètes"), {60, 120, 2955, 375},
             stageFont(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::black),
      coche_mercure(this, QStringLiteral("Mercure"), {300, 540, 1335, 435}, optionFont(), kPaleYellow),
      coche_venus(this, QStringLiteral("Vénus"), {300, 960, 1335, 435}, optionFont(), kPaleYellow),
      coche_mars(this, QStringLiteral("Mars"), {300, 1380, 1335, 435}, optionFont(), kPaleYellow),
      coche_jupiter(this, QStringLiteral("Jupiter"), {300, 1800, 1335, 435}, optionFont(), kPaleYellow),
      coche_saturne(this, QStringLiteral("Saturne"), {300, 2220, 1335, 435}, optionFont(), kPaleYellow),
      Valide_planetes(this, QStringLiteral("Ok"), {1680, 1980, 855, 615},
                      stageFont(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::white),
      fond_(fond)
{
    coche_mercure.setValue(true);
    Valide_planetes.onClick([this] { Valide_planetes_Click(); });
}

Companion FP2::selected() const
{
    if (coche_venus.Value())
        return Companion::Venus;
    if (coche_mars.Value())
        return Companion::Mars;
    if (coche_jupiter.Value())
        return Companion::Jupiter;
    if (coche_saturne.Value())
        return Companion::Saturne;
    return Companion::Mercure;
}

void FP2::Valide_planetes_Click()
{
    fond_.Cls();
    hide();
    Place_Planètes();
}

void FP2::Place_Planètes()
{
    // the starting picture of "Positions particulières" comes with that mode
}
