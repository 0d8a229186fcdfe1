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

/// Runs colortool with Args, standard input from /dev/null.
ToolRun colortool(std::vector<std::string> Args);

/// Starts colortool with Args, standard input and standard error on
/// /dev/null and standard output on StdoutFd; its process id, -1 when it
/// cannot be started.
pid_t startColortool(std::vector<std::string> Args, int StdoutFd);
