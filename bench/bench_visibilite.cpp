// "Visibilité" at its heaviest: all five planets placed for today, the horizon
// shown. The cost of "Ok" drawing the stage, and of one "Tourner" (erasing the
// old lines, redrawing the stage, drawing the new ones), each with its repaint;
// wall time per operation and the process's CPU time per operation.
#include "bench.h"

#include "app/sommaire.h"
#include "core/visibility.h"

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

// Times `count` runs of `action`, each followed by the repaint of what it changed;
// `prepare` runs untimed before each.
void measure(const char *what, int count, const std::function<void()> &prepare, const std::function<void()> &action)
{
    std::vector<double> costs;
    double cpu = 0;
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        prepare();
        const double cpuBefore = cpuMs();
        clock.start();
        action();
        repaint();
        costs.push_back(clock.nsecsElapsed() / 1e6);
        cpu += cpuMs() - cpuBefore;
    }
    std::sort(costs.begin(), costs.end());
    const QByteArray name = QString::fromUtf8(what).leftJustified(52).toUtf8();
    std::printf("%s median %.3f ms   p90 %.3f ms   CPU %.3f ms each\n", name.constData(), costs[costs.size() / 2],
                costs[costs.size() * 9 / 10], cpu / count);
    std::fflush(stdout);
}

} // namespace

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
