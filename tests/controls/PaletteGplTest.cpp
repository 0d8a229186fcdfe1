// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// GIMP palette reader and writer: texts of named cases, the written form and
// files written by the tests.
#include <colorwheel/controls/PaletteGpl.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One text and everything the reader should get from it. colorNames runs parallel to colors, with
// an empty string for a color that has no name, and columns is 0 when the text gives none.
struct GplCase {
    const char* name;
    std::string text;
    TIEArrayOfTRGB colors;
    std::vector<std::string> colorNames;
    std::string paletteName;
    int columns;
};

// GoogleTest finds this overload through the namespace of GplCase, so it must stay beside the
// type. Failures then show the case name instead of a dump of the object's bytes.
void PrintTo(const GplCase& c, std::ostream* os) {
    *os << c.name;
}

class GplReadCases : public ::testing::TestWithParam<GplCase> {};

TEST_P(GplReadCases, ReadsColorsNamesAndHeader) {
    const GplCase& c = GetParam();
    const TGimpPalette palette = ParseGimpPalette(c.text);
    EXPECT_EQ(palette.Colors, c.colors);
    EXPECT_EQ(palette.ColorNames, c.colorNames);
    EXPECT_EQ(palette.Name, c.paletteName);
    EXPECT_EQ(palette.Columns, c.columns);
}

// The cases fix what the reader tolerates. LF, CR and CRLF each end a line, and a UTF-8 byte order
// mark may precede the header. Blanks around a color name are dropped but those inside it stay.
// Channels are decimal even with leading zeros, so 0255 is 255 and not an octal number. Name and
// Columns may follow the colors, and the space after the colon is optional.
INSTANTIATE_TEST_SUITE_P(
    Texts, GplReadCases,
    ::testing::Values(
        GplCase{"HeaderOnly", "GIMP Palette\n", {}, {}, "", 0},
        GplCase{"HeaderWithoutLineEnd", "GIMP Palette", {}, {}, "", 0},
        GplCase{"AsWritten",
                "GIMP Palette\nName: Sunset\nColumns: 4\n#\n255   0   0\tRed\n  0 128 "
                "255\tSky blue\n",
                {MakeRGB(255, 0, 0), MakeRGB(0, 128, 255)},
                {"Red", "Sky blue"},
                "Sunset",
                4},
        GplCase{"CommentsBlankLinesAndNoColumns",
                "GIMP Palette\nName: Mixed\n# made by hand\n\n  # indented comment\n1 2 3 "
                "first\n\n4 5 6\n#7 8 9 commented out\n",
                {MakeRGB(1, 2, 3), MakeRGB(4, 5, 6)},
                {"first", ""},
                "Mixed",
                0},
        GplCase{"TabsSpacesAndTrailingBlanks",
                "GIMP Palette\n\t10\t 20  30 \t  a  name  with  spaces \t\n",
                {MakeRGB(10, 20, 30)},
                {"a  name  with  spaces"},
                "",
                0},
        GplCase{"CrLfAndCrLineEnds",
                "GIMP Palette\r\nName: Windows\r\n1 2 3 x\r4 5 6 y\r\n",
                {MakeRGB(1, 2, 3), MakeRGB(4, 5, 6)},
                {"x", "y"},
                "Windows",
                0},
        GplCase{"ByteOrderMarkAndUtf8Names",
                "\xEF\xBB\xBFGIMP Palette\n255 255 255 Wei\xC3\x9F\n",
                {MakeRGB(255, 255, 255)},
                {"Wei\xC3\x9F"},
                "",
                0},
        GplCase{"LeadingZerosAndLimits",
                "GIMP Palette\nColumns: 256\n000 0255 00\n",
                {MakeRGB(0, 255, 0)},
                {""},
                "",
                256},
        GplCase{"NameAndColumnsLater",
                "GIMP Palette\n1 1 1\nColumns: 2\nName:Late\n",
                {MakeRGB(1, 1, 1)},
                {""},
                "Late",
                2}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    int line;
};

class GplBadCases : public ::testing::TestWithParam<BadCase> {};

// Compares the whole message, so both the wording and the line number are part of the contract.
TEST_P(GplBadCases, FailWithTheLineNumber) {
    const BadCase& c = GetParam();
    EXPECT_EQ(messageOf([&] { ParseGimpPalette(c.text); }),
              "Invalid content within GIMP palette file (line " + std::to_string(c.line) + ")");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GplBadCases,
    ::testing::Values(BadCase{"Empty", "", 1}, BadCase{"NoHeader", "255 0 0\n", 1},
                      BadCase{"OtherHeader", "JASC-PAL\n0100\n", 1},
                      BadCase{"HeaderAfterBlankLine", "\nGIMP Palette\n", 1},
                      BadCase{"ChannelAbove255", "GIMP Palette\n1 2 3\n256 0 0\n", 3},
                      BadCase{"NegativeChannel", "GIMP Palette\n-1 0 0\n", 2},
                      BadCase{"SignedChannel", "GIMP Palette\n+1 0 0\n", 2},
                      BadCase{"HugeChannel", "GIMP Palette\n99999999999999999999 0 0\n", 2},
                      BadCase{"TwoChannels", "GIMP Palette\n\n10 20\n", 3},
                      BadCase{"NameGluedToBlue", "GIMP Palette\n10 20 30red\n", 2},
                      BadCase{"StrayWord", "GIMP Palette\nName: x\nColors\n", 3},
                      BadCase{"ColumnsNotANumber", "GIMP Palette\nColumns: many\n", 2},
                      BadCase{"ColumnsAbove256", "GIMP Palette\nColumns: 257\n", 2},
                      BadCase{"CrLineEndsCounted", "GIMP Palette\r1 2 3\r\nx\r", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GplWrite, WritesHeaderAndAlignedColorLines) {
    TGimpPalette palette;
    // A line break inside a name would split the written line, and the reader would then see a
    // stray word. Each CR or LF becomes one space, so CRLF in the color name below leaves two.
    palette.Name = "Two\nlines";
    palette.Columns = 8;
    palette.Colors = {MakeRGB(255, 0, 0), MakeRGB(7, 80, 0), MakeRGB(0, 0, 255)};
    // One name fewer than there are colors: the third color is written with its hex value as its
    // name.
    palette.ColorNames = {"Red", "multi\r\nline"};
    // Channels are padded to three characters and a tab separates them from the name.
    EXPECT_EQ(GimpPaletteText(palette), "GIMP Palette\n"
                                        "Name: Two lines\n"
                                        "Columns: 8\n"
                                        "#\n"
                                        "255   0   0\tRed\n"
                                        "  7  80   0\tmulti  line\n"
                                        "  0   0 255\t#0000FF\n");
}

TEST(GplWrite, TextReadsBackIntoTheSameColorsAndNames) {
    TGimpPalette palette;
    palette.Name = "Grid";
    // The steps 51, 85 and 15 all divide 255, so both ends of every channel are covered, in 6 * 4
    // * 18 = 432 colors.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 85)
            for (int b = 0; b < 256; b += 15) {
                palette.Colors.push_back(MakeRGB(static_cast<std::uint8_t>(r),
                                                 static_cast<std::uint8_t>(g),
                                                 static_cast<std::uint8_t>(b)));
                // The color is already stored at this point, so names start at c1 and each one is
                // unique, which exposes any shift between colors and names.
                palette.ColorNames.push_back("c" + std::to_string(palette.Colors.size()));
            }
    const TGimpPalette back = ParseGimpPalette(GimpPaletteText(palette));
    EXPECT_EQ(back.Colors, palette.Colors);
    EXPECT_EQ(back.ColorNames, palette.ColorNames);
    EXPECT_EQ(back.Name, "Grid");
    EXPECT_EQ(back.Columns, 0);
}

// The reader takes lines of up to 1 MiB and columns of up to 256: the
// writer refuses what would give it more.
TEST(GplWrite, WhatTheReaderWouldRefuseIsNotWritten) {
    const std::size_t line = std::size_t{1} << 20;
    TGimpPalette palette;
    // The prefix "Name: " takes 6 bytes, so this title fills its line to exactly 1048576 bytes.
    // The line end is not counted.
    palette.Name = std::string(line - 6, 'p');
    palette.Columns = 256;
    palette.Colors = {MakeRGB(1, 2, 3), MakeRGB(4, 5, 6)};
    // Three padded channels, two spaces and the tab take 12 bytes, which leaves 1048564 for the
    // name.
    palette.ColorNames = {"first", std::string(line - 12, 'c')};
    const TGimpPalette back = ParseGimpPalette(GimpPaletteText(palette));
    EXPECT_EQ(back.Name, palette.Name);
    EXPECT_EQ(back.ColorNames, palette.ColorNames);
    EXPECT_EQ(back.Columns, 256);

    // Each refusal starts from a copy of the palette that was just accepted and changes one thing,
    // so the message can only come from that change. One more byte is enough here, and the error
    // counts colors from 1, so index 1 is color 2.
    TGimpPalette longName = palette;
    longName.ColorNames[1] += 'c';
    EXPECT_EQ(messageOf([&] { GimpPaletteText(longName); }),
              "Name of color 2 too long for a GIMP palette: 1048565 bytes (at most 1048564)");
    TGimpPalette longTitle = palette;
    longTitle.Name += 'p';
    EXPECT_EQ(messageOf([&] { GimpPaletteText(longTitle); }),
              "Palette name too long for a GIMP palette: 1048571 bytes (at most 1048570)");
    // The nearest values outside each end of the column range; 0 and 256 themselves are accepted
    // by the tests above.
    for (const int columns : {-1, 257}) {
        TGimpPalette wide = palette;
        wide.Columns = columns;
        EXPECT_EQ(messageOf([&] { GimpPaletteText(wide); }),
                  "Columns out of range for a GIMP palette: " + std::to_string(columns) +
                      " (0 to 256)");
    }
}

// GoogleTest builds a new fixture for each test, so each has its own TestFolder object and File
// gives paths inside it.
class GplFiles : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return fDir.File(name); }

    TestFolder fDir{"cw-palette-gpl"};
};

TEST_F(GplFiles, WriteReplacesTheFileAndReadsBack) {
    const std::string file = File("p.gpl");
    // The old content is longer than the new, so a write that failed to truncate would leave its
    // tail behind and the comparison of the file text below would fail.
    writeFile(file, "old content that is much longer than the new palette\n");
    TGimpPalette palette;
    palette.Colors = {MakeRGB(1, 2, 3)};
    WriteGimpPaletteFile(file, palette);
    const TGimpPalette back = ReadGimpPaletteFile(file);
    EXPECT_EQ(back.Colors, palette.Colors);
    // The palette had no names, so the writer put in the hex value, and the reader returns that as
    // an ordinary name. Names therefore do not survive a round trip as empty.
    EXPECT_EQ(back.ColorNames, std::vector<std::string>{"#010203"});
    EXPECT_EQ(readFile(file), "GIMP Palette\nName: \nColumns: 0\n#\n  1   2   3\t#010203\n");
    // Only the palette may remain in the folder, with no temporary or backup file beside it.
    EXPECT_EQ(fDir.EntryCount(), 1u);
}

TEST_F(GplFiles, FileErrorsRaiseInOutErrors) {
    EXPECT_THROW(ReadGimpPaletteFile(File("missing.gpl")), EInOutError);
    // A directory in place of a file. On POSIX systems it can open for reading and fail only at
    // the first read, so read errors have to be reported as well as open errors.
    EXPECT_THROW(ReadGimpPaletteFile(fDir.Path().string()), EInOutError);
    // Missing parent folders are an error; the writer does not create them.
    EXPECT_THROW(WriteGimpPaletteFile(File("no/such/dir/p.gpl"), TGimpPalette{}), EInOutError);
}

} // namespace
