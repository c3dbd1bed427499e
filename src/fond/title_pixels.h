// The title's raw pixels as the program holds them, at ratio 1 and 2.
#pragma once

#include <cstddef>

namespace orb {

struct RawBytes {
    const unsigned char *data;
    std::ptrdiff_t size;
};

RawBytes titleRawPixels(int ratio);
// Gives the memory the pixels take back once the title is gone.
void releaseTitlePixels();

} // namespace orb
