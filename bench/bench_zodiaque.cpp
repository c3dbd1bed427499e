// "Zodiaque": the three redraws of the whole zodiac stage, "Ok" in the date
// dialog, one "Avancer" and one "Tourner", each timed with its repaint, in wall
// time and in the process's CPU time.
#include "bench.h"

#include "app/sommaire.h"
#include "zodiaque/f_date2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

void repaint()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
}

// Times `times` runs of `action`, each followed by the repaint it asked for;
// `prepare` runs untimed before each.
void measure(const char *what, int times, const std::function<void()> &prepare,
             const std::function<void()> &action)
{
    std::vector<double> wall;
    double cpu = 0;
    QElapsedTimer clock;
    for (int i = 0; i < times; ++i) {
        prepare();
        repaint();
        const double cpu0 = cpuMs();
        clock.start();
        action();
        repaint();
        wall.push_back(clock.nsecsElapsed() / 1e6);
        cpu += cpuMs() - cpu0;
    }
    std::sort(wall.begin(), wall.end());
    const QByteArray name = QString::fromUtf8(what).leftJustified(52).toUtf8();
    std::printf("%s redraw median %.3f ms   p90 %.3f ms   max %.3f ms   CPU %.3f ms\n", name.constData(),
                wall[wall.size() / 2], wall[wall.size() * 9 / 10], wall.back(), cpu / times);
    std::fflush(stdout);
}

} // namespace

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
