// The angle viewer: a red ray from the Sun, set with the scroll bar.
#include "fond.h"

void Fond::b_angle_Click() {}
void Fond::HSAngle_Change() {}
void Fond::Montre_curseur_angle() {}
void Fond::Retrace_Planetes() { Place_Planètes(); }
void Fond::Montre_Rapporteur() {}
