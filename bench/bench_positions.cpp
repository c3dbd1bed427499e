#include "bench.h"
void bench::benchPositions(Fond &) {}
