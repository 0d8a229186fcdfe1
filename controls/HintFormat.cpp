// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/HintFormat.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/HSL.h>
#include <colorwheel/color/HSV.h>

#include <cmath>
#include <cstdint>

namespace {

// Left to right; the search goes on after each inserted text.
void replaceAll(std::string& s, const std::string& token, const std::string& text) {
    for (std::size_t at = s.find(token); at != std::string::npos;
         at = s.find(token, at + text.size())) {
        s.replace(at, token.size(), text);
    }
}

// A 0..1 component on the 0..255 scale, ties to even (the default rounding
// mode of nearbyint): 0.5 gives 128.
int scaled255(double x) {
    return static_cast<int>(std::nearbyint(x * 255.0));
}

} // namespace

void ReplaceNumberToken(std::string& S, TColor Color, const std::string& Token, int Number) {
    replaceAll(S, Token, Color == clTransparent ? std::string("-") : std::to_string(Number));
}

std::string ExpandHintFormat(int Index, const std::string& Format, TColor Color) {
    const bool transparent = Color == clTransparent;
    std::string text = Format;
    replaceAll(text, "%INDEX%", std::to_string(Index));
    replaceAll(text, "%DELPHI%", transparent ? std::string("clTransparent") : ColorToString(Color));
    replaceAll(text, "%HTML%", transparent ? std::string("Alpha") : ColorToHTML(Color, false));

    // The RGB and CMYK tokens read the stored bytes; a system color is not resolved.
    const auto raw = static_cast<std::uint32_t>(Color);
    ReplaceNumberToken(text, Color, "%RGB_R%", static_cast<int>(raw & 0xFF));
    ReplaceNumberToken(text, Color, "%RGB_G%", static_cast<int>((raw >> 8) & 0xFF));
    ReplaceNumberToken(text, Color, "%RGB_B%", static_cast<int>((raw >> 16) & 0xFF));

    double h = 0, s = 0, l = 0;
    ColorToHSL(Color, h, s, l);
    ReplaceNumberToken(text, Color, "%HSL_H%", scaled255(h));
    ReplaceNumberToken(text, Color, "%HSL_S%", scaled255(s));
    ReplaceNumberToken(text, Color, "%HSL_L%", scaled255(l));

    int hue = 0, saturation = 0, value = 0;
    ColorToHSV(Color, hue, saturation, value);
    ReplaceNumberToken(text, Color, "%HSV_H%", hue);
    ReplaceNumberToken(text, Color, "%HSV_S%", saturation);
    ReplaceNumberToken(text, Color, "%HSV_V%", value);

    const TCMYKReading cmyk = ColorToCMYKReading(Color);
    ReplaceNumberToken(text, Color, "%CMYK_C%", cmyk.C);
    ReplaceNumberToken(text, Color, "%CMYK_M%", cmyk.M);
    ReplaceNumberToken(text, Color, "%CMYK_Y%", cmyk.Y);
    ReplaceNumberToken(text, Color, "%CMYK_K%", cmyk.K);
    return text;
}
