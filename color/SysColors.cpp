// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/SysColors.h>

namespace {

// The "Windows Classic" desktop scheme, as 0x00BBGGRR. Index 25 has no
// system color and reads as black.
constexpr TSysColorTable ClassicScheme{
    0x00C8D0D4, // 0 scroll bar
    0x00A56E3A, // 1 desktop background
    0x006A240A, // 2 active caption
    0x00808080, // 3 inactive caption
    0x00C8D0D4, // 4 menu
    0x00FFFFFF, // 5 window
    0x00000000, // 6 window frame
    0x00000000, // 7 menu text
    0x00000000, // 8 window text
    0x00FFFFFF, // 9 caption text
    0x00C8D0D4, // 10 active border
    0x00C8D0D4, // 11 inactive border
    0x00808080, // 12 application workspace
    0x006A240A, // 13 highlight
    0x00FFFFFF, // 14 highlight text
    0x00C8D0D4, // 15 button face
    0x00808080, // 16 button shadow
    0x00808080, // 17 gray text
    0x00000000, // 18 button text
    0x00C8D0D4, // 19 inactive caption text
    0x00FFFFFF, // 20 button highlight
    0x00404040, // 21 3D dark shadow
    0x00C8D0D4, // 22 3D light
    0x00000000, // 23 info text
    0x00E1FFFF, // 24 info background
    0x00000000, // 25 (none)
    0x00800000, // 26 hot light
    0x00F0CAA6, // 27 gradient active caption
    0x00C0C0C0, // 28 gradient inactive caption
    0x006A240A, // 29 menu highlight
    0x00C8D0D4, // 30 menu bar
};

// The one table of the program; the user-interface thread owns it.
TSysColorTable& currentTable() {
    static TSysColorTable table = ClassicScheme;
    return table;
}

} // namespace

const TSysColorTable& ClassicSysColors() {
    return ClassicScheme;
}

void SetSysColors(const TSysColorTable& table) {
    currentTable() = table;
}

const TSysColorTable& SysColors() {
    return currentTable();
}

TColor GetSysColor(int Index) {
    const int slot = Index & 0xFF;
    return slot < SysColorCount ? currentTable()[static_cast<std::size_t>(slot)] & 0x00FFFFFF
                                : clBlack;
}

TColor ColorToRGB(TColor Color) {
    return Color < 0 ? GetSysColor(Color & 0xFF) : Color;
}

TRGB ColorToRGBRec(TColor Color) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
    return MakeRGB(static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb >> 16));
}
