// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Plain toolkit types: rectangles, mouse buttons, shift state, virtual keys,
/// system metrics. Qt-free.

#include <colorwheel/platform/PlatformExport.h>

#include <cstdint>

/// A point in pixels.
struct TPoint {
    int X{0}; ///< Columns to the right.
    int Y{0}; ///< Rows down.
    /// Equal when both coordinates are.
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

/// Half-open rectangle: columns Left..Right-1, rows Top..Bottom-1.
struct TRect {
    int Left{0};   ///< The first column.
    int Top{0};    ///< The first row.
    int Right{0};  ///< The column after the last.
    int Bottom{0}; ///< The row after the last.
    /// Right - Left.
    constexpr int Width() const { return Right - Left; }
    /// Bottom - Top.
    constexpr int Height() const { return Bottom - Top; }
    /// Equal when all four edges are.
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
/// The rectangle with these edges.
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) {
    return {Left, Top, Right, Bottom};
}
/// Moves Left/Top by -dx/-dy and Right/Bottom by +dx/+dy; negative amounts shrink.
CW_PLATFORM_EXPORT void InflateRect(TRect& R, int dx, int dy);
/// Moves all four edges by dx, dy.
CW_PLATFORM_EXPORT void OffsetRect(TRect& R, int dx, int dy);

/// A mouse button.
enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

/// A modifier key or mouse button held during an input event, or a double click.
enum TShiftStateFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
/// Set of TShiftStateFlag values.
class TShiftState {
public:
    /// The empty set.
    constexpr TShiftState() = default;
    /// The set of the TShiftStateFlag bits in bits.
    constexpr TShiftState(unsigned bits) : fBits(bits) {} // NOLINT: a set is built from flags
    /// True when f is in the set.
    constexpr bool Contains(TShiftStateFlag f) const { return (fBits & f) != 0; }
    /// The set as TShiftStateFlag bits.
    constexpr unsigned Bits() const { return fBits; }
    /// Equal when both hold the same flags.
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    unsigned fBits{0};
};

/// \name Virtual-key codes
/// The Windows virtual-key codes that the controls handle.
///@{

/// A virtual-key code.
inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;
inline constexpr int VK_SHIFT = 16;
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_MENU = 18;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
inline constexpr int VK_PRIOR = 33;
inline constexpr int VK_NEXT = 34;
inline constexpr int VK_END = 35;
inline constexpr int VK_HOME = 36;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_INSERT = 45;
inline constexpr int VK_DELETE = 46;
inline constexpr int VK_APPS = 93;
inline constexpr int VK_NUMPAD0 = 96; ///< VK_NUMPAD0 + n for keypad digit n
inline constexpr int VK_MULTIPLY = 106;
inline constexpr int VK_ADD = 107;
inline constexpr int VK_SUBTRACT = 109;
inline constexpr int VK_DECIMAL = 110;
inline constexpr int VK_DIVIDE = 111;
inline constexpr int VK_F1 = 112; ///< VK_F1 + n - 1 for Fn, up to F24
inline constexpr int VK_PAUSE = 19;
inline constexpr int VK_CAPITAL = 20;
inline constexpr int VK_NUMLOCK = 144;
inline constexpr int VK_SCROLL = 145;
// Punctuation keys of the US layout.
inline constexpr int VK_OEM_1 = 0xBA;      ///< ; :
inline constexpr int VK_OEM_PLUS = 0xBB;   ///< = +
inline constexpr int VK_OEM_COMMA = 0xBC;  ///< , <
inline constexpr int VK_OEM_MINUS = 0xBD;  ///< - _
inline constexpr int VK_OEM_PERIOD = 0xBE; ///< . >
inline constexpr int VK_OEM_2 = 0xBF;      ///< / ?
inline constexpr int VK_OEM_3 = 0xC0;      ///< ` ~
inline constexpr int VK_OEM_4 = 0xDB;      ///< [ {
inline constexpr int VK_OEM_5 = 0xDC;      ///< \ |
inline constexpr int VK_OEM_6 = 0xDD;      ///< ] }
inline constexpr int VK_OEM_7 = 0xDE;      ///< ' "

///@}

/// \name System metrics
/// The indices of GetSystemMetrics.
///@{

/// A system metric index.
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
///@}
/// SM_CXBORDER = SM_CYBORDER = 1, SM_CXEDGE = SM_CYEDGE = 2, SM_CXVSCROLL =
/// SM_CYHSCROLL = 17; any other index gives 0.
CW_PLATFORM_EXPORT int GetSystemMetrics(int Index);
