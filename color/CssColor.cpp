// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/CssColor.h>

#include "CssColorSpaces_p.h"
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// CSS Color 4, section 6.1 (0x00BBGGRR).
constexpr std::array<TCssNamedColor, 148> NamedColors{{
    {"aliceblue", 0x00FFF8F0},
    {"antiquewhite", 0x00D7EBFA},
    {"aqua", 0x00FFFF00},
    {"aquamarine", 0x00D4FF7F},
    {"azure", 0x00FFFFF0},
    {"beige", 0x00DCF5F5},
    {"bisque", 0x00C4E4FF},
    {"black", 0x00000000},
    {"blanchedalmond", 0x00CDEBFF},
    {"blue", 0x00FF0000},
    {"blueviolet", 0x00E22B8A},
    {"brown", 0x002A2AA5},
    {"burlywood", 0x0087B8DE},
    {"cadetblue", 0x00A09E5F},
    {"chartreuse", 0x0000FF7F},
    {"chocolate", 0x001E69D2},
    {"coral", 0x00507FFF},
    {"cornflowerblue", 0x00ED9564},
    {"cornsilk", 0x00DCF8FF},
    {"crimson", 0x003C14DC},
    {"cyan", 0x00FFFF00},
    {"darkblue", 0x008B0000},
    {"darkcyan", 0x008B8B00},
    {"darkgoldenrod", 0x000B86B8},
    {"darkgray", 0x00A9A9A9},
    {"darkgreen", 0x00006400},
    {"darkgrey", 0x00A9A9A9},
    {"darkkhaki", 0x006BB7BD},
    {"darkmagenta", 0x008B008B},
    {"darkolivegreen", 0x002F6B55},
    {"darkorange", 0x00008CFF},
    {"darkorchid", 0x00CC3299},
    {"darkred", 0x0000008B},
    {"darksalmon", 0x007A96E9},
    {"darkseagreen", 0x008FBC8F},
    {"darkslateblue", 0x008B3D48},
    {"darkslategray", 0x004F4F2F},
    {"darkslategrey", 0x004F4F2F},
    {"darkturquoise", 0x00D1CE00},
    {"darkviolet", 0x00D30094},
    {"deeppink", 0x009314FF},
    {"deepskyblue", 0x00FFBF00},
    {"dimgray", 0x00696969},
    {"dimgrey", 0x00696969},
    {"dodgerblue", 0x00FF901E},
    {"firebrick", 0x002222B2},
    {"floralwhite", 0x00F0FAFF},
    {"forestgreen", 0x00228B22},
    {"fuchsia", 0x00FF00FF},
    {"gainsboro", 0x00DCDCDC},
    {"ghostwhite", 0x00FFF8F8},
    {"gold", 0x0000D7FF},
    {"goldenrod", 0x0020A5DA},
    {"gray", 0x00808080},
    {"green", 0x00008000},
    {"greenyellow", 0x002FFFAD},
    {"grey", 0x00808080},
    {"honeydew", 0x00F0FFF0},
    {"hotpink", 0x00B469FF},
    {"indianred", 0x005C5CCD},
    {"indigo", 0x0082004B},
    {"ivory", 0x00F0FFFF},
    {"khaki", 0x008CE6F0},
    {"lavender", 0x00FAE6E6},
    {"lavenderblush", 0x00F5F0FF},
    {"lawngreen", 0x0000FC7C},
    {"lemonchiffon", 0x00CDFAFF},
    {"lightblue", 0x00E6D8AD},
    {"lightcoral", 0x008080F0},
    {"lightcyan", 0x00FFFFE0},
    {"lightgoldenrodyellow", 0x00D2FAFA},
    {"lightgray", 0x00D3D3D3},
    {"lightgreen", 0x0090EE90},
    {"lightgrey", 0x00D3D3D3},
    {"lightpink", 0x00C1B6FF},
    {"lightsalmon", 0x007AA0FF},
    {"lightseagreen", 0x00AAB220},
    {"lightskyblue", 0x00FACE87},
    {"lightslategray", 0x00998877},
    {"lightslategrey", 0x00998877},
    {"lightsteelblue", 0x00DEC4B0},
    {"lightyellow", 0x00E0FFFF},
    {"lime", 0x0000FF00},
    {"limegreen", 0x0032CD32},
    {"linen", 0x00E6F0FA},
    {"magenta", 0x00FF00FF},
    {"maroon", 0x00000080},
    {"mediumaquamarine", 0x00AACD66},
    {"mediumblue", 0x00CD0000},
    {"mediumorchid", 0x00D355BA},
    {"mediumpurple", 0x00DB7093},
    {"mediumseagreen", 0x0071B33C},
    {"mediumslateblue", 0x00EE687B},
    {"mediumspringgreen", 0x009AFA00},
    {"mediumturquoise", 0x00CCD148},
    {"mediumvioletred", 0x008515C7},
    {"midnightblue", 0x00701919},
    {"mintcream", 0x00FAFFF5},
    {"mistyrose", 0x00E1E4FF},
    {"moccasin", 0x00B5E4FF},
    {"navajowhite", 0x00ADDEFF},
    {"navy", 0x00800000},
    {"oldlace", 0x00E6F5FD},
    {"olive", 0x00008080},
    {"olivedrab", 0x00238E6B},
    {"orange", 0x0000A5FF},
    {"orangered", 0x000045FF},
    {"orchid", 0x00D670DA},
    {"palegoldenrod", 0x00AAE8EE},
    {"palegreen", 0x0098FB98},
    {"paleturquoise", 0x00EEEEAF},
    {"palevioletred", 0x009370DB},
    {"papayawhip", 0x00D5EFFF},
    {"peachpuff", 0x00B9DAFF},
    {"peru", 0x003F85CD},
    {"pink", 0x00CBC0FF},
    {"plum", 0x00DDA0DD},
    {"powderblue", 0x00E6E0B0},
    {"purple", 0x00800080},
    {"rebeccapurple", 0x00993366},
    {"red", 0x000000FF},
    {"rosybrown", 0x008F8FBC},
    {"royalblue", 0x00E16941},
    {"saddlebrown", 0x0013458B},
    {"salmon", 0x007280FA},
    {"sandybrown", 0x0060A4F4},
    {"seagreen", 0x00578B2E},
    {"seashell", 0x00EEF5FF},
    {"sienna", 0x002D52A0},
    {"silver", 0x00C0C0C0},
    {"skyblue", 0x00EBCE87},
    {"slateblue", 0x00CD5A6A},
    {"slategray", 0x00908070},
    {"slategrey", 0x00908070},
    {"snow", 0x00FAFAFF},
    {"springgreen", 0x007FFF00},
    {"steelblue", 0x00B48246},
    {"tan", 0x008CB4D2},
    {"teal", 0x00808000},
    {"thistle", 0x00D8BFD8},
    {"tomato", 0x004763FF},
    {"turquoise", 0x00D0E040},
    {"violet", 0x00EE82EE},
    {"wheat", 0x00B3DEF5},
    {"white", 0x00FFFFFF},
    {"whitesmoke", 0x00F5F5F5},
    {"yellow", 0x0000FFFF},
    {"yellowgreen", 0x0032CD9A},
}};

constexpr bool isBlank(char c) {
    return cw::ascii::isSpace(c);
}

std::string_view trimmedText(std::string_view text) {
    return cw::ascii::trimmed(text, isBlank);
}

// A CSS number: sign, digits with at most one point, an exponent.
std::optional<TCssComponent> readComponent(std::string_view text) {
    // Must come before the number scan, which would refuse it for want of digits. The kind is kept
    // apart from a plain 0 so that each converter decides what it means.
    if (cw::ascii::equalsIgnoringCase(text, "none"))
        return TCssComponent{TCssComponent::TKind::None, 0.0, {}};
    // From here on, end marks where the number stops; whatever follows it is taken as the unit.
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    const std::size_t digitsStart = end;
    bool point = false, digits = false;
    // A second point ends the number: "1.2.3" leaves ".3" as its unit, which the letter check
    // below refuses.
    for (; end < text.size(); ++end) {
        if (text[end] >= '0' && text[end] <= '9')
            digits = true;
        else if (text[end] == '.' && !point)
            point = true;
        else
            break;
    }
    // Refuses a lone sign or point, such as "+" or "-.".
    if (!digits || end == digitsStart) return std::nullopt;
    // An "e" belongs to the number only if a digit follows, after an optional sign. So "2e3" is
    // 2000, while "1em" stays 1 with the unit "em". Until that digit is seen end does not move.
    if (end + 1 < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (text[e] == '+' || text[e] == '-') ++e;
        if (e < text.size() && text[e] >= '0' && text[e] <= '9') {
            while (e < text.size() && text[e] >= '0' && text[e] <= '9')
                ++e;
            end = e;
        }
    }
    TCssComponent component;
    // from_chars, unlike strtod, ignores the locale (Qt sets the user's, whose
    // decimal point may be a comma); it takes no "+".
    const std::size_t first = text[0] == '+' ? 1 : 0;
    const auto [stop, error] =
        std::from_chars(text.data() + first, text.data() + end, component.Value);
    // The number must fill exactly the scanned range. A value too large for a double, such as
    // 1e999, sets the error and is refused.
    if (error != std::errc() || stop != text.data() + end || !std::isfinite(component.Value))
        return std::nullopt;
    const std::string_view unit = text.substr(end);
    if (unit.empty()) return component;
    // The value stays as written, 50 for "50%"; the converters do the scaling.
    if (unit == "%") {
        component.Kind = TCssComponent::TKind::Percentage;
        return component;
    }
    // Any run of ASCII letters passes as a unit, even an unknown one. The converters must refuse
    // the units they do not take.
    for (char c : unit)
        if (cw::ascii::toLower(c) < 'a' || cw::ascii::toLower(c) > 'z') return std::nullopt;
    component.Kind = TCssComponent::TKind::Dimension;
    // Lower case here lets CssHueDegrees compare units exactly, so "90DEG" is read like "90deg".
    component.Unit = cw::ascii::toLower(std::string(unit));
    return component;
}

// The parts between the parentheses: all separated by commas (the legacy
// syntax, alpha as a fourth part) or all by blanks with "/ alpha" at the end.
struct TParsedArguments {
    std::vector<TCssComponent> Components;
    bool Legacy{false};
};

// Splits the text first, then reads each part with readComponent. A result holds exactly three
// components, which lets the converters index 0 to 2 without checking the size.
std::optional<TParsedArguments> readArguments(std::string_view text) {
    TParsedArguments result;
    // A single comma anywhere selects the legacy syntax, and from then on a slash or a blank
    // inside a part is an error.
    result.Legacy = text.find(',') != std::string_view::npos;
    std::string_view alpha;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        if (result.Legacy) return std::nullopt;
        // Cut at the first slash. With a second one, as in "1 2 3 / 0.5 / 1", alpha is "0.5 / 1"
        // and fails in readComponent.
        alpha = trimmedText(text.substr(slash + 1));
        if (alpha.empty()) return std::nullopt;
        text = text.substr(0, slash);
    }
    std::vector<std::string_view> parts;
    if (result.Legacy) {
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            // After the last comma, comma is npos and the count is huge; substr cuts it at the end
            // of the text.
            const std::string_view part = trimmedText(text.substr(start, comma - start));
            // An empty part comes from a doubled, leading or trailing comma. An inner blank means
            // mixed separators, as in "1 2, 3, 4".
            if (part.empty() || part.find_first_of(" \t\r\n\v\f") != std::string_view::npos)
                return std::nullopt;
            parts.push_back(part);
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        // Moved out before the count below, so that three or four parts pass and five do not.
        if (parts.size() == 4) {
            alpha = parts.back();
            parts.pop_back();
        }
    } else {
        for (std::size_t i = 0; i < text.size();) {
            while (i < text.size() && isBlank(text[i]))
                ++i;
            std::size_t j = i;
            while (j < text.size() && !isBlank(text[j]))
                ++j;
            // Blanks at the end, as before a slash, leave i equal to j and must not add an empty
            // part.
            if (j > i) parts.push_back(text.substr(i, j - i));
            i = j;
        }
    }
    if (parts.size() != 3) return std::nullopt;
    for (std::string_view part : parts) {
        const std::optional<TCssComponent> component = readComponent(part);
        if (!component) return std::nullopt;
        result.Components.push_back(*component);
    }
    // Alpha is read so that a malformed one is refused, then dropped.
    if (!alpha.empty()) {
        const std::optional<TCssComponent> a = readComponent(alpha);
        // A number, a percentage or "none" passes, with no check of its range; only a value with a
        // unit is refused.
        if (!a || a->Kind == TCssComponent::TKind::Dimension) return std::nullopt;
    }
    return result;
}

// A channel 0..255, or 0..100%, to a byte; out of range is no color.
std::optional<std::uint8_t> channel(const TCssComponent& c) {
    double value = 0.0;
    switch (c.Kind) {
    case TCssComponent::TKind::Number:
        value = c.Value;
        break;
    case TCssComponent::TKind::Percentage:
        if (c.Value < 0.0 || c.Value > 100.0) return std::nullopt;
        // Rounded only at the end: 50% is 127.5 and becomes 128.
        value = c.Value * 255.0 / 100.0;
        break;
    case TCssComponent::TKind::None:
        return 0;
    case TCssComponent::TKind::Dimension:
        return std::nullopt;
    }
    // Tested before rounding, so 255.4 is refused rather than rounded to 255. It also keeps the
    // cast to a byte from wrapping.
    if (value < 0.0 || value > 255.0) return std::nullopt;
    return static_cast<std::uint8_t>(std::lround(value));
}

std::optional<TColor> rgbColor(const TCssArguments& arguments) {
    const std::span<const TCssComponent> c = arguments.Components;
    // The legacy syntax takes numbers or percentages, not both.
    if (arguments.Legacy && (c[0].Kind != c[1].Kind || c[1].Kind != c[2].Kind)) return std::nullopt;
    // One channel that fails makes the whole color fail; nothing is clamped into range.
    const std::optional<std::uint8_t> r = channel(c[0]), g = channel(c[1]), b = channel(c[2]);
    if (!r || !g || !b) return std::nullopt;
    return RGBRecToColor(MakeRGB(*r, *g, *b));
}

} // namespace

std::optional<double> CssHueDegrees(const TCssComponent& c) {
    switch (c.Kind) {
    case TCssComponent::TKind::Number:
        return c.Value;
    case TCssComponent::TKind::None:
        return 0.0;
    case TCssComponent::TKind::Percentage:
        return std::nullopt;
    case TCssComponent::TKind::Dimension:
        break;
    }
    if (c.Unit == "deg") return c.Value;
    if (c.Unit == "grad") return c.Value * 0.9;
    if (c.Unit == "rad") return c.Value * 180.0 / 3.14159265358979323846;
    if (c.Unit == "turn") return c.Value * 360.0;
    return std::nullopt;
}

namespace {

// Saturation or lightness 0..100% (a bare number in the blank syntax).
std::optional<double> percentage(const TCssComponent& c, bool legacy) {
    // Counts as 0 in both syntaxes, as the rgb channels treat it.
    if (c.Kind == TCssComponent::TKind::None) return 0.0;
    // With commas the percent sign is required. With blanks "40%" and "40" both give 0.4.
    if (c.Kind != TCssComponent::TKind::Percentage &&
        (legacy || c.Kind != TCssComponent::TKind::Number))
        return std::nullopt;
    if (c.Value < 0.0 || c.Value > 100.0) return std::nullopt;
    return c.Value / 100.0;
}

std::optional<TColor> hslColor(const TCssArguments& arguments) {
    const std::span<const TCssComponent> c = arguments.Components;
    const std::optional<double> h = CssHueDegrees(c[0]);
    const std::optional<double> s = percentage(c[1], arguments.Legacy);
    const std::optional<double> l = percentage(c[2], arguments.Legacy);
    if (!h || !s || !l) return std::nullopt;
    // fmod keeps the sign, hence the added turn: -30 becomes 330, and 360 becomes 0. HSLToColor
    // gets the hue as a fraction of a turn, here 330 / 360.
    const double turn = std::fmod(*h, 360.0);
    return HSLToColor((turn < 0.0 ? turn + 360.0 : turn) / 360.0, *s, *l);
}

// ParseCssColor looks names up here by exact comparison after lowering the text, so they must be
// in lower case, and a color() space needs the form "color", one space, name. The size is spelled
// out and has to grow with each new row.
constexpr std::array<TCssColorFunction, 13> Functions{{
    {"rgb", rgbColor},
    {"rgba", rgbColor},
    {"hsl", hslColor},
    {"hsla", hslColor},
    {"oklab", cw::detail::CssOklabColor},
    {"oklch", cw::detail::CssOklchColor},
    {"lab", cw::detail::CssLabColor},
    {"lch", cw::detail::CssLchColor},
    {"color srgb", cw::detail::CssSrgbColor},
    {"color srgb-linear", cw::detail::CssSrgbLinearColor},
    {"color xyz", cw::detail::CssXyzD65Color},
    {"color xyz-d65", cw::detail::CssXyzD65Color},
    {"color xyz-d50", cw::detail::CssXyzD50Color},
}};

// Takes the digits after "#". Four or eight digits include an alpha, which must be valid hex but
// does not reach the result: "#FF000080" is plain red.
std::optional<TColor> hexColor(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    int v[8]{};
    // Checks all digits before any is used, so byte can rely on values 0 to 15.
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((v[i] = cw::ascii::hexDigitValue(digits[i])) < 0) return std::nullopt;
    const bool shortForm = digits.size() <= 4;
    auto byte = [&](int n) {
        // Times 17 doubles a digit, since 16 * v + v is 17 * v: F gives 255 and 8 gives 136.
        return static_cast<std::uint8_t>(shortForm ? v[n] * 17 : v[2 * n] * 16 + v[2 * n + 1]);
    };
    return RGBRecToColor(MakeRGB(byte(0), byte(1), byte(2)));
}

} // namespace

std::span<const TCssColorFunction> CssColorFunctions() {
    return Functions;
}

std::span<const TCssNamedColor> CssNamedColors() {
    return NamedColors;
}

// The first character and the first parenthesis choose the form: "#" means hex digits, no "("
// means a color name, anything else a function looked up in Functions. Blanks around the text are
// ignored, and every failure gives an empty result.
std::optional<TColor> ParseCssColor(std::string_view Text) {
    const std::string_view text = trimmedText(Text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') return hexColor(text.substr(1));
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos) {
        const std::string name = cw::ascii::toLower(std::string(text));
        for (const TCssNamedColor& n : NamedColors)
            if (n.Name == name) return n.Color;
        return std::nullopt;
    }
    // The text is trimmed, so ")" has to be its last character. Since "(" was found before it, the
    // length text.size() - open - 2 below cannot drop under zero; "rgb()" gives exactly 0.
    if (text.back() != ')') return std::nullopt;
    std::string name = cw::ascii::toLower(std::string(trimmedText(text.substr(0, open))));
    std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    // color() names its space first: color(srgb 1 0 0) is the row "color srgb".
    if (name == "color") {
        inside = trimmedText(inside);
        // min turns npos into the full length. For "color(srgb)" the space name is then the whole
        // inside and no arguments are left, which readArguments refuses.
        const std::size_t blank = std::min(inside.find_first_of(" \t\r\n\v\f"), inside.size());
        name += ' ';
        name += cw::ascii::toLower(std::string(inside.substr(0, blank)));
        inside = inside.substr(blank);
    }
    for (const TCssColorFunction& f : Functions) {
        if (f.Name != name) continue;
        const std::optional<TParsedArguments> arguments = readArguments(inside);
        if (!arguments) return std::nullopt;
        // Convert works on the components held by arguments, which stays alive until the call has
        // returned.
        return f.Convert({arguments->Components, arguments->Legacy});
    }
    return std::nullopt;
}

// Searches for the shortest text that reads back as the same color, trying 0, 1 and then 2
// decimals for all three numbers alike. The text with 2 decimals is returned even if it does not
// match.
std::string ColorToCssHsl(TColor Color) {
    double h = 0.0, s = 0.0, l = 0.0;
    ColorToHSL(Color, h, s, l);
    // Resolves a system color to its RGB value. ParseCssColor returns plain colors only, so
    // comparing with Color itself could not succeed for one.
    const TColor plain = RGBRecToColor(ColorToRGBRec(Color));
    std::string text;
    for (int decimals = 0; decimals <= 2; ++decimals) {
        text = "hsl(" + CssNumber(h * 360.0, decimals) + ", " + CssNumber(s * 100.0, decimals) +
               "%, " + CssNumber(l * 100.0, decimals) + "%)";
        // Whole percents are often too coarse: the gray with all bytes 1 has a lightness of 1 /
        // 255, about 0.39%, and "0%" would read back as black.
        if (ParseCssColor(text) == plain) break;
    }
    return text;
}
