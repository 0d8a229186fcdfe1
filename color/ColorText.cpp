// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/ColorText.h>

#include <colorwheel/color/AsciiText.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

using cw::ascii::equalsIgnoringCase;
using cw::ascii::hexDigitValue;

// "#RRGGBB" or "#RGB" (each digit doubled), red first.
std::optional<TColor> parseHashColor(const std::string& s) {
    if (s.size() != 7 && s.size() != 4) return std::nullopt;
    const bool isShort = s.size() == 4;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        // The short form has digit i at 1 + i and uses it for both halves: "#F80" gives 255, 136
        // and 0. The long form has its pairs at 1 + 2 * i.
        const int hi = hexDigitValue(s[1 + (isShort ? i : 2 * i)]);
        const int lo = isShort ? hi : hexDigitValue(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = hi * 16 + lo;
    }
    return channels[0] | (channels[1] << 8) | (channels[2] << 16);
}

} // namespace

bool IdentToColor(const std::string& Name, TColor& Color) {
    for (const TColorName& entry : ColorNameTable()) {
        if (equalsIgnoringCase(entry.Name, Name)) {
            Color = entry.Value;
            return true;
        }
    }
    return false;
}

std::string ColorToHTML(TColor Color, bool NoneAsText) {
    if (NoneAsText && Color == clNone) return "none";
    // Unsigned, so the shifts bring in zeros even when the top bit is set. A system color is not
    // resolved here: clBtnFace, 0xFF00000F, gives "#0F0000".
    const auto raw = static_cast<std::uint32_t>(Color);
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", raw & 0xFFu, (raw >> 8) & 0xFFu,
                  (raw >> 16) & 0xFFu);
    return text;
}

std::string ColorToString(TColor Color) {
    const auto names = ColorNameTable();
    const auto found =
        std::ranges::find_if(names, [Color](const TColorName& e) { return e.Value == Color; });
    if (found != names.end()) return std::string(found->Name);
    // Room for "$", eight digits and the terminating zero. TryStrToInt reads this form back to the
    // same 32 bits, negative values included.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<std::uint32_t>(Color));
    return text;
}

bool TryStringToColor(const std::string& S, TColor& Color) {
    // Names are tried before the syntax is looked at. Every failing path leaves Color as it was,
    // so callers may preset a default.
    if (IdentToColor(S, Color)) return true;
    if (S.empty() || S.front() != '#') return TryStrToInt(S, Color);
    const std::optional<TColor> parsed = parseHashColor(S);
    if (parsed) Color = *parsed;
    return parsed.has_value();
}

TColor StringToColor(const std::string& S) {
    TColor color = clBlack;
    // On failure the preset black is dropped with the exception and never reaches the caller.
    if (!TryStringToColor(S, color)) throw EConvertError("'" + S + "' is not a valid color value");
    return color;
}
