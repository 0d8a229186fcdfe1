#pragma once
// The program's own options, read before Qt sees the command line: --version
// and --help, and the Qt options -platform and -display that decide where
// the window goes.

#include <string>

struct TCommandLine {
    bool Version{false};
    bool Help{false};
    std::string Platform; // -platform NAME
    std::string Display;  // -display NAME
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);
/// The text that --help prints.
std::string UsageText();
