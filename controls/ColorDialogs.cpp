// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/ColorDialogs.h>

#include <colorwheel/controls/PaletteDialog.h>
#include <colorwheel/platform/ColorDialog.h>
#include <colorwheel/platform/GlobalSettings.h>
#include <colorwheel/platform/Screen.h>

#include <QColorDialog>

namespace {

// Shows the system and palette color dialogs and places the former at a requested screen point.
// The point travels as one integer in the dialog's Tag: ShowSystemColorDialog packs it before
// Execute, and MoveDialogOnShow unpacks it once the window exists. PosBase exceeds the 32001
// possible X values, so the X term cannot spill into Y.
constexpr int PosLimit = 16000;
constexpr int PosBase = 32767;
// 16000 * 32768: shifts both coordinates to non-negative terms.
constexpr int PosOffset = 524288000;

} // namespace

bool ShowSystemColorDialog(TColor& Color, int X, int Y) {
    TColorDialog dialog;
    dialog.CustomColors().SetText(IEGlobalSettings().ColorDialogCustomColors());
    dialog.SetColor(Color);
    if (X != 0 || Y != 0) {
        dialog.SetTag(PackDialogPos(X, Y));
        dialog.OnShow = MoveDialogOnShow;
    }
    const bool confirmed = dialog.Execute();
    if (confirmed) Color = dialog.Color();
    // Runs after a cancelled dialog too, so edited custom colors are kept either way.
    IEGlobalSettings().SetColorDialogCustomColors(dialog.CustomColors().Text());
    return confirmed;
}

bool ShowPaletteColorDialog(TColor& Color, PRGBROW Palette, int NumCol, int X, int Y) {
    TIEPaletteDialog dialog(ActiveForm());
    dialog.SetCustomPos(X, Y);
    dialog.SetPalette(Palette, NumCol);
    if (!dialog.Execute()) return false;
    Color = dialog.SelCol();
    return true;
}

int PackDialogPos(int X, int Y) {
    if (X < -PosLimit || X > PosLimit || Y < -PosLimit || Y > PosLimit) return 0;
    // (100, 200) gives 16100 + 16200 * 32767 = 530841500; the remainder and quotient by 32767
    // return 16100 and 16200. The largest result, 1048576000, fits in an int.
    return X + Y * PosBase + PosOffset;
}

TPoint UnpackDialogPos(int Value) {
    if (Value == 0) return {};
    return {Value % PosBase - PosLimit, Value / PosBase - PosLimit};
}

void MoveDialogOnShow(TObject* Sender) {
    auto* dialog = dynamic_cast<TColorDialog*>(Sender);
    if (!dialog || !dialog->Window()) return;
    const TPoint p = UnpackDialogPos(dialog->Tag());
    MoveWindowOnMonitor(*dialog->Window(), p.X, p.Y);
}

void MoveWindowOnMonitor(QWidget& Window, int X, int Y) {
    TMonitor monitor = FirstMonitor();
    if (MainForm()) {
        QWidget* form = ActiveForm() ? ActiveForm() : MainForm();
        monitor = MonitorOf(*form);
    }
    const TRect r = WindowRect(Window);
    // On a monitor spanning 0 to 1920, a window 400 wide asked for at X = 1700 moves to 1520.
    if (monitor.Left + monitor.Width < X + r.Width()) X = monitor.Left + monitor.Width - r.Width();
    if (monitor.Top + monitor.Height < Y + r.Height())
        Y = monitor.Top + monitor.Height - r.Height();
    MoveWindow(Window, X, Y);
}
