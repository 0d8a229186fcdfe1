// startup-probe PROGRAM: starts PROGRAM on the X display and measures the
// time from process start to the first frame that shows its main window
// painted (the wheel's cell 0 red at its place in the centred window), then
// the resident memory once start-up has settled. Prints one line:
//   first_paint_ms=<ms> rss_kb=<kB>
// and ends the program.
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

long ResidentKiB(pid_t Pid) {
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind("VmRSS:", 0) == 0) return std::strtol(Line.c_str() + 6, nullptr, 10);
    return -1;
}

// The root window's pixel at (X, Y) as 0xRRGGBB.
unsigned PixelAt(xcb_connection_t* Connection, xcb_window_t Root, int X, int Y) {
    xcb_get_image_reply_t* Reply = xcb_get_image_reply(
        Connection,
        xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, Root, static_cast<std::int16_t>(X),
                      static_cast<std::int16_t>(Y), 1, 1, ~0u),
        nullptr);
    unsigned Pixel = 0;
    if (Reply) {
        const std::uint8_t* Data = xcb_get_image_data(Reply);
        Pixel = (Data[2] << 16) | (Data[1] << 8) | Data[0]; // 32-bit BGRX
        std::free(Reply);
    }
    return Pixel;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup-probe PROGRAM\n");
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "startup-probe: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const int X = (Screen->width_in_pixels - WindowWidth) / 2 + CellX;
    const int Y = (Screen->height_in_pixels - WindowHeight) / 2 + CellY;

    const auto Start = std::chrono::steady_clock::now();
    const pid_t Pid = fork();
    if (Pid == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto Deadline = Start + std::chrono::seconds(20);
    bool Painted = false;
    while (!Painted && std::chrono::steady_clock::now() < Deadline) {
        Painted = PixelAt(Connection, Screen->root, X, Y) == 0xFF0000u;
        if (!Painted) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double Ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long Rss = ResidentKiB(Pid);
    kill(Pid, SIGTERM);
    waitpid(Pid, nullptr, 0);
    xcb_disconnect(Connection);
    if (!Painted) {
        std::fprintf(stderr, "startup-probe: the window was not painted within 20 s\n");
        return 1;
    }
    std::printf("first_paint_ms=%.1f rss_kb=%ld\n", Ms, Rss);
    return 0;
}
