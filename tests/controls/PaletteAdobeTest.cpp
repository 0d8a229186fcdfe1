// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// ACO with names and ASE: written files read back by our readers with the
// same colors and names, and an ASE file laid out by hand from the published
// block layout.
#include <colorwheel/controls/PaletteAdobe.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteFiles.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

const TNamedSwatches Sample{
    {MakeRGB(255, 0, 0), MakeRGB(0, 129, 255), MakeRGB(1, 2, 3), MakeRGB(255, 255, 255)},
    {"Original Color", "Grün und Blau", "", "Weiß \xF0\x9F\x8E\xA8"}, // the last with an emoji
};

class PaletteAdobeTest : public ::testing::Test {
protected:
    std::string File(const char* Name) const { return fDir.File(Name); }
    static std::vector<std::uint8_t> Bytes(std::string_view S) { return {S.begin(), S.end()}; }

    TestFolder fDir{"cw-adobe"};
};

TEST_F(PaletteAdobeTest, AcoReadsBackWithColorsAndNames) {
    WriteAcoFile(File("s.aco"), Sample);
    const TNamedSwatches back = ReadAcoFileWithNames(File("s.aco"));
    EXPECT_EQ(back.Colors, Sample.Colors);
    EXPECT_EQ(back.Names, Sample.Names);

    // The first section alone is version 1: the plain reader sees the colors.
    TIEArrayOfTRGB plain;
    std::vector<std::string> names{"stale"};
    LoadPaletteFile(File("s.aco"), iepfByExtension, &names, plain);
    EXPECT_EQ(plain, Sample.Colors);
    EXPECT_TRUE(names.empty());
}

TEST_F(PaletteAdobeTest, AcoLayoutOfOneEntry) {
    const std::string b = AcoBytes({{MakeRGB(255, 128, 0)}, {"A"}});
    const std::string expected("\x00\x01\x00\x01"                         // version 1, one entry
                               "\x00\x00\xFF\xFF\x80\x80\x00\x00\x00\x00" // RGB 255 128 0
                               "\x00\x02\x00\x01"                         // version 2, one entry
                               "\x00\x00\xFF\xFF\x80\x80\x00\x00\x00\x00"
                               "\x00\x00\x00\x02\x00\x41\x00\x00", // "A" and its terminator
                               36);
    EXPECT_EQ(b, expected);
}

// The version 1 section is the palette; the version 2 section after it only
// adds names. Cut anywhere inside the names, the file still gives its colors.
TEST_F(PaletteAdobeTest, AcoWithADamagedNamesSectionGivesTheColorsOfTheFirst) {
    const std::string whole = AcoBytes(Sample);
    const std::size_t second = 4 + 10 * Sample.Colors.size();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        const auto read = [&] { return ParseAcoWithNames(Bytes(whole.substr(0, cut))); };
        if (cut < second) {
            EXPECT_EQ(messageOf(read), "Read beyond end of file") << cut;
            continue;
        }
        const TNamedSwatches back = read();
        EXPECT_EQ(back.Colors, Sample.Colors) << cut;
        EXPECT_TRUE(back.Names.empty()) << cut;
    }
    // Also from a file, where the cut falls after a piece of the reader.
    writeFile(File("cut.aco"), whole.substr(0, whole.size() - 3));
    EXPECT_EQ(ReadAcoFileWithNames(File("cut.aco")).Colors, Sample.Colors);
    // A names section of another length names other colors: it is left out too.
    std::string other = whole;
    other[second + 3] = static_cast<char>(Sample.Colors.size() + 1);
    const TNamedSwatches back = ParseAcoWithNames(Bytes(other));
    EXPECT_EQ(back.Colors, Sample.Colors);
    EXPECT_TRUE(back.Names.empty());
}

TEST_F(PaletteAdobeTest, AseReadsBackWithColorsAndNames) {
    WriteAseFile(File("s.ase"), Sample);
    const TNamedSwatches back = ReadAseFile(File("s.ase"));
    EXPECT_EQ(back.Colors, Sample.Colors);
    EXPECT_EQ(back.Names, Sample.Names);
}

// Five blocks: a group "Brand" holding an RGB red and a CMYK spot green
// named with an umlaut, the group's end, then a gray outside any group.
const unsigned char HandMadeAse[] = {
    'A', 'S', 'E', 'F', 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05,
    // group start, 14 bytes: "Brand"
    0xC0, 0x01, 0x00, 0x00, 0x00, 0x0E, 0x00, 0x06, 0x00, 'B', 0x00, 'r', 0x00, 'a', 0x00, 'n',
    0x00, 'd', 0x00, 0x00,
    // color, 28 bytes: "Red", RGB 1 0 0, global
    0x00, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x04, 0x00, 'R', 0x00, 'e', 0x00, 'd', 0x00, 0x00,
    'R', 'G', 'B', ' ', 0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00,
    // color, 34 bytes: "Grün", CMYK 1 0 1 0.5, spot
    0x00, 0x01, 0x00, 0x00, 0x00, 0x22, 0x00, 0x05, 0x00, 'G', 0x00, 'r', 0x00, 0xFC, 0x00, 'n',
    0x00, 0x00, 'C', 'M', 'Y', 'K', 0x3F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0x80,
    0x00, 0x00, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x01,
    // group end
    0xC0, 0x02, 0x00, 0x00, 0x00, 0x00,
    // color, 28 bytes: "Gray 50", Gray 0.5, normal
    0x00, 0x01, 0x00, 0x00, 0x00, 0x1C, 0x00, 0x08, 0x00, 'G', 0x00, 'r', 0x00, 'a', 0x00, 'y',
    0x00, ' ', 0x00, '5', 0x00, '0', 0x00, 0x00, 'G', 'r', 'a', 'y', 0x3F, 0x00, 0x00, 0x00, 0x00,
    0x02};

TEST_F(PaletteAdobeTest, HandMadeAseFileIsRead) {
    writeFile(File("hand.ase"),
              std::string_view(reinterpret_cast<const char*>(HandMadeAse), sizeof HandMadeAse));
    const TNamedSwatches s = ReadAseFile(File("hand.ase"));
    EXPECT_EQ(s.Colors,
              (TIEArrayOfTRGB{MakeRGB(255, 0, 0), MakeRGB(0, 128, 0), MakeRGB(128, 128, 128)}));
    EXPECT_EQ(s.Names, (std::vector<std::string>{"Red", "Gr\xC3\xBCn", "Gray 50"}));
}

TEST_F(PaletteAdobeTest, LabEntryIsConvertedUnderD65) {
    std::vector<std::uint8_t> b(HandMadeAse, HandMadeAse + sizeof HandMadeAse);
    // The red entry becomes LAB 1.0 0 0, which is white.
    const std::size_t model = 12 + 20 + 16;
    std::copy_n("LAB ", 4, b.begin() + static_cast<std::ptrdiff_t>(model));
    EXPECT_EQ(ParseAse(b).Colors[0], MakeRGB(255, 255, 255));
}

TEST_F(PaletteAdobeTest, BadAseFilesFailWithTheirErrors) {
    EXPECT_THROW(ParseAse(Bytes("ACO!....")), EIEException);
    EXPECT_THROW(ParseAse(Bytes("")), EIEException);
    std::vector<std::uint8_t> cut(HandMadeAse, HandMadeAse + 40);
    try {
        ParseAse(cut);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Read beyond end of file");
    }
    std::vector<std::uint8_t> model(HandMadeAse, HandMadeAse + sizeof HandMadeAse);
    std::copy_n("HSV ", 4, model.begin() + 48);
    try {
        ParseAse(model);
        ADD_FAILURE() << "no error";
    } catch (const EIEException& e) {
        EXPECT_EQ(e.Message(), "Unsupported ASE color model HSV ");
    }
    EXPECT_THROW(ReadAseFile(File("missing.ase")), EInOutError);
}

// A name's length word counts its terminating zero, so 65,534 UTF-16 units
// is the longest name: a longer one wrote a file that could not be read back
// (ASE) or whose names moved to other colors (ACO).
TEST_F(PaletteAdobeTest, NamesLongerThanTheFormatHoldsAreRefused) {
    const std::string longest(65534, 'n');
    std::string emoji; // 32,767 of them are 65,534 units
    for (int i = 0; i < 32767; ++i)
        emoji += "\xF0\x9F\x8E\xA8";
    const TNamedSwatches fits{{MakeRGB(1, 2, 3), MakeRGB(4, 5, 6), MakeRGB(7, 8, 9)},
                              {longest, "short", emoji}};
    WriteAcoFile(File("long.aco"), fits);
    EXPECT_EQ(ReadAcoFileWithNames(File("long.aco")).Names, fits.Names);
    WriteAseFile(File("long.ase"), fits);
    EXPECT_EQ(ReadAseFile(File("long.ase")).Names, fits.Names);

    struct Case {
        const char* what;
        std::string name;
        std::size_t units;
    } cases[] = {{"65,535 characters", longest + "n", 65535},
                 {"a character more, of two units", emoji + "\xF0\x9F\x8E\xA8", 65536},
                 {"a megabyte", std::string(1 << 20, 'x'), 1 << 20}};
    for (const Case& c : cases) {
        const TNamedSwatches tooLong{fits.Colors, {"short", c.name}};
        const std::string tail =
            ": color 2 has " + std::to_string(c.units) + " UTF-16 code units (at most 65534)";
        EXPECT_EQ(messageOf([&] { WriteAcoFile(File("long.aco"), tooLong); }),
                  "Color name too long for an ACO file" + tail)
            << c.what;
        EXPECT_EQ(messageOf([&] { WriteAseFile(File("long.ase"), tooLong); }),
                  "Color name too long for an ASE file" + tail)
            << c.what;
    }
    // The refused saves left the files of the first ones.
    EXPECT_EQ(ReadAcoFileWithNames(File("long.aco")).Names, fits.Names);
    EXPECT_EQ(ReadAseFile(File("long.ase")).Names, fits.Names);
    EXPECT_EQ(fDir.EntryCount(), 2u);
}

// A section counts its entries in one word: the 65,536th color used to be
// left out without a word.
TEST_F(PaletteAdobeTest, AcoOfMoreThan65535ColorsIsRefused) {
    TNamedSwatches most;
    for (std::size_t i = 0; i < 65535; ++i)
        most.Colors.push_back(
            MakeRGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7));
    WriteAcoFile(File("most.aco"), most);
    const TNamedSwatches back = ReadAcoFileWithNames(File("most.aco"));
    EXPECT_EQ(back.Colors, most.Colors);
    EXPECT_EQ(back.Names, std::vector<std::string>(65535));
    most.Colors.push_back(MakeRGB(1, 1, 1));
    EXPECT_EQ(messageOf([&] { AcoBytes(most); }),
              "Too many colors for an ACO file: 65536 (at most 65535)");
    EXPECT_EQ(messageOf([&] { WriteAcoFile(File("more.aco"), most); }),
              "Too many colors for an ACO file: 65536 (at most 65535)");
    EXPECT_FALSE(fs::exists(File("more.aco")));
}

TEST_F(PaletteAdobeTest, FailedWriteLeavesTheOldFile) {
    WriteAseFile(File("keep.ase"), Sample);
    const auto before = fs::file_size(File("keep.ase"));
    fs::permissions(fDir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(fDir.Path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with permission to write";
    EXPECT_THROW(WriteAseFile(File("keep.ase"), {}), EInOutError);
    EXPECT_THROW(WriteAcoFile(File("keep.ase"), {}), EInOutError);
    fs::permissions(fDir.Path(), fs::perms::owner_all);
    EXPECT_EQ(fs::file_size(File("keep.ase")), before);
}

} // namespace
