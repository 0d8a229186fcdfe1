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
    if (auto* Lines = dynamic_cast<TStrings*>(Source)) {
        SetColors(*Lines);
        return;
    }
    if (auto* Image = dynamic_cast<TIEBitmap*>(Source)) {
        AssignImageColors(*Image, Append, UsedColorsOnly);
        return;
    }
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        TIEBitmap Copy;
        Copy.Assign(*Bitmap);
        AssignPalette(&Copy, Append, UsedColorsOnly);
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
        std::optional<TIEBitmap> Converted;
        if (Image.PixelFormat() != ie24RGB) {
            Converted.emplace();
            Converted->Assign(Image);
            Converted->SetPixelFormat(ie24RGB);
        }
        std::vector<TRGB> ColorMap(QuantizerMapSize);
        const TIEQuantizer Quantizer(Converted ? *Converted : Image, ColorMap, fMaxColors, false);
        for (int I = 0; I < Quantizer.fFoundColors; ++I)
            fColorList.push_back(RGBRecToColor(ColorMap[static_cast<std::size_t>(I)]));
    } else {
        // With a limit, the entry that reaches it is still appended; the
        // pipeline trims the list back to MaxColors.
        for (int I = 0; I < Image.GetPaletteLen(); ++I) {
            fColorList.push_back(RGBRecToColor(Image.GetPalette(I)));
            if (fMaxColors > 0 && I >= fMaxColors) break;
        }
    }
    EndReplace();
}

void TIEColorPalette::SetPalette(const TIEArrayOfTRGB& Value) {
    AssignPalette(Value, false);
}
