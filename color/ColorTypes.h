// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Color values of the whole system: TColor, TRGB and the named constants.
/// Plain C++; nothing in color/ includes Qt.

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

/// A 32-bit signed color value. Plain colors are 0x00BBGGRR (red in the low
/// byte); a value with the top bit set is a system color whose low byte
/// indexes the system color table; clNone, clCustom and clTransparent are
/// markers, never RGB values.
using TColor = std::int32_t;

/// Three bytes, blue first, exactly as a 24-bit pixel row stores them.
struct TRGB {
    std::uint8_t b{0}; ///< Blue.
    std::uint8_t g{0}; ///< Green.
    std::uint8_t r{0}; ///< Red.
    /// Equal when all three bytes are.
    friend constexpr bool operator==(const TRGB&, const TRGB&) = default;
};
static_assert(sizeof(TRGB) == 3, "TRGB must be a packed 3-byte triple");

/// A growable array of TRGB.
using TIEArrayOfTRGB = std::vector<TRGB>;
/// Points to a caller-owned run of TRGB triples.
using PRGBROW = TRGB*;

namespace cw::detail {
constexpr TColor sysColor(std::uint32_t index) {
    return static_cast<TColor>(0xFF000000u | index);
}
} // namespace cw::detail

/// \name Special values
///@{
inline constexpr TColor clNone = 0x1FFFFFFF;        ///< No color: an empty cell, no frame.
inline constexpr TColor clCustom = 0x2FFFFFFF;      ///< The marker of a custom color entry.
inline constexpr TColor clTransparent = 0x3FFFFFFF; ///< A cell drawn as transparent.
inline constexpr TColor clDefault = 0x20000000;     ///< The control's default color.
///@}

/// \name Basic colors
/// The sixteen basic colors and four more, as 0x00BBGGRR.
///@{

/// A plain color.
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clOlive = 0x00008080;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clPurple = 0x00800080;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clFuchsia = 0x00FF00FF;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clMoneyGreen = 0x00C0DCC0;
inline constexpr TColor clSkyBlue = 0x00F0CAA6;
inline constexpr TColor clCream = 0x00F0FBFF;
inline constexpr TColor clMedGray = 0x00A4A0A0;
///@}

/// \name System colors
/// The low byte is the index into the system color table (SysColors.h).
///@{

/// A system color.
inline constexpr TColor clScrollBar = cw::detail::sysColor(0);
inline constexpr TColor clBackground = cw::detail::sysColor(1);
inline constexpr TColor clActiveCaption = cw::detail::sysColor(2);
inline constexpr TColor clInactiveCaption = cw::detail::sysColor(3);
inline constexpr TColor clMenu = cw::detail::sysColor(4);
inline constexpr TColor clWindow = cw::detail::sysColor(5);
inline constexpr TColor clWindowFrame = cw::detail::sysColor(6);
inline constexpr TColor clMenuText = cw::detail::sysColor(7);
inline constexpr TColor clWindowText = cw::detail::sysColor(8);
inline constexpr TColor clCaptionText = cw::detail::sysColor(9);
inline constexpr TColor clActiveBorder = cw::detail::sysColor(10);
inline constexpr TColor clInactiveBorder = cw::detail::sysColor(11);
inline constexpr TColor clAppWorkSpace = cw::detail::sysColor(12);
inline constexpr TColor clHighlight = cw::detail::sysColor(13);
inline constexpr TColor clHighlightText = cw::detail::sysColor(14);
inline constexpr TColor clBtnFace = cw::detail::sysColor(15);
inline constexpr TColor clBtnShadow = cw::detail::sysColor(16);
inline constexpr TColor clGrayText = cw::detail::sysColor(17);
inline constexpr TColor clBtnText = cw::detail::sysColor(18);
inline constexpr TColor clInactiveCaptionText = cw::detail::sysColor(19);
inline constexpr TColor clBtnHighlight = cw::detail::sysColor(20);
inline constexpr TColor cl3DDkShadow = cw::detail::sysColor(21);
inline constexpr TColor cl3DLight = cw::detail::sysColor(22);
inline constexpr TColor clInfoText = cw::detail::sysColor(23);
inline constexpr TColor clInfoBk = cw::detail::sysColor(24);
inline constexpr TColor clHotLight = cw::detail::sysColor(26);
inline constexpr TColor clGradientActiveCaption = cw::detail::sysColor(27);
inline constexpr TColor clGradientInactiveCaption = cw::detail::sysColor(28);
inline constexpr TColor clMenuHighlight = cw::detail::sysColor(29);
inline constexpr TColor clMenuBar = cw::detail::sysColor(30);
///@}

/// TRGB with the given bytes.
constexpr TRGB MakeRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    if (std::is_constant_evaluated()) return TRGB{b, g, r};
    // Built field by field, g++ assembles the three bytes in memory and reads
    // them back as a wider value, which stalls the store buffer for a dozen
    // cycles; copied from one 32-bit value, they stay in a register.
    const std::uint32_t bytes = b | std::uint32_t{g} << 8 | std::uint32_t{r} << 16;
    TRGB rgb;
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(static_cast<void*>(&rgb), &bytes, sizeof rgb);
    else
        rgb = TRGB{b, g, r};
    return rgb;
}

/// r + g*256 + b*65536, top byte zero.
constexpr TColor RGBRecToColor(TRGB rgb) {
    return static_cast<TColor>(rgb.r | (rgb.g << 8) | (rgb.b << 16));
}

/// The larger of a and b.
constexpr int IntMax(int a, int b) {
    return a > b ? a : b;
}
/// The smaller of a and b.
constexpr int IntMin(int a, int b) {
    return a < b ? a : b;
}
/// 0 below 0, 255 above 255, else x.
constexpr int ClampByte(int x) {
    return x < 0 ? 0 : (x > 255 ? 255 : x);
}
