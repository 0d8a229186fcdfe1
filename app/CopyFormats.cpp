#include "app/CopyFormats.h"

#include "color/AsciiText.h"
#include "color/ColorText.h"
#include "color/SysColors.h"
#include "controls/HintFormat.h"

#include <array>
#include <regex>

namespace {

const std::array<TCopyFormat, 6> BuiltIns{{
    {"HTML", "%HTML%"},
    {"CSS rgb()", "rgb(%RGB_R%, %RGB_G%, %RGB_B%)"},
    {"RGB values", "%RGB_R% %RGB_G% %RGB_B%"},
    {"HSV values", "%HSV_H% %HSV_S% %HSV_V%"},
    {"HSL values", "%HSL_H% %HSL_S% %HSL_L%"},
    {"Delphi", "%DELPHI%"},
}};

std::optional<TColor> PlainColor(TColor Color) {
    if (Color < 0) return ColorToRGB(Color); // a system color
    if (Color > 0x00FFFFFF) return std::nullopt;
    return Color;
}

} // namespace

std::span<const TCopyFormat> BuiltInCopyFormats() {
    return BuiltIns;
}

std::string CopyText(const std::string& Template, TColor Color) {
    return ExpandHintFormat(0, Template, ColorToRGB(Color));
}

std::optional<TColor> ParsePastedColor(const std::string& Text) {
    const std::string S(cw::ascii::trimmed(Text));
    if (S.empty()) return std::nullopt;

    static const std::regex Rgb(R"(rgb\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\))",
                                std::regex::icase);
    static const std::regex BareHex("[0-9A-Fa-f]{6}");
    std::smatch m;
    if (std::regex_match(S, m, Rgb)) {
        const int r = std::stoi(m[1]), g = std::stoi(m[2]), b = std::stoi(m[3]);
        if (r > 255 || g > 255 || b > 255) return std::nullopt;
        return RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b)));
    }
    // Six digits read as a code, not as a decimal integer: "123456" is #123456.
    if (std::regex_match(S, BareHex)) return StringToColor("#" + S);
    try {
        return PlainColor(PaletteTextToColor(S));
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}
