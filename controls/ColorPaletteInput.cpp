// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: hot tracking, the mouse location states, selection at the
// press, the cell click with its veto, focus and enabled repaints, and
// keyboard navigation.
#include <colorwheel/controls/iexColorPalette.h>

#include "QtColorValue_p.h"

#include <QMetaMethod>

#include <algorithm>

namespace {

Qt::MouseButton qtMouseButton(TMouseButton button) {
    switch (button) {
    case mbLeft:
        return Qt::LeftButton;
    case mbRight:
        return Qt::RightButton;
    case mbMiddle:
        return Qt::MiddleButton;
    }
    return Qt::NoButton;
}

} // namespace

void TIEColorPalette::SetRightClickSelection(bool V) {
    if (V == fRightClickSelection) return;
    fRightClickSelection = V;
    emit rightClickSelectionChanged(V);
}

// The handler runs before the signal, and only the handler gets Allow by reference. MouseUp
// compares the value it leaves there with the one it passed in.
void TIEColorPalette::DoCellClick(TMouseButton Button, TShiftState Shift, int Index, TColor aColor,
                                  bool& Allow) {
    if (OnCellClick) OnCellClick(this, Button, Shift, Index, aColor, Allow);
    emit cellClicked(Index, cw::toQtColor(aColor), qtMouseButton(Button));
}

// With fRightClickSelection on, every button selects, the middle one included.
bool TIEColorPalette::IsSelectingButton(TMouseButton Button) const {
    return Button == mbLeft || fRightClickSelection;
}

void TIEColorPalette::SetFocusFrame(bool V) {
    if (fFocusFrame == V) return;
    fFocusFrame = V;
    Invalidate();
    emit focusFrameChanged(V);
}

void TIEColorPalette::CMMouseEnter() {
    fMouseOver = true;
    fMouseLocation = mlOver;
    Invalidate();
    TCustomControl::CMMouseEnter();
}

void TIEColorPalette::CMMouseLeave() {
    fMouseOver = false;
    fMouseLocation = mlNone;
    // With no hover cell, CellState lights nothing and ColorUnderCursor gives clNone.
    fHoverIndex = -1;
    Invalidate();
    TCustomControl::CMMouseLeave();
}

void TIEColorPalette::MouseMove(TShiftState Shift, int X, int Y) {
    const int i = IndexAtPos(X, Y);
    // Moves within one cell cause no repaint here, since Invalidate would redraw all visible
    // cells.
    if (i != fHoverIndex) {
        fHoverIndex = i;
        Invalidate();
    }
    UpdateHint(i);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TIEColorPalette::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Taken for every button and before the selection moves: MouseUp needs it to undo a refused
    // click and to tell whether the selection changed.
    fOldIndex = fSelectedIndex;
    if (IsSelectingButton(Button)) {
        SetFocus();
        fMouseDown = true;
        fMouseLocation = mlDown;
        // A press off the cells gives -1 and clears the selection; the
        // change is reported at the release.
        const int i = IndexAtPos(X, Y);
        if (i < ColorCount() && i != fSelectedIndex) SelectIndex(i, true, false);
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TIEColorPalette::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    fMouseDown = false;
    fMouseLocation = fMouseOver ? mlOver : mlNone;
    // The release point decides whether there is a click at all.
    const bool inside = X >= 0 && Y >= 0 && X < ClientWidth() && Y < ClientHeight();
    const bool listened =
        OnCellClick || isSignalConnected(QMetaMethod::fromSignal(&TIEColorPalette::cellClicked));
    if (inside && listened) {
        const bool selecting = IsSelectingButton(Button);
        // A selecting button reports the cell chosen at the press, even when the release is over
        // another cell. Other buttons have chosen nothing, so the cell under the release point
        // counts.
        const int i = selecting ? fSelectedIndex : IndexAtPos(X, Y);
        const TColor cellColor = ColorAt(i);
        bool allow = selecting;
        DoCellClick(Button, Shift, i, cellColor, allow);
        // A flipped allow reverses what the button does by default. With cell 2 selected and a
        // left press on cell 5, a handler that sets it to false brings back 2. For a button that
        // does not select, setting it to true selects the cell under the mouse.
        if (allow != selecting) SelectIndex(selecting ? fOldIndex : i, true, false);
    }
    Invalidate();
    TCustomControl::MouseUp(Button, Shift, X, Y);
    // Compared after the veto, so a refused click that restored fOldIndex reports no change.
    if (fSelectedIndex != fOldIndex) DoSelectedColorChange();
}

void TIEColorPalette::CMEnter() {
    TCustomControl::CMEnter();
    Invalidate();
}

void TIEColorPalette::CMExit() {
    TCustomControl::CMExit();
    // Losing the focus ends the pressed state even if no release arrives.
    fMouseLocation = fMouseOver ? mlOver : mlNone;
    Invalidate();
}

void TIEColorPalette::CMEnabledChanged() {
    TCustomControl::CMEnabledChanged();
    Invalidate();
}

// With nothing selected s is -1, so Right and Home differ: Right moves to cell 0, while Home, Left
// and Page Up need s above 0 and do nothing.
void TIEColorPalette::CNKeyDown(TWMKey& Message) {
    const int s = fSelectedIndex;
    const int n = ColorCount();
    const int c = fColCount;
    const int v = VisibleRowCount();
    // No wrap-around; the keys work on indices, also in right-to-left layout.
    const auto move = [this](int index) { SelectIndex(index, true, false); };
    switch (Message.CharCode) {
    // These keys move nothing but still reach the repaint, OnKeyDown and the selection report
    // below.
    case VK_RETURN:
    case VK_SPACE:
        break;
    case VK_PRIOR:
        if (s > 0) move(std::max(0, s - v * c));
        break;
    case VK_NEXT:
        // A page is the visible rows times the columns. With 80 colors, 10 columns and 4 visible
        // rows, cell 35 goes to 75, and from there 115 is cut to 79.
        if (s < n - 1) move(std::min(n - 1, s + v * c));
        break;
    case VK_END:
        if (s < n - 1) move(n - 1);
        break;
    case VK_HOME:
        if (s > 0) move(0);
        break;
    case VK_LEFT:
        if (s > 0) move(s - 1);
        break;
    case VK_UP:
        if (s - c >= 0) move(s - c);
        break;
    case VK_RIGHT:
        if (s < n - 1) move(s + 1);
        break;
    case VK_DOWN:
        // When there is no cell directly below, the last one is taken: with 23 colors in 10
        // columns, cell 15 would lead to 25 and goes to 22.
        if (s + c < n)
            move(s + c);
        else if (c > 0 && s / c < RowCount())
            move(n - 1);
        break;
    default:
        TCustomControl::CNKeyDown(Message);
        return;
    }
    Invalidate();
    if (OnKeyDown) {
        // A local copy, so a handler that changes it does not alter Message; the selection has
        // already moved by now.
        int key = Message.CharCode;
        OnKeyDown(this, key, KeyDataToShiftState(Message.KeyData));
    }
    // Sent for each key handled above, even if the selection stayed where it was, as with Left on
    // cell 0.
    DoSelectedColorChange();
}
