// "Positions particulières": the Earth and one planet moving together.
#include "fond.h"

void Fond::Montre_Angle() {}
void Fond::Avance_Planetes2() {}
void Fond::Place_Planètes2() {}
