// "Révolutions" at its heaviest: all nine planets and the angle viewer.
#include "bench.h"

#include "fond/sommaire.h"

#include <QTimer>

void bench::enterRevolutions(Program &program)
{
    FP &fp = program.revolutions.fp();
    // "Les 9 planètes" then "Ok", once the dialog is open.
    QTimer::singleShot(0, &fp, [&fp] {
        fp.coche_tout.setValue(1);
        fp.coche_tout_Click();
        fp.Valide_planetes.click();
    });
    program.fond.sommaire().choose(program.revolutions);
    program.revolutions.b_angle_Click();
}

// "Vitesse", "Rapide", "Ok".
void bench::chooseRapide(Program &program)
{
    FV &fv = program.animation.fv();
    QTimer::singleShot(0, &fv, [&fv] {
        fv.Option1[3]->setValue(true);
        fv.Option1_Click(3);
        fv.Command1_Click();
    });
    program.animation.b_vitesses_Click();
}
