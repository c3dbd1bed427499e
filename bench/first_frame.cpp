// Times a program from its launch to its first frame on the X server: the
// moment a square at the middle of the screen shows what the program draws
// there, read back from the server itself (not the window's mapping, not the
// program's own word). No toolkit here, so that the measure costs the program
// measured nothing but a few small reads of the screen.
//
//   orbelune_first_frame black|picture SIDE -- PROGRAM [ARGS...]
//
// black:   the square is black all over (a bare window's black frame);
// picture: a twentieth of the square or more is neither black nor as it was
//          before the launch (the title's picture over the black stage).
// Prints the time in milliseconds; ends with 1 after 20 s without the frame.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::uint32_t> square(xcb_connection_t *c, xcb_window_t root, int x, int y, int side)
{
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, side, side, ~0u), nullptr);
    std::vector<std::uint32_t> pixels;
    if (!reply)
        return pixels;
    const int length = xcb_get_image_data_length(reply);
    if (reply->depth >= 24 && length >= side * side * 4) {
        pixels.resize(std::size_t(side) * side);
        std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
    }
    std::free(reply);
    for (std::uint32_t &p : pixels)
        p &= 0xFFFFFF;
    return pixels;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: %s black|picture SIDE -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const bool black = std::strcmp(argv[1], "black") == 0;
    const int side = std::atoi(argv[2]);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int x = screen->width_in_pixels / 2 - side / 2, y = screen->height_in_pixels / 2 - side / 2;
    const std::vector<std::uint32_t> before = square(c, screen->root, x, y, side);
    if (before.empty()) {
        std::fprintf(stderr, "the screen cannot be read\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    double ms = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        const std::vector<std::uint32_t> now = square(c, screen->root, x, y, side);
        const auto at = std::chrono::steady_clock::now();
        std::size_t count = 0;
        for (std::size_t i = 0; i < now.size(); ++i)
            count += black ? now[i] == 0 : (now[i] != 0 && now[i] != before[i]);
        if (!now.empty() && (black ? count == now.size() : count * 20 >= now.size())) {
            ms = std::chrono::duration<double, std::milli>(at - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(c);
    if (ms < 0) {
        std::fprintf(stderr, "no frame in 20 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
