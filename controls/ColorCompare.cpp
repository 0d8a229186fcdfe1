#include "controls/ColorCompare.h"

#include "color/HSL.h"
#include "color/HSV.h"
#include "color/SysColors.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

struct TSortKeys {
    int Primary;
    int Tie;
};

int RoundedPermille(double v) {
    return static_cast<int>(std::nearbyint(v * 1000.0));
}

// The primary and tie key of a color under every method but iesmNone and
// iesmDelphi. All keys are non-negative: the RGB tie keys, negated sums of
// the other two channels, are offset by 510.
TSortKeys KeysOf(TColor Color, TIESortMethod Method) {
    switch (Method) {
    case iesmRed:
    case iesmGreen:
    case iesmBlue: {
        const TRGB c = ColorToRGBRec(Color);
        if (Method == iesmRed) return {c.r, 510 - (c.g + c.b)};
        if (Method == iesmGreen) return {c.g, 510 - (c.r + c.b)};
        return {c.b, 510 - (c.r + c.g)};
    }
    case iesmHSLHue:
    case iesmHSLSaturation:
    case iesmHSLLuminance: {
        double H = 0;
        double S = 0;
        double L = 0;
        ColorToHSL(Color, H, S, L);
        if (Method == iesmHSLHue) return {RoundedPermille(H), RoundedPermille(S)};
        if (Method == iesmHSLSaturation) return {RoundedPermille(S), RoundedPermille(L)};
        return {RoundedPermille(L), RoundedPermille(S)};
    }
    case iesmHSVHue:
    case iesmHSVSaturation:
    case iesmHSVValue: {
        int H = 0;
        int S = 0;
        int V = 0;
        ColorToHSV(Color, H, S, V);
        if (Method == iesmHSVHue) return {H, S};
        if (Method == iesmHSVSaturation) return {S, V};
        return {V, S};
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

template <typename T> int Sign(T a, T b) {
    return (a > b) - (a < b);
}

// A single number per color whose order is the comparison's order:
// clTransparent maps to 0, every other color above it. For iesmDelphi the
// number is the signed value shifted into 1..2^32; for the other methods the
// primary key sits above the tie key (both below 2048).
std::uint64_t OrderKey(TColor Color, TIESortMethod Method) {
    if (Color == clTransparent) return 0;
    if (Method == iesmDelphi)
        return std::uint64_t{static_cast<std::uint32_t>(Color) ^ 0x80000000u} + 1;
    const TSortKeys k = KeysOf(Color, Method);
    return (std::uint64_t(k.Primary + 1) << 11) | std::uint64_t(k.Tie);
}

} // namespace

int CompareColors(TColor A, TColor B, TIESortMethod Method) {
    if (A == clTransparent || B == clTransparent)
        return (B == clTransparent) - (A == clTransparent);
    if (Method == iesmNone) return 0;
    if (Method == iesmDelphi) return Sign(A, B);
    const TSortKeys a = KeysOf(A, Method);
    const TSortKeys b = KeysOf(B, Method);
    if (a.Primary != b.Primary) return a.Primary - b.Primary;
    return a.Tie - b.Tie;
}

void SortColorList(std::span<TColor> Colors, TIESortMethod Method, TIESortOrder Order) {
    if (Method == iesmNone || Colors.size() < 2) return;
    // Each entry packs its order key (at most 33 bits for iesmDelphi, 21
    // otherwise) above the color itself, so one sort of plain integers gives
    // the comparison's order; equal keys end ordered by value, which the
    // comparison leaves free. For iesmDelphi the key alone recovers the color.
    std::vector<std::uint64_t> packed(Colors.size());
    if (Method == iesmDelphi) {
        std::transform(Colors.begin(), Colors.end(), packed.begin(),
                       [](TColor c) { return OrderKey(c, iesmDelphi); });
    } else {
        std::transform(Colors.begin(), Colors.end(), packed.begin(), [Method](TColor c) {
            return (OrderKey(c, Method) << 32) | static_cast<std::uint32_t>(c);
        });
    }
    if (Order == iesoDescending)
        std::sort(packed.begin(), packed.end(), std::greater<>());
    else
        std::sort(packed.begin(), packed.end());
    if (Method == iesmDelphi) {
        std::transform(packed.begin(), packed.end(), Colors.begin(), [](std::uint64_t k) {
            return k == 0 ? clTransparent
                          : static_cast<TColor>(static_cast<std::uint32_t>(k - 1) ^ 0x80000000u);
        });
    } else {
        std::transform(packed.begin(), packed.end(), Colors.begin(),
                       [](std::uint64_t k) { return static_cast<TColor>(k & 0xFFFFFFFFu); });
    }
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
