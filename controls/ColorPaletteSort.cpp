// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: the sort key and direction, the sort step of the colors
// pipeline, and the nearest-color selection.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/ColorCompare.h>

void TIEColorPalette::SetSortMethod(TIESortMethod Value) {
    if (Value == fSortMethod) return;
    fSortMethod = Value;
    SortColors();
    Invalidate();
    emit sortMethodChanged(sortMethod());
}

void TIEColorPalette::SetSortOrder(TIESortOrder Value) {
    if (Value == fSortOrder) return;
    fSortOrder = Value;
    SortColors();
    Invalidate();
    emit sortOrderChanged(sortOrder());
}

void TIEColorPalette::SortColors() {
    if (ColorCount() < 2 || fSortMethod == iesmNone) return;
    // The selected color, not the index, survives the sort: the first entry
    // of that color is selected afterwards.
    const TColor selected = SelectedColor();
    SortColorList(fColorList, fSortMethod, fSortOrder);
    ColorListChanged();
    SetSelectedColor(selected);
    Invalidate();
}

int TIEColorPalette::CompareColors(TColor A, TColor B, TIESortMethod Method) {
    return ::CompareColors(A, B, Method);
}

void TIEColorPalette::SelectNearestColor(TColor V) {
    const TIEArrayOfTRGB entries = Palette();
    const int nearest =
        FindNearestColor(entries.data(), static_cast<int>(entries.size()), ColorToRGBRec(V));
    if (nearest >= 0) SetSelectedIndex(nearest);
}
