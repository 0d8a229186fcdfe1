// Sort keys of every method, the key-precomputing sort and the nearest color.
#include "controls/ColorCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<TColor> Sorted(std::vector<TColor> colors, TIESortMethod method,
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
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
    const int back = CompareColors(c.b, c.a, c.method);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
}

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
    EXPECT_EQ(Sorted({clRed, clWhite, clBlack}, iesmRed),
              (std::vector<TColor>{clBlack, clWhite, clRed}));
}

TEST(SortColorList, TransparentGathersAtTheFrontAscendingAndAtTheEndDescending) {
    const std::vector<TColor> colors{clRed, clTransparent, clBlue, clTransparent, clLime};
    for (int m = iesmNone + 1; m <= iesmDelphi; ++m) {
        const auto method = static_cast<TIESortMethod>(m);
        const std::vector<TColor> up = Sorted(colors, method);
        EXPECT_EQ(up[0], clTransparent) << m;
        EXPECT_EQ(up[1], clTransparent) << m;
        const std::vector<TColor> down = Sorted(colors, method, iesoDescending);
        EXPECT_EQ(down[3], clTransparent) << m;
        EXPECT_EQ(down[4], clTransparent) << m;
    }
}

TEST(SortColorList, NoneLeavesTheOrder) {
    const std::vector<TColor> colors{clRed, clTransparent, clBlue};
    EXPECT_EQ(Sorted(colors, iesmNone), colors);
}

TEST(SortColorList, DelphiOrdersBySignedValue) {
    EXPECT_EQ(Sorted({clCustom, clWhite, clNone, clBtnFace, clTransparent, clBlack}, iesmDelphi),
              (std::vector<TColor>{clTransparent, clBtnFace, clBlack, clWhite, clNone, clCustom}));
}

// The sort must give exactly the comparison's order for every method and
// direction, on colors of every kind: plain, system, special and raw values.
TEST(SortColorList, AgreesWithCompareColorsOnEveryMethod) {
    std::mt19937 random(7);
    std::vector<TColor> colors;
    for (int i = 0; i < 3000; ++i) {
        switch (i % 6) {
        case 0:
            colors.push_back(static_cast<TColor>(random() & 0xFFFFFF));
            break;
        case 1:
            colors.push_back(static_cast<TColor>(0xFF000000u | (random() % 31)));
            break;
        case 2:
            colors.push_back(std::vector<TColor>{clNone, clCustom, clTransparent}[random() % 3]);
            break;
        case 3:
            colors.push_back(static_cast<TColor>(random()));
            break;
        default: // few distinct values, so that ties occur
            colors.push_back(static_cast<TColor>((random() % 4) * 0x404040));
            break;
        }
    }
    for (int m = iesmRed; m <= iesmDelphi; ++m) {
        for (const TIESortOrder order : {iesoAscending, iesoDescending}) {
            const auto method = static_cast<TIESortMethod>(m);
            const std::vector<TColor> sorted = Sorted(colors, method, order);
            const int sign = order == iesoAscending ? 1 : -1;
            for (std::size_t i = 1; i < sorted.size(); ++i)
                ASSERT_LE(sign * CompareColors(sorted[i - 1], sorted[i], method), 0)
                    << "method " << m << " order " << order << " at " << i;
            std::vector<TColor> a = colors;
            std::vector<TColor> b = sorted;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            ASSERT_EQ(a, b) << "method " << m << ": not a permutation";
        }
    }
}

TEST(FindNearestColor, FirstOfEquallyNearEntriesWins) {
    const TRGB palette[] = {MakeRGB(0, 0, 0), MakeRGB(255, 255, 255), MakeRGB(0, 0, 0)};
    EXPECT_EQ(FindNearestColor(palette, 3, MakeRGB(10, 10, 10)), 0);
    EXPECT_EQ(FindNearestColor(palette, 3, MakeRGB(200, 200, 200)), 1);
}

TEST(FindNearestColor, FarthestPossibleColorIsStillFound) {
    const TRGB palette[] = {MakeRGB(0, 0, 0)};
    EXPECT_EQ(FindNearestColor(palette, 1, MakeRGB(255, 255, 255)), 0);
}

TEST(FindNearestColor, EmptyPaletteGivesMinusOne) {
    EXPECT_EQ(FindNearestColor(nullptr, 0, MakeRGB(1, 2, 3)), -1);
}

} // namespace
