// The places of the stage's buttons. Each procedure places one button from the
// reference controls' current places (the top-left "Sommaire", the stage's right
// edge) and shows it; the modes call them in a fixed order, and place the
// buttons only they use the same way.
#include "fond/fond.h"

#include "fond/captions.h"

using namespace orb;

void Fond::place(Control &button, double top, double left)
{
    button.setTop(top);
    button.setLeft(left);
    button.show();
}

void Fond::Montre_bouton_sommaire()
{
    place(b_sommaire, 60, 60);
}

void Fond::Montre_bouton_planetes()
{
    place(b_planetes, b_sommaire.Top(), b_sommaire.Width() + 105);
}

void Fond::Montre_bouton_change_date()
{
    place(b_terre, b_sommaire.Top(), b_sommaire.Width() + 105);
}

void Fond::Montre_bouton_go()
{
    go.setTop(2 * b_sommaire.Height() + 120);
    go.setLeft(b_sommaire.Left());
    go.setEnabled(true);
    go.show();
    captions::go.setOff(go);
}

void Fond::Montre_bouton_vitesses()
{
    place(b_vitesses, go.Top(), b_planetes.Left());
}

void Fond::Montre_bouton_pasApas()
{
    place(b_pas_a_pas, go.Top() + go.Height() + 60, go.Left());
}

void Fond::Montre_bouton_init()
{
    place(b_init, b_pas_a_pas.Top(), b_planetes.Left());
}

void Fond::Montre_bouton_tourne()
{
    place(b_tourne, b_sommaire.Height() + 120, b_sommaire.Left());
}

void Fond::Montre_bouton_quitter()
{
    place(b_quitter, 60, Width() - b_quitter.Width() - 240);
}

void Fond::Montre_bouton_visibilite()
{
    place(b_visibilite, 60, b_planetes.Left() + b_visibilite.Width() + 45);
}

void Fond::Montre_bouton_horloge()
{
    place(b_horloge, b_tourne.Top(), b_visibilite.Left());
}

void Fond::Montre_boutons_animation()
{
    Montre_bouton_sommaire();
    Montre_bouton_planetes();
    Montre_bouton_go();
    Montre_bouton_vitesses();
    Montre_bouton_quitter();
    Montre_bouton_pasApas();
    Montre_bouton_init();
}
