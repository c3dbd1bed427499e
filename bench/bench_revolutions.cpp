#include "bench.h"
void bench::benchRevolutions(Fond &) {}
