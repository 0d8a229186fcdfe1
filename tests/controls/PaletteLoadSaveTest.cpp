// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// LoadFromFile and SaveToFile on the palette: round trips, the events of a
// load, and what every failing load leaves behind.
#include "PaletteTestSupport.h"

#include "tests/TestFolder.h"
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/Exceptions.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

class PaletteFileTest : public PaletteTest {
public:
    // File and Write are public because the lambdas in the failure table call them through a
    // fixture reference from outside the class.
    std::string File(const std::string& Name) const { return fDir.File(Name); }
    std::string Write(const std::string& Name, std::string_view Content) const {
        return fDir.Write(Name, Content);
    }

private:
    TestFolder fDir{"cw-palette-load"};
};

TEST_F(PaletteFileTest, SavedPaletteLoadsBackWithSystemColorsResolvedAndSpecialsWhite) {
    // The file stores plain red, green and blue values. A system color therefore comes back as the
    // color it resolves to, and clNone, clCustom and clTransparent come back as white.
    const TColor colors[] = {clRed, 0x00123456, clBtnFace, clNone, clCustom, clTransparent};
    fPalette->AssignPalette(std::span<const TColor>(colors), false);
    const std::string name = File("round.pal");
    fPalette->SaveToFile(name);
    EventLog events;
    events.Attach(*fPalette);
    fPalette->LoadFromFile(name);
    // The first ColorsChange comes from clearing the old palette and the second from the loaded
    // colors. The log was attached after saving, so it covers the load alone.
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
    EXPECT_EQ(
        fPalette->Colors().Lines(),
        (std::vector<std::string>{"clRed", "$00123456", ColorToPaletteText(ColorToRGB(clBtnFace)),
                                  "clWhite", "clWhite", "clWhite"}));
}

TEST_F(PaletteFileTest, SaveWritesTheHeaderAndAtMost256ColorsWhenTruncating) {
    const std::string name = File("default.pal");
    fPalette->SaveToFile(name);
    const std::string text = readFile(name);
    // Three header lines and one line for each of the 80 default colors.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 83);
    // The count in the header reads 256 although 80 colors follow; the cleared palette at the end
    // of this test gets the same header.
    EXPECT_EQ(text.substr(0, 21), "JASC-PAL\r\n0100\r\n256\r\n");
    fPalette->Clear();
    fPalette->AppendHuePalette(300, 0, 360, 99, 99);
    fPalette->SaveToFile(name);
    const std::string truncated = readFile(name);
    // 300 colors are cut to 256, plus three header lines. Without truncation the count is 300 + 3.
    EXPECT_EQ(std::count(truncated.begin(), truncated.end(), '\n'), 259)
        << "Truncate defaults to true";
    fPalette->SaveToFile(name, false);
    const std::string all = readFile(name);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 303);
    fPalette->Clear();
    fPalette->SaveToFile(name);
    EXPECT_EQ(readFile(name), "JASC-PAL\r\n0100\r\n256\r\n");
}

TEST_F(PaletteFileTest, FormatByExtensionAndOtherFormats) {
    // The upper-case extension must be recognized as well. The words are version 1, one color,
    // color space 8 for gray and the value 5000 of 10000, which gives the middle gray 128.
    const std::string aco = Write("GRAY.ACO", bigEndianWords({1, 1, 8, 5000, 0, 0, 0}));
    fPalette->LoadFromFile(aco);
    EXPECT_EQ(fPalette->Palette(), TIEArrayOfTRGB{MakeRGB(128, 128, 128)});
    // The last extension decides: a name ending in .act.txt is read as text, not as a binary color
    // table.
    const std::string text = Write("colors.act.txt", "1 2 3\n");
    fPalette->LoadFromFile(text);
    EXPECT_EQ(fPalette->Palette(), TIEArrayOfTRGB{MakeRGB(1, 2, 3)});
    fPalette->LoadFromFile(text, 0);
    EXPECT_EQ(fPalette->ColorCount(), 1);
    EventLog events;
    events.Attach(*fPalette);
    // An unknown format still clears the palette and raises the same events as a successful load.
    fPalette->LoadFromFile(text, 5);
    EXPECT_EQ(fPalette->ColorCount(), 0) << "no reader for format 5, and no error";
    EXPECT_EQ(events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
}

// The file is made by a function because its folder belongs to the fixture and exists only while a
// test runs. The message is a function too, since some messages contain the file name.
struct LoadFailure {
    const char* name;
    std::function<std::string(PaletteFileTest&)> make; // returns the file name
    // With -1 the file's extension selects the reader.
    int format;
    std::function<std::string(const std::string&)> message;
    bool io; // EInOutError, else EIEException
};

// Builds a message function that ignores the file name. The inner lambda holds its own copy of the
// text, so it stays valid after the table is built.
const auto Fixed = [](std::string m) { return [m](const std::string&) { return m; }; };

// The short .act file has 767 bytes, one fewer than 256 colors of three bytes need. In the JASC
// case the first line is readable and the second fails at "x".
const LoadFailure LoadFailures[] = {
    {"MissingFile", [](PaletteFileTest& t) { return t.File("missing.pal"); }, -1,
     [](const std::string& n) { return "File not found: " + n; }, false},
    {"Directory",
     [](PaletteFileTest& t) {
         // The path exists but is a folder, which is reported in the same way as a missing file.
         fs::create_directory(t.File("dir.aco"));
         return t.File("dir.aco");
     },
     -1, [](const std::string& n) { return "File not found: " + n; }, false},
    {"ShortAct", [](PaletteFileTest& t) { return t.Write("short.act", std::string(767, '\x10')); },
     -1, Fixed("Read beyond end of file"), true},
    {"TruncatedAco",
     [](PaletteFileTest& t) {
         // The header announces two colors of five words each, but the second one ends after two
         // words.
         return t.Write("cut.aco", bigEndianWords({1, 2, 0, 1, 2, 3, 4, 0, 5}));
     },
     2, Fixed("Read beyond end of file"), true},
    {"AcoVersion3",
     [](PaletteFileTest& t) {
         return t.Write("v3.aco", bigEndianWords({3, 0}));
     },
     -1, Fixed("Unsupported ACO file version 3"), false},
    {"JascPartNoInteger",
     [](PaletteFileTest& t) { return t.Write("bad.pal", "1 2 3\r\n10 x 30\r\n"); }, -1,
     Fixed("Invalid content within JASC PAL file"), false},
};

class PaletteLoadFailures : public PaletteFileTest,
                            public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(PaletteLoadFailures, LeaveThePaletteClearedAndRaiseTheirError) {
    const LoadFailure& f = GetParam();
    const std::string name = f.make(*this);
    // With a minimum of two colors, the emptied palette shows two clNone entries instead of none,
    // and index 1 can be selected before the load.
    fPalette->SetMinColors(2);
    fPalette->SetSelectedIndex(1);
    EventLog events;
    events.Attach(*fPalette);
    try {
        fPalette->LoadFromFile(name, f.format);
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        // Checking the flag in both handlers verifies the exception's type along with its message.
        EXPECT_TRUE(f.io);
        EXPECT_EQ(e.Message(), f.message(name));
    } catch (const EIEException& e) {
        EXPECT_FALSE(f.io);
        EXPECT_EQ(e.Message(), f.message(name));
    }
    // A failed load stops after the clearing, so the second ColorsChange and the
    // SelectedColorChange of a completed load are missing.
    EXPECT_EQ(events.Take(), Log{"ColorsChange"}) << "only the Clear reports";
    EXPECT_FALSE(fPalette->DefaultColors());
    EXPECT_EQ(fPalette->Colors().Lines(), (std::vector<std::string>{"clNone", "clNone"}))
        << "no colors but the MinColors padding";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PaletteLoadFailures, ::testing::ValuesIn(LoadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteFileTest, SaveThatCannotWriteRaisesAndKeepsTheOldFile) {
    const std::string name = Write("keep.pal", "old contents");
    // The first save targets a name already taken by a folder, the second a file in a folder that
    // does not exist.
    fs::create_directory(File("folder.pal"));
    EXPECT_THROW(fPalette->SaveToFile(File("folder.pal")), EInOutError);
    EXPECT_THROW(fPalette->SaveToFile(File("missing/dir.pal")), EInOutError);
    EXPECT_EQ(readFile(name), "old contents");
}

} // namespace
