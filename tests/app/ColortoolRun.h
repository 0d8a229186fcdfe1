#pragma once
// Runs the built colortool as a separate program, the way a script runs it:
// without a display and without QT_QPA_PLATFORM.

#include <string>
#include <vector>

struct ToolRun {
    int exitCode{-1};
    std::string out;
    std::string err;
};

/// Runs colortool with Args, standard input from /dev/null.
ToolRun colortool(std::vector<std::string> Args);

/// The bytes of a file, empty when it cannot be read.
std::string readFile(const std::string& Path);
/// Writes Bytes to Path, replacing it.
void writeFile(const std::string& Path, const std::string& Bytes);
