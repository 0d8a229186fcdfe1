// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/ColorCompare.h>

#include "ColorCompare_p.h"
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/HSV.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The bytes of ColorToRGBRec as ints, without the packed triple.
struct TChannels {
    int r;
    int g;
    int b;
};

TChannels channelsOf(TColor color) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return {static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>((rgb >> 16) & 0xFF)};
}

int roundedPermille(double v) {
    return static_cast<int>(std::nearbyint(v * 1000.0));
}

// The quotient num / den to the nearest integer, for num >= 0 and den > 0. False when the
// quotient lies exactly halfway between two integers: there the last bit of
// a floating-point evaluation decides the rounding, so only the
// floating-point definition can say which way it goes.
bool roundedQuotient(int num, int den, int& result) {
    const int twiceRest = 2 * (num % den);
    result = num / den + (twiceRest > den);
    return twiceRest != den;
}

// The HSL keys from the bytes of the color. Each HSL component is a quotient
// of small integers whose distance from a rounding boundary is either 0 or
// at least 1 / 1530, far more than the error of the double evaluation, so
// the rounded quotient equals the rounded double except exactly on a
// boundary, where the definition is asked.
TSortKeys fastHSLKeys(TColor color, TIESortMethod method) {
    const TChannels c = channelsOf(color);
    const int max = std::max({c.r, c.g, c.b});
    const int min = std::min({c.r, c.g, c.b});
    const int sum = max + min;
    const int delta = max - min;
    // L × 1000 = 100 × sum / 51 is never halfway: when 51 divides sum the
    // quotient is even.
    const int l = (200 * sum + 51) / 102;
    if (delta == 0) {
        if (method == iesmHSLLuminance) return {l, 0};
        return {0, method == iesmHSLSaturation ? l : 0};
    }
    // Both formulas agree at sum = 255, where L = 0.5 selects the second.
    int s = 0;
    if (!roundedQuotient(1000 * delta, sum < 255 ? sum : 510 - sum, s))
        return SortKeysOf(color, method);
    if (method == iesmHSLSaturation) return {s, l};
    if (method == iesmHSLLuminance) return {l, s};
    // H × 6 × delta; red wins a tie for the maximum, then green.
    int sixths = 0;
    if (max == c.r)
        sixths = c.g - c.b < 0 ? c.g - c.b + 6 * delta : c.g - c.b;
    else if (max == c.g)
        sixths = c.b - c.r + 2 * delta;
    else
        sixths = c.r - c.g + 4 * delta;
    int h = 0;
    if (!roundedQuotient(500 * sixths, 3 * delta, h)) return SortKeysOf(color, method);
    return {h, s};
}

template <typename T> int sign(T a, T b) {
    return (a > b) - (a < b);
}

// A sort key whose unsigned order is the comparison's order: clTransparent
// maps to 0, every other color to its primary key above its tie key, so
// that every key fits in OrderKeyBits bits.
constexpr int OrderKeyBits = 20;
constexpr std::uint32_t OrderKeyMask = (1u << OrderKeyBits) - 1;

std::uint32_t orderKey(TColor color, TIESortMethod method) {
    if (color == clTransparent) return 0;
    const TSortKeys k = FastSortKeysOf(color, method);
    return (static_cast<std::uint32_t>(k.Primary + 1) << 10) | static_cast<std::uint32_t>(k.Tie);
}

// Below this length a comparison sort beats the fixed cost of the radix
// sort's counters.
constexpr std::size_t RadixSortFrom = 256;

// Stable least-significant-digit radix sort of items by their bits lowBit
// up to highBit, DigitBits at a time. A digit that all items share leaves
// the order as it is and is skipped.
template <int DigitBits, typename T>
void radixSort(std::vector<T>& items, int lowBit, int highBit) {
    constexpr std::size_t buckets = std::size_t{1} << DigitBits;
    const auto digitOf = [](T item, int shift) {
        return static_cast<std::size_t>(item >> shift) & (buckets - 1);
    };
    std::vector<T> scratch(items.size());
    for (int shift = lowBit; shift < highBit; shift += DigitBits) {
        std::array<std::size_t, buckets> next{};
        for (const T item : items)
            ++next[digitOf(item, shift)];
        if (next[digitOf(items.front(), shift)] == items.size()) continue;
        std::exclusive_scan(next.begin(), next.end(), next.begin(), std::size_t{0});
        for (const T item : items)
            scratch[next[digitOf(item, shift)]++] = item;
        items.swap(scratch);
    }
}

// Each entry carries its order key (flipped for descending order) above the
// color itself; the stable sort of the keys leaves equal entries in list
// order.
void sortByKeys(std::span<TColor> colors, TIESortMethod method, TIESortOrder order) {
    const std::uint32_t flip = order == iesoDescending ? OrderKeyMask : 0;
    std::vector<std::uint64_t> items(colors.size());
    std::transform(colors.begin(), colors.end(), items.begin(), [method, flip](TColor c) {
        return (std::uint64_t{orderKey(c, method) ^ flip} << 32) | static_cast<std::uint32_t>(c);
    });
    if (items.size() < RadixSortFrom)
        std::stable_sort(items.begin(), items.end(),
                         [](std::uint64_t a, std::uint64_t b) { return a >> 32 < b >> 32; });
    else
        radixSort<10>(items, 32, 32 + OrderKeyBits);
    std::transform(items.begin(), items.end(), colors.begin(),
                   [](std::uint64_t item) { return static_cast<TColor>(item & 0xFFFFFFFFu); });
}

// iesmDelphi: the value with its sign bit flipped orders as the signed value
// does (every bit flipped but the sign bit for descending order), and
// recovers the value. The clTransparent entries, which the comparison puts
// before all others, are left out and written at their end.
void sortBySignedValue(std::span<TColor> colors, TIESortOrder order) {
    const std::uint32_t flip = order == iesoDescending ? 0x7FFFFFFFu : 0x80000000u;
    std::vector<std::uint32_t> items;
    items.reserve(colors.size());
    for (const TColor c : colors)
        if (c != clTransparent) items.push_back(static_cast<std::uint32_t>(c) ^ flip);
    if (items.size() < RadixSortFrom)
        std::sort(items.begin(), items.end());
    else
        radixSort<11>(items, 0, 32);
    const std::size_t transparent = colors.size() - items.size();
    const auto firstSorted = colors.begin() + (order == iesoAscending ? transparent : 0);
    std::fill_n(order == iesoAscending ? colors.begin() : colors.end() - transparent, transparent,
                clTransparent);
    std::transform(items.begin(), items.end(), firstSorted,
                   [flip](std::uint32_t item) { return static_cast<TColor>(item ^ flip); });
}

} // namespace

// All keys are non-negative: the RGB tie keys, negated sums of the other two
// channels, are offset by 510.
TSortKeys SortKeysOf(TColor Color, TIESortMethod Method) {
    switch (Method) {
    case iesmRed:
    case iesmGreen:
    case iesmBlue: {
        const TChannels c = channelsOf(Color);
        if (Method == iesmRed) return {c.r, 510 - (c.g + c.b)};
        if (Method == iesmGreen) return {c.g, 510 - (c.r + c.b)};
        return {c.b, 510 - (c.r + c.g)};
    }
    case iesmHSLHue:
    case iesmHSLSaturation:
    case iesmHSLLuminance: {
        double h = 0;
        double s = 0;
        double l = 0;
        ColorToHSL(Color, h, s, l);
        if (Method == iesmHSLHue) return {roundedPermille(h), roundedPermille(s)};
        if (Method == iesmHSLSaturation) return {roundedPermille(s), roundedPermille(l)};
        return {roundedPermille(l), roundedPermille(s)};
    }
    case iesmHSVHue:
    case iesmHSVSaturation:
    case iesmHSVValue: {
        int h = 0;
        int s = 0;
        int v = 0;
        ColorToHSV(Color, h, s, v);
        if (Method == iesmHSVHue) return {h, s};
        if (Method == iesmHSVSaturation) return {s, v};
        return {v, s};
    }
    case iesmCyan:
    case iesmMagenta:
    case iesmYellow:
    case iesmBlacK: {
        const TCMYKReading cmyk = ColorToCMYKReading(Color);
        const int all = cmyk.C + cmyk.M + cmyk.Y + cmyk.K;
        int primary = cmyk.K;
        if (Method == iesmCyan) primary = cmyk.C;
        if (Method == iesmMagenta) primary = cmyk.M;
        if (Method == iesmYellow) primary = cmyk.Y;
        return {primary, all - primary};
    }
    case iesmNone:
    case iesmDelphi:
        break;
    }
    return {0, 0};
}

// Only the HSL keys involve floating point; the others are integer already.
TSortKeys FastSortKeysOf(TColor Color, TIESortMethod Method) {
    if (Method == iesmHSLHue || Method == iesmHSLSaturation || Method == iesmHSLLuminance)
        return fastHSLKeys(Color, Method);
    return SortKeysOf(Color, Method);
}

int CompareColors(TColor A, TColor B, TIESortMethod Method) {
    if (A == clTransparent || B == clTransparent)
        return (B == clTransparent) - (A == clTransparent);
    if (Method == iesmNone) return 0;
    if (Method == iesmDelphi) return sign(A, B);
    const TSortKeys a = SortKeysOf(A, Method);
    const TSortKeys b = SortKeysOf(B, Method);
    if (a.Primary != b.Primary) return a.Primary - b.Primary;
    return a.Tie - b.Tie;
}

void SortColorList(std::span<TColor> Colors, TIESortMethod Method, TIESortOrder Order) {
    if (Method == iesmNone || Colors.size() < 2) return;
    if (Method == iesmDelphi)
        sortBySignedValue(Colors, Order);
    else
        sortByKeys(Colors, Method, Order);
}

int FindNearestColor(const TRGB* Palette, int Count, TRGB Target) {
    int best = -1;
    int bestDistance = 3 * 255 * 255 + 1;
    for (int i = 0; i < Count; ++i) {
        const int dr = Target.r - Palette[i].r;
        const int dg = Target.g - Palette[i].g;
        const int db = Target.b - Palette[i].b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}
