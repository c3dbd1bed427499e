/*
 * Timing helpers run inside the program's own process: a step rate over a stretch of "Go !", the
 * median and 90th-percentile cost of single steps, and the wall and CPU time of a repeated action.
 * stepCost and measure call repaint after each step or action, so that the painting it caused is
 * counted in its time.
 */
#include "bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace bench {

double runAnimation(Program &program, int intervalMs, double seconds)
{
    Fond &fond = program.fond;
    // counts the steps while this run lasts; the connection goes with it
    long steps = 0;
    // The lambda holds steps by reference, so it is disconnected before this function returns.
    const orb::Connection counter = fond.Timer1.onTick(&fond, [&steps] { ++steps; });
    fond.Timer1.setInterval(intervalMs);
    program.animation.go_Click(); // "Go !"
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    program.animation.go_Click(); // "Pause"
    QObject::disconnect(counter);
    // The rate uses the time read after "Pause": for example, 300 steps over 5000 ms gives 60
    // steps a second.
    return steps / (clock.elapsed() / 1000.0);
}

Figures stepCost(Program &program, int steps)
{
    std::vector<double> costs;
    costs.reserve(steps);
    QElapsedTimer clock;
    for (int i = 0; i < steps; ++i) {
        clock.start();
        program.animation.Timer1_Timer();
        repaint();
        costs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(costs.begin(), costs.end());
    Figures f;
    // steps must be at least 1, because costs is indexed without a check; with 10 steps the median
    // is costs[5] and p90 is costs[9], the slowest.
    f.medianStepMs = costs[costs.size() / 2];
    f.p90StepMs = costs[costs.size() * 9 / 10];
    return f;
}

void print(const char *what, const Figures &f)
{
    // padded by characters, not bytes, so that accented names line up
    const QByteArray name = QString::fromUtf8(what).leftJustified(52).toUtf8();
    std::printf("%s %6.1f steps/s   step median %.3f ms   p90 %.3f ms\n", name.constData(), f.stepsPerSecond,
                f.medianStepMs, f.p90StepMs);
    std::fflush(stdout);
}

void repaint()
{
    // The pending update requests are sent first, so the regions marked dirty are painted now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QApplication::processEvents();
}

namespace {
double cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}
} // namespace

void measure(const char *what, int count, const std::function<void()> &prepare, const std::function<void()> &action)
{
    std::vector<double> costs;
    double cpu = 0;
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        // prepare and its repaint come before the clocks start, so only the action and its own
        // repaint are timed.
        prepare();
        repaint();
        const double cpuBefore = cpuMs();
        clock.start();
        action();
        repaint();
        costs.push_back(clock.nsecsElapsed() / 1e6);
        cpu += cpuMs() - cpuBefore;
    }
    std::sort(costs.begin(), costs.end());
    const QByteArray name = QString::fromUtf8(what).leftJustified(52).toUtf8();
    std::printf("%s median %.3f ms   p90 %.3f ms   max %.3f ms   CPU %.3f ms each\n", name.constData(),
                costs[costs.size() / 2], costs[costs.size() * 9 / 10], costs.back(), cpu / count);
    std::fflush(stdout);
}

} // namespace bench
