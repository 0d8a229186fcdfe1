// TIEColorPalette: the hint text of the cell under the mouse, rebuilt only
// when the mouse moves onto another cell, and its hide time-out.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/controls/HintFormat.h>
#include <colorwheel/platform/GlobalSettings.h>

void TIEColorPalette::UpdateHint(int I) {
    if (!ShowHint() || I == fLastHintIndex || fHintFormat.empty()) return;
    TColor CellColor = clNone;
    std::string Text;
    if (I >= 0) {
        CellColor = ColorAt(I);
        Text = ExpandHintFormat(I, fHintFormat, CellColor);
    }
    fLastHintIndex = I;
    if (OnGetHintText) OnGetHintText(this, CellColor, I, Text);
    // An unchanged text keeps the hint on screen up.
    if (Hint() != Text) {
        SetHint(Text);
        CancelHint();
    }
}

void TIEColorPalette::SetHintFormat(const std::string& V) {
    if (V == fHintFormat) return;
    fHintFormat = V;
    emit hintFormatChanged(hintFormat());
}

void TIEColorPalette::CMHintShow(THintInfo& HintInfo) {
    if (ShowHint() && !fHintFormat.empty())
        HintInfo.HideTimeout = IEGlobalSettings().CustomHintTimeout();
}
