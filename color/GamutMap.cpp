// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/GamutMap.h>

#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The two constants of the algorithm: the just noticeable difference and
// the chroma resolution of the search.
constexpr double jnd = 0.02;
constexpr double epsilon = 0.0001;

// The transfer curve maps 0..1 onto 0..1 and keeps the order, so the gamut
// test and the clipping give the same answers on linear light as on the
// encoded channels, and the search needs no curve until its result.
bool inGamut(const TLinearSRGB& c) {
    return InSRGBGamut({c.r, c.g, c.b});
}

TLinearSRGB clip(const TLinearSRGB& c) {
    const TSRGB clipped = ClipSRGB({c.r, c.g, c.b});
    return {clipped.r, clipped.g, clipped.b};
}

double finiteOrZero(double x) {
    return std::isfinite(x) ? x : 0.0;
}

TOKLCH sanitized(const TOKLCH& color) {
    const double chroma = color.C == std::numeric_limits<double>::infinity()
                              ? std::numeric_limits<double>::max()
                              : finiteOrZero(color.C);
    return {finiteOrZero(color.L), std::max(chroma, 0.0), finiteOrZero(color.h)};
}

TLinearSRGB mapped(const TOKLCH& color) {
    if (color.L >= 1.0) return {1.0, 1.0, 1.0};
    if (color.L <= 0.0) return {0.0, 0.0, 0.0};
    TOKLCH current = color;
    TOKLab currentLab = OKLCHToOKLab(current);
    const TLinearSRGB origin = OKLabToLinearSRGB(currentLab);
    if (inGamut(origin)) return origin;

    TLinearSRGB clipped = clip(origin);
    double e = DeltaEOK(LinearSRGBToOKLab(clipped), currentLab);
    if (e < jnd) return clipped;
    double min = 0.0;
    double max = color.C;
    bool minInGamut = true;
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2.0;
        current.C = chroma;
        currentLab = OKLCHToOKLab(current);
        const TLinearSRGB linear = OKLabToLinearSRGB(currentLab);
        if (minInGamut && inGamut(linear)) {
            min = chroma;
            continue;
        }
        clipped = clip(linear);
        e = DeltaEOK(LinearSRGBToOKLab(clipped), currentLab);
        if (e < jnd) {
            if (jnd - e < epsilon) return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

} // namespace

TSRGB GamutMapToSRGB(const TOKLCH& Color) {
    // The curve can leave an in-gamut channel a rounding step past 0 or 1.
    return ClipSRGB(LinearSRGBToSRGB(mapped(sanitized(Color))));
}

double MaxSRGBChroma(double L, double h) {
    if (!(L > 0.0 && L < 1.0)) return 0.0;
    // sRGB reaches chroma 0.32 (blue). At one lightness and hue the chromas
    // inside sRGB are one run from 0, so a bisection finds its end.
    double low = 0.0, high = 0.5;
    while (high - low > 1e-7) {
        const double chroma = (low + high) / 2.0;
        (inGamut(OKLabToLinearSRGB(OKLCHToOKLab({L, chroma, h}))) ? low : high) = chroma;
    }
    return low;
}

TRGB OKLCHToRGB(const TOKLCH& Color) {
    return SRGBToRGB(GamutMapToSRGB(Color));
}

TColor OKLCHToColor(const TOKLCH& Color) {
    return RGBRecToColor(OKLCHToRGB(Color));
}
