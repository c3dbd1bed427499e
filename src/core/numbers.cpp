#include "numbers.h"

#include <cmath>

namespace orb {

std::int64_t roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; std::remainder-free and exact for halves.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int64_t halfOfRounded(double v)
{
    return roundHalfEven(v) / 2; // C++ integer division truncates towards zero
}

} // namespace orb
