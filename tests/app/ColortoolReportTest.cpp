// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool's contrast, simulate and scheme --out commands, and ASE and ACO
// in show and convert, run as a separate program.
#include "tests/app/ColortoolRun.h"

#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// These tests run colortool in a child process and compare its text, JSON and written palettes
// with fixed values. SetUp makes a folder named after the running test before the body starts, and
// TearDown removes it with its contents, so tests in this fixture do not see each other's files.
// Palettes that the tool writes are read back with the library's own readers, which lets the tests
// check colors and names instead of raw bytes.
class ColortoolReport : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = fs::temp_directory_path() /
              ("cw-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An existing folder is not an error here, so one left behind by a killed run is used
        // again.
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }
    // Only joins the path; nothing is created.
    std::string File(const std::string& Name) const { return (Dir / Name).string(); }
    fs::path Dir;
};

TEST_F(ColortoolReport, ContrastPrintsTheRatioAndTheFourVerdictsPerBackground) {
    // Three colors give three pairs: first with second, first with third, second with third. 4.48
    // is just below the 4.5 that AA asks for but above the 3 for large text. 4.69 passes AA and
    // AAA large, which also needs 4.5, and misses the 7 of AAA.
    const ToolRun run = colortool({"contrast", "#777777", "white", "black"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "#777777  #FFFFFF  4.48:1  AA fail  AA large pass  AAA fail  AAA large fail\n"
              "#777777  #000000  4.69:1  AA pass  AA large pass  AAA fail  AAA large pass\n"
              "#FFFFFF  #000000  21.00:1  AA pass  AA large pass  AAA pass  AAA large pass\n");

    const ToolRun json = colortool({"contrast", "black", "#FFFFFF", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto pairs = nlohmann::json::parse(json.out)["pairs"];
    // The size is asserted first, because the checks below index the first pair.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0]["a"], "#000000");
    // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(pairs[0]["ratio"].get<double>(), 21.0);
    EXPECT_EQ(pairs[0]["text"], "21.00:1");
    EXPECT_EQ(pairs[0]["AAA"], true);
}

TEST_F(ColortoolReport, SimulateAsTheMatricesGive) {
    // Each color is printed beside its simulated form. Red and green make the only pair listed as
    // hard to tell apart: their distance falls from 72.2 to 7.5, while blue stays clear of both.
    const ToolRun run = colortool({"simulate", "protanopia", "#FF0000", "#008000", "#0000FF"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "#FF0000  #6D5F00\n"
                       "#008000  #837200\n"
                       "#0000FF  #0059FF\n"
                       "hard to tell apart: #FF0000  #008000  delta E 72.2 -> 7.5\n");

    // The type is given in capitals and comes back in lower case, so its case does not matter on
    // input.
    const ToolRun json = colortool({"simulate", "ACHROMATOPSIA", "lime", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["type"], "achromatopsia");
    // Lime is pure green, with relative luminance 0.7152. Encoded back to sRGB that is about
    // 0.862, and 0.862 * 255 rounds to 220, or DC in each channel.
    EXPECT_EQ(j["colors"][0]["seen"], "#DCDCDC");
    // A single color forms no pair, so the list is present but empty.
    EXPECT_TRUE(j["hardToTellApart"].empty());
}

TEST_F(ColortoolReport, BadArgumentsAreUsageErrors) {
    // Exit code 2 stands for a wrong form of the command: too few colors, an unknown type, or a
    // file ending that names no format.
    EXPECT_EQ(colortool({"contrast", "red"}).exitCode, 2);
    EXPECT_EQ(colortool({"simulate", "colorblind", "red"}).exitCode, 2);
    EXPECT_EQ(colortool({"scheme", "red", "--out", File("x.txt")}).exitCode, 2);
    // The number of arguments is right here and only the color text cannot be parsed, which gives
    // 1 and a bare message.
    const ToolRun bad = colortool({"contrast", "red", "nocolor"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "colortool: Invalid RGB format\n");
}

TEST_F(ColortoolReport, SchemeOutWritesEveryFormat) {
    // The file ending alone selects the format. The .pal file is only checked to exist; the other
    // four are also read back below.
    for (const char* ext : {".pal", ".gpl", ".aco", ".ase", ".css"}) {
        const std::string out = File(std::string("red") + ext);
        const ToolRun run = colortool({"scheme", "red", "--out", out});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        ASSERT_TRUE(fs::exists(out)) << ext;
    }
    const TNamedSwatches ase = ReadAseFile(File("red.ase"));
    // The size is asserted before indexes up to 12 are used. Index 0 is the base, 6 its complement
    // (hue 0 + 180, cyan) and 12 the first shade.
    ASSERT_EQ(ase.Colors.size(), 20u);
    EXPECT_EQ(ase.Names[0], "Original Color");
    EXPECT_EQ(ase.Colors[6], MakeRGB(0, 255, 255));
    EXPECT_EQ(ase.Names[6], "Complementary Color");
    EXPECT_EQ(ase.Names[12], "Shade 1 of Original Color");
    EXPECT_EQ(ReadGimpPaletteFile(File("red.gpl")).Name,
              "Color scheme of #FF0000 (HSV color model)");
    // ACO must carry the same names in the same order as ASE, so the ASE list serves as the
    // reference.
    EXPECT_EQ(ReadAcoFileWithNames(File("red.aco")).Names, ase.Names);
    // The first triadic color of red lies 120 degrees on, which is pure green in the HSV model.
    EXPECT_NE(readFile(File("red.css")).find("--wheel-triadic-color-1: #00FF00;"),
              std::string::npos);
}

TEST_F(ColortoolReport, SchemeOutOfTheOKLCHModelNamesTheModel) {
    const std::string out = File("red.gpl");
    ASSERT_EQ(colortool({"scheme", "red", "--model", "oklch", "--out", out}).exitCode, 0);
    const TGimpPalette gimp = ReadGimpPaletteFile(out);
    EXPECT_EQ(gimp.Name, "Color scheme of #FF0000 (OKLCH color model)");
    // The base, then the perceptual wheel's Analogous Color 1.
    ASSERT_GE(gimp.Colors.size(), 2u);
    // The base must come through the OKLCH model unchanged, without a rounding step.
    EXPECT_EQ(gimp.Colors[0], MakeRGB(255, 0, 0));
    EXPECT_EQ(gimp.Colors[1], MakeRGB(0xD0, 0x68, 0x00));
    EXPECT_NE(readFile(File("red.gpl")).find("Color scheme of #FF0000 (OKLCH color model)"),
              std::string::npos);
}

TEST_F(ColortoolReport, ShowAndConvertKeepNamesThroughAseAndAco) {
    ASSERT_EQ(colortool({"scheme", "#0000FF", "--out", File("blue.ase")}).exitCode, 0);
    const ToolRun show = colortool({"show", File("blue.ase"), "--as", "html"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    EXPECT_TRUE(show.out.starts_with("#0000FF\n#8100FF\n")) << show.out;

    // The palette goes from ASE to ACO, back to ASE and then to GPL. Comparing the last file with
    // the first shows a color or name lost at any step.
    ASSERT_EQ(colortool({"convert", File("blue.ase"), File("blue.aco")}).exitCode, 0);
    ASSERT_EQ(colortool({"convert", File("blue.aco"), File("again.ase")}).exitCode, 0);
    ASSERT_EQ(colortool({"convert", File("again.ase"), File("blue.gpl")}).exitCode, 0);
    const TGimpPalette gimp = ReadGimpPaletteFile(File("blue.gpl"));
    const TNamedSwatches ase = ReadAseFile(File("blue.ase"));
    EXPECT_EQ(gimp.Colors, ase.Colors);
    EXPECT_EQ(gimp.ColorNames, ase.Names);

    const ToolRun forced = colortool({"show", File("blue.ase"), "--format", "ASE"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    // The ending selects the ASE reader, which then rejects the contents, so this is exit code 1
    // and not a usage error.
    writeFile(File("bad.ase"), "not a swatch file");
    const ToolRun bad = colortool({"show", File("bad.ase")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "colortool: Invalid ASE file\n");
}

} // namespace
