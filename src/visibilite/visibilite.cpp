#include "visibilite/visibilite.h"

#include "app/fond.h"
#include "core/orbits.h"
#include "core/visibility.h"
#include "protractor/protractor.h"

using namespace orb;

Visibilite::Visibilite(Fond &fond, Rotation &rotation) : fond_(fond), rotation_(rotation), f_date_(fond, *this)
{
    fond.setMode(kChoix, *this);
    rotation.serve(kChoix, *this);
}

// The stage starts with the Earth still and the clock hidden; the dialog keeps
// the previous choices, and its "Ok" draws the stage.
void Visibilite::enter()
{
    rotation_.resetTurningButtons();
    fond_.centreOnStage(f_date_);
    f_date_.open();
}

void Visibilite::TraceFondPosition()
{
    Fond &f = fond_;
    const double a = directionLabelDistance(f.Height());
    f.X = sunX(f.Width(), f.Height());
    f.Y = sunY(f.Height());
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    Montre_Rapporteur(f, f.X, f.Y);
    f.gamma.move(f.X + a + 60, f.Y - f.gamma.Height() / 2);
    f.af_90.move(f.X - f.af_90.Width() / 2, f.Y - a - f.af_90.Height() - 60);
    f.af_180.move(f.X - a - f.af_180.Width() - 60, f.Y - f.af_180.Height() / 2);
    f.af_270.move(f.X - f.af_270.Width() / 2, f.Y + a + 60);
    for (Label *l : {&f.gamma, &f.af_90, &f.af_180, &f.af_270})
        l->show();
    f.setAutoRedraw(true);
}
