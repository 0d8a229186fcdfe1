// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The colorwheel command line: its own options, the Qt options it lets
// through, the palette files, and the usage errors for everything else.
#include <colorwheel/app/CommandLine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts the program name in front, where a real argv has it. The vector is a copy, so a caller's
// table stays unchanged. No null pointer follows the last argument, so the parser must go by the
// count.
TCommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "colorwheel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

struct TUsageCase {
    std::vector<const char*> Args;
    const char* Error;
};

TEST(CommandLine, OwnAndQtOptionsAreTaken) {
    // One dash or two, and a value after a space or an equals sign, are all accepted.
    const TCommandLine options =
        parse({"-platform", "xcb", "--display", ":3", "-reverse", "-style=Fusion", "-name", "cw"});
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.Platform, "xcb");
    EXPECT_EQ(options.Display, ":3");
    EXPECT_TRUE(parse({"--version"}).Version);
    EXPECT_TRUE(parse({"-h"}).Help);
    EXPECT_EQ(parse({}).Error, "");
}

TEST(CommandLine, UnknownOptionsAndArgumentsAreUsageErrors) {
    const TUsageCase cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"--version=2"}, "unknown option --version=2"},
        {{"-platform"}, "option -platform needs a value"},
        {{"-reverse", "-"}, "unexpected argument -"},
        // Escape sequences, line ends and broken UTF-8 are written out.
        {{"--\x1B]0;owned\a"}, "unknown option --\\x1B]0;owned\\x07"},
        {{"-x\nForged line"}, "unknown option -x\\nForged line"},
        {{"--bad=\xFF"}, "unknown option --bad=\\xFF"},
        {{"-display\r"}, "unknown option -display\\r"},
        {{"-platform\xC2\x9B"}, "unknown option -platform\\u009B"},
    };
    for (const TUsageCase& c : cases)
        EXPECT_EQ(parse(c.Args).Error, c.Error) << c.Args.front();
}

TEST(CommandLine, OtherArgumentsArePaletteFilesAndAfterTwoDashesAllAre) {
    const TCommandLine options =
        parse({"one.gpl", "-platform", "xcb", "two.aco", "--", "-three.pal", "--version"});
    EXPECT_EQ(options.Error, "");
    EXPECT_EQ(options.Platform, "xcb");
    EXPECT_FALSE(options.Version);
    // The value xcb is not a file, and the files keep their order. After the two dashes even
    // --version is a name, so Version stays false.
    EXPECT_EQ(options.Files,
              (std::vector<std::string>{"one.gpl", "two.aco", "-three.pal", "--version"}));
    EXPECT_TRUE(parse({"--help"}).Files.empty());
}

} // namespace
