// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Color-vision simulation against the published full-severity matrices, and
// CIEDE2000 against the published test pairs.
#include <colorwheel/color/ColorVision.h>

#include <colorwheel/color/ColorText.h>

#include <gtest/gtest.h>

namespace {

// Both colors are HTML codes: Color goes in through StringToColor, and Seen is compared with the
// text that ColorToHTML returns, so a failure prints readable codes.
struct TSimulationCase {
    TColorVision Vision;
    const char* Color;
    const char* Seen;
};

// Worked by hand from the matrices: linear sRGB, matrix, clamp, encode.
constexpr TSimulationCase SimulationCases[] = {
    {TColorVision::Protanopia, "#FF0000", "#6D5F00"},
    {TColorVision::Protanopia, "#00FF00", "#FFE500"},
    {TColorVision::Protanopia, "#0000FF", "#0059FF"},
    {TColorVision::Protanopia, "#FF8100", "#A69200"},
    {TColorVision::Deuteranopia, "#FF0000", "#A39000"},
    {TColorVision::Deuteranopia, "#00FF00", "#EFD63A"},
    {TColorVision::Deuteranopia, "#008080", "#676E81"},
    {TColorVision::Tritanopia, "#FF0000", "#FF000F"},
    {TColorVision::Tritanopia, "#0000FF", "#006B96"},
    {TColorVision::Tritanopia, "#FF8100", "#FF636E"},
    {TColorVision::Achromatopsia, "#FF0000", "#7F7F7F"},
    {TColorVision::Achromatopsia, "#00FF00", "#DCDCDC"},
    {TColorVision::Achromatopsia, "#0000FF", "#4C4C4C"},
};

// As an example, red under achromatopsia keeps a linear luminance of 0.2126, which encodes to
// about 127 of 255, hence 7F in all three channels. The comparison is exact, so changing the
// rounding or clamping can break a case even with the right matrices.
TEST(ColorVisionTest, SimulationsMatchThePublishedMatrices) {
    for (const TSimulationCase& c : SimulationCases)
        EXPECT_EQ(ColorToHTML(SimulateColorVision(StringToColor(c.Color), c.Vision), false), c.Seen)
            << ColorVisionName(c.Vision) << " " << c.Color;
}

// Equality is exact, so decoding, matrix and encoding together must land on the same byte again.
TEST(ColorVisionTest, GraysStayGray) {
    // Each matrix row sums to one: white, black and grays are seen as they are.
    for (TColorVision vision : AllColorVisions)
        for (TColor gray : {clBlack, clWhite, TColor{0x00808080}})
            EXPECT_EQ(SimulateColorVision(gray, vision), gray) << ColorVisionName(vision);
}

// The result is optional: a name that is not known, the empty text included, gives no value
// instead of a default. The enumerator's capitalized spelling does not count as a name.
TEST(ColorVisionTest, NamesRoundTrip) {
    for (TColorVision vision : AllColorVisions)
        EXPECT_EQ(ColorVisionOfName(ColorVisionName(vision)), vision);
    EXPECT_FALSE(ColorVisionOfName("Protanopia"));
    EXPECT_FALSE(ColorVisionOfName(""));
}

// DeltaE carries the four decimals of the published table, which sets the tolerance used below.
struct TDeltaECase {
    TLab A, B;
    double DeltaE;
};

// Sharma, Wu and Dalal (2005), table 1, pairs 1, 7, 17, 18, 19 and 20.
constexpr TDeltaECase DeltaECases[] = {
    {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
    {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
    {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
    {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
    {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
    {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
};

// 5e-5 is half a unit of the fourth decimal, so a result must round to the printed figure. Each
// pair is also taken in reverse, because the difference must not depend on which color comes
// first.
TEST(ColorVisionTest, CIEDE2000MatchesThePublishedPairs) {
    for (const TDeltaECase& c : DeltaECases) {
        EXPECT_NEAR(CIEDE2000(c.A, c.B), c.DeltaE, 5e-5) << c.DeltaE;
        EXPECT_NEAR(CIEDE2000(c.B, c.A), c.DeltaE, 5e-5) << c.DeltaE;
    }
}

// A reference white that did not match clWhite would show up as a tint in a and b. A color's
// difference from itself must be zero, with no hue or chroma term left over.
TEST(ColorVisionTest, LabOfWhiteAndBlack) {
    const TLab white = ColorToLab(clWhite);
    EXPECT_NEAR(white.L, 100.0, 1e-3);
    EXPECT_NEAR(white.a, 0.0, 1e-2);
    EXPECT_NEAR(white.b, 0.0, 1e-2);
    EXPECT_NEAR(ColorToLab(clBlack).L, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(CIEDE2000(clRed, clRed), 0.0);
}

TEST(ColorVisionTest, RedAndGreenMergeForProtanopes) {
    // Far apart for trichromats, close once simulated.
    const TColor red = StringToColor("#FF0000"), green = StringToColor("#008000");
    EXPECT_GT(CIEDE2000(red, green), HardToTellApartDeltaE);
    // Asks for a drop to less than half the original difference, not for a result below
    // HardToTellApartDeltaE, so the simulated pair may still exceed that threshold.
    EXPECT_LT(CIEDE2000(SimulateColorVision(red, TColorVision::Protanopia),
                        SimulateColorVision(green, TColorVision::Protanopia)),
              CIEDE2000(red, green) / 2);
}

} // namespace
