// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// TIEColorPalette: replacing or extending the colors from arrays, text
// lines and images.
#include <colorwheel/controls/iexColorPalette.h>

#include <colorwheel/color/Exceptions.h>
#include <colorwheel/platform/Bitmap.h>
#include <colorwheel/platform/IEBitmap.h>
#include <colorwheel/platform/Quantizer.h>

#include <optional>
#include <vector>

namespace {
// Entries of the color map handed to the quantizer, and so the most colors
// an image can give.
constexpr int QuantizerMapSize = 65536;
// The most colors taken from an image when MaxColors sets no limit.
constexpr int DefaultImageColors = 255;
} // namespace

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
    BeginReplace(Append);
    // The values go in unchanged: system colors stay system colors.
    fColorList.insert(fColorList.end(), Palette.begin(), Palette.end());
    EndReplace();
}

void TIEColorPalette::AssignPalette(TObject* Source, bool Append, bool UsedColorsOnly) {
    SetDefaultColors(false);
    if (auto* lines = dynamic_cast<TStrings*>(Source)) {
        SetColors(*lines);
        return;
    }
    if (auto* image = dynamic_cast<TIEBitmap*>(Source)) {
        AssignImageColors(*image, Append, UsedColorsOnly);
        return;
    }
    if (auto* bitmap = dynamic_cast<TBitmap*>(Source)) {
        TIEBitmap copy;
        copy.Assign(*bitmap);
        AssignPalette(&copy, Append, UsedColorsOnly);
        return;
    }
    throw EIEException("Invalid Source");
}

void TIEColorPalette::AssignImageColors(const TIEBitmap& Image, bool Append, bool UsedColorsOnly) {
    BeginReplace(Append);
    if (UsedColorsOnly) {
        // The limit chosen here stays in MaxColors afterwards.
        if (fMaxColors == 0) SetMaxColors(DefaultImageColors);
        if (fMaxColors > QuantizerMapSize) SetMaxColors(QuantizerMapSize);
        std::optional<TIEBitmap> converted;
        if (Image.PixelFormat() != ie24RGB) {
            converted.emplace();
            converted->Assign(Image);
            converted->SetPixelFormat(ie24RGB);
        }
        std::vector<TRGB> colorMap(QuantizerMapSize);
        const TIEQuantizer quantizer(converted ? *converted : Image, colorMap, fMaxColors, false);
        for (int i = 0; i < quantizer.fFoundColors; ++i)
            fColorList.push_back(RGBRecToColor(colorMap[static_cast<std::size_t>(i)]));
    } else {
        // With a limit, the entry that reaches it is still appended; the
        // pipeline trims the list back to MaxColors.
        for (int i = 0; i < Image.GetPaletteLen(); ++i) {
            fColorList.push_back(RGBRecToColor(Image.GetPalette(i)));
            if (fMaxColors > 0 && i >= fMaxColors) break;
        }
    }
    EndReplace();
}

void TIEColorPalette::SetPalette(const TIEArrayOfTRGB& Value) {
    AssignPalette(Value, false);
}
