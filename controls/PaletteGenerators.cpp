// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/PaletteGenerators.h>

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Sizing an array by a negative count is a range error, as a dynamic array
// of the toolkit reports it.
void checkCount(int colorCount) {
    if (colorCount < 0) throw ERangeError("Range check error");
}

// i × numerator / denominator rounded to the nearest integer with halves
// rounded up, the rounding of the Windows MulDiv; all operands non-negative.
int mulDivRoundHalfUp(int i, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{i} * numerator;
    return static_cast<int>((2 * product + denominator) / (2 * std::int64_t{denominator}));
}

// x rounded to the nearest integer with halves to even, as nearbyint rounds
// in the default rounding mode, for |x| below 2^52: adding 2^52 leaves no
// bits below the unit, and the addition rounds as the mode says. (It spares
// the call into the maths library: the wheel's colors are made at start-up,
// and that call was the only one that mapped a page of the library's code.)
double roundHalfToEven(double x) {
    constexpr double twoToThe52 = 0x1p52;
    return std::copysign((std::abs(x) + twoToThe52) - twoToThe52, x);
}

int clampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

TIEArrayOfTRGB MakeHuePalette(int ColorCount, int MinHue, int MaxHue, int Saturation, int Value) {
    checkCount(ColorCount);
    TIEArrayOfTRGB result(static_cast<std::size_t>(ColorCount));
    // The difference is taken in double: it can exceed the 32-bit range.
    const double step = (static_cast<double>(MaxHue) - MinHue) / ColorCount;
    for (int i = 0; i < ColorCount; ++i) {
        // |i × step| stays below the hue range, under 2^32.
        const auto offset = static_cast<std::int64_t>(roundHalfToEven(i * step));
        result[static_cast<std::size_t>(i)] =
            HSVToRGB(clampToInt(offset + MinHue), Saturation, Value);
    }
    return result;
}

TIEArrayOfTRGB MakeLuminancePalette(TColor Color, int ColorCount, int MinL, int MaxL) {
    checkCount(ColorCount);
    TIEArrayOfTRGB result(static_cast<std::size_t>(ColorCount));
    double h = 0;
    double s = 0;
    double l = 0;
    ColorToHSL(Color, h, s, l);
    const double range = static_cast<double>(MaxL) - MinL;
    for (int i = 0; i < ColorCount; ++i) {
        const double lc = (static_cast<double>(i) / ColorCount * range + MinL) / 255.0;
        result[static_cast<std::size_t>(i)] = HSLToRGB(h, s, 1.0 - lc);
    }
    return result;
}

TIEArrayOfTRGB MakeGradientPalette(TColor Color1, TColor Color2, int ColorCount) {
    checkCount(ColorCount);
    TIEArrayOfTRGB result(static_cast<std::size_t>(ColorCount));
    const TRGB c1 = ColorToRGBRec(Color1);
    const TRGB c2 = ColorToRGBRec(Color2);
    if (ColorCount == 1) {
        result[0] = c1;
        return result;
    }
    const auto mix = [](std::uint8_t from, std::uint8_t to, int t) {
        // Integer division truncates toward zero, so each step leans toward `from`.
        return static_cast<std::uint8_t>(ClampByte(from + t * (to - from) / 255));
    };
    for (int i = 0; i < ColorCount; ++i) {
        const int t = mulDivRoundHalfUp(i, 255, ColorCount - 1);
        result[static_cast<std::size_t>(i)] =
            MakeRGB(mix(c1.r, c2.r, t), mix(c1.g, c2.g, t), mix(c1.b, c2.b, t));
    }
    return result;
}
