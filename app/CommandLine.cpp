// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/CommandLine.h>

#include <colorwheel/color/TerminalText.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options that QGuiApplication, QApplication and the X11 platform take,
// with one dash or two.
constexpr std::array<std::string_view, 15> QtValueOptions{"platform",
                                                          "platformpluginpath",
                                                          "platformtheme",
                                                          "plugin",
                                                          "qwindowgeometry",
                                                          "geometry",
                                                          "qwindowtitle",
                                                          "title",
                                                          "qwindowicon",
                                                          "icon",
                                                          "session",
                                                          "display",
                                                          "name",
                                                          "style",
                                                          "stylesheet"};
// These take no value, so the argument after one is parsed on its own.
constexpr std::array<std::string_view, 6> QtFlagOptions{"reverse", "nograb",      "dograb",
                                                        "sync",    "widgetcount", "testability"};
// Written as -name=value only.
constexpr std::array<std::string_view, 3> QtAssignedOptions{"qmljsdebugger", "style", "stylesheet"};

bool contains(auto const& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Walks the arguments once and stops at the first error. What was read before the error stays in
// the result, so Error has to be looked at before the other fields. The argument array is only
// read, never changed.
TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine result;
    bool filesOnly = false;
    for (int i = 1; i < argc && result.Error.empty(); ++i) {
        const std::string_view arg = argv[i];
        // An empty argument is kept out of the files here so that it reaches the error below;
        // after "--" even an empty one or one with a dash counts as a file.
        if (filesOnly || (!arg.starts_with('-') && !arg.empty())) {
            result.Files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            filesOnly = true;
            continue;
        }
        // Parsing goes on after this, so a wrong option later on the line still gives an error
        // beside the flag.
        if (arg == "--version") {
            result.Version = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.Help = true;
            continue;
        }
        // Standard input holds no palette that could be saved back.
        if (arg.empty() || arg == "-") {
            result.Error = "unexpected argument " + cw::terminalText(arg);
            break;
        }
        // Takes off one dash or two, so "-platform" and "--platform" both give "platform". A third
        // dash stays in the name, which then matches no option.
        std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
        // With "-style=fusion" the name is "style", which is accepted without using up the next
        // argument. "-platform=xcb" is an error, because "platform" is not among the assigned
        // options. The loop condition ends the parse once Error is set.
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            if (!contains(QtAssignedOptions, name.substr(0, equals)))
                result.Error = "unknown option " + cw::terminalText(arg);
            continue;
        }
        if (contains(QtFlagOptions, name)) continue;
        if (!contains(QtValueOptions, name)) {
            result.Error = "unknown option " + cw::terminalText(arg);
            break;
        }
        // Checked before the index moves on, so the read below stays inside the arguments.
        if (i + 1 >= argc) {
            result.Error = "option " + cw::terminalText(arg) + " needs a value";
            break;
        }
        // The next argument is the value whatever it looks like: in "-title --help" the second
        // word is the title and Help stays false. Only the platform and the display are kept, the
        // last one winning when repeated; other values are just stepped over so that they are not
        // taken for files.
        const char* value = argv[++i];
        if (name == "platform")
            result.Platform = value;
        else if (name == "display")
            result.Display = value;
    }
    return result;
}

// Ends with a line break, so it can be printed as it is.
std::string UsageText() {
    return "Usage: colorwheel [Qt options] [--] [PALETTE...]\n"
           "       colorwheel --version | --help\n"
           "Opens the window \"Color Wheel Colors using the HSV color model\", and a\n"
           "\"Palette\" window for each PALETTE file (GIMP, JASC-PAL, ACO, ASE or ACT).\n"
           "\n"
           "  --version   print the name, the version and the license, then exit\n"
           "  -h, --help  print this text, then exit\n"
           "\n"
           "Qt options such as -platform NAME, -display DISPLAY and -style NAME work as well.\n";
}
