// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool's color commands run as a separate program: scheme, info and
// generate.
#include "tests/TestFolder.h"
#include "tests/app/ColortoolRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The twelve colors, the named harmonies and the shades of one base are checked together because
// they must agree: a harmony is a wheel cell looked up by name, and the darkest shade here is the
// base itself.
TEST(Colortool, SchemeRedJsonHoldsTheWheelHarmoniesAndShadesOfRed) {
    const ToolRun run = colortool({"scheme", "red", "--json"});
    // A fatal check, because parsing the empty output of a failed run would throw and hide the
    // tool's own message.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["base"], "#FF0000");
    // Full saturation and full value read 99 here, not 100, and the hue is in degrees.
    EXPECT_EQ(json["hsv"], nlohmann::json({0, 99, 99}));

    // Cells go round the wheel in steps of 30 degrees from the base. Cell 1 at hue 30 is #FF8100
    // and cell 6 at hue 180 is #00FFFF.
    const std::vector<std::string> wheel{"#FF0000", "#FF8100", "#FFFF00", "#81FF00",
                                         "#00FF00", "#00FF81", "#00FFFF", "#0081FF",
                                         "#0000FF", "#8100FF", "#FF00FF", "#FF0081"};
    // Roles mirror each other around cell 6: cell i and cell 12 - i carry the two colors of one
    // pair, such as cells 5 and 7 for the split complementaries.
    const std::vector<std::string> roles{"Original Color",         "Analogous Color 1",
                                         "Less Analogous Color 1", "Tetradic Color 1",
                                         "Triadic Color 1",        "Split Complementary Color 1",
                                         "Complementary Color",    "Split Complementary Color 2",
                                         "Triadic Color 2",        "Tetradic Color 2",
                                         "Less Analogous Color 2", "Analogous Color 2"};
    // Fatal, since indexing a const json array past its end is undefined behavior.
    ASSERT_EQ(json["wheel"].size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(json["wheel"][i]["index"], i);
        EXPECT_EQ(json["wheel"][i]["role"], roles[i]);
        EXPECT_EQ(json["wheel"][i]["color"], wheel[i]);
    }

    // These are wheel cells 6, 1, 11, 5, 7, 4, 8, 3 and 9, in that order. The less analogous cells
    // 2 and 10 have no entry, and the names are worded differently from the wheel's roles.
    const std::vector<std::pair<std::string, std::string>> harmonies{
        {"Complementary Color:", "#00FFFF"},
        {"Analogous Color 1:", "#FF8100"},
        {"Analogous Color 2:", "#FF0081"},
        {"Split Complementary 1 Color:", "#00FF81"},
        {"Split Complementary 2 Color:", "#0081FF"},
        {"Triadic Color 1:", "#00FF00"},
        {"Triadic Color 2:", "#0000FF"},
        {"Tetradic Color 1:", "#81FF00"},
        {"Tetradic Color 2:", "#8100FF"}};
    ASSERT_EQ(json["harmonies"].size(), 9u);
    for (std::size_t n = 0; n < 9; ++n) {
        EXPECT_EQ(json["harmonies"][n]["name"], harmonies[n].first);
        EXPECT_EQ(json["harmonies"][n]["color"], harmonies[n].second);
    }
    // Shades run from light to the base in ninths of 255. The first has green and blue at 255 * 8
    // / 9, rounded to 227 or E3, and the last has them at 0, so red itself is shade 8.
    EXPECT_EQ(json["shades"], nlohmann::json({"#FFE3E3", "#FFC6C6", "#FFAAAA", "#FF8E8E", "#FF7171",
                                              "#FF5555", "#FF3939", "#FF1C1C", "#FF0000"}));
    EXPECT_EQ(json["selectedShade"], 8);
}

TEST(Colortool, SchemeInTheOKLCHModel) {
    const ToolRun run = colortool({"scheme", "red", "--model", "OKLCH", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["model"], "OKLCH");
    // The base's coordinates appear under the name of the model in use, so the hsv key must be
    // gone and not merely empty.
    EXPECT_FALSE(json.contains("hsv"));
    ASSERT_EQ(json["oklch"].size(), 3u);
    // Element 0 is the lightness and element 2 the hue in degrees. The chroma between them is
    // checked in the text output below.
    EXPECT_NEAR(json["oklch"][0].get<double>(), 0.627955, 1e-6);
    EXPECT_NEAR(json["oklch"][2].get<double>(), 29.2339, 1e-4);
    const std::vector<std::string> wheel{"#FF0000", "#D06800", "#AC8200", "#7E9500",
                                         "#00A836", "#00A28A", "#009CB2", "#0092E2",
                                         "#5577FF", "#A34FFF", "#D62FD2", "#F50084"};
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(json["wheel"][i]["color"], wheel[i]) << i;
    EXPECT_EQ(json["harmonies"][0]["color"], "#009CB2");
    EXPECT_EQ(json["shades"][8], "#FF0000");
    EXPECT_EQ(json["selectedShade"], 8);
    // Every color of the scheme within 0.02 of the base's lightness...
    EXPECT_GT(json["lightness"]["min"].get<double>(), 0.6079);
    // The base's lightness 0.627955 plus or minus 0.02 gives 0.607955 and 0.647955; the bounds are
    // these cut to four decimals.
    EXPECT_LT(json["lightness"]["max"].get<double>(), 0.6479);
    // ...where the HSV wheel runs from blue to yellow.
    const auto hsv = nlohmann::json::parse(colortool({"scheme", "red", "--json"}).out);
    // No --model was given in this run, so this also fixes HSV as the default.
    EXPECT_EQ(hsv["model"], "HSV");
    EXPECT_NEAR(hsv["lightness"]["min"].get<double>(), 0.452, 1e-3);
    EXPECT_NEAR(hsv["lightness"]["max"].get<double>(), 0.968, 1e-3);

    // The short options and a lower-case model name must work like the long forms above.
    const ToolRun text = colortool({"scheme", "red", "-m", "oklch", "-c", "1"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("base: #FF0000\noklch: 0.627955 0.257683 29.2339\n"), std::string::npos)
        << text.out;
    // The hue column is the base hue plus 180 degrees, 29.2339 + 180 = 209.2339, shown as a whole
    // number. Combination 1 keeps this cell, so its color is printed.
    EXPECT_NE(text.out.find("   6  Complementary Color          209  #009CB2\n"), std::string::npos)
        << text.out;
    EXPECT_EQ(text.out.find("hsv:"), std::string::npos) << text.out;

    // An unknown model is a usage error, and its message must list the names that are accepted.
    const ToolRun bad = colortool({"scheme", "red", "--model", "lab"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("no color model 'lab' (hsv|oklch)"), std::string::npos) << bad.err;
}

TEST(Colortool, SchemeCombinationByNameOrIndexBlanksOtherCells) {
    // The index and the name select the same combination, and the case of the name does not
    // matter.
    for (const char* combination : {"4", "triadic colors", "TRIADIC COLORS"}) {
        const ToolRun run =
            colortool({"scheme", "#FF0000", "--combination", combination, "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto json = nlohmann::json::parse(run.out);
        for (std::size_t i = 0; i < 12; ++i) {
            // Triadic colors lie 120 degrees apart, which is four cells. The other cells keep
            // their place in the array with a null color, so an index still means the same
            // position on the wheel.
            if (i == 0 || i == 4 || i == 8)
                EXPECT_TRUE(json["wheel"][i]["color"].is_string()) << i;
            else
                EXPECT_TRUE(json["wheel"][i]["color"].is_null()) << i;
        }
    }
}

TEST(Colortool, SchemeTextShowsHuesAndTheSelectedShade) {
    // The number holds blue, green and red from high byte to low, so 0x3C14DC is red DC, green 14,
    // blue 3C.
    const ToolRun run = colortool({"scheme", "0x3C14DC", "-c", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("hsv: 349 89 85\n"), std::string::npos) << run.out;
    // The cell differs slightly from the base #DC143C because it matches the whole-number HSV
    // above: value 85 out of 99 gives 85 * 255 / 99, about 219 or DB.
    EXPECT_NE(run.out.find("   0  Original Color               349  #DB173B\n"), std::string::npos)
        << run.out;
    // Hues wrap at 360: 349 + 30 = 379, shown as 19. A cell outside the combination still shows
    // its hue, with a dash in place of the color.
    EXPECT_NE(run.out.find("   1  Analogous Color 1             19  -\n"), std::string::npos)
        << run.out;
    // Unlike red, this base selects shade 7, so the marker cannot simply be tied to the last row.
    EXPECT_NE(run.out.find("  7  #DB1A3E  selected\n"), std::string::npos) << run.out;
}

TEST(Colortool, InfoShowsEveryForm) {
    const ToolRun run = colortool({"info", "255 129 0", "--hint",
                                   "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%) %HSV_H% %INDEX%"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The whole output is compared, which fixes the order of the lines as well. A color without a
    // name shows its hexadecimal value as the name. The cmyk line is the four bytes of the value
    // from high to low, 00 00 81 FF, and not a conversion to inks. The hsl line uses a scale up to
    // 255, so hue 30 degrees becomes 21.
    EXPECT_EQ(run.out, "value: 000081FF\n"
                       "name: $000081FF\n"
                       "html: #FF8100\n"
                       "rgb: 255 129 0\n"
                       "hsl: 21 255 128\n"
                       "hsv: 30 99 99\n"
                       "cmyk: 0 0 129 255\n"
                       "srgb: color(srgb 1 0.505882 0)\n"
                       "srgb-linear: color(srgb-linear 1 0.2195262 0)\n"
                       "xyz-d65: color(xyz-d65 0.4908899 0.3696373 0.0454972)\n"
                       "lab: lab(68.0109 45.0197 74.9393)\n"
                       "lch: lch(68.0109 87.4223 59.0047)\n"
                       "oklab: oklab(0.733405 0.1104 0.148684)\n"
                       "oklch: oklch(0.733405 0.185189 53.4055)\n"
                       "hint: #FF8100 (R: 255, G: 129, B: 0) 30 0\n");
}

TEST(Colortool, InfoOfASystemColorReadsRawBytesAndResolves) {
    // As a 32-bit number -16777201 is FF00000F, since -16777216 is FF000000 and 15 is added.
    const ToolRun run = colortool({"info", "-16777201"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The html line takes the low three bytes as they are, so 0F becomes red 15. The match stops
    // after the # of the resolved color, leaving its digits unchecked.
    EXPECT_NE(run.out.find("value: FF00000F\nname: clBtnFace\nhtml: #0F0000\nresolved: #"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("rgb: 15 0 0\n"), std::string::npos);
    EXPECT_NE(run.out.find("cmyk: 255 0 0 15\n"), std::string::npos);
}

TEST(Colortool, ColorArgumentForms) {
    // The decimal 255 and $000000FF are the same number with red in the low byte, whereas the #
    // forms put red first and #F00 doubles each digit.
    for (const char* text :
         {"clRed", "red", "RED", "#FF0000", "#F00", "255 0 0", "$000000FF", "255"}) {
        const ToolRun run = colortool({"info", text});
        ASSERT_EQ(run.exitCode, 0) << text << ": " << run.err;
        EXPECT_TRUE(run.out.starts_with("value: 000000FF\nname: clRed\nhtml: #FF0000\n"))
            << text << ": " << run.out;
    }
}

TEST(Colortool, BadColorFailsWithTheSystemsMessage) {
    // A missing #, a doubled space, an unknown name and an empty text are each refused.
    for (const char* text : {"FF0000", "255  0 0", "nocolor", ""}) {
        for (const char* command : {"scheme", "info"}) {
            const ToolRun run = colortool({command, text});
            // Status 1 and not 2: the command line is well formed and only the color cannot be
            // read. Even an empty text counts as a given argument, while leaving the color out is
            // a usage error.
            EXPECT_EQ(run.exitCode, 1) << command << " " << text;
            EXPECT_EQ(run.err, "colortool: Invalid RGB format\n");
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(Colortool, GenerateRunsOfColors) {
    // Luminance and hue runs stop one step short of their far end. Four hues over 0 to 360 are 0,
    // 90, 180 and 270, so red does not come twice; four luminances start at 255 and go down by
    // about 64. A gradient includes both ends, its middle is rounded down (255 / 2 gives 127), and
    // a count of 1 gives the first color. A count of 0 is valid and prints nothing.
    struct Case {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"luminance", "red", "4", "0", "255"}, "255 255 255\n255 128 128\n255 0 0\n128 0 0\n"},
        {{"luminance", "128 128 128", "2", "0", "255"}, "255 255 255\n128 128 128\n"},
        {{"luminance", "red", "2", "-300", "-300"}, "255 255 255\n255 255 255\n"},
        {{"gradient", "white", "black", "3"}, "255 255 255\n127 127 127\n0 0 0\n"},
        {{"gradient", "black", "10 10 10", "3", "--as", "html"}, "#000000\n#050505\n#0A0A0A\n"},
        {{"gradient", "red", "blue", "1", "--as", "line"}, "clRed\n"},
        {{"gradient", "red", "blue", "0"}, ""},
        {{"hue", "4", "0", "360", "100", "99", "--as", "html"},
         "#FF0000\n#81FF00\n#00FFFF\n#8100FF\n"},
        {{"hue", "0", "0", "360", "99", "99"}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"generate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = colortool(args);
        EXPECT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[0] << " " << c.args[1];
    }
    // The largest accepted count; 65537 is refused in GenerateFailures. Each color ends with a
    // line feed, so counting those counts the colors.
    const ToolRun most = colortool({"generate", "gradient", "black", "white", "65536"});
    EXPECT_EQ(most.exitCode, 0) << most.err;
    EXPECT_EQ(std::count(most.out.begin(), most.out.end(), '\n'), 65536);
    // Twelve hues at full saturation and value must equal the HSV wheel of red, cell by cell.
    const ToolRun hues =
        colortool({"generate", "hue", "12", "0", "360", "99", "99", "--as", "html"});
    EXPECT_EQ(hues.out, "#FF0000\n#FF8100\n#FFFF00\n#81FF00\n#00FF00\n#00FF81\n#00FFFF\n"
                        "#0081FF\n#0000FF\n#8100FF\n#FF00FF\n#FF0081\n");
}

TEST(Colortool, GenerateFailures) {
    // Status 2 marks a command line that is refused and status 1 a color that cannot be read.
    // Negative counts must reach the range check and not be taken for options, and a count that is
    // no number gets the same range message.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;
    } cases[] = {
        {{"gradient", "red", "blue", "-1"},
         2,
         "colortool: COUNT: Value -1 not in range 0 to 65536"},
        {{"luminance", "red", "-2", "0", "255"},
         2,
         "colortool: COUNT: Value -2 not in range 0 to 65536"},
        {{"hue", "-3", "0", "360", "99", "99"},
         2,
         "colortool: COUNT: Value -3 not in range 0 to 65536"},
        // A count of 2^31 - 1 printed for a quarter of an hour.
        {{"gradient", "red", "blue", "65537"},
         2,
         "colortool: COUNT: Value 65537 not in range 0 to 65536"},
        {{"luminance", "red", "2147483647", "0", "255"},
         2,
         "colortool: COUNT: Value 2147483647 not in range 0 to 65536"},
        {{"hue", "100000", "0", "360", "99", "99"},
         2,
         "colortool: COUNT: Value 100000 not in range 0 to 65536"},
        {{"gradient", "red", "bleu", "2"}, 1, "colortool: Invalid RGB format"},
        {{}, 2, "colortool: A subcommand is required"},
        {{"spiral"}, 2, "colortool: A subcommand is required"},
        {{"hue", "12", "0", "360", "99"}, 2, "colortool: V is required"},
        {{"gradient", "red", "blue", "many"},
         2,
         "colortool: COUNT: Value many not in range 0 to 65536"},
        {{"luminance", "red", "3", "0", "255", "--as", "cmyk"},
         2,
         "colortool: --as: no color form 'cmyk' (rgb|html|line)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"generate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = colortool(args);
        // The case without arguments has no element 0 to name it by.
        const std::string shown = c.args.empty() ? "generate" : c.args[0];
        EXPECT_EQ(run.exitCode, c.exitCode) << shown;
        // Only the first line is compared, since a usage error prints more after it. Without a
        // line feed the whole text is taken.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine) << shown;
        if (c.exitCode == 2) {
            // The line feed in front makes sure that the usage starts on its own line.
            EXPECT_NE(run.err.find("\nUsage: colortool generate"), std::string::npos) << run.err;
        }
        // A failing run must not leave part of a result for a script to read.
        EXPECT_EQ(run.out, "") << shown;
    }
}

// An escape sequence in a file cleared the terminal, and a line feed in a
// file name split the message.
TEST(Colortool, MessagesWriteOutTheControlCharactersTheyQuote) {
    const TestFolder dir("colortool-messages");
    // One ASE swatch whose color model is "ESC [2J", which clears a terminal.
    const std::string ase("ASEF\0\1\0\0\0\0\0\1"
                          "\0\1\0\0\0\x16\0\1\0\0\x1B[2J"
                          "\0\0\0\0\0\0\0\0\0\0\0\0\0\2",
                          40);
    // The bytes were given with their length, 40, because they contain zeros and a plain C string
    // would end at the first one.
    writeFile(dir.File("clear.ase"), ase);
    ToolRun run = colortool({"show", dir.File("clear.ase")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colortool: Unsupported ASE color model \\x1B[2J\n");

    // This name mixes a line feed, an escape and a bell, so the message has to handle several
    // control characters in one quoted path.
    const std::string name = dir.File("two\nlines\x1B]0;title\a.png");
    writeFile(name, "not an image");
    run = colortool({"quantize", name, "4"});
    // The line feed is written as \n, while the escape and the bell become \x1B and \x07. The rest
    // of the path stays readable.
    EXPECT_EQ(run.err, "colortool: Cannot read image \"" +
                           dir.File("two\\nlines\\x1B]0;title\\x07.png") +
                           "\": Unsupported image format\n");

    // Text quoted from an option must be written out in the same way as text from a file or a file
    // name.
    run = colortool({"scheme", "red", "--combination", "A\nB"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with("colortool: --combination: no combination 'A\\nB' "))
        << run.err;
}

TEST(Colortool, UsageErrorsExitWithTwo) {
    // The empty case runs the program with no arguments at all. The others cover an unknown
    // command, a missing color, a combination index and a name that do not exist, an unknown
    // option and a surplus argument.
    const std::vector<std::vector<std::string>> cases{
        {},
        {"paint"},
        {"scheme"},
        {"scheme", "red", "--combination", "7"},
        {"scheme", "red", "--combination", "Mostly Colors"},
        {"info", "red", "--bogus"},
        {"scheme", "red", "extra"}};
    for (const auto& args : cases)
        expectUsageError(args, "colortool");
}

TEST(Colortool, HelpForTheProgramAndEachCommand) {
    // Help that was asked for is a success: status 0 and the text on standard output, unlike the
    // usage line of an error.
    const ToolRun top = colortool({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_NE(top.out.find("scheme"), std::string::npos);
    EXPECT_NE(top.out.find("info"), std::string::npos);
    const ToolRun scheme = colortool({"scheme", "--help"});
    EXPECT_EQ(scheme.exitCode, 0);
    EXPECT_NE(scheme.out.find("--combination"), std::string::npos);
    EXPECT_NE(scheme.out.find("--json"), std::string::npos);
    const ToolRun version = colortool({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Only the text around the version number is fixed, so the test does not depend on the number.
    EXPECT_TRUE(version.out.starts_with("colortool ")) << version.out;
    EXPECT_TRUE(version.out.ends_with("\nLicense: MIT <https://spdx.org/licenses/MIT.html>\n"))
        << version.out;
    const ToolRun info = colortool({"info", "--help"});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("--hint"), std::string::npos);
    // The three generators sit one level below generate, and each must describe the count and the
    // output form in its own help.
    for (const char* command : {"hue", "luminance", "gradient"}) {
        const ToolRun generate = colortool({"generate", command, "--help"});
        EXPECT_EQ(generate.exitCode, 0) << command;
        EXPECT_NE(generate.out.find("COUNT"), std::string::npos) << command;
        EXPECT_NE(generate.out.find("--as"), std::string::npos) << command;
    }
}

} // namespace
