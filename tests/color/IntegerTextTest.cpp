// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The integer syntax of the color text conversions.
#include <colorwheel/color/ColorText.h>

#include <gtest/gtest.h>

namespace {

// Checks which texts the integer reader accepts and what it does with its output parameter. One
// table pairs valid texts with their values, the other lists texts that must be refused. Both
// tests preset the output to 12345, a number no row expects: success must overwrite it and failure
// must leave it alone.
struct IntCase {
    const char* name;
    const char* text;
    int value;
};

class TryStrToIntValid : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntValid, Reads) {
    const IntCase& c = GetParam();
    int value = 12345;
    ASSERT_TRUE(TryStrToInt(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value);
}

// Hexadecimal digits fill 32 bits and are read as a signed int, so $FF00000F is 0xFF00000F - 2^32
// = -16777201, whereas decimal text must fit the signed range. Leading zeros do not count towards
// the limit. DecimalMin is built by subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    IntegerText, TryStrToIntValid,
    ::testing::Values(
        IntCase{"Decimal", "255", 255}, IntCase{"Zero", "0", 0},
        IntCase{"LeadingZeros", "000017", 17}, IntCase{"Plus", "+42", 42},
        IntCase{"Minus", "-1", -1}, IntCase{"LeadingBlanks", "   7", 7},
        IntCase{"LeadingTab", "\t7", 7}, IntCase{"BlankBeforeSign", " -16777201", -16777201},
        IntCase{"DollarHex", "$FF0000", 0x00FF0000},
        IntCase{"LowerHexDigits", "$ff00ff", 0x00FF00FF}, IntCase{"LowerX", "x10", 16},
        IntCase{"UpperX", "X10", 16}, IntCase{"ZeroX", "0x1F", 31},
        IntCase{"ZeroUpperX", "0X1f", 31}, IntCase{"NegativeHex", "-$10", -16},
        IntCase{"HexSystemColorPattern", "$FF00000F", static_cast<int>(0xFF00000F)},
        IntCase{"HexAllOnes", "$FFFFFFFF", -1}, IntCase{"HexLeadingZeros", "$0000000000FF", 255},
        IntCase{"DecimalMax", "2147483647", 2147483647},
        IntCase{"DecimalMin", "-2147483648", -2147483647 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    const char* text;
};

class TryStrToIntInvalid : public ::testing::TestWithParam<BadCase> {};

TEST_P(TryStrToIntInvalid, FailsAndLeavesTheValue) {
    int value = 12345;
    EXPECT_FALSE(TryStrToInt(GetParam().text, value)) << GetParam().text;
    EXPECT_EQ(value, 12345);
}

// Blanks are allowed in front but not behind or inside, and a single sign must come before the
// prefix. The overflow rows sit just past the limits: $100000000 is 2^32, and 2147483648 is one
// above the largest int.
INSTANTIATE_TEST_SUITE_P(
    IntegerText, TryStrToIntInvalid,
    ::testing::Values(
        BadCase{"Empty", ""}, BadCase{"Blanks", "   "}, BadCase{"SignOnly", "-"},
        BadCase{"DollarOnly", "$"}, BadCase{"ZeroXOnly", "0x"}, BadCase{"TrailingBlank", "5 "},
        BadCase{"TrailingText", "12ab"}, BadCase{"HexWithoutPrefix", "FF0000"},
        BadCase{"TwoSigns", "+-5"}, BadCase{"SignAfterPrefix", "$-5"}, BadCase{"Decimal", "1.5"},
        BadCase{"InnerBlank", "1 2"}, BadCase{"HashIsNoInteger", "#10"},
        BadCase{"DecimalOverflow", "2147483648"}, BadCase{"DecimalUnderflow", "-2147483649"},
        BadCase{"DecimalFarOverflow", "99999999999999999999"}, BadCase{"HexOverflow", "$100000000"},
        BadCase{"ZeroXOverflow", "0x1FFFFFFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
