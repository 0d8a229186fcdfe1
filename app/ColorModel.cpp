// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/ColorModel.h>

#include <colorwheel/app/PerceptualScheme.h>
#include <colorwheel/color/AsciiText.h>

// Puts one set of calls in front of two color engines, so callers pass the model along instead of
// choosing an engine themselves. Each choice tests for OKLCH and treats any other value as HSV.
// The names given here also serve the lookup by name and the window title, so a changed name
// changes all of them.
std::string_view ColorModelName(TColorModel Model) {
    return Model == TColorModel::OKLCH ? "OKLCH" : "HSV";
}

std::string_view ColorModelChoiceText(TColorModel Model) {
    return Model == TColorModel::OKLCH ? "OKLCH (perceptual)" : "HSV (classic)";
}

// Compares with the short names only: "oklch" finds OKLCH, while the choice text "OKLCH
// (perceptual)" finds nothing.
std::optional<TColorModel> ColorModelOfName(std::string_view Name) {
    for (TColorModel model : ColorModels)
        if (cw::ascii::equalsIgnoringCase(ColorModelName(model), Name)) return model;
    return std::nullopt;
}

std::string WindowTitle(TColorModel Model) {
    return "Color Wheel Colors using the " + std::string(ColorModelName(Model)) + " color model";
}

TWheelColors WheelColors(TColorModel Model, TColor BaseColor, const TCellSet& Cells,
                         TColor EmptyCellColor) {
    // The call without a model picks the classic engine's overload, so this does not call itself.
    return Model == TColorModel::OKLCH ? PerceptualWheelColors(BaseColor, Cells, EmptyCellColor)
                                       : WheelColors(BaseColor, Cells, EmptyCellColor);
}

THarmonyColors HarmonyColors(TColorModel Model, TColor BaseColor) {
    return Model == TColorModel::OKLCH ? PerceptualHarmonyColors(BaseColor)
                                       : HarmonyColors(BaseColor);
}

std::optional<TShades> ShadeColors(TColorModel Model, int CellIndex, TColor CellColor,
                                   const TCellSet& Cells) {
    return Model == TColorModel::OKLCH ? PerceptualShadeColors(CellIndex, CellColor, Cells)
                                       : ShadeColors(CellIndex, CellColor, Cells);
}
