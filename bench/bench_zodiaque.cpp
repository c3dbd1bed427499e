// "Zodiaque": the three redraws of the whole zodiac stage, "Ok" in the date
// dialog on 21 mars, one "Avancer" with the ancient zodiac shown and one
// "Tourner" with the horizon shown, each timed to the flush of what it drew.
#include "bench.h"

#include "app/sommaire.h"
#include "zodiaque/f_date2.h"

#include <QTimer>

void bench::benchZodiaque(App &app, Program &program, Figures &f)
{
    Fond &fond = program.fond;
    F_Date2 &date = program.zodiaque.f_date2();
    // entering the mode once loads the dialog; "Ok" closes it
    QTimer::singleShot(0, &date, [&date] { date.Command1.click(); });
    fond.sommaire().Zodiaque_Click();

    date.Combo1.setListIndex(20);
    date.Combo2.setListIndex(2);
    std::vector<double> oks;
    for (int i = 0; i < 15; ++i) {
        fond.EffaceFond();
        fond.setAutoRedraw(true);
        oks.push_back(redrawToFlush(app, [&date] { date.Command1_Click(); }));
    }
    f.redrawMedian = medianOf(oks);

    fond.b_zod.click(); // the ancient zodiac shown
    std::vector<double> advances;
    for (int i = 0; i < 50; ++i)
        advances.push_back(redrawToFlush(app, [&program] { program.zodiaque.b_avance_Click(); }));
    f.advanceMedian = medianOf(advances);
    fond.b_zod.click(); // "Cacher"

    fond.b_visibilité.click(); // the horizon shown
    std::vector<double> turns;
    const double cpu0 = processCpuMs();
    for (int i = 0; i < 100; ++i)
        turns.push_back(redrawToFlush(app, [&program] { program.rotation.b_tourne_Click(); }));
    f.turnCpu = (processCpuMs() - cpu0) / 100;
    f.turnMedian = medianOf(turns);
    fond.b_visibilité.click(); // "cacher"
}
