// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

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

// Height of a grid of count cells in a width w: whole rows of cellSize, at
// least one row even when empty. False when w holds no whole cell.
bool contentHeight(int w, int cellSize, int count, int& height) {
    const int cols = w / cellSize;
    if (cols <= 0) return false;
    const int rows = count / cols + (count % cols > 0 ? 1 : 0);
    height = rows > 0 ? rows * cellSize : cellSize;
    return true;
}

// trunc(V), kept inside the int range.
int truncToInt(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(v), lo, hi));
}
} // namespace

void TIEColorPalette::UpdateLayout() {
    // No layout before there is a window: a parent, or a window of its own.
    if (!HasParent() && !HandleAllocated()) return;
    fCurrHorzMargin = std::max(fHorzMargin, 0);
    fCurrVertMargin = std::max(fVertMargin, 0);
    int h = Height() - 2 * fCurrVertMargin;
    int w = Width() - 2 * fCurrHorzMargin;
    if (fBorderStyle != bsNone) {
        w -= 2 * GetSystemMetrics(SM_CXBORDER);
        h -= 2 * GetSystemMetrics(SM_CYBORDER);
    }
    const int sb = GetSystemMetrics(SM_CXVSCROLL);
    int withBar = 0;
    int withoutBar = 0;
    // Too narrow for one cell beside the bar: keep the last layout.
    if (!contentHeight(w - sb, fCellSize, ColorCount(), withBar)) return;
    contentHeight(w, fCellSize, ColorCount(), withoutBar);

    if (withoutBar > h && withBar > h) {
        fColCount = (w - sb) / fCellSize;
        fExtentY = withBar + 2 * fCurrVertMargin;
        if (fViewY + h > fExtentY) fViewY = fExtentY - h;
        fViewY = std::max(fViewY, 0);
        fRYScroll = (fExtentY - 1) / static_cast<double>(ScrollRange);
        SetScrollBar();
        ShowVertScrollBar(true);
    } else {
        fColCount = w / fCellSize;
        fExtentY = withoutBar + 2 * fCurrVertMargin;
        fViewY = 0;
        ShowVertScrollBar(false);
    }
    fRowCount = fExtentY / fCellSize;
    fExtentX = fColCount * fCellSize + 2 * fCurrHorzMargin;
    if (fHorzMargin == -1) fCurrHorzMargin = std::max(0, (ClientWidth() - fExtentX) / 2);
    if (fVertMargin == -1) fCurrVertMargin = std::max(0, (ClientHeight() - fExtentY) / 2);
}

void TIEColorPalette::SetScrollBar() {
    SetVertScrollInfo(0, ScrollRange, truncToInt(ClientHeight() / fRYScroll),
                      truncToInt(fViewY / fRYScroll), true);
}

TRect TIEColorPalette::GetCellRect(int idx) const {
    if (idx < 0) return {};
    // Before the first layout there are no columns; one column is assumed.
    const int cols = std::max(fColCount, 1);
    const int row = idx / cols;
    const int col = idx % cols;
    TRect r;
    r.Top = fCurrVertMargin + row * fCellSize;
    r.Bottom = r.Top + fCellSize;
    if (BiDiMode() == bdRightToLeft) {
        r.Right = ClientWidth() - (fCurrHorzMargin + col * fCellSize);
        r.Left = r.Right - fCellSize;
    } else {
        r.Left = fCurrHorzMargin + col * fCellSize;
        r.Right = r.Left + fCellSize;
    }
    return r;
}

TRect TIEColorPalette::ClientCellRect(int idx) const {
    TRect r = GetCellRect(idx);
    if (idx >= 0) OffsetRect(r, 0, -fViewY);
    return r;
}

int TIEColorPalette::IndexAtPos(int X, int Y) const {
    if (BiDiMode() == bdRightToLeft) X = ClientWidth() - X;
    const int row = (Y + fViewY - fCurrVertMargin) / fCellSize;
    const int col = (X - fCurrHorzMargin) / fCellSize;
    const int idx = row * fColCount + col;
    return idx > ColorCount() - 1 ? -1 : idx;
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
    const TRect r = GetCellRect(fSelectedIndex);
    if (fViewY > r.Top)
        fViewY = r.Top;
    else if (ClientHeight() + fViewY < r.Bottom)
        fViewY = r.Bottom - ClientHeight();
    SetScrollBar();
}

void TIEColorPalette::WMVScroll(TWMScroll& Message) {
    TCustomControl::WMVScroll(Message);
    const TIEScrollBarParams& p = fScrollBarParams;
    const int line = p.LineStep == -1 ? fCellSize : p.LineStep;
    const int page = p.PageStep == -1 ? ClientHeight() : p.PageStep;
    const int thumb = truncToInt(static_cast<std::uint16_t>(Message.Pos) * fRYScroll);
    int newY = fViewY;
    switch (Message.ScrollCode) {
    case SB_LINEUP:
        newY = fViewY - line;
        break;
    case SB_LINEDOWN:
        newY = fViewY + line;
        break;
    case SB_PAGEUP:
        newY = fViewY - page;
        break;
    case SB_PAGEDOWN:
        newY = fViewY + page;
        break;
    case SB_THUMBPOSITION:
        newY = thumb;
        break;
    case SB_THUMBTRACK:
        if (!p.Tracking) return;
        newY = thumb;
        break;
    case SB_TOP:
        newY = 0;
        break;
    case SB_BOTTOM:
        newY = fExtentY - ClientHeight();
        break;
    default:
        break;
    }
    SetViewY(newY);
}

void TIEColorPalette::WMMouseWheel(TWMMouseWheel& Message) {
    TCustomControl::WMMouseWheel(Message);
    if (Message.Result == 1) return;
    // One cell per message, whatever the distance turned.
    const auto delta = static_cast<std::int16_t>(Message.WheelDelta);
    SetViewY(delta > 0 ? fViewY - fCellSize : fViewY + fCellSize);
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
