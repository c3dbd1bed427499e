// "Visibilité" at its heaviest: all five planets placed for today, the horizon
// shown. The cost of "Ok" drawing the stage, and of one "Tourner" (erasing the
// old lines, redrawing the stage, drawing the new ones), each to the flush of
// what it drew, and the process's CPU time per "Tourner".
#include "bench.h"

#include "fond/sommaire.h"
#include "core/visibility.h"

#include <QTimer>

void bench::benchVisibilite(App &app, Program &program, Figures &f)
{
    Fond &fond = program.fond;
    F_Date &d = program.visibilite.f_date();
    // the dialog filled as a user would: today, the five planets by "Auto", "Ok"
    QTimer::singleShot(0, &d, [&d] {
        d.Date_jour.click();
        for (orb::Planet p : orb::kNakedEyePlanets) {
            d.row(p).c.setValue(1);
            d.Active(p);
            d.row(p).autoButton.click();
        }
        d.Command1.click();
    });
    fond.sommaire().choose(program.visibilite);

    measureOk(app, fond, [&d] { d.Command1_Click(); }, f);

    program.rotation.b_visibilite_Click(); // the horizon shown
    measureTurns(app, program, f);
    program.rotation.b_visibilite_Click(); // hidden again
}
