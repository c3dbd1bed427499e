// The title's raw pixels (pictures/generator/rawpixels.h), made from its PNG
// files at build time and built into the program as they are, aligned for the
// screen's 32-bit pixels: the title is shown straight from them, without
// decoding or copying anything.
#include "fond/title_pixels.h"

#include <cstdint>
#include <initializer_list>
#ifdef _WIN32
// Windows' read-only data section; its assembler knows no ".previous"
#define ORBELUNE_READ_ONLY ".section .rdata,\"dr\"\n"
#define ORBELUNE_BACK ".text\n"
#else
#include <sys/mman.h>
#include <unistd.h>
#define ORBELUNE_READ_ONLY ".section .rodata\n"
#define ORBELUNE_BACK ".previous\n"
#endif

#define ORBELUNE_EMBED(name, file)                                                                                     \
    asm(ORBELUNE_READ_ONLY                                                                                             \
        ".balign 64\n"                                                                                                 \
        ".global " #name "\n" #name ":\n"                                                                              \
        ".incbin \"" file "\"\n"                                                                                       \
        ".global " #name "_end\n" #name "_end:\n"                                                                      \
        ORBELUNE_BACK);

ORBELUNE_EMBED(orbelune_title_1x, ORBELUNE_TITLE_1X)
ORBELUNE_EMBED(orbelune_title_2x, ORBELUNE_TITLE_2X)

extern "C" const unsigned char orbelune_title_1x[], orbelune_title_1x_end[], orbelune_title_2x[],
    orbelune_title_2x_end[];

namespace orb {

RawBytes titleRawPixels(int ratio)
{
    if (ratio == 2)
        return {orbelune_title_2x, orbelune_title_2x_end - orbelune_title_2x};
    return {orbelune_title_1x, orbelune_title_1x_end - orbelune_title_1x};
}

void releaseTitlePixels()
{
#ifdef _WIN32
    // Windows trims the pages of the program's file that are no longer read by itself
#else
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (int ratio : {1, 2}) {
        const RawBytes raw = titleRawPixels(ratio);
        // the whole pages inside the pixels: the memory reads them again from
        // the program's file if they are ever shown again
        const std::uintptr_t first = (std::uintptr_t(raw.data) + page - 1) / page * page;
        const std::uintptr_t last = (std::uintptr_t(raw.data) + std::uintptr_t(raw.size)) / page * page;
        if (last > first)
            madvise(reinterpret_cast<void *>(first), last - first, MADV_DONTNEED);
    }
#endif
}

} // namespace orb
