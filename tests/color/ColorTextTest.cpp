// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// HTML codes, ColorToString/StringToColor and the palette line forms.
#include <colorwheel/color/ColorText.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Red is the low byte, so 0x00123456 gives 56, 34, 12 in that order. The top byte is dropped
// without resolving system colors: clBtnFace, 0xFF00000F, shows its index 0F as red. The flag
// affects clNone, which then becomes "none" instead of its low bytes FFFFFF; an ordinary color
// such as clRed keeps its code.
TEST(ColorText, HTMLReadsTheStoredBytesRedFirst) {
    EXPECT_EQ(ColorToHTML(0x00123456, false), "#563412");
    EXPECT_EQ(ColorToHTML(0x000081FF, false), "#FF8100");
    EXPECT_EQ(ColorToHTML(clBtnFace, false), "#0F0000");
    EXPECT_EQ(ColorToHTML(clNone, false), "#FFFFFF");
    EXPECT_EQ(ColorToHTML(clNone, true), "none");
    EXPECT_EQ(ColorToHTML(clRed, true), "#FF0000");
}

// The hex form keeps the value's own order, blue before red, unlike the HTML code. It covers all
// 32 bits, so -1 comes out as eight F digits. clCustom has no name at this level;
// ColorToPaletteText adds one.
TEST(ColorText, ColorToStringFallsBackToEightHexDigits) {
    EXPECT_EQ(ColorToString(0x00123456), "$00123456");
    EXPECT_EQ(ColorToString(static_cast<TColor>(0xFF000040)), "$FF000040");
    EXPECT_EQ(ColorToString(clCustom), "$2FFFFFFF");
    EXPECT_EQ(ColorToString(-1), "$FFFFFFFF");
    EXPECT_EQ(ColorToString(0x00808080), "clGray");
}

// The name becomes part of the generated test's name, so it must be unique within its suite and
// made of letters and digits. The suite of invalid texts does not read the value.
struct TextCase {
    const char* name;
    const char* text;
    TColor value;
};

// Holds no state; a class of its own gives this table a suite separate from the palette ones,
// which share the same parameter type.
class StringToColorValid : public ::testing::TestWithParam<TextCase> {};

TEST_P(StringToColorValid, Reads) {
    EXPECT_EQ(StringToColor(GetParam().text), GetParam().value) << GetParam().text;
}

// The prefix decides the byte order: "$FF0000" is the raw value, hence blue, while "#FF8100" is
// red first and becomes 0x000081FF. A short code doubles each digit, so "#F80" is FF8800 and reads
// as 0x000088FF. Negative integers reach system colors: -16777201 is 0xFF00000F.
INSTANTIATE_TEST_SUITE_P(ColorText, StringToColorValid,
                         ::testing::Values(TextCase{"Name", "clRed", clRed},
                                           TextCase{"NameUpper", "CLBTNFACE", clBtnFace},
                                           TextCase{"LaterTwin", "clGrey", 0x00808080},
                                           TextCase{"Integer", "16711680", 0x00FF0000},
                                           TextCase{"DollarHex", "$FF0000", 0x00FF0000},
                                           TextCase{"NegativeSystem", "-16777201", clBtnFace},
                                           TextCase{"HashLong", "#FF8100", 0x000081FF},
                                           TextCase{"HashShort", "#F80", 0x000088FF},
                                           TextCase{"HashLowerCase", "#ff8100", 0x000081FF},
                                           TextCase{"HashMixed", "#563412", 0x00123456}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stricter than the palette reader, which accepts both surrounding blanks and "255 0 0". Hash
// codes need exactly three or six hex digits.
TEST(ColorText, StringToColorRejectsOtherTexts) {
    for (const char* text : {"", "FF0000", "#FF00", "#FF00000", "#GG0000", "#", " clRed",
                             "clNotAColor", "255 0 0", "#F8G"}) {
        EXPECT_THROW(StringToColor(text), EConvertError) << text;
        // A marker value: a failed try must leave the caller's variable as it was.
        TColor value = 7;
        EXPECT_FALSE(TryStringToColor(text, value)) << text;
        EXPECT_EQ(value, 7);
    }
}

class PaletteTextValid : public ::testing::TestWithParam<TextCase> {};

TEST_P(PaletteTextValid, Reads) {
    EXPECT_EQ(PaletteTextToColor(GetParam().text), GetParam().value) << GetParam().text;
}

// Surrounding blanks and line ends are dropped first. A lone integer is a whole color value, so
// "255" is red because red is the low byte. Three fields are red, green and blue, each cut to its
// low byte: 300 is 0x12C and leaves 2C, -1 leaves FF. Fields after the third are ignored, even if
// they are not numbers.
INSTANTIATE_TEST_SUITE_P(
    ColorText, PaletteTextValid,
    ::testing::Values(
        TextCase{"Custom", "clcustom", clCustom}, TextCase{"CustomUpper", "CLCUSTOM", clCustom},
        TextCase{"Transparent", "CLTRANSPARENT", clTransparent},
        TextCase{"NameWithBlanks", "  clRed\t", clRed},
        TextCase{"NameWithLineEnd", "clRed\r\n", clRed}, TextCase{"Triple", "255 0 0", clRed},
        TextCase{"SingleInteger", "255", clRed}, TextCase{"Blue", "16711680", 0x00FF0000},
        TextCase{"DollarBlue", "$00FF0000", 0x00FF0000}, TextCase{"HashRed", "#FF0000", clRed},
        TextCase{"ShortHash", "#F80", 0x000088FF},
        TextCase{"SystemInteger", "-16777201", clBtnFace},
        TextCase{"UnnamedSystem", "$FF000040", static_cast<TColor>(0xFF000040)},
        TextCase{"TripleLowBytes", "300 0 0", 0x0000002C},
        TextCase{"TripleNegative", "-1 0 0", 0x000000FF},
        TextCase{"TripleHexFields", "$FF x81 0x0", 0x000081FF},
        TextCase{"TripleExtraFieldsIgnored", "1 2 3 junk", 0x00030201},
        TextCase{"TripleInside", "  255 129 0  ", 0x000081FF}),
    [](const auto& info) { return std::string(info.param.name); });

class PaletteTextInvalid : public ::testing::TestWithParam<TextCase> {};

TEST_P(PaletteTextInvalid, RaisesInvalidRGBFormat) {
    // Caught by hand because EXPECT_THROW checks the type alone, and here the message counts too,
    // through both Message() and what().
    try {
        PaletteTextToColor(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Invalid RGB format");
        EXPECT_STREQ(e.what(), "Invalid RGB format");
    }
}

// Fields are separated by exactly one space: a second space or a tab between them makes the line
// invalid. 4294967296 is 2^32, too large for a 32-bit field, and is refused rather than cut to its
// low byte 0.
INSTANTIATE_TEST_SUITE_P(
    ColorText, PaletteTextInvalid,
    ::testing::Values(TextCase{"HexWithoutPrefix", "FF0000", 0}, TextCase{"Empty", "", 0},
                      TextCase{"OnlyBlanks", " \t ", 0}, TextCase{"DoubleSpace", "255  0 0", 0},
                      TextCase{"TwoFields", "255 0", 0},
                      TextCase{"NotIntegers", "red green blue", 0},
                      TextCase{"TabSeparated", "255\t0\t0", 0},
                      TextCase{"FieldOverflow", "255 0 4294967296", 0},
                      TextCase{"BadHash", "#12345", 0}, TextCase{"UnknownName", "clReddish", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// 300 is 256 + 44 and leaves 44, 256 leaves 0 and -1 leaves 255. A trailing space is harmless, but
// a leading one is an error, as trimming belongs to PaletteTextToColor.
TEST(ColorText, RGBTextToRGBTakesLowBytes) {
    EXPECT_EQ(RGBTextToRGB("300 256 -1"), MakeRGB(44, 0, 255));
    EXPECT_EQ(RGBTextToRGB("1 2 3 "), MakeRGB(1, 2, 3));
    EXPECT_THROW(RGBTextToRGB("1 2"), EConvertError);
    EXPECT_THROW(RGBTextToRGB(" 1 2 3"), EConvertError);
    EXPECT_THROW(RGBTextToRGB("1 2 3x"), EConvertError);
}

// Differs from ColorToString in that clCustom gets its name. A system color without a name keeps
// its full hex form, top byte included.
TEST(ColorText, PaletteTextWritesNamesSpecialValuesAndHex) {
    EXPECT_EQ(ColorToPaletteText(0x00808080), "clGray");
    EXPECT_EQ(ColorToPaletteText(0x00123456), "$00123456");
    EXPECT_EQ(ColorToPaletteText(clNone), "clNone");
    EXPECT_EQ(ColorToPaletteText(clDefault), "clDefault");
    EXPECT_EQ(ColorToPaletteText(clCustom), "clCustom");
    EXPECT_EQ(ColorToPaletteText(clTransparent), "clTransparent");
    EXPECT_EQ(ColorToPaletteText(static_cast<TColor>(0xFF000040)), "$FF000040");
}

// Compares values, not names, so twins pass: the value of clDkGray is written as clGray and still
// reads back equal.
void expectReadsBack(TColor value) {
    const std::string line = ColorToPaletteText(value);
    EXPECT_EQ(PaletteTextToColor(line), value) << line;
}

TEST(ColorText, EveryTableEntryReadsBack) {
    for (const TColorName& entry : ColorNameTable())
        expectReadsBack(entry.Value);
}

// Mixes the signed extremes, each system index from 0 to 255 and random values, so both the name
// and the hex branch of the writer are met.
TEST(ColorText, OtherValuesReadBack) {
    std::vector<TColor> values{clCustom, clTransparent, 0x7FFFFFFF, -1, 0x40000000};
    for (std::uint32_t index = 0; index < 256; ++index)
        values.push_back(
            static_cast<TColor>(0xFF000000u | index)); // named and unnamed system colors
    values.push_back(static_cast<TColor>(0x80000000u));
    // A fixed pseudo-random sample over the whole 32-bit range.
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 20000; ++i) {
        // An xorshift step. It needs an unsigned type, where bits shifted out are simply lost, and
        // a nonzero start, since zero would stay zero for good.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        values.push_back(static_cast<TColor>(x));
        // Clears the top byte to get an ordinary RGB color, which only about one in 256 of the raw
        // values would be.
        values.push_back(static_cast<TColor>(x & 0x00FFFFFF));
    }
    for (TColor value : values)
        expectReadsBack(value);
}

} // namespace
