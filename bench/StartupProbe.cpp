// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// startup_probe PROGRAM [ARGUMENTS...]: starts PROGRAM on the X display and
// measures the time from process start to the first frame that shows its
// main window painted (the wheel's cell 0 red at its place in the centred
// window; the bare anchor windows are red all over), then the resident and
// the proportional memory once start-up has settled. Prints one line:
//   first_paint_ms=<ms> main_cpu_ms=<ms> rss_kb=<kB> pss_kb=<kB> private_kb=<kB>
// where main_cpu_ms is the processor time its main thread had used by the
// first frame, a figure that a busy machine disturbs less than the time on
// the clock, and private_kb the resident memory that no other process
// shares (the part of PSS that does not depend on what else runs), and ends
// the program.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The client size of the main window and the centre of wheel cell 0 in it.
constexpr int WindowWidth = 699;
constexpr int WindowHeight = 577;
constexpr int CellX = 146;
constexpr int CellY = 58;

// The kB figure of the line starting with Field in a /proc file; -1 when
// there is none.
long kibField(const std::string& path, const std::string& field) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(field)) return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return -1;
}

// The processor time the main thread of a process has run, in milliseconds;
// 0 when unknown.
double mainThreadCpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    in >> ns;
    return ns / 1e6;
}

// The root window's pixel at (x, y) as 0xRRGGBB.
unsigned pixelAt(xcb_connection_t* connection, xcb_window_t root, int x, int y) {
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 1, 1, ~0u),
        nullptr);
    unsigned pixel = 0;
    if (reply) {
        const std::uint8_t* data = xcb_get_image_data(reply);
        pixel = (data[2] << 16) | (data[1] << 8) | data[0]; // 32-bit BGRX
        std::free(reply);
    }
    return pixel;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const int x = (screen->width_in_pixels - WindowWidth) / 2 + CellX;
    const int y = (screen->height_in_pixels - WindowHeight) / 2 + CellY;

    // The window of the previous run may still be on screen while the X
    // server cleans up after it; its red must not count for this run.
    for (int wait = 0; wait < 5000 && pixelAt(connection, screen->root, x, y) == 0xFF0000u; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    bool painted = false;
    while (!painted && std::chrono::steady_clock::now() < deadline) {
        painted = pixelAt(connection, screen->root, x, y) == 0xFF0000u;
        if (!painted) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double mainCpu = mainThreadCpuMs(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string proc = "/proc/" + std::to_string(pid);
    const long rss = kibField(proc + "/status", "VmRSS:");
    const long pss = kibField(proc + "/smaps_rollup", "Pss:");
    const long privateKib = kibField(proc + "/smaps_rollup", "Private_Clean:") +
                            kibField(proc + "/smaps_rollup", "Private_Dirty:");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (!painted) {
        std::fprintf(stderr, "startup_probe: the window was not painted within 20 s\n");
        return 1;
    }
    std::printf("first_paint_ms=%.1f main_cpu_ms=%.1f rss_kb=%ld pss_kb=%ld private_kb=%ld\n", ms,
                mainCpu, rss, pss, privateKib);
    return 0;
}
