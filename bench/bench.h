// Measuring the animation: steps achieved per second at a speed, and the cost of
// one step including its repaint.
#pragma once

#include "program/program.h"

#include <cstdio>
#include <functional>

namespace bench {

struct Figures {
    double stepsPerSecond = 0;
    double medianStepMs = 0;
    double p90StepMs = 0;
};

// Runs Timer1 at `intervalMs` for `seconds` after "Go !" and counts the steps it
// makes; the animation must be ready to go (mode entered, stopped).
double runAnimation(Program &program, int intervalMs, double seconds);
// Times `steps` single steps, each with the repaint of what it changed.
Figures stepCost(Program &program, int steps);
void print(const char *what, const Figures &f);

// Paints what the last action marked dirty, and only that.
void repaint();
// Times `count` runs of `action`, each with the repaint of what it changed, and
// prints the wall time (median, p90, max) and the process's CPU time per run;
// `prepare` runs untimed before each, its repaint included.
void measure(const char *what, int count, const std::function<void()> &prepare,
             const std::function<void()> &action);

void benchRevolutions(Program &program);
void benchPositions(Program &program);
void benchVisibilite(Program &program);
// Each redraw of the zodiac stage, with its repaint.
void benchZodiaque(Program &program);

} // namespace bench
