// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: the hint text of the cell under the mouse, rebuilt only
// when the mouse moves onto another cell, and its hide time-out.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/controls/HintFormat.h>
#include <colorwheel/platform/GlobalSettings.h>

void TIEColorPalette::UpdateHint(int I) {
    if (!ShowHint() || I == fLastHintIndex || fHintFormat.empty()) return;
    TColor cellColor = clNone;
    std::string text;
    if (I >= 0) {
        cellColor = ColorAt(I);
        text = ExpandHintFormat(I, fHintFormat, cellColor);
    }
    fLastHintIndex = I;
    if (OnGetHintText) OnGetHintText(this, cellColor, I, text);
    // An unchanged text keeps the hint on screen up.
    if (Hint() != text) {
        SetHint(text);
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
