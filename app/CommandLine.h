// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's own options, read before Qt sees the command line: --version
// and --help, the Qt options, of which -platform and -display decide where
// the window goes, and the palette files to open, each in a window of its
// own (after "--" every argument is a file). Anything else is a usage error.

#include <string>
#include <vector>

struct TCommandLine {
    bool Version{false};
    bool Help{false};
    std::string Platform; // -platform NAME
    std::string Display;  // -display NAME
    std::vector<std::string> Files;
    /// Why the command line is not usable ("unknown option --bogus"), or empty;
    /// the argument in it is written out where a terminal would act on it.
    std::string Error;
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);
/// The text that --help prints.
std::string UsageText();
/// The exit status of a usage error, as colortool has it.
inline constexpr int UsageErrorStatus = 2;
