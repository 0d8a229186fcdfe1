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
using Bytes = std::string;

class PaletteFileTest : public PaletteTest {
public:
    std::string File(const std::string& Name) const { return fDir.File(Name); }
    std::string Write(const std::string& Name, const Bytes& Content) const {
        std::ofstream(File(Name), std::ios::binary) << Content;
        return File(Name);
    }
    static Bytes Read(const std::string& Name) {
        std::ifstream In(Name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

private:
    TestFolder fDir{"cw-palette-load"};
};

Bytes Words(std::initializer_list<unsigned> Values) {
    Bytes B;
    for (const unsigned W : Values) {
        B.push_back(static_cast<char>(W >> 8));
        B.push_back(static_cast<char>(W));
    }
    return B;
}

TEST_F(PaletteFileTest, SavedPaletteLoadsBackWithSystemColorsResolvedAndSpecialsWhite) {
    const TColor Colors[] = {clRed, 0x00123456, clBtnFace, clNone, clCustom, clTransparent};
    fPalette->AssignPalette(std::span<const TColor>(Colors), false);
    const std::string Name = File("round.pal");
    fPalette->SaveToFile(Name);
    EventLog Events;
    Events.Attach(*fPalette);
    fPalette->LoadFromFile(Name);
    EXPECT_EQ(Events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
    EXPECT_EQ(
        fPalette->Colors().Lines(),
        (std::vector<std::string>{"clRed", "$00123456", ColorToPaletteText(ColorToRGB(clBtnFace)),
                                  "clWhite", "clWhite", "clWhite"}));
}

TEST_F(PaletteFileTest, SaveWritesTheHeaderAndAtMost256ColorsWhenTruncating) {
    const std::string Name = File("default.pal");
    fPalette->SaveToFile(Name);
    const Bytes Text = Read(Name);
    EXPECT_EQ(std::count(Text.begin(), Text.end(), '\n'), 83);
    EXPECT_EQ(Text.substr(0, 21), "JASC-PAL\r\n0100\r\n256\r\n");
    fPalette->Clear();
    fPalette->AppendHuePalette(300, 0, 360, 99, 99);
    fPalette->SaveToFile(Name);
    const Bytes Truncated = Read(Name);
    EXPECT_EQ(std::count(Truncated.begin(), Truncated.end(), '\n'), 259)
        << "Truncate defaults to true";
    fPalette->SaveToFile(Name, false);
    const Bytes All = Read(Name);
    EXPECT_EQ(std::count(All.begin(), All.end(), '\n'), 303);
    fPalette->Clear();
    fPalette->SaveToFile(Name);
    EXPECT_EQ(Read(Name), "JASC-PAL\r\n0100\r\n256\r\n");
}

TEST_F(PaletteFileTest, FormatByExtensionAndOtherFormats) {
    const std::string Aco = Write("GRAY.ACO", Words({1, 1, 8, 5000, 0, 0, 0}));
    fPalette->LoadFromFile(Aco);
    EXPECT_EQ(fPalette->Palette(), TIEArrayOfTRGB{MakeRGB(128, 128, 128)});
    const std::string Text = Write("colors.act.txt", "1 2 3\n");
    fPalette->LoadFromFile(Text);
    EXPECT_EQ(fPalette->Palette(), TIEArrayOfTRGB{MakeRGB(1, 2, 3)});
    fPalette->LoadFromFile(Text, 0);
    EXPECT_EQ(fPalette->ColorCount(), 1);
    EventLog Events;
    Events.Attach(*fPalette);
    fPalette->LoadFromFile(Text, 5);
    EXPECT_EQ(fPalette->ColorCount(), 0) << "no reader for format 5, and no error";
    EXPECT_EQ(Events.Take(), (Log{"ColorsChange", "ColorsChange", "SelectedColorChange"}));
}

struct LoadFailure {
    const char* name;
    std::function<std::string(PaletteFileTest&)> make; // returns the file name
    int format;
    std::function<std::string(const std::string&)> message;
    bool io; // EInOutError, else EIEException
};

const auto Fixed = [](std::string M) { return [M](const std::string&) { return M; }; };

const LoadFailure LoadFailures[] = {
    {"MissingFile", [](PaletteFileTest& T) { return T.File("missing.pal"); }, -1,
     [](const std::string& N) { return "File not found: " + N; }, false},
    {"Directory",
     [](PaletteFileTest& T) {
         fs::create_directory(T.File("dir.aco"));
         return T.File("dir.aco");
     },
     -1, [](const std::string& N) { return "File not found: " + N; }, false},
    {"ShortAct", [](PaletteFileTest& T) { return T.Write("short.act", Bytes(767, '\x10')); }, -1,
     Fixed("Read beyond end of file"), true},
    {"TruncatedAco",
     [](PaletteFileTest& T) {
         return T.Write("cut.aco", Words({1, 2, 0, 1, 2, 3, 4, 0, 5}));
     },
     2, Fixed("Read beyond end of file"), true},
    {"AcoVersion3",
     [](PaletteFileTest& T) {
         return T.Write("v3.aco", Words({3, 0}));
     },
     -1, Fixed("Unsupported ACO file version 3"), false},
    {"JascPartNoInteger",
     [](PaletteFileTest& T) { return T.Write("bad.pal", "1 2 3\r\n10 x 30\r\n"); }, -1,
     Fixed("Invalid content within JASC PAL file"), false},
};

class PaletteLoadFailures : public PaletteFileTest,
                            public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(PaletteLoadFailures, LeaveThePaletteClearedAndRaiseTheStatedError) {
    const LoadFailure& F = GetParam();
    const std::string Name = F.make(*this);
    fPalette->SetMinColors(2);
    fPalette->SetSelectedIndex(1);
    EventLog Events;
    Events.Attach(*fPalette);
    try {
        fPalette->LoadFromFile(Name, F.format);
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& E) {
        EXPECT_TRUE(F.io);
        EXPECT_EQ(E.Message(), F.message(Name));
    } catch (const EIEException& E) {
        EXPECT_FALSE(F.io);
        EXPECT_EQ(E.Message(), F.message(Name));
    }
    EXPECT_EQ(Events.Take(), Log{"ColorsChange"}) << "only the Clear reports";
    EXPECT_FALSE(fPalette->DefaultColors());
    EXPECT_EQ(fPalette->Colors().Lines(), (std::vector<std::string>{"clNone", "clNone"}))
        << "no colors but the MinColors padding";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PaletteLoadFailures, ::testing::ValuesIn(LoadFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaletteFileTest, SaveThatCannotWriteRaisesAndKeepsTheOldFile) {
    const std::string Name = Write("keep.pal", "old contents");
    fs::create_directory(File("folder.pal"));
    EXPECT_THROW(fPalette->SaveToFile(File("folder.pal")), EInOutError);
    EXPECT_THROW(fPalette->SaveToFile(File("missing/dir.pal")), EInOutError);
    EXPECT_EQ(Read(Name), "old contents");
}

} // namespace
