// "Zodiaque": the three redraws of the whole zodiac stage, "Ok" in the date
// dialog on 21 mars, one "Avancer" with the ancient zodiac shown and one
// "Tourner" with the horizon shown, each timed to the flush of what it drew.
#include "bench.h"

#include "fond/sommaire.h"
#include "zodiaque/f_date2.h"

#include <QTimer>

void bench::benchZodiaque(App &app, Program &program, Figures &f)
{
    Fond &fond = program.fond;
    F_Date2 &date = program.zodiaque.f_date2();
    // entering the mode once loads the dialog; "Ok" closes it
    QTimer::singleShot(0, &date, [&date] { date.Command1.click(); });
    fond.sommaire().choose(program.zodiaque);

    date.Combo1.setListIndex(20);
    date.Combo2.setListIndex(2);
    measureOk(app, fond, [&date] { date.Command1_Click(); }, f);

    program.zodiaque.b_zod.click(); // the ancient zodiac shown
    std::vector<double> advances;
    for (int i = 0; i < 50; ++i)
        advances.push_back(redrawToFlush(app, [&program] { program.zodiaque.b_avance_Click(); }));
    f.advanceMedian = medianOf(advances);
    program.zodiaque.b_zod.click(); // "Cacher"

    fond.b_visibilite.click(); // the horizon shown
    measureTurns(app, program, f);
    fond.b_visibilite.click(); // "cacher"
}
