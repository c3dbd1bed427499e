// The protractor: a graduated ring round the Sun, against which the angle
// viewer of "Révolutions" and the longitudes of "Visibilité" are read.
#pragma once

namespace orb {
class Stage;
}

// Draws the ring round (X, Y) in grey on the current layer, at its own size
// whatever the zoom.
void Montre_Rapporteur(orb::Stage &stage, double X, double Y);
