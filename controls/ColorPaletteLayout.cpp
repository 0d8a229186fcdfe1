// TIEColorPalette: columns, extents and margins of the grid, cell geometry,
// vertical scrolling in scroll-bar units, and the window frame.
#include <colorwheel/controls/iexColorPalette.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// The vertical bar works in the fixed range 0..65535 because the thumb
// position of a scroll message is a 16-bit value.
constexpr int ScrollRange = 65535;

// Height of a grid of Count cells in a width W: whole rows of CellSize, at
// least one row even when empty. False when W holds no whole cell.
bool ContentHeight(int W, int CellSize, int Count, int& Height) {
    const int Cols = W / CellSize;
    if (Cols <= 0) return false;
    const int Rows = Count / Cols + (Count % Cols > 0 ? 1 : 0);
    Height = Rows > 0 ? Rows * CellSize : CellSize;
    return true;
}

// trunc(V), kept inside the int range.
int TruncToInt(double V) {
    constexpr double Lo = std::numeric_limits<int>::min();
    constexpr double Hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(V), Lo, Hi));
}
} // namespace

void TIEColorPalette::UpdateLayout() {
    if (!HasParent()) return;
    fCurrHorzMargin = std::max(fHorzMargin, 0);
    fCurrVertMargin = std::max(fVertMargin, 0);
    int H = Height() - 2 * fCurrVertMargin;
    int W = Width() - 2 * fCurrHorzMargin;
    if (fBorderStyle != bsNone) {
        W -= 2 * GetSystemMetrics(SM_CXBORDER);
        H -= 2 * GetSystemMetrics(SM_CYBORDER);
    }
    const int Sb = GetSystemMetrics(SM_CXVSCROLL);
    int WithBar = 0;
    int WithoutBar = 0;
    // Too narrow for one cell beside the bar: keep the last layout.
    if (!ContentHeight(W - Sb, fCellSize, ColorCount(), WithBar)) return;
    ContentHeight(W, fCellSize, ColorCount(), WithoutBar);

    if (WithoutBar > H && WithBar > H) {
        fColCount = (W - Sb) / fCellSize;
        fExtentY = WithBar + 2 * fCurrVertMargin;
        if (fViewY + H > fExtentY) fViewY = fExtentY - H;
        fViewY = std::max(fViewY, 0);
        fRYScroll = (fExtentY - 1) / static_cast<double>(ScrollRange);
        SetScrollBar();
        ShowVertScrollBar(true);
    } else {
        fColCount = W / fCellSize;
        fExtentY = WithoutBar + 2 * fCurrVertMargin;
        fViewY = 0;
        ShowVertScrollBar(false);
    }
    fRowCount = fExtentY / fCellSize;
    fExtentX = fColCount * fCellSize + 2 * fCurrHorzMargin;
    if (fHorzMargin == -1) fCurrHorzMargin = std::max(0, (ClientWidth() - fExtentX) / 2);
    if (fVertMargin == -1) fCurrVertMargin = std::max(0, (ClientHeight() - fExtentY) / 2);
}

void TIEColorPalette::SetScrollBar() {
    SetVertScrollInfo(0, ScrollRange, TruncToInt(ClientHeight() / fRYScroll),
                      TruncToInt(fViewY / fRYScroll), true);
}

TRect TIEColorPalette::GetCellRect(int idx) const {
    if (idx < 0) return {};
    // Before the first layout there are no columns; one column is assumed.
    const int Cols = std::max(fColCount, 1);
    const int Row = idx / Cols;
    const int Col = idx % Cols;
    TRect R;
    R.Top = fCurrVertMargin + Row * fCellSize;
    R.Bottom = R.Top + fCellSize;
    if (BiDiMode() == bdRightToLeft) {
        R.Right = ClientWidth() - (fCurrHorzMargin + Col * fCellSize);
        R.Left = R.Right - fCellSize;
    } else {
        R.Left = fCurrHorzMargin + Col * fCellSize;
        R.Right = R.Left + fCellSize;
    }
    return R;
}

TRect TIEColorPalette::ClientCellRect(int idx) const {
    TRect R = GetCellRect(idx);
    if (idx >= 0) OffsetRect(R, 0, -fViewY);
    return R;
}

int TIEColorPalette::IndexAtPos(int X, int Y) const {
    if (BiDiMode() == bdRightToLeft) X = ClientWidth() - X;
    const int Row = (Y + fViewY - fCurrVertMargin) / fCellSize;
    const int Col = (X - fCurrHorzMargin) / fCellSize;
    const int Idx = Row * fColCount + Col;
    return Idx > ColorCount() - 1 ? -1 : Idx;
}

int TIEColorPalette::RowCount() const {
    if (fColCount <= 0) return 0;
    return ColorCount() / fColCount + (ColorCount() % fColCount > 0 ? 1 : 0);
}

int TIEColorPalette::VisibleRowCount() const {
    return std::min(RowCount(), (ClientHeight() - 2 * fCurrVertMargin) / fCellSize);
}

void TIEColorPalette::SetViewY(int V) {
    if (V == fViewY) return;
    fViewY = V;
    UpdateLayout();
    Invalidate();
}

void TIEColorPalette::ScrollIntoView() {
    const TRect R = GetCellRect(fSelectedIndex);
    if (fViewY > R.Top)
        fViewY = R.Top;
    else if (ClientHeight() + fViewY < R.Bottom)
        fViewY = R.Bottom - ClientHeight();
    SetScrollBar();
}

void TIEColorPalette::WMVScroll(TWMScroll& Message) {
    TCustomControl::WMVScroll(Message);
    const TIEScrollBarParams& P = fScrollBarParams;
    const int Line = P.LineStep == -1 ? fCellSize : P.LineStep;
    const int Page = P.PageStep == -1 ? ClientHeight() : P.PageStep;
    const int Thumb = TruncToInt(static_cast<std::uint16_t>(Message.Pos) * fRYScroll);
    int NewY = fViewY;
    switch (Message.ScrollCode) {
    case SB_LINEUP:
        NewY = fViewY - Line;
        break;
    case SB_LINEDOWN:
        NewY = fViewY + Line;
        break;
    case SB_PAGEUP:
        NewY = fViewY - Page;
        break;
    case SB_PAGEDOWN:
        NewY = fViewY + Page;
        break;
    case SB_THUMBPOSITION:
        NewY = Thumb;
        break;
    case SB_THUMBTRACK:
        if (!P.Tracking) return;
        NewY = Thumb;
        break;
    case SB_TOP:
        NewY = 0;
        break;
    case SB_BOTTOM:
        NewY = fExtentY - ClientHeight();
        break;
    default:
        break;
    }
    SetViewY(NewY);
}

void TIEColorPalette::WMMouseWheel(TWMMouseWheel& Message) {
    TCustomControl::WMMouseWheel(Message);
    if (Message.Result == 1) return;
    // One cell per message, whatever the distance turned.
    const auto Delta = static_cast<std::int16_t>(Message.WheelDelta);
    SetViewY(Delta > 0 ? fViewY - fCellSize : fViewY + fCellSize);
}

void TIEColorPalette::SetCellSize(int V) {
    // The layout runs also for an ignored or unchanged size; the signal
    // only for a new one.
    const bool changed = V > 2 && V != fCellSize;
    if (V > 2) fCellSize = V;
    UpdateLayout();
    Invalidate();
    if (changed) emit cellSizeChanged(fCellSize);
}

void TIEColorPalette::SetHorzMargin(int V) {
    if (V == fHorzMargin) return;
    fHorzMargin = V;
    UpdateLayout();
    Invalidate();
    emit horzMarginChanged(fHorzMargin);
}

void TIEColorPalette::SetVertMargin(int V) {
    if (V == fVertMargin) return;
    fVertMargin = V;
    UpdateLayout();
    Invalidate();
    emit vertMarginChanged(fVertMargin);
}

void TIEColorPalette::SetBorderStyle(TBorderStyle V) {
    if (V == fBorderStyle) return;
    fBorderStyle = V;
    if (HandleAllocated()) RecreateWnd();
    emit borderStyleChanged(borderStyle());
}

void TIEColorPalette::SetCtl3D(bool V) {
    if (V == Ctl3D()) return;
    TCustomControl::SetCtl3D(V);
    if (HandleAllocated()) RecreateWnd();
    emit ctl3DChanged(V);
}

void TIEColorPalette::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    if (fBorderStyle == bsSingle) {
        if (Ctl3D())
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        else
            Params.Style |= WS_BORDER;
    }
    Params.WindowClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TIEColorPalette::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateLayout();
    Invalidate();
}

void TIEColorPalette::Resize() {
    TCustomControl::Resize();
    UpdateLayout();
    Invalidate();
}
