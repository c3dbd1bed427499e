// The benchmark driver. Without arguments it runs every case, each in a process
// of its own launched from here (so that the time to the first frame counts from
// the launch), on the platform QT_QPA_PLATFORM names, and prints the medians of
// the runs. Figures are printed, never judged.
//
//   orbelune_bench [MODE...] [--runs N] [--seconds S] [--case K]
//                                                 every case (or those of the modes
//                                                 named by their lesson names:
//                                                 revolutions, positions...; or case
//                                                 K), N runs each. After the cases
//                                                 made for the modes below, one for
//                                                 every registered mode: its example
//                                                 lesson opened, and run at "Rapide"
//                                                 where it animates.
//   orbelune_bench --child K [--seconds S] [--sync STEPS] [--start-only 1]
//                                                 one run of case K; --sync makes
//                                                 STEPS steps back to back instead
//                                                 of the timed animation (to count
//                                                 instructions); --start-only
//                                                 ends at the first frame
#include "bench.h"

#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// 0: Révolutions; 1 to 5: Positions particulières, one per planet; 6: Visibilité;
// 7: Zodiaque; 8: La Lune; from 9, each registered mode from its example lesson
constexpr int kVisibilite = 6;
constexpr int kZodiaque = 7;
constexpr int kLune = 8;
constexpr int kExamples = 9;

// The registered modes, "lesson name<TAB>name", as a child run tells them.
std::vector<std::string> modesRegistered;

std::string caseName(int k)
{
    if (k >= kExamples) {
        const std::string &m = modesRegistered.at(std::size_t(k - kExamples));
        return m.substr(m.find('\t') + 1) + ", sa leçon d'exemple";
    }
    if (k == 0)
        return "Révolutions, 9 planètes + angles, Rapide";
    if (k == kVisibilite)
        return "Visibilité, 5 planètes + horizon";
    if (k == kZodiaque)
        return "Zodiaque, 21 mars";
    if (k == kLune)
        return "La Lune, 31 décembre 2028, Rapide";
    return std::string("Positions particulières, ") + bench::positionsPlanet(k - 1) + ", Rapide";
}

// The mode a case measures, as the command line names it.
std::string modeOf(int k)
{
    if (k >= kExamples) {
        const std::string &m = modesRegistered.at(std::size_t(k - kExamples));
        return m.substr(0, m.find('\t'));
    }
    if (k == 0)
        return "revolutions";
    if (k == kVisibilite)
        return "visibilite";
    if (k == kZodiaque)
        return "zodiaque";
    if (k == kLune)
        return "lune";
    return "positions";
}

int childRun(int argc, char **argv, int k, double seconds, int syncSteps, bool startOnly)
{
    bench::App app(argc, argv);
    prepareApplication();
    bench::Figures f;
    {
        // The program as it opens, on a 1920 x 1080 stage, with its splash.
        Program program(QRect(0, 0, 1920, 1080));
        Fond &fond = program.fond;
        if (modesRegistered.empty())
            for (const Mode *mode : fond.modes())
                modesRegistered.push_back(mode->lessonName().toStdString() + '\t' + mode->name().toStdString());
        app.watch(&fond);
        fond.Form_Load();
        while (app.firstFrame < 0 && app.now() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        f.firstFrame = app.firstFrame;
        if (startOnly) {
            std::printf("first splash frame %.1f ms\n", f.firstFrame);
            return 0;
        }
        fond.Timer2.setEnabled(false);
        fond.endSplash();

        bool animated = k < kVisibilite || k == kLune;
        if (k >= kExamples) {
            animated = bench::openExample(program, k - kExamples, app, f);
            if (!animated) {
                seconds = 0;
                syncSteps = 0;
            }
        } else if (!animated) {
            if (k == kVisibilite)
                bench::benchVisibilite(app, program, f);
            else
                bench::benchZodiaque(app, program, f);
            seconds = 0;
            syncSteps = 0;
        } else if (k == 0) {
            bench::enterRevolutions(program);
        } else if (k == kLune) {
            bench::enterLune(program);
        } else {
            bench::enterPositions(program, k - 1);
        }
        if (animated)
            bench::chooseRapide(program);
        if (syncSteps > 0) {
            fond.setAutoRedraw(false); // as the animation draws, after "Go !"
            bench::syncSteps(program, syncSteps);
        }
        if (seconds > 0) {
            bench::Figures warm;
            bench::runAnimation(app, program, 0.5, warm);
            bench::runAnimation(app, program, seconds, f);
        }
        if (k > 0 && k < kExamples && animated) {
            // "Réinitialiser": the whole starting picture drawn again
            std::vector<double> redraws;
            for (int i = 0; i < 15; ++i)
                redraws.push_back(bench::redrawToFlush(app, [&program] { program.animation.b_init_Click(); }));
            f.redrawMedian = bench::medianOf(redraws);
        }
        app.watch(nullptr);
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    f.peakRss = u.ru_maxrss / 1024.0;
    if (const char *fd = std::getenv("ORBELUNE_BENCH_FD")) {
        if (write(std::atoi(fd), &f, sizeof f) != ssize_t(sizeof f))
            return 1;
    } else {
        std::printf("%s: %.1f steps/s, CPU %.3f ms/step, X %.3f ms/step, flush %.3f / %.3f ms, first frame "
                    "%.1f ms, peak %.1f MB\n",
                    caseName(k).c_str(), f.stepsOnScreen, f.cpuPerStep, f.serverCpuPerStep, f.flushMedian,
                    f.flushP99, f.firstFrame, f.peakRss);
    }
    return 0;
}

bool launch(const char *self, int k, double seconds, bench::Figures &f)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const std::string launched = std::to_string(t.tv_sec * 1e3 + t.tv_nsec / 1e6);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("ORBELUNE_BENCH_LAUNCH_MS", launched.c_str(), 1);
        setenv("ORBELUNE_BENCH_FD", std::to_string(fds[1]).c_str(), 1);
        const std::string kArg = std::to_string(k), sArg = std::to_string(seconds);
        execl(self, self, "--child", kArg.c_str(), "--seconds", sArg.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const bool read_ = read(fds[0], &f, sizeof f) == ssize_t(sizeof f);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return read_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void printFigures(const std::string &name, const char *platform, const bench::Figures &f, int runs, bool example)
{
    // what a whole redraw of the case is: a mode's example lesson opened, or "Réinitialiser"
    const char *redraw = example ? "Ouvrir la leçon→flush" : "Réinitialiser→flush";
    // padded by characters, not bytes, so that accented names line up
    const QByteArray padded = QString::fromStdString(name).leftJustified(44).toUtf8();
    if (f.turnMedian >= 0) {
        std::printf("%s %-9s Ok→flush %.2f ms", padded.constData(), platform, f.redrawMedian);
        if (f.advanceMedian >= 0)
            std::printf("   Avancer→flush %.2f ms", f.advanceMedian);
        std::printf("   Tourner→flush median %.2f ms, CPU %.3f ms each   first splash frame %.0f ms   peak RSS "
                    "%.1f MB   (median of %d)\n",
                    f.turnMedian, f.turnCpu, f.firstFrame, f.peakRss, runs);
        std::fflush(stdout);
        return;
    }
    if (f.stepsOnScreen <= 0 && f.redrawMedian >= 0) {
        std::printf("%s %-9s %s %.2f ms   first splash frame %.0f ms   peak RSS %.1f MB   (median of %d)\n",
                    padded.constData(), platform, redraw, f.redrawMedian, f.firstFrame, f.peakRss, runs);
        std::fflush(stdout);
        return;
    }
    std::printf("%s %-9s %6.1f steps/s on screen   CPU %.3f ms/step", padded.constData(), platform,
                f.stepsOnScreen, f.cpuPerStep);
    if (f.serverCpuPerStep >= 0)
        std::printf("   X server %.3f ms/step", f.serverCpuPerStep);
    std::printf("   step→flush median %.3f ms, p99 %.3f ms   first splash frame %.0f ms   peak RSS %.1f MB",
                f.flushMedian, f.flushP99, f.firstFrame, f.peakRss);
    if (f.redrawMedian >= 0)
        std::printf("   %s %.2f ms", redraw, f.redrawMedian);
    std::printf("   (median of %d)\n", runs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    int child = -1, runs = 3, syncSteps = 0, only = -1;
    std::vector<std::string> modes; // the modes named, or all of them
    bool startOnly = false;
    double seconds = 5;
    for (int i = 1; i < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0) {
            modes.push_back(argv[i]);
            --i; // a name takes no value
        } else if (i + 1 == argc) {
            break;
        } else if (!std::strcmp(argv[i], "--child"))
            child = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--runs"))
            runs = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--case"))
            only = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--start-only"))
            startOnly = std::atoi(argv[i + 1]) != 0;
        else if (!std::strcmp(argv[i], "--sync"))
            syncSteps = std::atoi(argv[i + 1]);
    }
    if (child >= 0)
        return childRun(argc, argv, child, seconds, syncSteps, startOnly);
    if (argc == 2 && !std::strcmp(argv[1], "--modes")) {
        bench::App app(argc, argv);
        prepareApplication();
        for (const std::string &m : bench::registeredModes())
            std::printf("%s\n", m.c_str());
        return 0;
    }
    // the registered modes, from a run of this program of its own
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;
    if (FILE *list = popen((std::string("'") + self + "' --modes").c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, list)) {
            std::string m(line);
            if (!m.empty() && m.back() == '\n')
                m.pop_back();
            if (m.find('\t') != std::string::npos)
                modesRegistered.push_back(m);
        }
        pclose(list);
    }
    const int kCases = kExamples + int(modesRegistered.size());

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    platform = platform ? platform : "default";
    // The runs of the cases alternate, so that a busy spell of the machine
    // spreads over all of them rather than spoiling one.
    std::vector<std::vector<bench::Figures>> results(kCases);
    for (int run = 0; run < runs; ++run)
        for (int k = 0; k < kCases; ++k) {
            if (only >= 0 && k != only)
                continue;
            if (!modes.empty() && std::find(modes.begin(), modes.end(), modeOf(k)) == modes.end())
                continue;
            bench::Figures f;
            if (launch("/proc/self/exe", k, seconds, f))
                results[k].push_back(f);
            else
                std::fprintf(stderr, "%s: the run failed\n", caseName(k).c_str());
        }
    for (int k = 0; k < kCases; ++k) {
        if (results[k].empty())
            continue;
        auto median = [&](double bench::Figures::*field) {
            std::vector<double> v;
            for (const bench::Figures &f : results[k])
                v.push_back(f.*field);
            return bench::medianOf(v);
        };
        bench::Figures m;
        for (auto field : {&bench::Figures::stepsOnScreen, &bench::Figures::cpuPerStep,
                           &bench::Figures::serverCpuPerStep, &bench::Figures::flushMedian,
                           &bench::Figures::flushP99, &bench::Figures::firstFrame, &bench::Figures::peakRss,
                           &bench::Figures::redrawMedian, &bench::Figures::turnMedian, &bench::Figures::turnCpu,
                           &bench::Figures::advanceMedian})
            m.*field = median(field);
        printFigures(caseName(k), platform, m, int(results[k].size()), k >= kExamples);
    }
    return 0;
}
