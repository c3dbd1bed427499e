// Measuring the animation: steps achieved per second at a speed, and the cost of
// one step including its repaint.
#pragma once

#include "program/program.h"

#include <cstdio>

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

void benchRevolutions(Program &program);
void benchPositions(Program &program);
void benchVisibilite(Program &program);

} // namespace bench
