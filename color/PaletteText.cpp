// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/ColorText.h>

#include <colorwheel/color/AsciiText.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using cw::ascii::equalsIgnoringCase;

// Blanks and control characters; bytes of UTF-8 sequences are kept.
constexpr bool isBlankOrControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' || u == 0x7F;
}

[[noreturn]] void invalidRGB() {
    throw EConvertError("Invalid RGB format");
}

} // namespace

std::string ColorToPaletteText(TColor Color) {
    if (Color == clCustom) return "clCustom";
    if (Color == clTransparent) return "clTransparent";
    return ColorToString(Color);
}

TColor PaletteTextToColor(const std::string& S) {
    const std::string text(cw::ascii::trimmed(S, isBlankOrControl));
    if (equalsIgnoringCase(text, "clCustom")) return clCustom;
    if (equalsIgnoringCase(text, "clTransparent")) return clTransparent;
    TColor color = clBlack;
    if (TryStringToColor(text, color)) return color;
    return RGBRecToColor(RGBTextToRGB(text));
}

TRGB RGBTextToRGB(const std::string& S) {
    // Every single space separates two fields, so two spaces in a row make an
    // empty field, which is no integer.
    std::vector<std::string> fields;
    std::string_view rest = S;
    for (std::size_t space; (space = rest.find(' ')) != std::string_view::npos;) {
        fields.emplace_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
    }
    fields.emplace_back(rest);
    if (fields.size() < 3) invalidRGB();

    int channel[3];
    for (int i = 2; i >= 0; --i) {
        if (!TryStrToInt(fields[static_cast<std::size_t>(i)], channel[i])) invalidRGB();
    }
    // Each channel keeps its low 8 bits: 300 is 44, -1 is 255.
    return MakeRGB(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                   static_cast<std::uint8_t>(channel[2]));
}
