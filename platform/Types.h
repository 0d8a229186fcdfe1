#pragma once
// Plain toolkit types: rectangles, mouse buttons, shift state, virtual keys,
// system metrics. Qt-free.

#include <cstdint>

struct TPoint {
    int X{0};
    int Y{0};
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

/// Half-open rectangle: columns Left..Right-1, rows Top..Bottom-1.
struct TRect {
    int Left{0};
    int Top{0};
    int Right{0};
    int Bottom{0};
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }
/// Moves Left/Top by -dx/-dy and Right/Bottom by +dx/+dy; negative amounts shrink.
void InflateRect(TRect& R, int dx, int dy);
/// Moves all four edges by dx, dy.
void OffsetRect(TRect& R, int dx, int dy);

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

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
    constexpr TShiftState() = default;
    constexpr TShiftState(unsigned bits) : fBits(bits) {} // NOLINT: a set is built from flags
    constexpr bool Contains(TShiftStateFlag f) const { return (fBits & f) != 0; }
    constexpr unsigned Bits() const { return fBits; }
    friend constexpr bool operator==(TShiftState, TShiftState) = default;

private:
    unsigned fBits{0};
};

// Windows virtual-key codes that the controls handle.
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
inline constexpr int VK_F1 = 112;

// System metrics, fixed logical pixels.
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
/// SM_CXBORDER = SM_CYBORDER = 1, SM_CXEDGE = SM_CYEDGE = 2, SM_CXVSCROLL = 17.
int GetSystemMetrics(int Index);
