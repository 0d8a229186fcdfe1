// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Sort keys of every method, the key-precomputing sort and the nearest color.
#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/controls/ColorCompare_p.h>

#include <colorwheel/color/SysColors.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The list is taken by value because SortColorList works in place: the caller's list stays as it
// was and can be sorted again in the other direction.
std::vector<TColor> sorted(std::vector<TColor> colors, TIESortMethod method,
                           TIESortOrder order = iesoAscending) {
    SortColorList(colors, method, order);
    return colors;
}

struct CompareCase {
    const char* name;
    TIESortMethod method;
    TColor a;
    TColor b;
    int sign; // of CompareColors(a, b)
};

class CompareColorsCases : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareColorsCases, SignFollowsPrimaryThenTieKey) {
    const CompareCase& c = GetParam();
    const int r = CompareColors(c.a, c.b, c.method);
    // Reduces the result to -1, 0 or 1 so that only its sign is tested: r = 7 gives 1 - 0 = 1. The
    // swapped call must give the opposite sign, so a case with sign 0 has to be equal both ways.
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
    const int back = CompareColors(c.b, c.a, c.method);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
}

// A TColor holds red in its low byte, then green, then blue, so 0x000102 is red 2 and green 1. Its
// sum of 3 puts it before 0x000004 under iesmCyan, although 0x102 is the larger number. In the tie
// cases both colors agree on the first key: clWhite and clRed both have red 255, and 0x8080C0 and
// clRed both have hue 0. The Delphi extremes are -2147483648 and 2147483646, whose difference does
// not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Methods, CompareColorsCases,
    ::testing::Values(
        CompareCase{"NoneIsAlwaysEqual", iesmNone, clRed, clBlue, 0},
        CompareCase{"NoneStillPutsTransparentFirst", iesmNone, clTransparent, clRed, -1},
        CompareCase{"TransparentEqualsItself", iesmRed, clTransparent, clTransparent, 0},
        CompareCase{"TransparentBeforeBlack", iesmRed, clTransparent, clBlack, -1},
        CompareCase{"RedByRedChannel", iesmRed, clBlack, clRed, -1},
        CompareCase{"RedTieMoreGreenBlueFirst", iesmRed, clWhite, clRed, -1},
        CompareCase{"GreenTie", iesmGreen, clAqua, clLime, -1},
        CompareCase{"BlueTie", iesmBlue, clFuchsia, clBlue, -1},
        CompareCase{"HSLHueRedBeforeGreen", iesmHSLHue, clRed, clLime, -1},
        CompareCase{"HSLHueTieBySaturation", iesmHSLHue, 0x8080C0, clRed, -1},
        CompareCase{"HSLSaturationGrayFirst", iesmHSLSaturation, clGray, clRed, -1},
        CompareCase{"HSLSaturationTieByLightness", iesmHSLSaturation, clBlack, clWhite, -1},
        CompareCase{"HSLLuminance", iesmHSLLuminance, clNavy, clBlue, -1},
        CompareCase{"HSVHue", iesmHSVHue, clYellow, clLime, -1},
        CompareCase{"HSVHueTieBySaturation", iesmHSVHue, clWhite, clRed, -1},
        CompareCase{"HSVSaturationTieByValue", iesmHSVSaturation, clBlack, clWhite, -1},
        CompareCase{"HSVValueTieBySaturation", iesmHSVValue, clWhite, clRed, -1},
        CompareCase{"CyanOrdersPlainColorsBySum", iesmCyan, 0x000102, 0x000004, -1},
        CompareCase{"CyanPutsSystemColorsLast", iesmCyan, clWhite, clBtnFace, -1},
        CompareCase{"MagentaIsTheBlueByte", iesmMagenta, clRed, clBlue, -1},
        CompareCase{"MagentaTieSmallerSumFirst", iesmMagenta, clBlue, clWhite, -1},
        CompareCase{"YellowIsTheGreenByte", iesmYellow, clBlue, clLime, -1},
        CompareCase{"BlackIsTheRedByte", iesmBlacK, clLime, clRed, -1},
        CompareCase{"BlackTie", iesmBlacK, clRed, clYellow, -1},
        CompareCase{"DelphiSystemColorsFirst", iesmDelphi, clBtnFace, clBlack, -1},
        CompareCase{"DelphiPlainBeforeNone", iesmDelphi, clWhite, clNone, -1},
        CompareCase{"DelphiNoneBeforeCustom", iesmDelphi, clNone, clCustom, -1},
        CompareCase{"DelphiExtremesDoNotOverflow", iesmDelphi, static_cast<TColor>(0x80000000),
                    0x7FFFFFFE, -1},
        CompareCase{"DelphiEqual", iesmDelphi, clRed, clRed, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SortColorList, RedAscendingPutsPurestRedLast) {
    EXPECT_EQ(sorted({clRed, clWhite, clBlack}, iesmRed),
              (std::vector<TColor>{clBlack, clWhite, clRed}));
}

TEST(SortColorList, TransparentGathersAtTheFrontAscendingAndAtTheEndDescending) {
    const std::vector<TColor> colors{clRed, clTransparent, clBlue, clTransparent, clLime};
    // Starts after iesmNone, which leaves the order alone. The upper bound is iesmDelphi, so a
    // method added behind it would need a new bound here. Two of the five entries are transparent,
    // hence the indexes 0 and 1 going up, 3 and 4 going down.
    for (int m = iesmNone + 1; m <= iesmDelphi; ++m) {
        const auto method = static_cast<TIESortMethod>(m);
        const std::vector<TColor> up = sorted(colors, method);
        EXPECT_EQ(up[0], clTransparent) << m;
        EXPECT_EQ(up[1], clTransparent) << m;
        const std::vector<TColor> down = sorted(colors, method, iesoDescending);
        EXPECT_EQ(down[3], clTransparent) << m;
        EXPECT_EQ(down[4], clTransparent) << m;
    }
}

// CompareColors puts clTransparent first even under iesmNone, yet the sort must not move it. That
// makes iesmNone the exception to the stable-sort rule tested below, and the EveryMethod list
// leaves it out.
TEST(SortColorList, NoneLeavesTheOrder) {
    const std::vector<TColor> colors{clRed, clTransparent, clBlue};
    EXPECT_EQ(sorted(colors, iesmNone), colors);
}

// System colors have the top bit set and so count as negative: clBtnFace is 0xFF00000F, which is
// -16777201 and comes before clBlack at 0. Compared as unsigned it would land behind clWhite.
TEST(SortColorList, DelphiOrdersBySignedValue) {
    EXPECT_EQ(sorted({clCustom, clWhite, clNone, clBtnFace, clTransparent, clBlack}, iesmDelphi),
              (std::vector<TColor>{clTransparent, clBtnFace, clBlack, clWhite, clNone, clCustom}));
}

// The integer keys of the sort against the defining ones on every RGB
// value: the tie key rounds exactly halfway on some of them.
class FastSortKeys : public ::testing::TestWithParam<TIESortMethod> {};

TEST_P(FastSortKeys, EqualTheDefiningKeysOnEveryRGBValue) {
    const TIESortMethod method = GetParam();
    // Runs through all 16,777,216 RGB values. The assertion ends the test at the first difference
    // and prints that color in hex, where an expectation would go on to report each further one.
    for (TColor c = 0; c <= 0xFFFFFF; ++c)
        ASSERT_EQ(FastSortKeysOf(c, method), SortKeysOf(c, method)) << std::hex << c;
}

INSTANTIATE_TEST_SUITE_P(HSLKeys, FastSortKeys,
                         ::testing::Values(iesmHSLHue, iesmHSLSaturation, iesmHSLLuminance));

// Colors of every kind: plain, system (some past the end of the table),
// special and raw values, and a few values often, so that keys tie. HSL
// hue 662.5 of 0x280100 and saturation 812.5 of 0x1D0303 are exact halves,
// saturation 937.5 of 0x5D0303 is a little below half in double precision.
TColor randomColor(std::mt19937& random) {
    static const TColor common[] = {clBlack,  clWhite, clRed,    0x404040,      0x280100, 0x1D0303,
                                    0x5D0303, clNone,  clCustom, clTransparent, clBtnFace};
    // Draws 3, 4 and 5 fall to the default, so half of the colors come from the 11 common values,
    // each about one time in 22. This is what makes equal colors frequent even in short lists.
    switch (random() % 6) {
    case 0:
        return static_cast<TColor>(random() & 0xFFFFFF);
    case 1:
        return static_cast<TColor>(0xFF000000u | (random() % 40));
    case 2:
        // Takes the full 32 bits, so negative values and top bytes that belong to no named kind of
        // color turn up too.
        return static_cast<TColor>(random());
    default:
        return common[random() % std::size(common)];
    }
}

// SortColorList is the stable sort by CompareColors.
std::vector<TColor> stableSorted(std::vector<TColor> colors, TIESortMethod method,
                                 TIESortOrder order) {
    // Descending order tests c > 0 instead of reversing an ascending result, because a reversal
    // would also turn around the entries that compare equal. Both tests are false for equal
    // colors, as std::stable_sort requires of a strict ordering.
    std::stable_sort(colors.begin(), colors.end(), [method, order](TColor a, TColor b) {
        const int c = CompareColors(a, b, method);
        return order == iesoAscending ? c < 0 : c > 0;
    });
    return colors;
}

class SortAgainstCompare : public ::testing::TestWithParam<TIESortMethod> {};

// Short lists take the comparison sort, long ones the radix sort; some long
// lists hold only two values, so that whole key digits agree.
TEST_P(SortAgainstCompare, GivesTheStableComparisonOrderInBothDirections) {
    const TIESortMethod method = GetParam();
    // The method serves as the seed, so each method gets its own lists and a failure comes back
    // with the same ones on the next run.
    std::mt19937 random(method);
    // The generator is captured by reference, so each call goes on from where the last one stopped
    // and gets a new list.
    const auto check = [&](std::size_t size, bool twoValues) {
        // Both draws happen even when twoValues is false. They can give the same color twice, and
        // then the whole list is equal.
        const TColor pair[] = {randomColor(random), randomColor(random)};
        std::vector<TColor> colors(size);
        for (TColor& c : colors)
            c = twoValues ? pair[random() % 2] : randomColor(random);
        for (const TIESortOrder order : {iesoAscending, iesoDescending})
            ASSERT_EQ(sorted(colors, method, order), stableSorted(colors, method, order))
                << "method " << method << " order " << order << " size " << size;
    };
    // Sizes run from 0 to 11, which includes the empty list and the single entry.
    for (int list = 0; list < 40000; ++list)
        check(random() % 12, false);
    // Sizes run from 256 to 1255, and every fourth list, 25 in all, holds just the two values of
    // its pair.
    for (int list = 0; list < 100; ++list)
        check(256 + random() % 1000, list % 4 == 0);
    check(30000, false);
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, SortAgainstCompare,
                         ::testing::Values(iesmRed, iesmGreen, iesmBlue, iesmHSLHue,
                                           iesmHSLSaturation, iesmHSLLuminance, iesmHSVHue,
                                           iesmHSVSaturation, iesmHSVValue, iesmCyan, iesmMagenta,
                                           iesmYellow, iesmBlacK, iesmDelphi));

// Entries 0 and 2 are both black and equally far from (10, 10, 10), so a later entry may replace
// the best one only when it is strictly nearer. White is 55 away from 200 in each channel and
// black 200, which gives index 1.
TEST(FindNearestColor, FirstOfEquallyNearEntriesWins) {
    const TRGB palette[] = {MakeRGB(0, 0, 0), MakeRGB(255, 255, 255), MakeRGB(0, 0, 0)};
    EXPECT_EQ(FindNearestColor(palette, 3, MakeRGB(10, 10, 10)), 0);
    EXPECT_EQ(FindNearestColor(palette, 3, MakeRGB(200, 200, 200)), 1);
}

// All three channels differ by the full 255, so the search must start from a best distance that
// even this one beats, or the only entry would be passed over.
TEST(FindNearestColor, FarthestPossibleColorIsStillFound) {
    const TRGB palette[] = {MakeRGB(0, 0, 0)};
    EXPECT_EQ(FindNearestColor(palette, 1, MakeRGB(255, 255, 255)), 0);
}

// With a count of 0 the palette pointer may be null, so it must not be read.
TEST(FindNearestColor, EmptyPaletteGivesMinusOne) {
    EXPECT_EQ(FindNearestColor(nullptr, 0, MakeRGB(1, 2, 3)), -1);
}

} // namespace
