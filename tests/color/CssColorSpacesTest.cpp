// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// CSS Color 4 text of colors in the continuous spaces: the forms of a few
// colors, grays without a hue, the number form; reading them back: a table
// of pasted texts, CSS Color 4's example colors in four notations, round
// trips of every form, and the same under a locale with a decimal comma.
#include <colorwheel/color/CssColorSpaces.h>

#include <colorwheel/color/CssColor.h>
#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>
#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

struct TFormsCase {
    const char* Name;
    TColor Color;
    const char* Oklch;
    const char* Oklab;
    const char* Lab;
    const char* Lch;
    const char* Srgb;
};

constexpr TFormsCase Cases[] = {
    {"red", clRed, "oklch(0.627955 0.257683 29.2339)", "oklab(0.627955 0.224863 0.125846)",
     "lab(54.2905 80.8049 69.891)", "lch(54.2905 106.8372 40.8577)", "color(srgb 1 0 0)"},
    {"white", clWhite, "oklch(1 0 0)", "oklab(1 0 0)", "lab(100 0 0)", "lch(100 0 0)",
     "color(srgb 1 1 1)"},
    {"black", clBlack, "oklch(0 0 0)", "oklab(0 0 0)", "lab(0 0 0)", "lch(0 0 0)",
     "color(srgb 0 0 0)"},
    {"gray", 0x00808080, "oklch(0.599871 0 0)", "oklab(0.599871 0 0)", "lab(53.585 0 0)",
     "lch(53.585 0 0)", "color(srgb 0.501961 0.501961 0.501961)"},
};

TEST(CssColorSpacesTest, FormsOfKnownColors) {
    for (const TFormsCase& c : Cases) {
        EXPECT_EQ(ColorToCssOklch(c.Color), c.Oklch) << c.Name;
        EXPECT_EQ(ColorToCssOklab(c.Color), c.Oklab) << c.Name;
        EXPECT_EQ(ColorToCssLab(c.Color), c.Lab) << c.Name;
        EXPECT_EQ(ColorToCssLch(c.Color), c.Lch) << c.Name;
        EXPECT_EQ(ColorToCssSrgb(c.Color), c.Srgb) << c.Name;
    }
    EXPECT_EQ(ColorToCssSrgbLinear(clRed), "color(srgb-linear 1 0 0)");
    EXPECT_EQ(ColorToCssXyzD65(clWhite), "color(xyz-d65 0.9504559 1 1.0890578)");
    // A system color is shown resolved.
    EXPECT_EQ(ColorToCssSrgb(clBtnFace), ColorToCssSrgb(0x00C8D0D4));
}

TEST(CssColorSpacesTest, NumbersWithoutTrailingZerosOrNegativeZero) {
    EXPECT_EQ(CssNumber(0.5, 6), "0.5");
    EXPECT_EQ(CssNumber(2.0, 6), "2");
    EXPECT_EQ(CssNumber(-12.25, 1), "-12.2");
    EXPECT_EQ(CssNumber(-0.00001, 4), "0");
    EXPECT_EQ(CssNumber(0.1234567, 4), "0.1235");
    EXPECT_EQ(CssNumber(1e-9, 6), "0");
    EXPECT_EQ(CssNumber(123456.0, 0), "123456");
}

struct TPasteCase {
    const char* Text;
    std::optional<TColor> Color;
};

const TPasteCase PasteCases[] = {
    // oklch() and oklab(): L as a number or a percentage of 1, C, a and b
    // as numbers or percentages of 0.4, the hue a number or an angle.
    {"oklch(0.627955 0.257683 29.2339)", clRed},
    {"oklch(62.7955% 64.42% 29.2339deg)", clRed},
    {"OKLCH( 0.627955  0.257683  0.0812053turn / 50% )", clRed},
    {"oklab(0.627955 0.224863 0.125846)", clRed},
    {"oklab(62.7955% 56.2158% 31.4615% / 0.5)", clRed},
    {"oklch(1 0.3 120)", clWhite}, // lightness 1 and beyond is white
    {"oklch(120% 0 0)", clWhite},
    {"oklch(0 0.3 120)", clBlack},
    {"oklch(-0.5 0 0)", clBlack},
    {"oklab(0.599871 none none)", 0x00808080},
    {"oklch(0.599871 0 none)", 0x00808080},
    {"oklch(0.599871 -0.2 30)", 0x00808080}, // chroma below 0 is 0
    // lab() and lch(): D50, L a number or a percentage of 100, a and b of
    // 125, C of 150.
    {"lab(54.2905 80.8049 69.891)", clRed},
    {"lab(54.2905% 64.6439% 55.9128%)", clRed},
    {"lch(54.2905 106.8372 40.8577)", clRed},
    {"lch(54.2905 71.2248% 0.713107rad)", clRed},
    {"lab(100 0 0)", clWhite},
    {"lab(150 0 0)", clWhite},
    {"lab(0 0 0)", clBlack},
    // color() in the predefined spaces, 100% = 1.
    {"color(srgb 1 0.5 0)", 0x000080FF},
    {"color(srgb 100% 50% 0%)", 0x000080FF},
    {"Color( SRGB 1 0.505882 0 / 1 )", 0x000081FF},
    {"color(srgb-linear 1 0.2195262 0)", 0x000081FF},
    {"color(xyz 0.4123908 0.212639 0.0193308)", clRed},
    {"color(xyz-d65 0.4123908 0.212639 0.0193308)", clRed},
    {"color(xyz-d50 0.9642957 1 0.8251046)", clWhite},
    // Outside sRGB: gamut-mapped, lightness and hue kept.
    {"oklch(0.7 0.4 150)", 0x0048C200},
    {"color(srgb 1.2 -0.1 0.5)",
     OKLCHToColor(OKLabToOKLCH(LinearSRGBToOKLab(SRGBToLinearSRGB({1.2, -0.1, 0.5}))))},
    // Not these functions, or not their syntax.
    {"oklch(0.5, 0.1, 30)", std::nullopt}, // commas are for rgb() and hsl()
    {"lab(50, 20, 10)", std::nullopt},
    {"oklch(0.5 0.1)", std::nullopt},
    {"oklch(0.5 0.1 30 40)", std::nullopt},
    {"oklch(0.5 0.1 30%)", std::nullopt},
    {"oklch(0.5 0.1 30px)", std::nullopt},
    {"oklch(0.5 0.1deg 30)", std::nullopt},
    {"lab(50 20px 10)", std::nullopt},
    {"oklch(0.5 0.1 30 /)", std::nullopt},
    {"oklch(0.5 0.1 30 / 1deg)", std::nullopt},
    {"oklch(1e999 0 0)", std::nullopt},
    {"oklch(0.5 0.1 nan)", std::nullopt},
    {"oklch(0.5 0.1 30", std::nullopt},
    {"ok lch(0.5 0.1 30)", std::nullopt},
    {"color(display-p3 1 0 0)", std::nullopt},
    {"color(srgb 1 0)", std::nullopt},
    {"color(srgb)", std::nullopt},
    {"color()", std::nullopt},
    {"color(1 0 0)", std::nullopt},
};

TEST(CssColorSpacesTest, PastedTextsGiveTheirColors) {
    for (const TPasteCase& c : PasteCases)
        EXPECT_EQ(ParseCssColor(c.Text), c.Color) << c.Text;
}

// The five colors that CSS Color 4 writes both in lab() and lch(), and in
// oklab() and oklch(): the four notations of each give one sRGB color (but
// for the rounding of the examples' last digits).
constexpr const char* CssExamples[][4] = {
    {"lab(29.2345% 39.3825 20.0664)", "lch(29.2345% 44.2 27)", "oklab(40.101% 0.1147 0.0453)",
     "oklch(40.101% 0.12332 21.555)"},
    {"lab(52.2345% 40.1645 59.9971)", "lch(52.2345% 72.2 56.2)", "oklab(59.686% 0.1009 0.1192)",
     "oklch(59.686% 0.15619 49.7694)"},
    {"lab(60.2345% -5.3654 58.956)", "lch(60.2345% 59.2 95.2)", "oklab(0.65125 -0.0320 0.1274)",
     "oklch(0.65125 0.13138 104.097)"},
    {"lab(62.2345% -34.9638 47.7721)", "lch(62.2345% 59.2 126.2)", "oklab(0.66016 -0.1084 0.1114)",
     "oklch(0.66016 0.15546 134.231)"},
    {"lab(67.5345% -8.6911 -41.6019)", "lch(67.5345% 42.5 258.2)", "oklab(72.322% -0.0465 -0.1150)",
     "oklch(72.322% 0.12403 247.996)"},
};

TEST(CssColorSpacesTest, OneColorReadsAlikeInFourNotations) {
    for (const auto& example : CssExamples) {
        const std::optional<TColor> lab = ParseCssColor(example[0]);
        ASSERT_TRUE(lab) << example[0];
        const TRGB want = ColorToRGBRec(*lab);
        for (const char* text : example) {
            const std::optional<TColor> color = ParseCssColor(text);
            ASSERT_TRUE(color) << text;
            const TRGB got = ColorToRGBRec(*color);
            EXPECT_LE(std::abs(got.r - want.r), 1) << text;
            EXPECT_LE(std::abs(got.g - want.g), 1) << text;
            EXPECT_LE(std::abs(got.b - want.b), 1) << text;
        }
    }
    EXPECT_EQ(ParseCssColor(CssExamples[0][0]), TColor{0x0029237D}); // #7D2329
}

// Random byte colors and a grid with the corners.
std::vector<TColor> roundTripColors() {
    std::vector<TColor> colors;
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51)
                colors.push_back(RGBRecToColor(MakeRGB(r, g, b)));
    std::mt19937 random(29);
    for (int i = 0; i < 3000; ++i)
        colors.push_back(static_cast<TColor>(random() & 0x00FFFFFF));
    return colors;
}

TEST(CssColorSpacesTest, EveryFormReadsBackToItsColor) {
    for (TColor color : roundTripColors())
        for (auto form : {ColorToCssOklch, ColorToCssOklab, ColorToCssLab, ColorToCssLch,
                          ColorToCssSrgb, ColorToCssSrgbLinear, ColorToCssXyzD65}) {
            const std::string text = form(color);
            ASSERT_EQ(ParseCssColor(text), color) << text;
        }
}

// A locale whose decimal separator is a comma, made with localedef in a
// folder of the test's own; nothing when the system cannot make one.
std::optional<std::string> commaLocale() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cw-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + folder.string() + "/de_DE.UTF-8' >/dev/null 2>&1";
    setenv("LOCPATH", folder.c_str(), 1);
    if (std::system(command.c_str()) != 0 || !std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        std::filesystem::remove_all(folder);
        return std::nullopt;
    }
    return folder.string();
}

TEST(CssColorSpacesTest, TextIgnoresTheLocalesDecimalComma) {
    // Qt sets the user's locale; printf and strtod would then write and read
    // "0,5" in place of "0.5".
    const std::optional<std::string> folder = commaLocale();
    if (!folder) GTEST_SKIP() << "no de_DE locale can be made here (localedef, locales)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5"); // the locale is in effect
    EXPECT_EQ(ColorToCssOklch(clRed), "oklch(0.627955 0.257683 29.2339)");
    EXPECT_EQ(ParseCssColor("oklch(0.627955 0.257683 29.2339)"), clRed);
    EXPECT_EQ(ParseCssColor("hsl(30.5, 100%, 50%)"), ParseCssColor("hsl(30.5 100% 50%)"));
    EXPECT_EQ(ColorToCssHsl(0x000082FF), "hsl(30.6, 100%, 50%)");
    EXPECT_EQ(ParseCssColor(ColorToCssHsl(0x000082FF)), TColor{0x000082FF});
    std::setlocale(LC_ALL, "C");
    std::filesystem::remove_all(*folder);
}

} // namespace
