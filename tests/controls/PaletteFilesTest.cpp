// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Palette file readers and writer on small fixtures written by the tests.
#include <colorwheel/controls/PaletteFiles.h>

#include "PaletteCoreTestSupport.h"
#include "tests/TestFolder.h"
#include <colorwheel/color/Exceptions.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The test's folder, with files written from bytes or text.
class TempDir : public TestFolder {
public:
    // Checks the readers and the writer of palette files against bytes put together by hand. Small
    // builders assemble JASC-PAL, ACT and ACO content, which goes either straight to a Parse
    // function or through TempDir into a file for the Read functions and LoadPaletteFile. The
    // writer is checked by reading back its raw bytes, and its failures by comparing the old file
    // and counting the entries of the folder. Those failures are provoked with a file size limit
    // or, in a forked child, with a private mount, so that part depends on Linux.
    TempDir() : TestFolder("cw-palette-files") {}
    using TestFolder::Write;
    // The size is passed along, so zero bytes in binary content do not end it. The using
    // declaration above is needed because this overload would otherwise hide those of the base
    // class.
    std::string Write(const std::string& Name, const Bytes& Content) const {
        return Write(
            Name, std::string_view(reinterpret_cast<const char*>(Content.data()), Content.size()));
    }
};

// Appends big-endian words.
Bytes& operator<<(Bytes& b, std::uint16_t w) {
    // The high byte goes first, so 0x1234 is stored as 0x12, 0x34. The second cast drops the high
    // bits on purpose.
    b.push_back(static_cast<std::uint8_t>(w >> 8));
    b.push_back(static_cast<std::uint8_t>(w));
    return b;
}

Bytes utf16(const std::u16string& text, bool bigEndian) {
    // The byte order mark comes first and must match the order used in the loop, as it tells the
    // parser how to read the rest. Characters outside the basic plane pass through as two units.
    Bytes b = bigEndian ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFE};
    for (const char16_t u : text) {
        const auto hi = static_cast<std::uint8_t>(u >> 8);
        const auto lo = static_cast<std::uint8_t>(u);
        b.push_back(bigEndian ? hi : lo);
        b.push_back(bigEndian ? lo : hi);
    }
    return b;
}

// Starts from an empty palette and lets exceptions pass to the caller. Tests of what a failed
// parse leaves behind therefore call the parser themselves.
TIEArrayOfTRGB parsed(const Bytes& bytes,
                      void (*parse)(std::span<const std::uint8_t>, TIEArrayOfTRGB&)) {
    TIEArrayOfTRGB palette;
    parse(bytes, palette);
    return palette;
}

// ---- JASC-PAL ----

struct JascCase {
    const char* name;
    Bytes content;
    TIEArrayOfTRGB expected;
};

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

class JascReadCases : public ::testing::TestWithParam<JascCase> {};

TEST_P(JascReadCases, ReadsTheColorLines) {
    const JascCase& c = GetParam();
    EXPECT_EQ(parsed(c.content, ParseJascPal), c.expected);
}

// Shared by the cases that differ in line ends, header and count alone, since none of these may
// change the colors.
const TIEArrayOfTRGB RGB3{MakeRGB(10, 20, 30), MakeRGB(1, 2, 3), MakeRGB(255, 128, 0)};

// A line gives a color when it splits at spaces into exactly three parts, so one-part lines such
// as the count yield nothing, and neither do two or four parts. Tabs do not separate, but tabs
// around a number are tolerated. Numbers keep their low byte: 300 - 256 gives 44, -1 gives 255,
// and 511 gives 255.
INSTANTIATE_TEST_SUITE_P(
    Lines, JascReadCases,
    ::testing::Values(
        JascCase{"HeaderCrLf", text("JASC-PAL\r\n0100\r\n3\r\n10 20 30\r\n1 2 3\r\n255 128 0\r\n"),
                 RGB3},
        JascCase{"LfOnly", text("JASC-PAL\n0100\n3\n10 20 30\n1 2 3\n255 128 0"), RGB3},
        JascCase{"CrOnly", text("JASC-PAL\r0100\r3\r10 20 30\r1 2 3\r255 128 0\r"), RGB3},
        JascCase{"NoHeaderAndWrongCount", text("10 20 30\n\n1 2 3\n255 128 0\n"), RGB3},
        JascCase{"FourPartsSkipped", text("10 20 30 40\n10 20 30\n"), {MakeRGB(10, 20, 30)}},
        JascCase{"TwoPartsSkipped", text("10 20\n"), {}},
        JascCase{"ExtraSpacesAround", text("  7   8    9  \n"), {MakeRGB(7, 8, 9)}},
        JascCase{"TabsAreNoSeparator", text("7\t8\t9\n"), {}},
        JascCase{"TabsAfterASpaceBelongToIt", text("\t7 \t8\t 9\t\n"), {MakeRGB(7, 8, 9)}},
        JascCase{"LowByteOfEachNumber",
                 text("300 -1 0\n256 511 -256\n"),
                 {MakeRGB(44, 255, 0), MakeRGB(0, 255, 0)}},
        JascCase{"Utf8ByteOrderMark",
                 text("\xEF\xBB\xBF"
                      "10 20 30\r\n"),
                 {MakeRGB(10, 20, 30)}},
        JascCase{"Utf16LittleEndian",
                 utf16(u"JASC-PAL\r\n0100\r\n1\r\n10 20 30\r\n", false),
                 {MakeRGB(10, 20, 30)}},
        JascCase{
            "Utf16BigEndian", utf16(u"JASC-PAL\n1 2 3\n\u00e9t\u00e9\n", true), {MakeRGB(1, 2, 3)}},
        JascCase{"Empty", text(""), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The file reader takes the text in pieces of 64 KiB: a CR LF pair, a number
// and a line cut by a piece boundary read as in one piece.
TEST(ReadJascPal, LargeFileReadsLikeTheSameBytesAtOnce) {
    TempDir dir;
    std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
    int lines = 0;
    // The text grows past 200000 bytes, so it crosses the piece boundaries at 65536, 131072 and
    // 196608. Here too the header names 256 colors while far more follow, and all of them are
    // expected.
    for (; text.size() < 200000; ++lines)
        text += std::to_string(lines % 256) + " " + std::to_string(lines % 7) + " 255\r\n";
    // Guards the test itself: a space or line end must lie within four bytes of the boundary, or
    // the cut would not fall near anything interesting.
    for (const std::size_t boundary : {std::size_t{65536}, std::size_t{131072}})
        ASSERT_NE(text.substr(boundary - 4, 8).find_first_of(" \r\n"), std::string::npos);
    const Bytes bytes(text.begin(), text.end());
    TIEArrayOfTRGB fromFile;
    ReadJascPalFile(dir.Write("big.pal", bytes), fromFile);
    EXPECT_EQ(fromFile.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(fromFile, parsed(bytes, ParseJascPal));
    // Every offset of the CR LF pair around the first boundary.
    for (std::size_t shift = 0; shift < 16; ++shift) {
        const std::string shifted = std::string(shift, ' ') + text;
        TIEArrayOfTRGB palette;
        ReadJascPalFile(dir.Write("shifted.pal", shifted), palette);
        ASSERT_EQ(palette, fromFile) << "shifted by " << shift;
    }
}

TEST(ReadJascPal, PartThatIsNoIntegerStopsTheLoad) {
    // The bad part stands in the second line, after a good one, so a parser that stored colors as
    // it went would fail the check below. The last sample holds U+0661, a digit in Unicode but not
    // an ASCII one, which must be refused as well.
    for (const Bytes& content : {text("1 2 3\n10 x 30\n"), text("1 2 3\n10 20 3.0\n"),
                                 utf16(u"1 2 3\n1 \u0661 3", false)}) {
        TIEArrayOfTRGB palette{MakeRGB(9, 9, 9)};
        EXPECT_EQ(messageOf([&] { ParseJascPal(content, palette); }),
                  "Invalid content within JASC PAL file");
        EXPECT_EQ(palette, (TIEArrayOfTRGB{MakeRGB(9, 9, 9)})) << "left as it was";
    }
}

// ---- ACT ----

Bytes actTable(std::size_t size) {
    Bytes b(size);
    // The pattern repeats after 251 bytes, not 256, so a reader that is off by a block of 256 gets
    // different values.
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(i % 251);
    return b;
}

Bytes actWithCount(std::uint16_t count) {
    Bytes b = actTable(768);
    // The two words after the 768-byte table bring the file to 772 bytes, the size at which the
    // count is looked at.
    b << count << std::uint16_t{0xFFFF};
    return b;
}

TEST(ReadAct, FullTableGives256Colors) {
    const TIEArrayOfTRGB palette = parsed(actTable(768), ParseAct);
    ASSERT_EQ(palette.size(), 256u);
    EXPECT_EQ(palette[0], MakeRGB(0, 1, 2));
    // The last entry starts at byte 255 * 3 = 765, which gives 12, 13, 14.
    EXPECT_EQ(palette[255], MakeRGB(765 % 251, 766 % 251, 767 % 251));
}

struct ActCountCase {
    const char* name;
    std::uint16_t count;
    std::size_t expected;
};

class ActCountCases : public ::testing::TestWithParam<ActCountCase> {};

TEST_P(ActCountCases, TrailingCountOfA772ByteFileKeepsThatManyColors) {
    TempDir dir;
    const std::string file = dir.Write("t.act", actWithCount(GetParam().count));
    TIEArrayOfTRGB palette;
    ReadActFile(file, palette);
    ASSERT_EQ(palette.size(), GetParam().expected);
    EXPECT_EQ(palette[0], MakeRGB(0, 1, 2));
}

// Counts from 1 to 256 are taken as they are. Both 0 and 257 fall back to the full table, so the
// count can neither empty the palette nor reach past the table.
INSTANTIATE_TEST_SUITE_P(Counts, ActCountCases,
                         ::testing::Values(ActCountCase{"One", 1, 1},
                                           ActCountCase{"Sixteen", 16, 16},
                                           ActCountCase{"All", 256, 256},
                                           ActCountCase{"ZeroMeansAll", 0, 256},
                                           ActCountCase{"AboveTableMeansAll", 257, 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadAct, CountIsOnlyReadFromFilesOfExactly772Bytes) {
    TempDir dir;
    Bytes longer = actWithCount(16);
    // One more byte makes 773, so the count of 16 must be ignored and the full 256 colors come
    // back.
    longer.push_back(0);
    TIEArrayOfTRGB palette;
    ReadActFile(dir.Write("long.act", longer), palette);
    EXPECT_EQ(palette.size(), 256u);
    // The palette still holds the colors of the previous read; a size of 256 shows that reading
    // replaces them and stops after the table.
    ReadActFile(dir.Write("big.act", actTable(100000)), palette);
    EXPECT_EQ(palette.size(), 256u);
}

TEST(ReadAct, ShortFileIsAReadPastTheEnd) {
    TempDir dir;
    // A full table needs 256 * 3 = 768 bytes, so 767 is the longest file that must still fail.
    for (const std::size_t size : {0u, 767u}) {
        TIEArrayOfTRGB palette;
        try {
            ReadActFile(dir.Write("short.act", actTable(size)), palette);
            ADD_FAILURE() << size << " bytes read";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), "Read beyond end of file");
            EXPECT_EQ(e.ErrorCode(), 38);
        }
    }
}

// ---- ACO ----

Bytes acoHeader(std::uint16_t version, std::uint16_t count) {
    Bytes b;
    b << version << count;
    return b;
}

// Writes five words whatever the color space, with zeros for channels not given. It returns the
// buffer, so a name can be added in the same expression.
Bytes& acoEntry(Bytes& b, std::uint16_t space, std::uint16_t w, std::uint16_t x = 0,
                std::uint16_t y = 0, std::uint16_t z = 0) {
    return b << space << w << x << y << z;
}

Bytes& acoName2(Bytes& b, const std::u16string& name) {
    // The length counts the closing zero word: "Red" gives 0, 4, the three letters and 0. It
    // counts UTF-16 units, so a character stored as a surrogate pair adds 2.
    b << std::uint16_t{0} << static_cast<std::uint16_t>(name.size() + 1);
    for (const char16_t u : name)
        b << static_cast<std::uint16_t>(u);
    return b << std::uint16_t{0};
}

struct AcoColorCase {
    const char* name;
    // What the four words mean depends on the space, including which end of the scale stands for
    // full ink.
    std::uint16_t space, w, x, y, z;
    TRGB expected;
};

class AcoColorCases : public ::testing::TestWithParam<AcoColorCase> {};

TEST_P(AcoColorCases, ConvertsToRGB) {
    const AcoColorCase& c = GetParam();
    EXPECT_EQ(AcoColorToRGB(c.space, c.w, c.x, c.y, c.z), c.expected);
}

// RGB takes the high byte of each word, so 0x8000 gives 128 and 0x00FF gives 0. In HSB 65535 is
// the full circle, so 21845 is a third of it, green. Gray 5000 of 10000 is 127.5 and rounds to
// 128. The two CMYK spaces run in opposite directions: in space 2 the value 65535 means no ink, in
// space 9 the value 0 does, with full ink from 10000 up.
INSTANTIATE_TEST_SUITE_P(
    Spaces, AcoColorCases,
    ::testing::Values(
        AcoColorCase{"Rgb", 0, 0xFF00, 0x8000, 0x00FF, 0, MakeRGB(255, 128, 0)},
        AcoColorCase{"UnknownSpaceReadsAsRgb", 5, 0x1234, 0xFFFF, 0x0100, 7,
                     MakeRGB(0x12, 0xFF, 1)},
        AcoColorCase{"HsbRed", 1, 0, 65535, 65535, 0, MakeRGB(255, 0, 0)},
        AcoColorCase{"HsbFullCircleIsRed", 1, 65535, 65535, 65535, 0, MakeRGB(255, 0, 0)},
        AcoColorCase{"HsbGreen", 1, 21845, 65535, 65535, 0, MakeRGB(0, 255, 0)},
        AcoColorCase{"GrayFull", 8, 10000, 0, 0, 0, MakeRGB(255, 255, 255)},
        AcoColorCase{"GrayHalf", 8, 5000, 0, 0, 0, MakeRGB(128, 128, 128)},
        AcoColorCase{"GrayBlack", 8, 0, 0, 0, 0, MakeRGB(0, 0, 0)},
        AcoColorCase{"GrayAboveScaleCapped", 8, 65535, 0, 0, 0, MakeRGB(255, 255, 255)},
        AcoColorCase{"CmykNoInkIsWhite", 2, 65535, 65535, 65535, 65535, MakeRGB(255, 255, 255)},
        AcoColorCase{"CmykFullBlackIsBlack", 2, 65535, 65535, 65535, 0, MakeRGB(0, 0, 0)},
        AcoColorCase{"CmykCyan", 2, 0, 65535, 65535, 65535, MakeRGB(0, 255, 255)},
        AcoColorCase{"CmykHalfMagenta", 2, 65535, 32768, 65535, 65535, MakeRGB(255, 128, 255)},
        AcoColorCase{"WideCmykNoInkIsWhite", 9, 0, 0, 0, 0, MakeRGB(255, 255, 255)},
        AcoColorCase{"WideCmykYellow", 9, 0, 0, 10000, 0, MakeRGB(255, 255, 0)},
        AcoColorCase{"WideCmykAboveScaleIsFullInk", 9, 65535, 0, 0, 0, MakeRGB(0, 255, 255)},
        AcoColorCase{"LabWhite", 7, 10000, 0, 0, 0, MakeRGB(255, 255, 255)},
        AcoColorCase{"LabBlack", 7, 0, 0, 0, 0, MakeRGB(0, 0, 0)},
        AcoColorCase{"LabMidGray", 7, 5000, 0, 0, 0, MakeRGB(119, 119, 119)}),
    [](const auto& info) { return std::string(info.param.name); });

// Lab entries hold hundredths: L 0..10000, a and b signed. The reference
// values are the sRGB primaries and an orange, given to two decimals.
TEST(AcoColorToRGB, LabPrimariesComeOutAtTheirSRGBValues) {
    struct Case {
        const char* name;
        // Plain ints let negative a and b be written as they are. The casts below wrap them, so
        // -8618 is passed as 56918 and must be read back as signed.
        int L, a, b;
        TRGB expected;
    };
    const Case cases[] = {{"red", 5324, 8009, 6720, MakeRGB(255, 0, 0)},
                          {"green", 8773, -8618, 8318, MakeRGB(0, 255, 0)},
                          {"blue", 3230, 7919, -10786, MakeRGB(0, 0, 255)},
                          {"orange", 6680, 4375, 7354, MakeRGB(255, 126, 2)}};
    for (const Case& c : cases)
        EXPECT_EQ(AcoColorToRGB(7, static_cast<std::uint16_t>(c.L), static_cast<std::uint16_t>(c.a),
                                static_cast<std::uint16_t>(c.b), 0),
                  c.expected)
            << c.name;
}

// Rounding L to a byte and a and b to whole numbers first moved dark
// channels by up to 13 steps: this one came out with red 7.
TEST(AcoColorToRGB, LabIsConvertedFromTheHundredthsOfTheFile) {
    EXPECT_EQ(AcoColorToRGB(7, 5637, static_cast<std::uint16_t>(-3551),
                            static_cast<std::uint16_t>(-254), 0),
              MakeRGB(20, 151, 139));
    // Out of the published range, L is taken as 100 and a and b as their limits.
    EXPECT_EQ(AcoColorToRGB(7, 65535, 0, 0, 0), MakeRGB(255, 255, 255));
    // As hundredths 32767 would be 327.67, so it must act like the limit 127.00. In the next check
    // 0x8000 is -32768 as a signed word and must act like -128.00.
    EXPECT_EQ(AcoColorToRGB(7, 5000, 32767, 0, 0), AcoColorToRGB(7, 5000, 12700, 0, 0));
    EXPECT_EQ(AcoColorToRGB(7, 5000, 0, 0x8000, 0),
              AcoColorToRGB(7, 5000, 0, static_cast<std::uint16_t>(-12800), 0));
}

TEST(ReadAco, Version1ReadsColorsWithoutNames) {
    Bytes b = acoHeader(1, 2);
    acoEntry(b, 0, 0xFF00, 0x8000, 0x00FF);
    acoEntry(b, 8, 5000);
    b << std::uint16_t{2} << std::uint16_t{9}; // a second section is not read
    // Starts with an entry, so the empty list below shows that the reader clears names even when
    // the version carries none.
    std::vector<std::string> names{"stale"};
    TIEArrayOfTRGB palette;
    ParseAco(b, palette, &names);
    EXPECT_EQ(palette, (TIEArrayOfTRGB{MakeRGB(255, 128, 0), MakeRGB(128, 128, 128)}));
    EXPECT_TRUE(names.empty());
}

TEST(ReadAco, Version2ReadsUtf16Names) {
    Bytes b = acoHeader(2, 3);
    // The entry is written before its name, because the inner call has to finish before acoName2
    // starts.
    acoName2(acoEntry(b, 0, 0xFF00), u"Red");
    acoName2(acoEntry(b, 0, 0, 0xFF00), u"Gr\u00fcn \U0001F600");
    // A length word of 0 reads no characters, then the final word.
    acoEntry(b, 0, 0, 0, 0xFF00) << std::uint16_t{0} << std::uint16_t{0} << std::uint16_t{0};
    std::vector<std::string> names;
    TIEArrayOfTRGB palette;
    ParseAco(b, palette, &names);
    EXPECT_EQ(palette,
              (TIEArrayOfTRGB{MakeRGB(255, 0, 0), MakeRGB(0, 255, 0), MakeRGB(0, 0, 255)}));
    // The emoji was stored as two surrogate units and must come back as one character in UTF-8.
    EXPECT_EQ(names, (std::vector<std::string>{"Red", "Gr\u00fcn \U0001F600", ""}));
}

TEST(ReadAco, Version0ReadsByteNames) {
    Bytes b = acoHeader(0, 2);
    // In version 0 a name has a single length byte and one byte per character. The byte 0xE9 must
    // come back as U+00E9, which takes two bytes in UTF-8.
    acoEntry(b, 0, 0xFF00).push_back(3);
    b.insert(b.end(), {'a', 'b', 0xE9});
    acoEntry(b, 0, 0, 0xFF00).push_back(0);
    std::vector<std::string> names;
    TIEArrayOfTRGB palette;
    ParseAco(b, palette, &names);
    EXPECT_EQ(palette.size(), 2u);
    EXPECT_EQ(names, (std::vector<std::string>{"ab\u00e9", ""}));
}

TEST(ReadAco, VersionAbove2IsRejectedWithItsNumber) {
    TempDir dir;
    const std::string file = dir.Write("v3.aco", acoHeader(3, 0));
    TIEArrayOfTRGB palette;
    EXPECT_EQ(messageOf([&] { ReadAcoFile(file, palette); }), "Unsupported ACO file version 3");
    // Read as a signed word, 0x8000 would be negative and pass a test for versions above 2, so the
    // version has to be treated as unsigned.
    EXPECT_THROW(ReadAcoFile(dir.Write("v.aco", acoHeader(0x8000, 0)), palette), EIEException);
}

TEST(ReadAco, NamesAreClearedAlsoWhenTheFileCannotBeOpened) {
    TempDir dir;
    std::vector<std::string> names{"stale"};
    TIEArrayOfTRGB palette;
    EXPECT_THROW(ReadAcoFile(dir.File("missing.aco"), palette, &names), EInOutError);
    EXPECT_TRUE(names.empty());
}

TEST(ReadAco, TruncatedFilesAreAReadPastTheEnd) {
    Bytes entries = acoHeader(2, 2);
    acoName2(acoEntry(entries, 0, 1), u"first");
    acoName2(acoEntry(entries, 0, 2), u"second");
    // The last color ends with "d" and a zero word. Cutting 5 bytes removes both and half of the
    // "n" before them; cutting 1 leaves half of the zero word. Neither may be accepted as a
    // shorter name.
    const std::vector<std::pair<const char*, Bytes>> cases{
        {"empty", {}},
        {"half a version word", {0}},
        {"no count", {0, 1}},
        {"count beyond the entries", acoHeader(1, 65535)},
        {"cut inside a name", Bytes(entries.begin(), entries.end() - 5)},
        {"final word missing", Bytes(entries.begin(), entries.end() - 1)},
    };
    for (const auto& [name, bytes] : cases) {
        TIEArrayOfTRGB palette;
        // The capture gives the lambda a variable of its own, since not every compiler lets it
        // capture a structured binding directly.
        EXPECT_EQ(messageOf([&, &bytes = bytes] { ParseAco(bytes, palette); }),
                  "Read beyond end of file")
            << name;
    }
}

// ---- LoadPaletteFile and the format choice ----

TEST(PaletteFormatOfFileName, ChoosesByTheLastExtension) {
    EXPECT_EQ(PaletteFormatOfFileName("a/B.ACO"), iepfAco);
    EXPECT_EQ(PaletteFormatOfFileName("swatch.aCo"), iepfAco);
    EXPECT_EQ(PaletteFormatOfFileName("t.act"), iepfAct);
    // What follows the last dot of the file name decides, regardless of case. A dot in a folder
    // name does not count, and anything that is not aco or act is taken as JASC-PAL.
    EXPECT_EQ(PaletteFormatOfFileName("t.act.txt"), iepfJascPal);
    EXPECT_EQ(PaletteFormatOfFileName("dir.aco/palette"), iepfJascPal);
    EXPECT_EQ(PaletteFormatOfFileName("noextension"), iepfJascPal);
}

TEST(LoadPaletteFile, MissingFileAndDirectoryAreNotFound) {
    TempDir dir;
    TIEArrayOfTRGB palette;
    const std::string missing = dir.File("missing.pal");
    EXPECT_EQ(messageOf([&] { LoadPaletteFile(missing, -1, nullptr, palette); }),
              "File not found: " + missing);
    // The folder has the extension of a known format, so the error must come from its being a
    // folder and not from its name.
    const std::string folder = dir.File("folder.act");
    fs::create_directory(folder);
    EXPECT_EQ(messageOf([&] { LoadPaletteFile(folder, 1, nullptr, palette); }),
              "File not found: " + folder);
    EXPECT_THROW(LoadPaletteFile(folder, 1, nullptr, palette), EIEException);
}

TEST(LoadPaletteFile, UnknownFormatReadsNothingAndRaisesNothing) {
    TempDir dir;
    // Holds a color beforehand, so the empty result shows that the palette is cleared even though
    // no reader runs.
    TIEArrayOfTRGB palette{MakeRGB(1, 1, 1)};
    LoadPaletteFile(dir.Write("p.pal", std::string("1 2 3\n")), 5, nullptr, palette);
    EXPECT_TRUE(palette.empty());
}

TEST(LoadPaletteFile, ByExtensionRunsTheMatchingReader) {
    TempDir dir;
    Bytes aco = acoHeader(1, 1);
    acoEntry(aco, 8, 10000);
    TIEArrayOfTRGB palette;
    LoadPaletteFile(dir.Write("UPPER.ACO", aco), -1, nullptr, palette);
    EXPECT_EQ(palette, (TIEArrayOfTRGB{MakeRGB(255, 255, 255)}));
    LoadPaletteFile(dir.Write("t.act", actTable(768)), -1, nullptr, palette);
    EXPECT_EQ(palette.size(), 256u);
    // The last extension is txt, so the content is read as text; as an ACT table these few bytes
    // would be too short.
    LoadPaletteFile(dir.Write("t.act.txt", std::string("1 2 3\n")), -1, nullptr, palette);
    EXPECT_EQ(palette, (TIEArrayOfTRGB{MakeRGB(1, 2, 3)}));
    std::vector<std::string> names;
    Bytes named = acoHeader(2, 1);
    acoName2(acoEntry(named, 0, 0), u"Black");
    LoadPaletteFile(dir.Write("n.aco", named), 2, &names, palette);
    EXPECT_EQ(names, std::vector<std::string>{"Black"});
}

TEST(LoadPaletteFile, DeviceIsAnOpenErrorNotAnEndlessRead) {
    TIEArrayOfTRGB palette;
    // Reading /dev/zero never reaches an end, so the reader has to refuse a device before it
    // starts to read.
    EXPECT_THROW(LoadPaletteFile("/dev/zero", 2, nullptr, palette), EInOutError);
}

// ---- WriteJascPalFile ----

TIEArrayOfTRGB ramp(int count) {
    TIEArrayOfTRGB p;
    // The casts wrap, so color 37 is 37, 259 - 256 = 3 and 218, and the sequence repeats after 256
    // colors.
    for (int i = 0; i < count; ++i)
        p.push_back(MakeRGB(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 7),
                            static_cast<std::uint8_t>(255 - i)));
    return p;
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(WriteJascPal, WritesHeaderCount256AndCrLfLines) {
    TempDir dir;
    const std::string file = dir.File("out.pal");
    WriteJascPalFile(file, {MakeRGB(255, 128, 0), MakeRGB(0, 0, 7)}, true);
    // The count line says 256 although two colors follow, and it says the same below where none
    // do.
    EXPECT_EQ(readFile(file), "JASC-PAL\r\n0100\r\n256\r\n255 128 0\r\n0 0 7\r\n");
    WriteJascPalFile(file, {}, false);
    EXPECT_EQ(readFile(file), "JASC-PAL\r\n0100\r\n256\r\n");
}

TEST(WriteJascPal, TruncateStopsAfter256Colors) {
    TempDir dir;
    const std::string file = dir.File("out.pal");
    const std::vector<std::pair<int, bool>> cases{{80, true}, {300, true}, {300, false}};
    // The three header lines are counted too: 80 + 3 = 83, 256 + 3 = 259 with truncation, and 300
    // + 3 = 303 without.
    const std::vector<std::size_t> lines{83, 259, 303};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        WriteJascPalFile(file, ramp(cases[i].first), cases[i].second);
        EXPECT_EQ(lineCount(readFile(file)), lines[i]);
    }
}

TEST(WriteJascPal, RoundTripGivesTheSameColors) {
    TempDir dir;
    const std::string file = dir.File("round.pal");
    // With truncation off, 1000 colors go out under a count line of 256. They come back complete
    // because the reader does not rely on that count.
    const TIEArrayOfTRGB colors = ramp(1000);
    WriteJascPalFile(file, colors, false);
    TIEArrayOfTRGB back;
    ReadJascPalFile(file, back);
    EXPECT_EQ(back, colors);
}

TEST(WriteJascPal, ReplacingKeepsTheModeOfTheOldFile) {
    TempDir dir;
    const std::string file = dir.Write("mode.pal", std::string("old"));
    ::chmod(file.c_str(), 0640);
    WriteJascPalFile(file, ramp(3), false);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions. A freshly created file would
    // normally get a mode that depends on the umask, so 0640 has to be carried over from the old
    // one.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file left";
}

TEST(WriteJascPal, FailedSaveLeavesTheOldFileByteForByte) {
    TempDir dir;
    const std::string file =
        dir.Write("keep.pal", std::string("JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n"));
    const std::string before = readFile(file);
    // A file size limit makes the write fail half way; SIGXFSZ would end the test.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit and keeps the hard one, because an unprivileged process could not
    // raise the hard limit again afterwards.
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        // A color line takes at least 7 bytes, so the content comes to 700000 bytes or more and
        // runs far past the limit of 4096.
        WriteJascPalFile(file, ramp(100000), false);
    } catch (const EInOutError& e) {
        message = e.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler are put back before the checks, since they hold for the whole process and
    // would also affect later tests.
    std::signal(SIGXFSZ, oldHandler);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(message.rfind("Cannot write file \"" + file + "\"", 0), 0u) << message;
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file left";
}

// Runs body in a child process with a private tmpfs of sizeBytes at a new
// folder, in a mount namespace of its own (and a user namespace when not
// root), so the test can fill it or make it read-only. Returns body's
// verdict, empty when it passed; "skip: ..." when no such mount can be
// made here.
std::string inPrivateTmpfs(std::size_t sizeBytes, bool readOnly,
                           const std::function<std::string(const std::string& Dir)>& prepare,
                           const std::function<std::string(const std::string& Dir)>& body) {
    TempDir dir;
    const std::string mountPoint = dir.File("mnt");
    fs::create_directory(mountPoint);
    // Carries the verdict from the child to the parent, as the two share no memory after the fork.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::string("pipe: ") + std::strerror(errno);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Does not return, so a failed step below ends the child right there. Leaving with _exit
        // skips the destructors and exit handlers copied from the parent; otherwise the child
        // would run the cleanup of the test folder and flush the parent's buffered output a second
        // time.
        const auto reply = [&](const std::string& verdict) {
            const ssize_t put = ::write(pipeFds[1], verdict.data(), verdict.size());
            ::_exit(put == static_cast<ssize_t>(verdict.size()) ? 0 : 1);
        };
        // The ids are read before unshare, because inside a new user namespace they are not mapped
        // yet and would read as the overflow id.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
            reply(std::string("skip: unshare: ") + std::strerror(errno));
        if (uid != 0) {
            const auto put = [](const char* file, const std::string& text) {
                const int fd = ::open(file, O_WRONLY);
                const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) ==
                                               static_cast<ssize_t>(text.size());
                if (fd >= 0) ::close(fd);
                return ok;
            };
            // The kernel lets an unprivileged process write gid_map only after setgroups is
            // denied, so this order matters. Mapping the user to 0 inside the namespace is what
            // permits the mount below.
            if (!put("/proc/self/setgroups", "deny") ||
                !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                reply("skip: no user namespace mapping");
        }
        const std::string options = "size=" + std::to_string(sizeBytes);
        // Mounts are made private first, all the way down. On a system with shared mounts the
        // tmpfs would otherwise spread to the namespace outside.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.c_str()) != 0)
            reply(std::string("skip: mount: ") + std::strerror(errno));
        // The old file has to be written while the mount still accepts writes; the remount as
        // read-only comes after it.
        if (std::string failed = prepare(mountPoint); !failed.empty()) reply(failed);
        if (readOnly && ::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                                options.c_str()) != 0)
            reply(std::string("remount read-only: ") + std::strerror(errno));
        reply(body(mountPoint));
    }
    ::close(pipeFds[1]);
    if (child < 0) return std::string("fork: ") + std::strerror(errno);
    std::string verdict;
    char buffer[256];
    // Reading ends when no write end is open any more, which is why the parent closes its own copy
    // first: with it open, this loop would wait forever. An interrupted read is tried again, and
    // other errors end the loop.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;)
        if (got > 0)
            verdict.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // An empty verdict means success, so a child that crashed before replying must be told apart
    // by its exit status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child process failed";
    return verdict;
}

struct SaveFailureCase {
    const char* name;
    std::size_t tmpfsBytes;
    bool readOnly;
};

class SaveFailures : public ::testing::TestWithParam<SaveFailureCase> {};

// A folder that cannot take the new file, because it is read-only or full,
// raises the write error and leaves the old file byte for byte.
TEST_P(SaveFailures, RaiseAndLeaveTheOldFileByteForByte) {
    const std::string old = "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n";
    const auto file = [](const std::string& dir) { return dir + "/keep.pal"; };
    const std::string verdict = inPrivateTmpfs(
        GetParam().tmpfsBytes, GetParam().readOnly,
        [&](const std::string& dir) {
            writeFile(file(dir), old);
            return readFile(file(dir)) == old ? "" : "the old file was not written";
        },
        [&](const std::string& dir) -> std::string {
            std::string message = "no exception";
            try {
                // The content takes at least 700000 bytes, which cannot fit on the 64 KiB mount,
                // and on the read-only mount size does not matter.
                WriteJascPalFile(file(dir), ramp(100000), false);
            } catch (const EInOutError& e) {
                message = e.Message();
            }
            // Just the start of the message is compared, because the two cases can fail at
            // different steps of the save.
            if (message.rfind("Cannot ", 0) != 0) return "raised: " + message;
            if (readFile(file(dir)) != old) return "the old file changed";
            // The old file must be the single entry left, so a temporary file that was not removed
            // shows up as a second one.
            if (std::distance(fs::directory_iterator(dir), fs::directory_iterator()) != 1)
                return "a temporary file was left behind";
            return "";
        });
    // Some systems forbid such namespaces or mounts. That says nothing about the writer, so the
    // test is skipped there and not failed.
    if (verdict.starts_with("skip: ")) GTEST_SKIP() << verdict;
    EXPECT_EQ(verdict, "");
}

INSTANTIATE_TEST_SUITE_P(PrivateTmpfs, SaveFailures,
                         ::testing::Values(SaveFailureCase{"ReadOnlyFolder", 1 << 20, true},
                                           SaveFailureCase{"FullDisk", 64 << 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteJascPal, UnwritablePathsRaiseAndLeaveNothingBehind) {
    TempDir dir;
    TIEArrayOfTRGB colors = ramp(2);
    EXPECT_THROW(WriteJascPalFile(dir.File("no/such/dir.pal"), colors, false), EInOutError);
    const std::string folder = dir.File("folder");
    fs::create_directory(folder);
    EXPECT_THROW(WriteJascPalFile(folder, colors, false), EInOutError);
    EXPECT_TRUE(fs::is_directory(folder));
    // The one entry is the folder made above: neither the missing parent folders nor a temporary
    // file may have been created.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(WriteJascPal, SavingThroughASymlinkReplacesItsTarget) {
    TempDir dir;
    const std::string target = dir.Write("target.pal", std::string("old"));
    const std::string link = dir.File("link.pal");
    fs::create_symlink(target, link);
    // Replacing the path itself would turn the link into an ordinary file and leave the target
    // old, so the writer has to follow the link first. The checks below look at both ends.
    WriteJascPalFile(link, ramp(1), false);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(target), "JASC-PAL\r\n0100\r\n256\r\n0 0 255\r\n");
}

} // namespace
