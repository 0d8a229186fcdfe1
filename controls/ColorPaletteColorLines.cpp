// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: the Colors text lines, one palette text line per color,
// rebuilt on demand and read back when the owner edits them.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/color/ColorText.h>

TStrings& TIEColorPalette::Colors() {
    if (fColorsPropValid) return fStrColors;
    // Our own rewrite must not be read back as an edit.
    fInternalChange = true;
    fStrColors.BeginUpdate();
    fStrColors.Clear();
    if (!fDefaultColors)
        for (TColor c : fColorList)
            fStrColors.Add(ColorToPaletteText(c));
    fStrColors.EndUpdate();
    fInternalChange = false;
    fColorsPropValid = true;
    return fStrColors;
}

void TIEColorPalette::SetColors(const TStrings& Value) {
    // Assigning the control's own list to itself re-reads it instead of
    // emptying it.
    if (&Value == &fStrColors)
        StrColorsChange(&fStrColors);
    else
        fStrColors.Assign(Value);
}

void TIEColorPalette::StrColorsChange(TObject* /*Sender*/) {
    if (fInternalChange) return;
    SetDefaultColors(false);
    BeginReplace(false);
    for (const std::string& line : fStrColors.Lines()) {
        if (line.empty()) continue;
        try {
            fColorList.push_back(PaletteTextToColor(line));
        } catch (const EConvertError&) {
            // An unreadable line is dropped; the others are used.
        }
    }
    EndReplace();
}
