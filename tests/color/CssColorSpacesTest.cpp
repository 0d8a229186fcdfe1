// CSS Color 4 text of colors in the continuous spaces: the forms of a few
// colors, grays without a hue, and the number form.
#include <colorwheel/color/CssColorSpaces.h>

#include <gtest/gtest.h>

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

} // namespace
