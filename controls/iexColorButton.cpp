// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/iexColorButton.h>

#include "ColorAccessibility_p.h"
#include "QtColorValue_p.h"
#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/StyleServices.h>

#include <QContextMenuEvent>

namespace {

// Draws a one-color swatch button and turns presses and key releases into a new color. Both
// gestures meet in HandleClick, which either toggles clNone or calls PromptForColor. The setters
// compare or store the value, repaint where the look depends on it and notify, while the system
// dialog path writes the selected color straight into its field and raises the events itself.
// OnChange and OnSelectColor run before their Qt signals. The QColor accessors at the end only
// convert and forward, so both interfaces share the same fields and rules.
constexpr TColor CheckerGray = 0x00808080;
// Drawing the no-color checker needs a second color beside the gray.
constexpr TColor NoColorFill = clWhite;

} // namespace

TIEColorButton::TIEColorButton(QWidget* AOwner) : TCustomControl(AOwner) {
    SetWidth(50);
    SetHeight(25);
    SetTabStop(true);
    // Paint covers the whole client area: the paint pass erases nothing
    // beneath it, and neither does the window background.
    SetControlStyle(ControlStyle() | csOpaque | csAcceptsControls);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    // Hooked to the list itself, so edits made through CustomColors() are announced as well as
    // those of SetCustomColors.
    fCustomColors.OnChange = [this](TObject*) { emit customColorsChanged(customColors()); };
    AttachAccessibility(*this);
}

void TIEColorButton::SetSelectedColor(TColor Value) {
    if (Value == fSelectedColor) return;
    fSelectedColor = Value;
    // clNone is kept out of PriorColor, which therefore still holds the color to return to. It is
    // updated before DoChange, so an OnChange handler already sees the new value.
    if (Value != clNone) SetPriorColor(Value);
    Invalidate();
    DoChange();
}

void TIEColorButton::SetPriorColor(TColor Value) {
    if (Value == fPriorColor) return;
    fPriorColor = Value;
    emit priorColorChanged(priorColor());
}

void TIEColorButton::SetEnableTransparency(bool Value) {
    const bool changed = Value != fEnableTransparency;
    fEnableTransparency = Value;
    // The flag is already off here, and colorChanged goes out before enableTransparencyChanged.
    if (fSelectedColor == clNone && !Value) SetSelectedColor(fPriorColor);
    if (changed) emit enableTransparencyChanged(Value);
}

void TIEColorButton::SetFrameColor(TColor Value) {
    const bool changed = Value != fFrameColor;
    fFrameColor = Value;
    Invalidate();
    if (changed) emit frameColorChanged(frameColor());
}

void TIEColorButton::SetDisabledColor(TColor Value) {
    if (Value == fDisabledColor) return;
    fDisabledColor = Value;
    emit disabledColorChanged(disabledColor());
}

void TIEColorButton::SetCustomColors(const TStrings& Value) {
    // Equal lines are not assigned, so the read-back after a system dialog that left them alone
    // announces nothing.
    if (Value.Lines() != fCustomColors.Lines()) fCustomColors.Assign(Value);
}

void TIEColorButton::Paint() {
    TCanvas& canvas = Canvas();
    const int w = Width();
    const int h = Height();
    const bool enabled = Enabled();
    const bool noColor = fEnableTransparency && fSelectedColor == clNone;

    TColor fill = fSelectedColor;
    // The disabled color takes precedence over the white fill, but the gray quarters are still
    // drawn over it when noColor holds.
    if (!enabled && fDisabledColor != clNone)
        fill = StyleColor(*this, fDisabledColor, seClient);
    else if (noColor)
        fill = NoColorFill;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = fill;
    canvas.FillRect({0, 0, w, h});

    if (noColor) {
        // Without a pen each rectangle stops one pixel short on the right and
        // bottom: gray top-left and bottom-right quarters.
        canvas.Pen.Style = psClear;
        canvas.Brush.Color = CheckerGray;
        // At 50 x 25 this is Rectangle(0, 0, 26, 13), filling columns 0 to 24 and rows 0 to 11.
        // The next one starts at (25, 12), so the quarters meet without overlapping.
        canvas.Rectangle(0, 0, w / 2 + 1, h / 2 + 1);
        canvas.Rectangle(w / 2, h / 2, w, h);
        canvas.Pen.Style = psSolid;
    }

    // The focus look replaces the normal frame, even when FrameColor is clNone.
    if (Focused() && enabled) {
        canvas.Brush.Color = clSilver;
        canvas.FrameRect({0, 0, w, h});
        canvas.DrawFocusRect({0, 0, w, h});
        return;
    }
    if (fFrameColor == clNone) return;
    TColor frame = fFrameColor;
    // Only the default cl3DDkShadow is looked up in the style; another frame color is used as
    // given while enabled. Disabled, the style's shadow replaces them all except clNone, which has
    // returned above.
    if (!enabled)
        frame = StyleColor(*this, clBtnShadow, seBorder);
    else if (fFrameColor == cl3DDkShadow)
        frame = StyleColor(*this, cl3DDkShadow, seBorder);
    canvas.Brush.Color = frame;
    canvas.FrameRect({0, 0, w, h});
}

void TIEColorButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    // Button is not tested, so a right or middle press acts like a left one.
    HandleClick(Shift);
}

void TIEColorButton::KeyUp(int& Key, TShiftState Shift) {
    TCustomControl::KeyUp(Key, Shift);
    // Key is tested after the base call, which receives it by reference and so can change it
    // first.
    if (Key == VK_RETURN || Key == VK_SPACE) HandleClick(Shift);
}

void TIEColorButton::CMEnabledChanged() {
    TCustomControl::CMEnabledChanged();
    Invalidate();
}

void TIEColorButton::CMFocusChanged() {
    TCustomControl::CMFocusChanged();
    Invalidate();
}

void TIEColorButton::contextMenuEvent(QContextMenuEvent* Event) {
    // The keyboard's menu key opens the owner's menu as usual.
    Event->setAccepted(Event->reason() == QContextMenuEvent::Mouse);
}

void TIEColorButton::HandleClick(TShiftState Shift) {
    if (fEnableTransparency && Shift.Contains(ssShift)) {
        // With red selected, the first Shift gesture stores clNone and leaves red in fPriorColor;
        // the second brings red back. The setter raises OnChange, so OnSelectColor comes second
        // here as it does after a dialog.
        SetSelectedColor(fSelectedColor == clNone ? fPriorColor : clNone);
        DoSelectColor();
        return;
    }
    PromptForColor(false);
}

bool TIEColorButton::PromptForColor(bool Centered) {
    PRGBROW palette = nullptr;
    int numCol = 0;
    if (OnGetPalette) OnGetPalette(this, palette, numCol);

    int x = 0;
    int y = 0;
    if (!Centered) {
        const TPoint origin = ClientOrigin();
        // For a client origin of (100, 200) and a height of 25 the dialog is asked for at (98,
        // 227). Centered passes (0, 0).
        x = origin.X - 2;
        y = origin.Y + Height() + 2;
    }

    bool confirmed = false;
    if (palette && numCol > 0) {
        // The palette path leaves PriorColor and the custom colors alone.
        confirmed = ShowPaletteColorDialog(fSelectedColor, palette, numCol, x, y);
    } else {
        // The custom colors travel through the global settings: written before the dialog and read
        // back after it, also when it is cancelled.
        IEGlobalSettings().SetColorDialogCustomColors(fCustomColors.Text());
        // The dialog works on a copy, so cancelling leaves fSelectedColor as it was.
        TColor color = fSelectedColor;
        if (ShowSystemColorDialog(color, x, y)) {
            fSelectedColor = color;
            SetPriorColor(color);
            confirmed = true;
        }
        TStringList readBack;
        readBack.SetText(IEGlobalSettings().ColorDialogCustomColors());
        SetCustomColors(readBack);
    }

    // The dialog paths bypass the setter: both events follow every confirmation.
    if (confirmed) {
        DoChange();
        DoSelectColor();
    }
    Invalidate();
    return confirmed;
}

void TIEColorButton::DoChange() {
    if (OnChange) OnChange(this);
    // Read after the callback has run, so the signal carries whatever color OnChange left
    // selected.
    emit colorChanged(selectedColor());
}

void TIEColorButton::DoSelectColor() {
    if (OnSelectColor) OnSelectColor(this);
    emit colorSelected(selectedColor());
}

QColor TIEColorButton::frameColor() const {
    return cw::toQtColor(fFrameColor);
}

void TIEColorButton::setFrameColor(const QColor& color) {
    SetFrameColor(cw::fromQtColor(color));
}

QColor TIEColorButton::disabledColor() const {
    return cw::toQtColor(fDisabledColor);
}

void TIEColorButton::setDisabledColor(const QColor& color) {
    SetDisabledColor(cw::fromQtColor(color));
}

QStringList TIEColorButton::customColors() const {
    QStringList lines;
    for (const std::string& line : fCustomColors.Lines())
        lines.append(QString::fromStdString(line));
    return lines;
}

void TIEColorButton::setCustomColors(const QStringList& lines) {
    // The full list is built first, so SetCustomColors compares and assigns it once instead of
    // line by line.
    TStringList value;
    for (const QString& line : lines)
        value.Add(line.toStdString());
    SetCustomColors(value);
}

QColor TIEColorButton::priorColor() const {
    return cw::toQtColor(fPriorColor);
}

QColor TIEColorButton::selectedColor() const {
    return cw::toQtColor(fSelectedColor);
}

void TIEColorButton::setSelectedColor(const QColor& color) {
    // EnableTransparency is not consulted: a color that converts to clNone is stored even while it
    // is off.
    SetSelectedColor(cw::fromQtColor(color));
}
