// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "tests/app/ColortoolRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

// Starts the program at COLORTOOL_PATH for the tests, either waiting for its results or leaving it
// running. Both ways prepare the child's standard files first and then share one function that
// builds its arguments, environment and signal handling. The waiting form collects output through
// temporary files and removes them; the other hands the pid to the caller, who must wait for it.
// POSIX leaves it to the program to declare environ.
extern char** environ;

namespace {

// Starts colortool with args and the standard files that actions open, in
// the environment of a script: no display and no QT_QPA_PLATFORM.
pid_t spawnColortool(std::vector<std::string> args, const posix_spawn_file_actions_t& actions) {
    args.insert(args.begin(), COLORTOOL_PATH);
    // These pointers lead into the strings of args, so args must not change from here until the
    // spawn. The null pointer at the end marks where the list stops.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view var(*e);
        if (!var.starts_with("QT_QPA_PLATFORM=") && !var.starts_with("DISPLAY=") &&
            !var.starts_with("WAYLAND_DISPLAY="))
            env.push_back(*e);
    }
    env.push_back(nullptr);

    // The ending signals act as in a shell's foreground job, also where
    // this test runs with SIGINT ignored, as a background job does.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        sigaddset(&ending, signal);
    posix_spawnattr_setsigdefault(&attributes, &ending);
    // Without this flag the signal set given above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, and it takes argv[0] as a path without
    // searching PATH.
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), env.data());
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return -1;
    }
    return pid;
}

} // namespace

ToolRun colortool(std::vector<std::string> args) {
    const std::string dir = ::testing::TempDir();
    // The pid keeps test processes that run at the same time apart. Runs within one process reuse
    // the names, which works because each call waits for its child and then deletes both files.
    const std::string outPath = dir + "colortool_out_" + std::to_string(getpid());
    const std::string errPath = dir + "colortool_err_" + std::to_string(getpid());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading standard input gives end of file at once, so the child cannot wait for a terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = spawnColortool(std::move(args), actions);
    posix_spawn_file_actions_destroy(&actions);
    ToolRun run;
    // The failure has already been recorded, so the caller gets a ToolRun with its default values.
    if (pid < 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1. The files are read only
    // after waitpid, when the child has finished writing.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

pid_t startColortool(std::vector<std::string> args, int stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The child gets a duplicate of stdoutFd; the caller's own descriptor stays open and remains
    // the caller's to close.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const pid_t pid = spawnColortool(std::move(args), actions);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void expectUsageError(const std::vector<std::string>& args, const std::string& usage) {
    const ToolRun run = colortool(args);
    // The joined arguments label each failure, since many calls may share these checks.
    std::string shown;
    for (const std::string& arg : args)
        shown += arg + " ";
    EXPECT_EQ(run.exitCode, 2) << shown;
    EXPECT_TRUE(run.err.starts_with("colortool: ")) << shown << run.err;
    EXPECT_NE(run.err.find("\nUsage: " + usage), std::string::npos) << shown << run.err;
    EXPECT_EQ(run.out, "") << shown;
}
