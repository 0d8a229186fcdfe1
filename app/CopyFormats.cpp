// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/CopyFormats.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/CssColor.h>
#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/HintFormat.h>

#include <array>
#include <cstring>
#include <regex>

namespace {

// The array size must match the entries: with fewer entries than 11 the rest would be formats with
// an empty name and template.
const std::array<TCopyFormat, 11> BuiltIns{{
    {"HTML", "%HTML%"},
    {"CSS rgb()", "rgb(%RGB_R%, %RGB_G%, %RGB_B%)"},
    {"RGB values", "%RGB_R% %RGB_G% %RGB_B%"},
    {"HSV values", "%HSV_H% %HSV_S% %HSV_V%"},
    {"HSL", CssHslToken},
    {"Delphi", "%DELPHI%"},
    {"CSS oklch()", CssOklchToken},
    {"CSS oklab()", CssOklabToken},
    {"CSS lab()", CssLabToken},
    {"CSS lch()", CssLchToken},
    {"CSS color(srgb)", CssSrgbToken},
}};

struct TCopyToken {
    const char* Token;
    std::string (*Text)(TColor Color);
};
// Pairs each token with the function that writes its text; CopyText calls Token and Text
// unchecked, so no entry may be left empty.
constexpr std::array<TCopyToken, 6> CopyTokens{{
    {CssHslToken, ColorToCssHsl},
    {CssOklchToken, ColorToCssOklch},
    {CssOklabToken, ColorToCssOklab},
    {CssLabToken, ColorToCssLab},
    {CssLchToken, ColorToCssLch},
    {CssSrgbToken, ColorToCssSrgb},
}};

// The sign is tested first because a negative value would also pass the 24-bit limit. 0x00FFFFFF
// is the last plain color; 0x01000000 gives nothing.
std::optional<TColor> plainColor(TColor color) {
    if (color < 0) return ColorToRGB(color); // a system color
    if (color > 0x00FFFFFF) return std::nullopt;
    return color;
}

} // namespace

std::span<const TCopyFormat> BuiltInCopyFormats() {
    return BuiltIns;
}

std::string CopyText(const std::string& Template, TColor Color) {
    const TColor shown = ColorToRGB(Color);
    std::string text = Template;
    // The copy tokens first; what they insert is not searched again.
    for (const TCopyToken& token : CopyTokens)
        for (std::size_t at = 0; (at = text.find(token.Token, at)) != std::string::npos;) {
            const std::string css = token.Text(shown);
            text.replace(at, std::strlen(token.Token), css);
            // Steps past the inserted text, so the search for this token goes on behind it and a
            // token used twice is replaced twice.
            at += css.size();
        }
    return ExpandHintFormat(0, text, shown);
}

// Tries the readers in a fixed order, and the first that accepts the text decides: CSS, six bare
// digits, then the forms of a palette line.
std::optional<TColor> ParsePastedColor(const std::string& Text) {
    const std::string s(cw::ascii::trimmed(Text));
    if (s.empty()) return std::nullopt;

    if (const std::optional<TColor> css = ParseCssColor(s)) return css;
    // Static, so the expression is compiled once, on the first text that gets this far.
    static const std::regex bareHex("[0-9A-Fa-f]{6}");
    // Six digits read as a code, not as a decimal integer: "123456" is #123456.
    if (std::regex_match(s, bareHex)) return StringToColor("#" + s);
    try {
        // "33023" is 0x0080FF, which is red 255, green 128 and blue 0.
        return plainColor(PaletteTextToColor(s));
    } catch (const EConvertError&) {
        // A text that is no color is an ordinary result here, so the exception ends as nothing.
        return std::nullopt;
    }
}
