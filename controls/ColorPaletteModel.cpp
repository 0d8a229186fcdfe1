// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: creation, the color list, the selection and the
// colors-changed pipeline through which every bulk change passes.
#include <colorwheel/controls/iexColorPalette.h>

#include "ColorAccessibility_p.h"
#include "QtColorValue_p.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/HintFormat.h>
#include <colorwheel/controls/PaletteGenerators.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {
// The generated default palette: 80 hues at full saturation and value.
TIEArrayOfTRGB defaultHuePalette(int colorCount) {
    return MakeHuePalette(colorCount, 0, 360, 99, 99);
}
} // namespace

TIEColorPalette::TIEColorPalette(QWidget* AOwner) : TCustomControl(AOwner) {
    // Holds no child controls; the paint pass covers the whole client area.
    SetControlStyle((ControlStyle() & ~csAcceptsControls) | csOpaque);
    SetParentBackground(true);
    SetTabStop(true);
    SetParentShowHint(false);
    SetShowHint(true);
    SetWidth(200);
    SetHeight(200);
    SetColor(clWindow);
    SetParentColor(true);
    // Edits of the text lines arrive in StrColorsChange; the rewrite done by Colors fires the same
    // event and is held back there by fInternalChange.
    fStrColors.OnChange = [this](TObject* sender) { StrColorsChange(sender); };
    SetParentCtl3D(false);
    SetCtl3D(false);
    SetDefaultColors(true);
    AttachAccessibility(*this);
}

TIEColorPalette::~TIEColorPalette() = default;

// An index outside the list gives clNone, so callers may pass -1 for no selection or no hover
// cell.
TColor TIEColorPalette::ColorAt(int I) const {
    return I >= 0 && I < ColorCount() ? fColorList[static_cast<std::size_t>(I)] : clNone;
}

void TIEColorPalette::DoSelectedColorChange() {
    if (OnSelectedColorChange) OnSelectedColorChange(this);
    emit selectedColorChanged(cw::toQtColor(SelectedColor()));
}

void TIEColorPalette::DoColorsChange() {
    if (OnColorsChange) OnColorsChange(this);
    emit colorsChanged();
}

// Opens a bulk change that EndReplace must close. When appending, the colors and the selection
// stay; otherwise both are dropped, as the old index would point into a different list.
void TIEColorPalette::BeginReplace(bool Append) {
    if (Append) return;
    fColorList.clear();
    fSelectedIndex = -1;
    ColorListChanged();
}

// The limits and the layout come before the events, so handlers see the final list. The selection
// is reported even after an append that left it alone.
void TIEColorPalette::EndReplace() {
    ColorListChanged();
    UpdateColors();
    DoColorsChange();
    DoSelectedColorChange();
}

void TIEColorPalette::DoAssignPalette(const TIEArrayOfTRGB& Palette, bool Append) {
    BeginReplace(Append);
    fColorList.reserve(fColorList.size() + Palette.size());
    for (const TRGB& entry : Palette)
        fColorList.push_back(RGBRecToColor(entry));
    EndReplace();
}

// Pads a short list with clNone and cuts a long one: with fMinColors at 16, a list of 10 gets 6
// such entries. A fMaxColors of 0 means no upper limit. If the minimum is above the maximum, the
// cut comes second and wins.
void TIEColorPalette::UpdateColors() {
    if (ColorCount() < fMinColors) {
        fColorList.resize(static_cast<std::size_t>(fMinColors), clNone);
        ColorListChanged();
    }
    if (fMaxColors > 0 && ColorCount() > fMaxColors) {
        fColorList.resize(static_cast<std::size_t>(fMaxColors));
        ColorListChanged();
    }
    // Columns and the scroll bar depend on the number of colors, so the layout waits until the
    // list has its final length.
    UpdateLayout();
    SortColors();
    Invalidate();
}

void TIEColorPalette::SetDefaultColors(bool V) {
    if (V == fDefaultColors) return;
    if (!V) {
        // Clear resets the flag and emits the signal itself, hence the return. When the default
        // palette is already off, the test above leaves the owner's colors untouched, which the
        // append methods rely on.
        Clear();
        return;
    }
    fDefaultColors = true;
    DoAssignPalette(defaultHuePalette(80), false);
    emit defaultColorsChanged(true);
}

// Works only on the generated palette, whose hues are spread anew over N cells; a list set by the
// owner is left as it is.
void TIEColorPalette::SetColorCount(int N) {
    if (fDefaultColors) DoAssignPalette(defaultHuePalette(N), false);
}

void TIEColorPalette::Clear() {
    // The flag drops before any event fires, so a handler that adds a color does not clear the
    // list again.
    const bool wasDefault = std::exchange(fDefaultColors, false);
    fColorList.clear();
    ColorListChanged();
    // With fMinColors above 0 this refills the list with clNone entries, so the count may not be 0
    // after Clear.
    UpdateColors();
    DoColorsChange();
    if (wasDefault) emit defaultColorsChanged(false);
}

// The first color added while the default palette is on replaces that palette; later ones go to
// the end.
void TIEColorPalette::AddColor(TColor Color) {
    SetDefaultColors(false);
    fColorList.push_back(Color);
    ColorListChanged();
}

void TIEColorPalette::AddColor(TRGB Color) {
    SetDefaultColors(false);
    AddColor(RGBRecToColor(Color));
}

void TIEColorPalette::ExchangeColors(int Index1, int Index2) {
    // Both indices are checked before the swap, so a bad one throws with the list unchanged. The
    // selection stays on its index and does not follow the color.
    for (int index : {Index1, Index2})
        if (index < 0 || index >= ColorCount())
            throw EIEException("Index out of bounds (" + std::to_string(index) + ")");
    std::swap(fColorList[static_cast<std::size_t>(Index1)],
              fColorList[static_cast<std::size_t>(Index2)]);
    ColorListChanged();
    Invalidate();
}

// An index past the end becomes -1. Nothing is reported from here: callers send
// DoSelectedColorChange themselves, which lets MouseDown leave it to the release.
void TIEColorPalette::SelectIndex(int Index, bool MakeVisible, bool Redraw) {
    fSelectedIndex = Index < ColorCount() ? Index : -1;
    if (MakeVisible && fSelectedIndex >= 0) ScrollIntoView();
    if (Redraw) Invalidate();
}

void TIEColorPalette::SetSelectedIndex(int V) {
    SelectIndex(V, true, true);
    DoSelectedColorChange();
}

TColor TIEColorPalette::SelectedColor() const {
    return ColorAt(fSelectedIndex);
}

// The first match wins when a color occurs twice; a color that is not in the list clears the
// selection. Both outcomes are reported.
void TIEColorPalette::SetSelectedColor(TColor C) {
    fSelectedIndex = -1;
    const auto it = std::find(fColorList.begin(), fColorList.end(), C);
    if (it != fColorList.end()) SelectIndex(static_cast<int>(it - fColorList.begin()), true, false);
    Invalidate();
    DoSelectedColorChange();
}

TColor TIEColorPalette::ColorUnderCursor() const {
    return ColorAt(fHoverIndex);
}

TIEArrayOfTRGB TIEColorPalette::Palette() const {
    TIEArrayOfTRGB result(fColorList.size());
    std::transform(fColorList.begin(), fColorList.end(), result.begin(), ColorToRGBRec);
    return result;
}

void TIEColorPalette::SetMinColors(int V) {
    // Limited before the comparison: with both limits at 16, asking for 20 gives 16 again and
    // changes nothing.
    if (fMaxColors > 0 && V > fMaxColors) V = fMaxColors;
    if (V == fMinColors) return;
    fMinColors = V;
    UpdateColors();
    emit minColorsChanged(V);
}

void TIEColorPalette::SetMaxColors(int V) {
    V = std::max(V, 0);
    if (V == fMaxColors) return;
    fMaxColors = V;
    // Lowering the limit discards the colors past it, and raising it later does not bring them
    // back.
    UpdateColors();
    emit maxColorsChanged(V);
}
