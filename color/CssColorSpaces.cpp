#include <colorwheel/color/CssColorSpaces.h>

#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>
#include <colorwheel/color/SysColors.h>

#include <charconv>
#include <cmath>
#include <initializer_list>

namespace {

// Decimals of each kind of component: a hundredth of the smallest step
// between byte colors, or finer.
constexpr int okDecimals = 6;  // OKLab L, a, b and OKLCH C: steps of 1e-3 and up
constexpr int labDecimals = 4; // L*a*b* L, a, b and LCh C: steps of 0.1 and up
constexpr int hueDecimals = 4;
constexpr int srgbDecimals = 6;   // channels: steps of 1/255
constexpr int linearDecimals = 7; // linear light and XYZ: steps of 3e-4 and up

} // namespace

// std::to_chars, unlike printf, ignores the locale that Qt sets.
std::string CssNumber(double V, int Decimals) {
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, V, std::chars_format::fixed, Decimals);
    std::string s(text, error == std::errc() ? end : text);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" || s.empty() ? "0" : s;
}

namespace {

struct TComponent {
    double Value;
    int Decimals;
};

// Opening ("oklch(" or "color(srgb "), the components, ")".
std::string function(const char* Opening, std::initializer_list<TComponent> Components) {
    std::string text = Opening;
    for (const TComponent& c : Components) {
        if (&c != Components.begin()) text += ' ';
        text += CssNumber(c.Value, c.Decimals);
    }
    return text + ')';
}

TLab labD50(TColor Color) {
    return XYZToLabD50(LinearSRGBToXYZ(RGBToLinearSRGB(ColorToRGBRec(Color))));
}

} // namespace

std::string ColorToCssOklch(TColor Color) {
    const TOKLCH c = ColorToOKLCH(Color);
    return function("oklch(", {{c.L, okDecimals}, {c.C, okDecimals}, {c.h, hueDecimals}});
}

std::string ColorToCssOklab(TColor Color) {
    const TOKLab c = ColorToOKLab(Color);
    return function("oklab(", {{c.L, okDecimals}, {c.a, okDecimals}, {c.b, okDecimals}});
}

std::string ColorToCssLab(TColor Color) {
    const TLab c = labD50(Color);
    return function("lab(", {{c.L, labDecimals}, {c.a, labDecimals}, {c.b, labDecimals}});
}

std::string ColorToCssLch(TColor Color) {
    const TLCH c = LabToLCH(labD50(Color));
    return function("lch(", {{c.L, labDecimals}, {c.C, labDecimals}, {c.h, hueDecimals}});
}

std::string ColorToCssSrgb(TColor Color) {
    const TSRGB c = ColorToSRGB(Color);
    return function("color(srgb ", {{c.r, srgbDecimals}, {c.g, srgbDecimals}, {c.b, srgbDecimals}});
}

std::string ColorToCssSrgbLinear(TColor Color) {
    const TLinearSRGB c = RGBToLinearSRGB(ColorToRGBRec(Color));
    return function("color(srgb-linear ",
                    {{c.r, linearDecimals}, {c.g, linearDecimals}, {c.b, linearDecimals}});
}

std::string ColorToCssXyzD65(TColor Color) {
    const TXYZ c = LinearSRGBToXYZ(RGBToLinearSRGB(ColorToRGBRec(Color)));
    return function("color(xyz-d65 ",
                    {{c.X, linearDecimals}, {c.Y, linearDecimals}, {c.Z, linearDecimals}});
}
