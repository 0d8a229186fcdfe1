// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Hint format tokens expanded for one palette cell.
#include <colorwheel/controls/HintFormat.h>

#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

namespace {

struct Expansion {
    const char* name;
    const char* format;
    TColor color;
    int index;
    const char* text;
};

class HintExpansion : public ::testing::TestWithParam<Expansion> {};

TEST_P(HintExpansion, Expands) {
    const Expansion& e = GetParam();
    EXPECT_EQ(ExpandHintFormat(e.index, e.format, e.color), e.text);
}

// 0x000081FF is red 255, green 129, blue 0, hence #FF8100 and a hue of 60 * 129 / 255, about 30.
// The CMYK tokens read the four bytes from the top down: 0x00123456 gives 0, 0x12 = 18, 0x34 = 52
// and 0x56 = 86. For clTransparent the index and the name still expand, HTML becomes Alpha and the
// number tokens become a dash.
INSTANTIATE_TEST_SUITE_P(
    HintFormat, HintExpansion,
    ::testing::Values(
        Expansion{"DefaultFormat", DefaultHintFormat, clRed, 0, "#FF0000 (RGB: 255, 0, 0)"},
        Expansion{"MultiLine",
                  "%HTML% (R: %RGB_R%, G: %RGB_G%, B: %RGB_B%)\r\nHSV-Hue: %HSV_H%\r\n"
                  "HSV-Saturation: %HSV_S%",
                  0x000081FF, 3,
                  "#FF8100 (R: 255, G: 129, B: 0)\r\nHSV-Hue: 30\r\nHSV-Saturation: 99"},
        Expansion{"HSL", "%HSL_H% %HSL_S% %HSL_L%", clRed, 0, "0 255 128"},
        Expansion{"Transparent", "%HTML% %RGB_R% %DELPHI%", clTransparent, 2,
                  "Alpha - clTransparent"},
        Expansion{"TransparentNumbers", "%INDEX% %HSV_H% %HSL_L% %CMYK_C% %RGB_B%", clTransparent,
                  7, "7 - - - -"},
        Expansion{"IndexAndName", "%INDEX%: %DELPHI%", 0x00808080, 12, "12: clGray"},
        Expansion{"UnnamedValue", "%DELPHI%", 0x00123456, 0, "$00123456"},
        Expansion{"SameTokenTwice", "%RGB_G%/%RGB_G%", 0x000081FF, 0, "129/129"},
        Expansion{"LowerCaseTokenStays", "%html% %Rgb_R%", clRed, 0, "%html% %Rgb_R%"},
        Expansion{"UnknownWordStays", "%FOO% %HTML%%", clRed, 0, "%FOO% #FF0000%"},
        Expansion{"CMYKReadsRawBytes", "%CMYK_C% %CMYK_M% %CMYK_Y% %CMYK_K%", 0x00123456, 0,
                  "0 18 52 86"},
        Expansion{"GrayLightnessHalf", "%HSL_H% %HSL_S% %HSL_L%", 0x00808080, 0, "0 0 128"},
        Expansion{"None", "%HTML% %DELPHI% %HSV_V%", clNone, 0, "#FFFFFF clNone 99"},
        Expansion{"EmptyFormat", "", clRed, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The RGB, HTML and CMYK tokens read the stored value; HSV and HSL go
// through the resolved color.
TEST(HintFormat, SystemColorRawBytesAndResolvedModels) {
    TSysColorTable table = ClassicSysColors();
    // clBtnFace ends in the byte 15, its place in this table. The raw tokens therefore show red 15
    // and a top byte of 255, while the resolved ones see 0x000081FF and its hue of 30.
    table[15] = 0x000081FF;
    SetSysColors(table);
    EXPECT_EQ(
        ExpandHintFormat(0, "%HTML% %RGB_R% %RGB_G% %RGB_B% %CMYK_C% %CMYK_K% %DELPHI%", clBtnFace),
        "#0F0000 15 0 0 255 15 clBtnFace");
    EXPECT_EQ(ExpandHintFormat(0, "%HSV_H% %HSV_S% %HSV_V% %HSL_S%", clBtnFace), "30 99 99 255");
    // The table is shared by the whole process, so the classic one goes back for later tests. The
    // checks above are expectations, not assertions, so a failed one still reaches this line.
    SetSysColors(ClassicSysColors());
}

TEST(HintFormat, ReplacementsAreNotSearchedAgain) {
    std::string s = "%A%%A%";
    ReplaceNumberToken(s, clRed, "%A%", 5);
    EXPECT_EQ(s, "55");
    s = "x%N%y";
    ReplaceNumberToken(s, clTransparent, "%N%", 5);
    EXPECT_EQ(s, "x-y");
    // A number that ends where a token would then begin is left alone.
    s = "%N%N%";
    // The first match takes the middle percent sign with it, and the search goes on behind the
    // inserted 1. Only N% is left there, which is no token.
    ReplaceNumberToken(s, clRed, "%N%", 1);
    EXPECT_EQ(s, "1N%");
}

// Two tokens side by side each need their own percent signs. The index is printed as it is given,
// so -1 keeps its sign.
TEST(HintFormat, TokensAreExpandedInTheirFixedOrder) {
    // The index text goes in first; it can never form a later token.
    EXPECT_EQ(ExpandHintFormat(-1, "%INDEX%%HTML%", clBlack), "-1#000000");
}

} // namespace
