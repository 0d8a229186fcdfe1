#include "app/CommandLine.h"

#include <string_view>

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine Result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view Arg = argv[i];
        const bool HasValue = i + 1 < argc;
        if (Arg == "--version")
            Result.Version = true;
        else if (Arg == "--help" || Arg == "-h")
            Result.Help = true;
        else if ((Arg == "-platform" || Arg == "--platform") && HasValue)
            Result.Platform = argv[++i];
        else if ((Arg == "-display" || Arg == "--display") && HasValue)
            Result.Display = argv[++i];
    }
    return Result;
}

std::string UsageText() {
    return "Usage: colorwheel [Qt options]\n"
           "       colorwheel --version | --help\n"
           "Opens the window \"Color Wheel Colors using the HSV color model\".\n"
           "\n"
           "  --version   print the program name and its version, then exit\n"
           "  -h, --help  print this text, then exit\n"
           "\n"
           "Qt options such as -platform NAME and -display DISPLAY work as well.\n";
}
