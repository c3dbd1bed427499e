#include "bench.h"

#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

namespace {

double monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The X server's user + system time, when the driver gave its process id.
double serverCpuMs()
{
    const char *pid = std::getenv("ORBELUNE_BENCH_XSERVER_PID");
    if (!pid)
        return -1;
    std::ifstream stat(std::string("/proc/") + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return (utime + stime) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    clock_.start();
    // the driver passes the monotonic time at which it launched this process
    if (const char *launch = std::getenv("ORBELUNE_BENCH_LAUNCH_MS"))
        launchOffset_ = monotonicMs() - std::atof(launch) - now();
}

double App::sinceLaunch() const
{
    return launchOffset_ + now();
}

bool App::notify(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Timer && receiver->inherits("QTimer"))
        lastTickStart = now();
    // The stage's window is flushed at the end of its repaint, whether the repaint
    // comes from the window being exposed or from what changed on it.
    const bool repaint = stage_ && (type == QEvent::UpdateRequest || type == QEvent::Expose)
                         && (receiver == stage_ || receiver == stage_->windowHandle());
    const bool result = QApplication::notify(receiver, event);
    // Nothing reaches the screen before the window is exposed.
    if (repaint && stage_->windowHandle() && stage_->windowHandle()->isExposed()) {
        lastFrameEnd = now();
        ++frames;
        if (firstFrame < 0)
            firstFrame = sinceLaunch();
    }
    return result;
}

void runAnimation(App &app, Program &program, double seconds, Figures &f)
{
    Fond &fond = program.fond;
    // Each step records when its tick began; the next flush shows the latest
    // step made, and the steps it skipped never reached the screen.
    struct Record {
        std::vector<double> stepStarts;
        bool on = true;
    };
    auto record = std::make_shared<Record>();
    record->stepStarts.reserve(size_t(seconds * 1000));
    App *a = &app;
    const orb::Connection recorder = fond.Timer1.onTick(&fond, [record, a] {
        if (record->on)
            record->stepStarts.push_back(a->lastTickStart);
    });

    const double cpu0 = processCpuMs(), server0 = serverCpuMs();
    program.animation.go_Click(); // "Go !"
    const double start = app.now();
    std::vector<double> toFlush;
    size_t shown = 0;
    long frames = app.frames;
    while (app.now() - start < seconds * 1000) {
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (app.frames != frames) {
            frames = app.frames;
            if (record->stepStarts.size() > shown) {
                shown = record->stepStarts.size();
                toFlush.push_back(app.lastFrameEnd - record->stepStarts.back());
            }
        }
    }
    program.animation.go_Click(); // "Pause"
    const double elapsed = app.now() - start;
    record->on = false;
    QObject::disconnect(recorder);
    const double cpu1 = processCpuMs(), server1 = serverCpuMs();

    const double steps = double(std::max<size_t>(1, record->stepStarts.size()));
    f.stepsOnScreen = toFlush.size() / (elapsed / 1000);
    f.cpuPerStep = (cpu1 - cpu0) / steps;
    f.serverCpuPerStep = server0 < 0 ? -1 : (server1 - server0) / steps;
    std::sort(toFlush.begin(), toFlush.end());
    if (!toFlush.empty()) {
        f.flushMedian = toFlush[toFlush.size() / 2];
        f.flushP99 = toFlush[std::min(toFlush.size() - 1, toFlush.size() * 99 / 100)];
    }
}

void syncSteps(Program &program, int steps)
{
    for (int i = 0; i < steps; ++i) {
        program.animation.Timer1_Timer();
        // paints what the step marked dirty, and only that
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
}

void measureTurns(App &app, Program &program, Figures &f)
{
    std::vector<double> turns;
    const double cpu0 = processCpuMs();
    for (int i = 0; i < 100; ++i)
        turns.push_back(redrawToFlush(app, [&program] { program.rotation.b_tourne_Click(); }));
    f.turnCpu = (processCpuMs() - cpu0) / 100;
    f.turnMedian = medianOf(turns);
}

double medianOf(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
