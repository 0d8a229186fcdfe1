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

void TIEColorPalette::DoCellClick(TMouseButton Button, TShiftState Shift, int Index, TColor aColor,
                                  bool& Allow) {
    if (OnCellClick) OnCellClick(this, Button, Shift, Index, aColor, Allow);
    emit cellClicked(Index, cw::toQtColor(aColor), qtMouseButton(Button));
}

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
    fHoverIndex = -1;
    Invalidate();
    TCustomControl::CMMouseLeave();
}

void TIEColorPalette::MouseMove(TShiftState Shift, int X, int Y) {
    const int I = IndexAtPos(X, Y);
    if (I != fHoverIndex) {
        fHoverIndex = I;
        Invalidate();
    }
    UpdateHint(I);
    TCustomControl::MouseMove(Shift, X, Y);
}

void TIEColorPalette::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    fOldIndex = fSelectedIndex;
    if (IsSelectingButton(Button)) {
        SetFocus();
        fMouseDown = true;
        fMouseLocation = mlDown;
        // A press off the cells gives -1 and clears the selection; the
        // change is reported at the release.
        const int I = IndexAtPos(X, Y);
        if (I < ColorCount() && I != fSelectedIndex) SelectIndex(I, true, false);
        Invalidate();
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TIEColorPalette::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    fMouseDown = false;
    fMouseLocation = fMouseOver ? mlOver : mlNone;
    // The release point decides whether there is a click at all.
    const bool Inside = X >= 0 && Y >= 0 && X < ClientWidth() && Y < ClientHeight();
    const bool Listened =
        OnCellClick || isSignalConnected(QMetaMethod::fromSignal(&TIEColorPalette::cellClicked));
    if (Inside && Listened) {
        const bool Selecting = IsSelectingButton(Button);
        const int I = Selecting ? fSelectedIndex : IndexAtPos(X, Y);
        const TColor CellColor = ColorAt(I);
        bool Allow = Selecting;
        DoCellClick(Button, Shift, I, CellColor, Allow);
        if (Allow != Selecting) SelectIndex(Selecting ? fOldIndex : I, true, false);
    }
    Invalidate();
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (fSelectedIndex != fOldIndex) DoSelectedColorChange();
}

void TIEColorPalette::CMEnter() {
    TCustomControl::CMEnter();
    Invalidate();
}

void TIEColorPalette::CMExit() {
    TCustomControl::CMExit();
    fMouseLocation = fMouseOver ? mlOver : mlNone;
    Invalidate();
}

void TIEColorPalette::CMEnabledChanged() {
    TCustomControl::CMEnabledChanged();
    Invalidate();
}

void TIEColorPalette::CNKeyDown(TWMKey& Message) {
    const int S = fSelectedIndex;
    const int N = ColorCount();
    const int C = fColCount;
    const int V = VisibleRowCount();
    // No wrap-around; the keys work on indices, also in right-to-left layout.
    const auto Move = [this](int Index) { SelectIndex(Index, true, false); };
    switch (Message.CharCode) {
    case VK_RETURN:
    case VK_SPACE:
        break;
    case VK_PRIOR:
        if (S > 0) Move(std::max(0, S - V * C));
        break;
    case VK_NEXT:
        if (S < N - 1) Move(std::min(N - 1, S + V * C));
        break;
    case VK_END:
        if (S < N - 1) Move(N - 1);
        break;
    case VK_HOME:
        if (S > 0) Move(0);
        break;
    case VK_LEFT:
        if (S > 0) Move(S - 1);
        break;
    case VK_UP:
        if (S - C >= 0) Move(S - C);
        break;
    case VK_RIGHT:
        if (S < N - 1) Move(S + 1);
        break;
    case VK_DOWN:
        if (S + C < N)
            Move(S + C);
        else if (C > 0 && S / C < RowCount())
            Move(N - 1);
        break;
    default:
        TCustomControl::CNKeyDown(Message);
        return;
    }
    Invalidate();
    if (OnKeyDown) {
        int Key = Message.CharCode;
        OnKeyDown(this, Key, KeyDataToShiftState(Message.KeyData));
    }
    DoSelectedColorChange();
}
