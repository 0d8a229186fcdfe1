// TIEColorPalette: replacing or extending the colors from arrays, text
// lines and images.
#include "controls/iexColorPalette.h"

#include "platform/Exceptions.h"

void TIEColorPalette::AssignPalette(const TIEArrayOfTRGB& Palette, bool Append) {
    SetDefaultColors(false);
    DoAssignPalette(Palette, Append);
}

void TIEColorPalette::AssignPalette(std::span<const TRGB> Palette, bool Append) {
    SetDefaultColors(false);
    DoAssignPalette(TIEArrayOfTRGB(Palette.begin(), Palette.end()), Append);
}

void TIEColorPalette::AssignPalette(std::span<const TColor> Palette, bool Append) {
    SetDefaultColors(false);
    if (!Append) {
        fColorList.clear();
        fSelectedIndex = -1;
    }
    // The values go in unchanged: system colors stay system colors.
    fColorList.insert(fColorList.end(), Palette.begin(), Palette.end());
    ColorListChanged();
    UpdateColors();
    DoColorsChange();
    DoSelectedColorChange();
}

void TIEColorPalette::AssignPalette(TObject* Source, bool /*Append*/, bool /*UsedColorsOnly*/) {
    SetDefaultColors(false);
    if (auto* Lines = dynamic_cast<TStrings*>(Source)) {
        SetColors(*Lines);
        return;
    }
    throw EIEException("Invalid Source");
}

void TIEColorPalette::SetPalette(const TIEArrayOfTRGB& Value) {
    AssignPalette(Value, false);
}
