// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/Contrast.h>

#include <colorwheel/color/Color.h>
#include <colorwheel/color/SRGB.h>

#include <algorithm>
#include <cmath>

// WCAG 2.x writes the knee of the curve as 0.03928, IEC 61966-2-1 as 0.04045;
// no channel k / 255 lies between the two, so the exact curve gives WCAG's values.
double SRGBToLinear(int Channel) {
    return DecodeSRGBChannel(Channel / 255.0);
}

int LinearToSRGB(double Linear) {
    return static_cast<int>(std::lround(EncodeSRGBChannel(std::clamp(Linear, 0.0, 1.0)) * 255.0));
}

double RelativeLuminance(TColor Color) {
    const TRGB rgb = ColorToRGBRec(Color);
    return 0.2126 * SRGBToLinear(rgb.r) + 0.7152 * SRGBToLinear(rgb.g) +
           0.0722 * SRGBToLinear(rgb.b);
}

double ContrastRatio(TColor A, TColor B) {
    const double la = RelativeLuminance(A);
    const double lb = RelativeLuminance(B);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TContrastLevels ContrastLevelsOf(double Ratio) {
    return {Ratio >= 4.5, Ratio >= 3.0, Ratio >= 7.0, Ratio >= 4.5};
}
