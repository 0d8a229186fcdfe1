// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Byte colors through every color space and back: the channels within 1e-12
// of where they started, and the same bytes. The test takes every byte value
// on each channel against fixed others, a grid, and random colors; the sweep
// over all 2^24 colors runs with the benchmarks (bench/ColorSpacesBench.cpp),
// as it takes seconds even in a Release build.
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double Tolerance = 1e-12;

double distance(const TSRGB& a, const TSRGB& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The test colors: each channel through all 256 values with the other two at
// 0, 128 and 255; a 16-step grid; and random ones.
std::vector<TRGB> testColors() {
    std::vector<TRGB> colors;
    for (int k = 0; k < 256; ++k)
        for (int other : {0, 128, 255}) {
            const auto v = static_cast<std::uint8_t>(k), o = static_cast<std::uint8_t>(other);
            colors.insert(colors.end(),
                          {MakeRGB(v, o, o), MakeRGB(o, v, o), MakeRGB(o, o, v), MakeRGB(v, v, v)});
        }
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17)
                colors.push_back(MakeRGB(r, g, b));
    std::mt19937 random(26);
    std::uniform_int_distribution<int> channel(0, 255);
    for (int i = 0; i < 100000; ++i)
        colors.push_back(MakeRGB(channel(random), channel(random), channel(random)));
    return colors;
}

struct TSpace {
    const char* Name;
    TSRGB (*RoundTrip)(TRGB);
};

TSRGB viaLinear(TRGB c) {
    return LinearSRGBToSRGB(SRGBToLinearSRGB(RGBToSRGB(c)));
}
TSRGB viaXYZ(TRGB c) {
    return LinearSRGBToSRGB(XYZToLinearSRGB(LinearSRGBToXYZ(RGBToLinearSRGB(c))));
}
TSRGB viaLabD65(TRGB c) {
    const TXYZ xyz = LabToXYZ(XYZToLab(LinearSRGBToXYZ(RGBToLinearSRGB(c)), D65White), D65White);
    return LinearSRGBToSRGB(XYZToLinearSRGB(xyz));
}
TSRGB viaLCHD50(TRGB c) {
    const TLCH lch = LabToLCH(XYZToLabD50(LinearSRGBToXYZ(RGBToLinearSRGB(c))));
    return LinearSRGBToSRGB(XYZToLinearSRGB(LabD50ToXYZ(LCHToLab(lch))));
}
TSRGB viaOKLabOfXYZ(TRGB c) {
    const TXYZ xyz = OKLabToXYZ(XYZToOKLab(LinearSRGBToXYZ(RGBToLinearSRGB(c))));
    return LinearSRGBToSRGB(XYZToLinearSRGB(xyz));
}
TSRGB viaOKLCH(TRGB c) {
    const TOKLCH lch = OKLabToOKLCH(LinearSRGBToOKLab(RGBToLinearSRGB(c)));
    return LinearSRGBToSRGB(OKLabToLinearSRGB(OKLCHToOKLab(lch)));
}
TSRGB viaGamutMap(TRGB c) {
    return GamutMapToSRGB(ColorToOKLCH(RGBRecToColor(c)));
}

constexpr TSpace Spaces[] = {
    {"linear sRGB", viaLinear},
    {"XYZ", viaXYZ},
    {"L*a*b* D65", viaLabD65},
    {"LCh D50", viaLCHD50},
    {"OKLab through XYZ", viaOKLabOfXYZ},
    {"OKLCH", viaOKLCH},
    {"gamut mapping", viaGamutMap},
};

TEST(ColorSpacesRoundTripTest, EveryTestColorComesBackThroughEverySpace) {
    const std::vector<TRGB> colors = testColors();
    for (const TSpace& space : Spaces) {
        double worst = 0.0;
        for (const TRGB c : colors) {
            const TSRGB back = space.RoundTrip(c);
            worst = std::max(worst, distance(back, RGBToSRGB(c)));
            ASSERT_EQ(SRGBToRGB(back), c)
                << space.Name << " " << int{c.r} << " " << int{c.g} << " " << int{c.b};
        }
        EXPECT_LT(worst, Tolerance) << space.Name;
    }
}

} // namespace
