// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/CssColorSpaces.h>

#include "CssColorSpaces_p.h"
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/GamutMap.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SRGB.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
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

TLab labD50(TColor color) {
    return XYZToLabD50(LinearSRGBToXYZ(RGBToLinearSRGB(ColorToRGBRec(color))));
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

namespace {

using TKind = TCssComponent::TKind;

// A component that is a number, or a percentage of hundred (CSS Color 4's
// reference range of the component); none is 0.
std::optional<double> scaled(const TCssComponent& c, double hundred) {
    switch (c.Kind) {
    case TKind::Number:
        return c.Value;
    case TKind::Percentage:
        return c.Value / 100.0 * hundred;
    case TKind::None:
        return 0.0;
    case TKind::Dimension:
        break;
    }
    return std::nullopt;
}

// Lightness, chroma (or a and b) and hue of a Lab-like function, with the
// references of its components; the modern syntax only.
struct TLabLike {
    double L, A, B; // B is the hue in degrees for the polar forms
};

std::optional<TLabLike> labLike(const TCssArguments& arguments, double lightnessHundred,
                                double componentHundred, bool polar) {
    if (arguments.Legacy) return std::nullopt;
    const std::span<const TCssComponent> c = arguments.Components;
    const std::optional<double> l = scaled(c[0], lightnessHundred);
    const std::optional<double> a = scaled(c[1], componentHundred);
    const std::optional<double> b = polar ? CssHueDegrees(c[2]) : scaled(c[2], componentHundred);
    if (!l || !a || !b) return std::nullopt;
    // Lightness is clamped to its range and chroma to 0 and up as the text
    // is read, as CSS does; what lies outside sRGB is gamut-mapped.
    return TLabLike{std::clamp(*l, 0.0, lightnessHundred), polar ? std::max(*a, 0.0) : *a, *b};
}

TColor xyzColor(const TXYZ& xyz) {
    return OKLCHToColor(OKLabToOKLCH(XYZToOKLab(xyz)));
}

// The three channels of color() in a predefined space, 100% = 1.
struct TTriple {
    double X, Y, Z;
};

std::optional<TTriple> triple(const TCssArguments& arguments) {
    if (arguments.Legacy) return std::nullopt;
    const std::span<const TCssComponent> c = arguments.Components;
    const std::optional<double> x = scaled(c[0], 1.0), y = scaled(c[1], 1.0), z = scaled(c[2], 1.0);
    if (!x || !y || !z) return std::nullopt;
    return TTriple{*x, *y, *z};
}

} // namespace

namespace cw::detail {

std::optional<TColor> CssOklabColor(const TCssArguments& Arguments) {
    const std::optional<TLabLike> c = labLike(Arguments, 1.0, 0.4, false);
    if (!c) return std::nullopt;
    return OKLCHToColor(OKLabToOKLCH({c->L, c->A, c->B}));
}

std::optional<TColor> CssOklchColor(const TCssArguments& Arguments) {
    const std::optional<TLabLike> c = labLike(Arguments, 1.0, 0.4, true);
    if (!c) return std::nullopt;
    return OKLCHToColor({c->L, c->A, NormalizedHue(c->B)});
}

std::optional<TColor> CssLabColor(const TCssArguments& Arguments) {
    const std::optional<TLabLike> c = labLike(Arguments, 100.0, 125.0, false);
    if (!c) return std::nullopt;
    return xyzColor(LabD50ToXYZ({c->L, c->A, c->B}));
}

std::optional<TColor> CssLchColor(const TCssArguments& Arguments) {
    const std::optional<TLabLike> c = labLike(Arguments, 100.0, 150.0, true);
    if (!c) return std::nullopt;
    return xyzColor(LabD50ToXYZ(LCHToLab({c->L, c->A, NormalizedHue(c->B)})));
}

std::optional<TColor> CssSrgbColor(const TCssArguments& Arguments) {
    const std::optional<TTriple> c = triple(Arguments);
    if (!c) return std::nullopt;
    // Inside the gamut the channels are taken as they are, so that a channel
    // of k / 255 gives byte k whatever the rounding of a conversion.
    const TSRGB srgb{c->X, c->Y, c->Z};
    if (InSRGBGamut(srgb)) return RGBRecToColor(SRGBToRGB(srgb));
    return xyzColor(LinearSRGBToXYZ(SRGBToLinearSRGB(srgb)));
}

std::optional<TColor> CssSrgbLinearColor(const TCssArguments& Arguments) {
    const std::optional<TTriple> c = triple(Arguments);
    if (!c) return std::nullopt;
    const TLinearSRGB linear{c->X, c->Y, c->Z};
    const TSRGB srgb = LinearSRGBToSRGB(linear);
    if (InSRGBGamut(srgb)) return RGBRecToColor(SRGBToRGB(srgb));
    return xyzColor(LinearSRGBToXYZ(linear));
}

std::optional<TColor> CssXyzD65Color(const TCssArguments& Arguments) {
    const std::optional<TTriple> c = triple(Arguments);
    if (!c) return std::nullopt;
    return xyzColor({c->X, c->Y, c->Z});
}

std::optional<TColor> CssXyzD50Color(const TCssArguments& Arguments) {
    const std::optional<TTriple> c = triple(Arguments);
    if (!c) return std::nullopt;
    return xyzColor(D50ToD65({c->X, c->Y, c->Z}));
}

} // namespace cw::detail
