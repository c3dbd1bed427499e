// Measuring the animation where the user sees it: each case runs in a process
// of its own, started as the program starts (the splash first), so that the
// time to the first frame and the peak memory are the program's own.
#pragma once

#include "program/program.h"

#include <QApplication>
#include <QElapsedTimer>
#include <string>
#include <vector>

namespace bench {

// What one case measured. Times in milliseconds, memory in megabytes.
struct Figures {
    double stepsOnScreen = 0;    // steps a second that reached the screen
    double cpuPerStep = 0;       // the process's user + system time per step made
    double serverCpuPerStep = -1; // the X server's, when it is known
    double flushMedian = 0;      // a step's start to the end of the flush that shows it
    double flushP99 = 0;
    double firstFrame = 0;       // launch to the first frame of the splash flushed
    double peakRss = 0;
    double redrawMedian = -1;    // a whole redraw of the mode to its flush, when the case has one
    double turnMedian = -1;      // "Tourner" to its flush, and its process CPU, when the case has it
    double turnCpu = -1;
    double advanceMedian = -1;   // "Avancer" to its flush, when the case has it
};

// The application, watching the events that carry a step to the screen: the
// timer's tick that starts a step, and the stage window's repaint that ends
// with the flush.
class App : public QApplication {
public:
    App(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    void watch(orb::Stage *stage) { stage_ = stage; }
    // Milliseconds since the process was launched (the driver passes the launch time).
    double sinceLaunch() const;
    double now() const { return clock_.nsecsElapsed() / 1e6; }

    // Set once the stage's first frame has been flushed.
    double firstFrame = -1;
    // Flushes of the stage since the process started.
    long frames = 0;
    double lastFrameEnd = 0;
    double lastTickStart = 0;

private:
    orb::Stage *stage_ = nullptr;
    QElapsedTimer clock_;
    double launchOffset_ = 0; // ms from the launch to clock_'s start
};

// Runs the animation ("Go !") for `seconds` and fills in the steps on screen,
// the CPU per step and the step-to-flush times.
void runAnimation(App &app, Program &program, double seconds, Figures &f);
// Makes `steps` steps one after the other, each with its repaint, as fast as they
// go: the part to count instructions on.
void syncSteps(Program &program, int steps);
// A call that redraws the stage, timed to the flush of what it drew.
template <class Redraw>
double redrawToFlush(App &app, Redraw redraw);
double medianOf(std::vector<double> v);
// The process's user + system time so far, in milliseconds.
double processCpuMs();

// The two stage redraws of the date modes: "Ok" drawing the stage afresh 15
// times (its median), and "Tourner" with the horizon shown 100 times (its
// median and the process CPU per turn).
template <class Ok>
void measureOk(App &app, Fond &fond, Ok ok, Figures &f);
void measureTurns(App &app, Program &program, Figures &f);

// Each registered mode, "lesson name<TAB>name", in the menu's order.
std::vector<std::string> registeredModes();
// Opens the example lesson of the registered mode at that index (from 0),
// timing each opening to its flush (redrawMedian); true when the mode animates.
bool openExample(Program &program, int mode, App &app, Figures &f);

// The cases: each enters its mode, as a user would, ready to go.
void enterRevolutions(Program &program);
// "La Lune" on 31 décembre 2028 at 16 h 48 TU.
void enterLune(Program &program);
void enterPositions(Program &program, int planet); // 0 Mercure ... 4 Saturne
const char *positionsPlanet(int planet);
void chooseRapide(Program &program);
// "Visibilité" with the five planets placed for today; measures "Ok" and "Tourner".
void benchVisibilite(App &app, Program &program, Figures &f);
// "Zodiaque" on 21 mars; measures "Ok", "Avancer" and "Tourner".
void benchZodiaque(App &app, Program &program, Figures &f);

template <class Redraw>
double redrawToFlush(App &app, Redraw redraw)
{
    QApplication::processEvents();
    const long before = app.frames;
    const double start = app.now();
    redraw();
    QElapsedTimer guard;
    guard.start();
    while (app.frames == before && guard.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return app.lastFrameEnd - start;
}

template <class Ok>
void measureOk(App &app, Fond &fond, Ok ok, Figures &f)
{
    std::vector<double> oks;
    for (int i = 0; i < 15; ++i) {
        fond.EffaceFond();
        fond.setAutoRedraw(true);
        oks.push_back(redrawToFlush(app, ok));
    }
    f.redrawMedian = medianOf(oks);
}

} // namespace bench
