// Number rules shared by the whole program: the stage's unit, and the roundings
// that turn computed places into whole twips.
#pragma once

#include <cstdint>

namespace orb {

// The stage measures everything in twips; a logical pixel is 15 twips, on every screen.
inline constexpr double kTwipsPerPixel = 15.0;

inline constexpr double pixelsFromTwips(double twips) { return twips / kTwipsPerPixel; }
inline constexpr double twipsFromPixels(double pixels) { return pixels * kTwipsPerPixel; }

// Rounds to the nearest whole number, an exact half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the conversion of a computed value to an integer.
std::int64_t roundHalfEven(double v);

// v rounded half to even, then halved with the remainder dropped (towards zero):
// the "v \ 2" of the orbit radii and picture offsets (-7 \ 2 = -3).
std::int64_t halfOfRounded(double v);

// The value a single-precision variable holds after storing v.
inline float toSingle(double v) { return static_cast<float>(v); }

} // namespace orb
