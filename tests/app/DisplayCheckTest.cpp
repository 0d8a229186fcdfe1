// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The colorwheel program's display check: the reasons it gives, and its
// connection, held while the program makes its own, on a private X server.
#include <colorwheel/app/DisplayCheck.h>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Sets an environment variable for the life of the object, or unsets it.
class TScopedEnv {
public:
    TScopedEnv(const char* name, const char* value) : fName(name) {
        if (const char* old = std::getenv(name)) fOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~TScopedEnv() {
        if (fOld)
            setenv(fName, fOld->c_str(), 1);
        else
            unsetenv(fName);
    }

private:
    const char* fName;
    std::optional<std::string> fOld;
};

// Xvfb on a display of its own choice, ended with the object.
class TXvfb {
public:
    TXvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {CW_XVFB,    "-displayfd", fd.c_str(), "-screen", "0",
                              "64x64x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawn(&fPid, CW_XVFB, &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            fPid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) fName = ":" + number;
    }
    ~TXvfb() {
        if (fPid <= 0) return;
        kill(fPid, SIGTERM);
        waitpid(fPid, nullptr, 0);
    }
    const std::string& Name() const { return fName; }

private:
    pid_t fPid{-1};
    std::string fName;
};

TEST(DisplayCheck, NamesWhyNoWindowCanBeShown) {
    const TScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
    {
        const TScopedEnv noDisplay("DISPLAY", nullptr);
        const TScopedEnv noPlatform("QT_QPA_PLATFORM", nullptr);
        EXPECT_EQ(TDisplayCheck("", "").NoDisplayReason(), "no display (DISPLAY is not set)");
        // Another platform reports for itself.
        EXPECT_EQ(TDisplayCheck("offscreen", "").NoDisplayReason(), "");
    }
    // A display that no server holds (the number is far beyond any in use).
    const TScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    EXPECT_EQ(TDisplayCheck("xcb", ":9876").NoDisplayReason(), "cannot open display :9876");
    // The name is written out where a terminal would act on it.
    EXPECT_EQ(TDisplayCheck("xcb", ":9876\x1B[2J\n").NoDisplayReason(),
              "cannot open display :9876\\x1B[2J\\n");
    EXPECT_EQ(TDisplayCheck("", ":9876").NoDisplayReason(), "");
}

// Closing the check's connection just before Qt opened its own made the X
// server drop Qt's connection now and then (on Xvfb about one start in
// three), and Qt aborted the program.
TEST(DisplayCheck, ProgramConnectionRightAfterTheCheckIsNotDropped) {
    const TXvfb server;
    ASSERT_FALSE(server.Name().empty()) << "Xvfb did not start";
    int dropped = 0;
    for (int start = 0; start < 40; ++start) {
        TDisplayCheck check("xcb", server.Name());
        ASSERT_EQ(check.NoDisplayReason(), "");
        xcb_connection_t* program = xcb_connect(server.Name().c_str(), nullptr);
        if (xcb_connection_has_error(program) != 0) ++dropped;
        check.Close();
        xcb_disconnect(program);
        // The next start comes later, as starts of a program do.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(dropped, 0);
}

} // namespace
