#include "color/Contrast.h"

#include "color/Color.h"

#include <algorithm>
#include <cmath>

double SRGBToLinear(int Channel) {
    const double c = Channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int LinearToSRGB(double Linear) {
    const double l = std::clamp(Linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255.0));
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
