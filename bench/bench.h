// Measuring the animation: steps achieved per second at a speed, and the cost of
// one step including its repaint.
#pragma once

#include "fond.h"

#include <cstdio>

namespace bench {

struct Figures {
    double stepsPerSecond = 0;
    double medianStepMs = 0;
    double p90StepMs = 0;
};

// Runs Timer1 at `intervalMs` for `seconds` after "Go !" and counts the steps it
// makes; the animation must be ready to go (mode entered, stopped).
double runAnimation(Fond &fond, int intervalMs, double seconds);
// Times `steps` single steps, each with the repaint of what it changed.
Figures stepCost(Fond &fond, int steps);
void print(const char *what, const Figures &f);

void benchRevolutions(Fond &fond);
void benchPositions(Fond &fond);

} // namespace bench
