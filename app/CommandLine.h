// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's own options, read before Qt sees the command line: --version
// and --help, and the Qt options, of which -platform and -display decide
// where the window goes. Anything else is a usage error.

#include <string>

struct TCommandLine {
    bool Version{false};
    bool Help{false};
    std::string Platform; // -platform NAME
    std::string Display;  // -display NAME
    /// Why the command line is not usable ("unknown option --bogus"), or empty.
    std::string Error;
};

TCommandLine ParseCommandLine(int argc, const char* const* argv);
/// The text that --help prints.
std::string UsageText();
/// The exit status of a usage error, as colortool has it.
inline constexpr int UsageErrorStatus = 2;
