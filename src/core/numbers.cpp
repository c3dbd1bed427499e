#include "core/numbers.h"

#include <cmath>

namespace orb {

std::int64_t roundHalfEven(double v)
{
    // nearbyint rounds in the current rounding mode, which the program leaves at
    // its default, to nearest with halves to even.
    return static_cast<std::int64_t>(std::nearbyint(v));
}

std::int64_t halfOfRounded(double v)
{
    return roundHalfEven(v) / 2; // C++ integer division truncates towards zero
}

} // namespace orb
