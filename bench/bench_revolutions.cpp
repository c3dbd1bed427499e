// "Révolutions" at its heaviest: all nine planets, the angle viewer on, each of
// the four speeds chosen in "Choix de la vitesse".
#include "bench.h"

#include "fp.h"
#include "fv.h"
#include "sommaire.h"

#include <QTimer>

void bench::benchRevolutions(Fond &fond)
{
    FP &fp = fond.fp();
    // "Les 9 planètes" then "Ok", once the dialog is open.
    QTimer::singleShot(0, &fp, [&fp] {
        fp.coche_tout.setValue(1);
        fp.coche_tout_Click();
        fp.Valide_planetes.click();
    });
    fond.sommaire().révolutions_Click();
    fond.b_angle_Click();

    FV &fv = fond.fv();
    static constexpr const char *kSpeeds[] = {"Très lente", "Lente", "Moyenne", "Rapide"};
    for (int speed = 0; speed < 4; ++speed) {
        fv.Option1[speed]->setValue(true);
        fv.Option1_Click(speed);
        fv.Command1_Click();
        Figures f = stepCost(fond, 1000);
        f.stepsPerSecond = runAnimation(fond, fond.Timer1.Interval(), 5);
        char what[96];
        std::snprintf(what, sizeof what, "Révolutions, 9 planets + viewer, %s (%d ms)", kSpeeds[speed],
                      fond.Timer1.Interval());
        print(what, f);
    }
}
