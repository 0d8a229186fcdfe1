// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: loading and saving palette files.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/controls/PaletteFiles.h>

void TIEColorPalette::LoadFromFile(const std::string& FileName, int Format) {
    // A failing read leaves the palette cleared: Clear runs first and the
    // assignment only once the whole file is read.
    Clear();
    TIEArrayOfTRGB loaded;
    LoadPaletteFile(FileName, Format, nullptr, loaded);
    AssignPalette(loaded, false);
}

void TIEColorPalette::SaveToFile(const std::string& FileName, bool Truncate) {
    WriteJascPalFile(FileName, Palette(), Truncate);
}
