// "Révolutions" at its heaviest: all nine planets, the angle viewer on, each of
// the four speeds chosen in "Choix de la vitesse".
#include "bench.h"

#include "app/sommaire.h"

#include <QTimer>

void bench::benchRevolutions(Program &program)
{
    Fond &fond = program.fond;
    FP &fp = program.revolutions.fp();
    // "Les 9 planètes" then "Ok", once the dialog is open.
    QTimer::singleShot(0, &fp, [&fp] {
        fp.coche_tout.setValue(1);
        fp.coche_tout_Click();
        fp.Valide_planetes.click();
    });
    fond.sommaire().révolutions_Click();
    program.revolutions.b_angle_Click();

    FV &fv = program.animation.fv();
    static constexpr const char *kSpeeds[] = {"Très lente", "Lente", "Moyenne", "Rapide"};
    for (int speed = 0; speed < 4; ++speed) {
        fv.Option1[speed]->setValue(true);
        fv.Option1_Click(speed);
        fv.Command1_Click();
        Figures f = stepCost(program, 1000);
        f.stepsPerSecond = runAnimation(program, fond.Timer1.Interval(), 5);
        char what[96];
        std::snprintf(what, sizeof what, "Révolutions, 9 planets + viewer, %s (%d ms)", kSpeeds[speed],
                      fond.Timer1.Interval());
        print(what, f);
    }
}
