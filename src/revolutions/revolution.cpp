// The revolutions: the step, the redrawing, "Go !", "Pas à pas", "Réinitialiser".
#include "fond.h"
#include "fp.h"
#include "fp2.h"
#include "fv.h"

void Fond::Avance_Planetes() {}
void Fond::Place_Planètes() {}
void FP::Place_Planètes() {}

void Fond::Timer1_Timer()
{
    if (choix == 1)
        Avance_Planetes();
    else if (choix == 3)
        Avance_Planetes2();
}

void Fond::go_Click() {}
void Fond::b_pas_a_pas_Click() {}
void Fond::b_init_Click() {}
void Fond::b_vitesses_Click() {}
