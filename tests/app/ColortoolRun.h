// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Runs the built colortool as a separate program, the way a script runs it:
// without a display and without QT_QPA_PLATFORM.

#include "tests/FileBytes.h"

#include <string>
#include <sys/types.h>
#include <vector>

struct ToolRun {
    int exitCode{-1};
    std::string out;
    std::string err;
};

/// Runs colortool with args, standard input from /dev/null.
ToolRun colortool(std::vector<std::string> args);

/// Starts colortool with args, standard input and standard error on
/// /dev/null and standard output on stdoutFd; its process id, -1 when it
/// cannot be started.
pid_t startColortool(std::vector<std::string> args, int stdoutFd);

/// Expects colortool to refuse args as a usage error: status 2, nothing on
/// standard output, and on standard error "colortool: ", the reason and the
/// usage line that begins with usage.
void expectUsageError(const std::vector<std::string>& args, const std::string& usage);
