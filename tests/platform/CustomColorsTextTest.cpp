// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Reading and writing the custom-colors text of the system color dialog.
#include <colorwheel/platform/CustomColorsText.h>
#include <colorwheel/platform/GlobalSettings.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Converts between the custom-colors text and an array of sixteen optional colors. A line such as
// "ColorA=D670DA" sets slot 0, with the letters A to P standing for slots 0 to 15, and a line that
// does not fit the form leaves its slot unset. The first tests cover reading, writing and both
// together; the malformed texts are rows of a parameterized test, each with the slots expected
// from it.
TEST(CustomColorsText, DefaultTextFillsAllSixteenSlotsInOrder) {
    const TCustomColorSlots slots = ReadCustomColors(TIEGlobalSettings::DefaultCustomColors());
    for (const auto& slot : slots)
        EXPECT_TRUE(slot.has_value());
    EXPECT_EQ(slots[0], TColor{0xD670DA});
    EXPECT_EQ(slots[9], TColor{0x7FFF00});
    EXPECT_EQ(slots[15], TColor{0x1E69D2});
}

TEST(CustomColorsText, WriteReadRoundTrip) {
    TCustomColorSlots slots;
    // The largest value is 0x010203 * 16 = 0x102030, which fits in 24 bits, so the writer cuts
    // nothing off.
    for (int i = 0; i < CustomColorCount; ++i)
        slots[i] = TColor{0x010203 * (i + 1)};
    EXPECT_EQ(ReadCustomColors(WriteCustomColors(slots)), slots);
}

// Values are padded to six digits: 0x0A becomes 00000A. With no slot set, the text is empty.
TEST(CustomColorsText, WriterEndsEveryLineWithCrLfAndSkipsUnsetSlots) {
    TCustomColorSlots slots;
    slots[0] = TColor{0xD670DA};
    slots[15] = TColor{0x00000A};
    EXPECT_EQ(WriteCustomColors(slots), "ColorA=D670DA\r\nColorP=00000A\r\n");
    EXPECT_EQ(WriteCustomColors({}), "");
}

TEST(CustomColorsText, LineKeepsOnlyTheLow24Bits) {
    EXPECT_EQ(CustomColorLine(2, static_cast<TColor>(0xFF123456)), "ColorC=123456");
}

// Name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct MalformedCase {
    const char* Name;
    const char* Text;
    TCustomColorSlots Expected;
};

// Builds the expected result for texts in which a single line counts.
TCustomColorSlots only(int slot, TColor color) {
    TCustomColorSlots s;
    s[static_cast<std::size_t>(slot)] = color;
    return s;
}

class CustomColorsMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CustomColorsMalformed, LeavesTheBadSlotsUnset) {
    EXPECT_EQ(ReadCustomColors(GetParam().Text), GetParam().Expected);
}

// The value must be exactly six hex digits in either case, while the slot letter must be upper
// case and blanks are refused. Q would be slot 16 and is dropped. For a repeated letter the first
// line wins, so ColorC stays 3 and does not become FFFFFF.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomColorsMalformed,
    ::testing::Values(
        MalformedCase{"Empty", "", {}},
        MalformedCase{"MissingSlot", "ColorB=00FF00", only(1, 0x00FF00)},
        MalformedCase{"LetterPastP", "ColorQ=123456\r\nColorA=000001", only(0, 1)},
        MalformedCase{"LowerCaseLetter", "Colora=123456", {}},
        MalformedCase{"NonHexDigit", "ColorA=12G456\r\nColorB=ABCDEF", only(1, 0xABCDEF)},
        MalformedCase{"FiveDigits", "ColorA=12345", {}},
        MalformedCase{"SevenDigits", "ColorA=1234567", {}},
        MalformedCase{"SignInValue", "ColorA=+12345", {}},
        MalformedCase{"NoEquals", "ColorA:123456", {}},
        MalformedCase{"Blanks", " ColorA=123456\r\nColorB= 123456", {}},
        MalformedCase{"LowerCaseHexAccepted", "ColorA=abcdef", only(0, 0xABCDEF)},
        MalformedCase{"ExtraLinesIgnored", "junk\r\n\r\nColorC=000003\r\nColorC=FFFFFF\r\nmore",
                      only(2, 3)},
        MalformedCase{"BareLfAndCr", "ColorA=000001\nColorB=000002\rColorC=000003",
                      [] {
                          // Three slots are set here, more than only() can express: a lone LF and
                          // a lone CR each end a line.
                          TCustomColorSlots s;
                          s[0] = 1;
                          s[1] = 2;
                          s[2] = 3;
                          return s;
                      }()}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
