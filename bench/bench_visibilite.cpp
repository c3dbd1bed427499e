// "Visibilité" at its heaviest: all five planets placed for today, the horizon
// shown. The cost of "Ok" drawing the stage, and of one "Tourner" (erasing the
// old lines, redrawing the stage, drawing the new ones), each with its repaint;
// wall time per operation and the process's CPU time per operation.
#include "bench.h"

#include "app/sommaire.h"
#include "core/visibility.h"

#include <QTimer>

void bench::benchVisibilite(Program &program)
{
    Fond &fond = program.fond;
    F_Date &d = program.visibilite.f_date();
    // the dialog filled as a user would: today, the five planets by "Auto", "Ok"
    QTimer::singleShot(0, &d, [&d] {
        d.Date_jour.click();
        for (orb::Planet p : orb::kPlacedPlanets) {
            d.row(p).c.setValue(1);
            d.Active(p);
            d.row(p).autoButton.click();
        }
        d.Command1.click();
    });
    fond.sommaire().positions_Click();
    repaint();

    measure("Visibilité, Ok: the stage of five planets", 50,
            [&fond] {
                fond.EffaceFond();
                fond.setAutoRedraw(true);
                repaint();
            },
            [&d] { d.Command1_Click(); });

    program.rotation.b_visibilité_Click();
    repaint();
    measure("Visibilité, Tourner with the horizon shown", 400, [] {}, [&program] { program.rotation.b_tourne_Click(); });
    program.rotation.b_visibilité_Click(); // hides the horizon again
}
