// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The programs' saves as a user meets them: colortool writing to standard
// output, colortool and colorwheel ended by a signal in the middle of a save.
#include "tests/TestFolder.h"
#include "tests/app/ColortoolRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* Jasc2 = "JASC-PAL\r\n0100\r\n256\r\n255 0 0\r\n1 2 3\r\n";

bool holdsATemporaryFile(const fs::path& dir) {
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        if (it->path().filename().string().starts_with(".colorwheel-save-")) return true;
    return false;
}

// True while the child has not ended; its end stays for endOf to collect.
bool running(pid_t child) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
}

// How a child ended: its exit code, or 128 and the signal that ended it.
int endOf(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// /dev/stdout leads to /proc/self/fd/1, which names the pipe of `| wc -c`.
TEST(ProgramSaves, ColortoolConvertToStandardOutputWritesIntoThePipe) {
    TestFolder dir("cw-program-saves");
    const std::string in = dir.File("in.pal");
    writeFile(in, Jasc2);
    fs::create_symlink("/proc/self/fd/1", dir.File("stdout"));
    for (const std::string& out : {std::string("/proc/self/fd/1"), dir.File("stdout")}) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = startColortool({"convert", in, out}, pipeFds[1]);
        ::close(pipeFds[1]);
        ASSERT_GT(child, 0);
        std::string received;
        char buffer[256];
        for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        ::close(pipeFds[0]);
        EXPECT_EQ(endOf(child), 0) << out;
        EXPECT_EQ(received, Jasc2) << out;
    }
    EXPECT_EQ(fs::read_symlink(dir.File("stdout")), "/proc/self/fd/1");
    EXPECT_EQ(dir.EntryNames(), (std::vector<std::string>{"in.pal", "stdout"}));
}

// colortool ended by SIGTERM or SIGINT while its temporary file exists: the
// old file stays byte for byte, and no temporary file.
TEST(ProgramSaves, ColortoolEndedBySignalDuringASaveLeavesNoTemporaryFile) {
    TestFolder dir("cw-program-saves");
    const std::string in = dir.File("large.pal");
    {
        std::ofstream big(in, std::ios::binary);
        big << "JASC-PAL\r\n0100\r\n256\r\n";
        for (int i = 0; i < 300000; ++i)
            big << i % 256 << ' ' << i / 256 % 256 << ' ' << i % 7 << "\r\n";
    }
    const std::string out = dir.File("out.pal");
    for (const int signal : {SIGTERM, SIGINT}) {
        writeFile(out, Jasc2);
        int end = 0;
        // A save that ends before the signal is sent misses its moment; try again.
        for (int attempt = 0; attempt < 5 && end != 128 + signal; ++attempt) {
            const pid_t child = startColortool({"convert", in, out}, STDERR_FILENO);
            ASSERT_GT(child, 0);
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!holdsATemporaryFile(dir.Path()) &&
                   std::chrono::steady_clock::now() < deadline && running(child))
                std::this_thread::sleep_for(200us);
            ::kill(child, signal);
            end = endOf(child);
            if (end == 0) writeFile(out, Jasc2);
        }
        EXPECT_EQ(end, 128 + signal) << strsignal(signal);
        EXPECT_EQ(dir.EntryNames(), (std::vector<std::string>{"large.pal", "out.pal"}))
            << strsignal(signal);
        EXPECT_EQ(readFile(out), Jasc2) << strsignal(signal);
    }
}

// The signals that colorwheel catches, from /proc/PID/status.
std::uint64_t caughtSignals(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return std::stoull(line.substr(7), nullptr, 16);
    return 0;
}

// colorwheel on the offscreen platform, with the settings and the kept
// palettes in folder, and the default actions of the ending signals, as
// when started from a desktop or a shell's foreground, whatever this test
// inherited; 0 when it could not start.
pid_t startColorwheel(const TestFolder& folder) {
    const std::string config = "XDG_CONFIG_HOME=" + folder.File("config");
    const std::string data = "XDG_DATA_HOME=" + folder.File("data");
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("XDG_CONFIG_HOME=") &&
            !std::string_view(*e).starts_with("XDG_DATA_HOME="))
            env.push_back(*e);
    env.push_back(const_cast<char*>(config.c_str()));
    env.push_back(const_cast<char*>(data.c_str()));
    env.push_back(nullptr);
    const char* argv[] = {COLORWHEEL_PATH, "-platform", "offscreen", nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, argv[0], nullptr, &attributes, const_cast<char**>(argv), env.data());
    posix_spawnattr_destroy(&attributes);
    return spawned == 0 ? child : 0;
}

// Waits up to 30 seconds, while child runs, for done.
bool waitFor(pid_t child, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done() && std::chrono::steady_clock::now() < deadline && running(child))
        std::this_thread::sleep_for(10ms);
    return done();
}

// The window's scheme export saves through the same writer; the program
// hands SIGHUP, SIGINT and SIGTERM to its handler, which removes an
// unfinished save's file, then ends as the signal would have.
TEST(ProgramSaves, ColorwheelCatchesTheEndingSignalsAndEndsByThem) {
    TestFolder dir("cw-program-saves");
    const pid_t child = startColorwheel(dir);
    ASSERT_GT(child, 0);
    const std::uint64_t ending = 1u << (SIGHUP - 1) | 1u << (SIGINT - 1) | 1u << (SIGTERM - 1);
    EXPECT_TRUE(waitFor(child, [&] { return (caughtSignals(child) & ending) == ending; }));
    ::kill(child, SIGTERM);
    EXPECT_EQ(endOf(child), 128 + SIGTERM);
}

// Ended by a signal (a session without a session manager, a closed
// terminal), the program keeps its unsaved palettes aside as the end of a
// session does, and the next start opens them again.
TEST(ProgramSaves, ColorwheelEndedBySignalKeepsItsUnsavedPalettesForTheNextStart) {
    TestFolder dir("cw-program-saves");
    const fs::path kept = dir.Path() / "data" / "colorwheel" / "unsaved-palettes";
    const std::string palette = "GIMP Palette\nName: Kept\n#\n  1   2   3\tOne\n";
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // What an earlier end kept, opened unsaved at this start.
        fs::create_directories(kept);
        writeFile((kept / "palette-1.gpl").string(), palette);
        writeFile((kept / "kept.ini").string(), "[palette-1.gpl]\nFile=\nFormat=GIMP palette\n");
        const pid_t child = startColorwheel(dir);
        ASSERT_GT(child, 0);
        EXPECT_TRUE(waitFor(child, [&] { return !fs::exists(kept / "kept.ini"); }));
        ::kill(child, signal);
        EXPECT_EQ(endOf(child), 128 + signal);
        EXPECT_TRUE(fs::exists(kept / "kept.ini"));
        ASSERT_TRUE(fs::exists(kept / "palette-1.gpl"));
        EXPECT_NE(readFile((kept / "palette-1.gpl").string()).find("  1   2   3\tOne\n"),
                  std::string::npos);
    }
}

} // namespace
