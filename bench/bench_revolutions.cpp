// "Révolutions" at its heaviest: all nine planets and the angle viewer.
#include "bench.h"

#include "fp.h"
#include "fv.h"
#include "sommaire.h"

#include <QTimer>

void bench::enterRevolutions(Fond &fond)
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
}

// "Vitesse", "Rapide", "Ok".
void bench::chooseRapide(Fond &fond)
{
    FV &fv = fond.fv();
    QTimer::singleShot(0, &fv, [&fv] {
        fv.Option1[3]->setValue(true);
        fv.Option1_Click(3);
        fv.Command1_Click();
    });
    fond.b_vitesses_Click();
}
