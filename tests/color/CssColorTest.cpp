// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// CSS color text as people paste it: a table of texts with the color each
// gives, the bad ones among them, and the hsl() writer's round trip.
#include <colorwheel/color/CssColor.h>
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TCssCase {
    const char* Text;
    std::optional<TColor> Color; // 0x00BBGGRR; nothing for no color
};

constexpr TColor Orange = 0x000081FF; // #FF8100

const TCssCase Cases[] = {
    // Named colors, any case, with blanks around.
    {"blue", 0x00FF0000},
    {"RebeccaPurple", 0x00993366},
    {"  lightgoldenrodyellow\n", 0x00D2FAFA},
    {"grey", 0x00808080},
    {"transparent", std::nullopt},
    {"currentcolor", std::nullopt},
    {"bluish", std::nullopt},
    // Hexadecimal codes; alpha ignored.
    {"#FF8100", Orange},
    {"#ff8100", Orange},
    {"#F80", 0x000088FF},
    {"#F80C", 0x000088FF},
    {"#FF8100CC", Orange},
    {"#FF810", std::nullopt},
    {"#GG8100", std::nullopt},
    {"#", std::nullopt},
    // rgb() and rgba(), commas or blanks, numbers or percentages.
    {"rgb(255, 129, 0)", Orange},
    {"RGB( 255 ,129,0 )", Orange},
    {"rgb(255 129 0)", Orange},
    {"rgb(255 129 0 / 50%)", Orange},
    {"rgba(255, 129, 0, 0.5)", Orange},
    {"rgba(255 129 0 / .5)", Orange},
    {"rgb(100%, 50.6%, 0%)", Orange},
    {"rgb(100% 129 0)", Orange}, // blanks may mix numbers and percentages
    {"rgb(254.6, 128.5, 0.4)", Orange},
    {"rgb(1e2, 0, 0)", 0x00000064},
    {"rgb(none 129 0)", 0x00008100},
    {"rgb(100%, 129, 0)", std::nullopt}, // commas may not
    {"rgb(256, 0, 0)", std::nullopt},
    {"rgb(-1, 0, 0)", std::nullopt},
    {"rgb(101%, 0%, 0%)", std::nullopt},
    {"rgb(1, 2)", std::nullopt},
    {"rgb(1, 2, 3, 4, 5)", std::nullopt},
    {"rgb(1, 2 3)", std::nullopt},
    {"rgb(1 2 3 /)", std::nullopt},
    {"rgb(1, 2, 3 / 1)", std::nullopt},
    {"rgb(1 2 3", std::nullopt},
    {"rgb(1deg 2 3)", std::nullopt},
    {"rgb(1 2 3 / 1deg)", std::nullopt},
    {"rgb(a, b, c)", std::nullopt},
    {"rgb()", std::nullopt},
    // hsl() and hsla(): hue in degrees or with an angle unit, any turn.
    {"hsl(30, 100%, 50%)", 0x000080FF},
    {"hsla(30, 100%, 50%, 0.3)", 0x000080FF},
    {"hsl(30 100% 50%)", 0x000080FF},
    {"hsl(30deg 100 50 / 10%)", 0x000080FF},
    {"hsl(390, 100%, 50%)", 0x000080FF},
    {"hsl(-330, 100%, 50%)", 0x000080FF},
    {"hsl(0.5turn, 100%, 50%)", 0x00FFFF00},
    {"hsl(200grad, 100%, 50%)", 0x00FFFF00},
    {"hsl(3.14159265rad, 100%, 50%)", 0x00FFFF00},
    {"hsl(0, 0%, 100%)", 0x00FFFFFF},
    {"hsl(30, 100, 50)", std::nullopt}, // commas want percentages
    {"hsl(30, 101%, 50%)", std::nullopt},
    {"hsl(30%, 100%, 50%)", std::nullopt},
    {"hsl(30px, 100%, 50%)", std::nullopt},
    // Neither form.
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"255 129 0", std::nullopt},
};

TEST(CssColor, PastedTextsGiveTheirColors) {
    for (const TCssCase& c : Cases)
        EXPECT_EQ(ParseCssColor(c.Text), c.Color) << '"' << c.Text << '"';
}

TEST(CssColor, EveryNamedColorReadsInAnyCase) {
    ASSERT_EQ(CssNamedColors().size(), 148u);
    for (const TCssNamedColor& n : CssNamedColors()) {
        std::string upper(n.Name);
        for (char& c : upper)
            c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(ParseCssColor(upper), n.Color) << n.Name;
    }
}

TEST(CssColor, HslTextReadsBackAsTheSameColor) {
    EXPECT_EQ(ColorToCssHsl(0x000080FF), "hsl(30, 100%, 50%)");
    EXPECT_EQ(ColorToCssHsl(0x000081FF), "hsl(30.4, 100%, 50%)");
    EXPECT_EQ(ColorToCssHsl(clRed), "hsl(0, 100%, 50%)");
    EXPECT_EQ(ColorToCssHsl(clWhite), "hsl(0, 0%, 100%)");
    EXPECT_EQ(ColorToCssHsl(clBtnFace), ColorToCssHsl(ColorToRGB(clBtnFace)));
    // A sweep of the cube; the whole cube was checked once by hand.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 11)
            for (int b = 0; b < 256; b += 13) {
                const TColor c =
                    RGBRecToColor(MakeRGB(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)));
                ASSERT_EQ(ParseCssColor(ColorToCssHsl(c)), c) << ColorToCssHsl(c);
            }
}

} // namespace
