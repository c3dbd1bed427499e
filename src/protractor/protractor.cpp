#include "protractor/protractor.h"

#include "core/geometry.h"
#include "core/ring.h"
#include "stage/ring.h"
#include "stage/services.h"
#include "stage/stage.h"

void Montre_Rapporteur(orb::Stage &stage, double X, double Y)
{
    // it measures angles about the Sun, which the zoom leaves as they are
    const orb::Stage::Unzoomed whole(stage);
    orb::drawRing(stage, orb::protractorRing({X, Y}, orb::drawingHeight(stage.Width(), stage.Height())), orb::QBColor(7));
}
