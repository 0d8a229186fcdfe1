// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: the paint pass. The client area is drawn straight into
// the control's canvas, the image of the pass that reaches the screen in one
// draw (no second client-sized image per pass); only the visible rows are
// walked.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/platform/StyleServices.h>

#include <algorithm>

void TIEColorPalette::Paint() {
    if (ClientWidth() <= 0 || ClientHeight() <= 0) return;
    TCanvas& c = Canvas();
    PaintBackground(c);
    c.Brush.Color = Color();
    if (!ParentBackground()) c.FillRect(Rect(0, 0, ClientWidth(), ClientHeight()));

    // Before the first layout there are no columns; GetCellRect assumes one.
    const int cols = std::max(fColCount, 1);
    // Rows that end above the visible area (CellSize × row < ViewY − CellSize)
    // are skipped in one step: the first row drawn is the smallest one that
    // does not. Drawing stops at the first row that starts below it.
    const int firstRow = fViewY > fCellSize ? (fViewY - 1) / fCellSize : 0;
    const long long firstIndex = static_cast<long long>(firstRow) * cols;
    // ColorCount is read every time: a painting event may change the list.
    for (int index = static_cast<int>(std::min<long long>(firstIndex, ColorCount()));
         index < ColorCount(); ++index) {
        if (ClientHeight() + fViewY < fCellSize * (index / cols)) break;
        PaintCell(c, index, ClientCellRect(index));
    }
    if (fFocusFrame && Focused()) PaintFocusFrame(c);
}

void TIEColorPalette::PaintFocusFrame(TCanvas& ACanvas) {
    // Inside the selected cell, clear of its frame; around the client area
    // when nothing is selected. Drawn by inverting, so it shows on any color.
    TRect r = ClientRect();
    if (fSelectedIndex >= 0 && fSelectedIndex < ColorCount()) {
        r = ClientCellRect(fSelectedIndex);
        InflateRect(r, -FocusFrameInset, -FocusFrameInset);
    }
    ACanvas.DrawFocusRect(r);
}

void TIEColorPalette::PaintBackground(TCanvas& ACanvas) {
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect(Canvas().ClipRect());
    if (ParentBackground() && IsThemed(*this, seClient)) DrawParentBackground(ACanvas, *this);
}

TIEColorCellState TIEColorPalette::CellState(int Index) const {
    if (Index == fSelectedIndex) {
        if (fSelectedIndex != fHoverIndex) return iestChecked;
        return fMouseDown ? iestDown : iestCheckedHover;
    }
    // While a button is held (mlDown) other cells do not light up.
    if (Index == fHoverIndex && fMouseLocation == mlOver) return iestOver;
    return iestNone;
}

void TIEColorPalette::PaintCell(TCanvas& ACanvas, int Index, const TRect& R) {
    const TIEColorCellState state = CellState(Index);
    const TColor cellColor = fColorList[static_cast<std::size_t>(Index)];
    ACanvas.Brush.Color = Color();
    // In the grid styles the event rectangle takes in the line shared with
    // the right neighbour.
    TRect eventRect = R;
    if (fCellStyle != iecsDefault && fColCount != 1) eventRect.Right += 1;

    if (OnPaintCell) {
        bool handled = false;
        OnPaintCell(this, ACanvas, eventRect, cellColor, Index, state, fTransparentStyle, handled);
        if (handled) return;
    }
    if (fSelectable) PaintCellFrame(ACanvas, R, Index, state);
    if (Enabled() && cellColor == clTransparent)
        PaintTransparentCell(ACanvas, R, state);
    else if (cellColor != clCustom)
        PaintCellColor(ACanvas, R, cellColor, state);
    if (OnAfterPaintCell) {
        bool handled = false;
        OnAfterPaintCell(this, ACanvas, eventRect, cellColor, Index, state, fTransparentStyle,
                         handled);
    }
}

void TIEColorPalette::PaintCellFrame(TCanvas& ACanvas, const TRect& R, int Index,
                                     TIEColorCellState State) {
    const bool themed = IsThemed(*this, seBorder);
    if (fCellStyle == iecsDefault) {
        if (themed) {
            if (!Enabled()) {
                DrawToolBarElement(ACanvas, *this, ttbButtonDisabled, R);
                return;
            }
            switch (State) {
            case iestNone:
                break;
            case iestOver:
                DrawToolBarElement(ACanvas, *this, ttbButtonHot, R);
                break;
            case iestDown:
                DrawToolBarElement(ACanvas, *this, ttbButtonPressed, R);
                break;
            case iestChecked:
                DrawToolBarElement(ACanvas, *this, ttbButtonChecked, R);
                break;
            case iestCheckedHover:
                DrawToolBarElement(ACanvas, *this, ttbButtonCheckedHot, R);
                break;
            }
            return;
        }
        if (!Enabled()) return;
        if (State == iestNone)
            ACanvas.FillRect(R);
        else if (State == iestOver)
            DrawEdge(ACanvas, R, BDR_RAISEDINNER, BF_RECT);
        else
            DrawEdge(ACanvas, R, BDR_SUNKENOUTER, BF_RECT);
        return;
    }

    // Plain cells of the flat grid have no lines.
    if (fCellStyle == iecsFlatGrid && State == iestNone) return;
    if (themed) {
        if (Enabled()) PaintGridLines(ACanvas, R, Index, State == iestNone ? clBlack : clSilver);
        return;
    }
    if (!Enabled()) {
        ACanvas.Brush.Color = Color();
        ACanvas.FillRect(R);
    } else if (State == iestNone) {
        PaintGridLines(ACanvas, R, Index, clBlack);
    } else if (State == iestOver) {
        TRect raised = R;
        OffsetRect(raised, 1, 1);
        DrawEdge(ACanvas, raised, EDGE_RAISED, BF_RECT);
    } else {
        DrawEdge(ACanvas, R, BDR_SUNKENOUTER, BF_RECT);
    }
}

void TIEColorPalette::PaintGridLines(TCanvas& ACanvas, const TRect& R, int Index,
                                     TColor LineColor) {
    ACanvas.Brush.Color = clWhite;
    ACanvas.Pen.Color = LineColor;
    // Each cell draws its left and bottom edge; the row above supplies the
    // top edge and the right neighbour the right edge.
    ACanvas.MoveTo(R.Left, R.Top);
    ACanvas.LineTo(R.Left, R.Bottom - 1);
    ACanvas.LineTo(R.Right, R.Bottom - 1);
    if (Index < fColCount) {
        const int y = std::max(0, R.Top - 1);
        ACanvas.MoveTo(R.Left, y);
        ACanvas.LineTo(R.Right, y);
    }
    if (fColCount > 0 && (Index + 1) % fColCount == 0) {
        ACanvas.MoveTo(R.Right, R.Top - 1);
        ACanvas.LineTo(R.Right, R.Bottom);
    } else if (Index == ColorCount() - 1) {
        ACanvas.MoveTo(R.Right, R.Top);
        ACanvas.LineTo(R.Right, R.Bottom);
    }
}

void TIEColorPalette::PaintCellColor(TCanvas& ACanvas, TRect R, TColor CellColor,
                                     TIEColorCellState State) {
    if (fCellStyle == iecsDefault) {
        InflateRect(R, -3, -3);
        if (Enabled()) {
            ACanvas.Brush.Color = CellColor;
            ACanvas.Pen.Color = clBtnShadow;
        } else {
            ACanvas.Brush.Color = clGray;
            ACanvas.Pen.Color = clGray;
        }
        ACanvas.Rectangle(R);
        return;
    }
    if (Enabled() && State != iestNone) {
        InflateRect(R, -2, -2);
    } else {
        // Keep the grid lines free.
        R.Left += 1;
        R.Bottom -= 1;
        if (R.Top <= 1) R.Top += 1;
        if (R.Right == Width()) R.Right -= 1;
    }
    ACanvas.Brush.Color = Enabled() ? CellColor : clGray;
    ACanvas.FillRect(R);
}

void TIEColorPalette::PaintTransparentCell(TCanvas& ACanvas, TRect R, TIEColorCellState State) {
    const bool grid = fCellStyle != iecsDefault;
    InflateRect(R, -3, -3);
    if (grid && State != iestNone) InflateRect(R, -1, -1);
    // Read now, so that a change made through aStyle in OnPaintCell applies
    // to this very cell.
    switch (fTransparentStyle) {
    case ietsCheckers: {
        if (grid) InflateRect(R, 3, 3);
        ACanvas.Pen.Color = clBtnShadow;
        ACanvas.Brush.Color = clWhite;
        ACanvas.Rectangle(R);
        ACanvas.Brush.Color = clSilver;
        const int midX = R.Left + (R.Right - R.Left) / 2;
        const int midY = R.Top + (R.Bottom - R.Top) / 2;
        ACanvas.FillRect(Rect(midX, R.Top + 1, R.Right - 1, midY));
        ACanvas.FillRect(Rect(R.Left + 1, midY, midX, R.Bottom - 1));
        break;
    }
    case ietsRedLine:
        // The outline keeps the pen color the previous drawing left.
        InflateRect(R, -1, -1);
        ACanvas.Brush.Color = clWhite;
        ACanvas.Rectangle(R);
        ACanvas.Pen.Color = clRed;
        ACanvas.Pen.Width = 2;
        InflateRect(R, 1, 1);
        ACanvas.MoveTo(R.Right - 1, R.Top);
        ACanvas.LineTo(R.Left, R.Bottom - 1);
        ACanvas.Pen.Width = 1;
        ACanvas.Pen.Color = clBlack;
        break;
    case ietsCross:
        if (grid) {
            ACanvas.Pen.Color = clBlack;
            InflateRect(R, 3, 3);
        } else {
            ACanvas.Pen.Color = clBtnShadow;
        }
        ACanvas.Brush.Color = clWhite;
        ACanvas.Rectangle(R);
        ACanvas.MoveTo(R.Left, R.Top);
        ACanvas.LineTo(R.Right, R.Bottom);
        ACanvas.MoveTo(R.Right - 1, R.Top);
        ACanvas.LineTo(R.Left - 1, R.Bottom);
        break;
    }
}

void TIEColorPalette::SetSelectable(bool V) {
    if (V == fSelectable) return;
    fSelectable = V;
    Invalidate();
    emit selectableChanged(V);
}

void TIEColorPalette::SetTransparentCellStyle(TIETransparentStyle V) {
    if (V == fTransparentStyle) return;
    fTransparentStyle = V;
    Invalidate();
    emit transparentCellStyleChanged(transparentCellStyle());
}

void TIEColorPalette::SetCellStyle(TIECellStyle V) {
    if (V == fCellStyle) return;
    fCellStyle = V;
    Invalidate();
    emit cellStyleChanged(cellStyle());
}
