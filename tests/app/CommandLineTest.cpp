// The colorwheel command line: its own options, the Qt options it lets
// through, and the usage errors for everything else.
#include <colorwheel/app/CommandLine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TCommandLine Parse(std::vector<const char*> Args) {
    Args.insert(Args.begin(), "colorwheel");
    return ParseCommandLine(static_cast<int>(Args.size()), Args.data());
}

struct TUsageCase {
    std::vector<const char*> Args;
    const char* Error;
};

TEST(CommandLine, OwnAndQtOptionsAreTaken) {
    const TCommandLine Options =
        Parse({"-platform", "xcb", "--display", ":3", "-reverse", "-style=Fusion", "-name", "cw"});
    EXPECT_EQ(Options.Error, "");
    EXPECT_EQ(Options.Platform, "xcb");
    EXPECT_EQ(Options.Display, ":3");
    EXPECT_TRUE(Parse({"--version"}).Version);
    EXPECT_TRUE(Parse({"-h"}).Help);
    EXPECT_EQ(Parse({}).Error, "");
}

TEST(CommandLine, UnknownOptionsAndArgumentsAreUsageErrors) {
    const TUsageCase Cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-x"}, "unknown option -x"},
        {{"--version=2"}, "unknown option --version=2"},
        {{"-platform"}, "option -platform needs a value"},
        {{"picture.png"}, "unexpected argument picture.png"},
        {{"-reverse", "-"}, "unexpected argument -"},
    };
    for (const TUsageCase& C : Cases)
        EXPECT_EQ(Parse(C.Args).Error, C.Error) << C.Args.front();
}

} // namespace
