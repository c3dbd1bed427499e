// "Positions particulières" with each of its five planets at "Rapide" (10 ms):
// the cost of one step with its repaint, and the steps the timer achieves.
#include "bench.h"

#include "app/sommaire.h"

#include <QTimer>

void bench::benchPositions(Program &program)
{
    Fond &fond = program.fond;
    FV &fv = program.animation.fv();
    fv.Option1[3]->setValue(true); // "Rapide"
    fv.Option1_Click(3);
    fv.Command1_Click();

    FP2 &fp2 = program.positions.fp2();
    struct Choice {
        const char *name;
        orb::OptionButton *option;
    };
    const Choice choices[] = {{"Mercure", &fp2.coche_mercure},
                              {"Vénus", &fp2.coche_venus},
                              {"Mars", &fp2.coche_mars},
                              {"Jupiter", &fp2.coche_jupiter},
                              {"Saturne", &fp2.coche_saturne}};
    for (const Choice &c : choices) {
        // the planet then "Ok", once the dialog is open
        QTimer::singleShot(0, &fp2, [&fp2, &c] {
            c.option->setValue(true);
            fp2.Valide_planetes.click();
        });
        fond.sommaire().Pos_part_Click();
        fond.setAutoRedraw(false); // as the animation draws, after "Go !"
        Figures f = stepCost(program, 1000);
        f.stepsPerSecond = runAnimation(program, fond.Timer1.Interval(), 5);
        char what[96];
        std::snprintf(what, sizeof what, "Positions particulières, %s, Rapide (%d ms)", c.name,
                      fond.Timer1.Interval());
        print(what, f);
    }
}
