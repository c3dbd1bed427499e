// "Zodiaque": the three redraws of the whole zodiac stage, "Ok" in the date
// dialog, one "Avancer" and one "Tourner", each timed with its repaint, in wall
// time and in the process's CPU time.
#include "bench.h"

#include "app/sommaire.h"
#include "zodiaque/f_date2.h"

#include <QTimer>

void bench::benchZodiaque(Program &program)
{
    Fond &f = program.fond;
    F_Date2 &date = program.zodiaque.f_date2();
    const int times = 200;

    // entering the mode once loads the dialog; "Ok" closes it
    QTimer::singleShot(0, &date, [&date] { date.Command1.click(); });
    f.sommaire().Zodiaque_Click();

    // "Ok" on 21 mars, on the stage as the mode's entry leaves it
    date.Combo1.setListIndex(20);
    date.Combo2.setListIndex(2);
    measure("Zodiaque, Ok (21 mars)", times,
            [&f] {
                f.EffaceFond();
                f.setAutoRedraw(true);
            },
            [&date] { date.Command1_Click(); });

    // "Avancer" with the ancient zodiac shown
    f.b_zod.click();
    measure("Zodiaque, Avancer", times, [] {}, [&program] { program.zodiaque.b_avance_Click(); });
    f.b_zod.click(); // "Cacher"

    // "Tourner" with the horizon shown
    f.b_visibilité.click();
    measure("Zodiaque, Tourner", times, [] {}, [&program] { program.rotation.b_tourne_Click(); });
    f.b_visibilité.click(); // "cacher"
}
