// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The color models a scheme can be computed in: the classic integer HSV
// grid (SchemeEngine.h, the default) and the perceptual OKLCH engine
// (PerceptualScheme.h). The same cells, roles and combinations in both.

#include <colorwheel/app/SchemeEngine.h>

#include <optional>
#include <span>
#include <string_view>

enum class TColorModel { HSV, OKLCH };
inline constexpr TColorModel ColorModels[] = {TColorModel::HSV, TColorModel::OKLCH};

/// "HSV" or "OKLCH", as titles name the model.
std::string_view ColorModelName(TColorModel Model);
/// The model of a name, the case of ASCII letters ignored; nothing for any
/// other text.
std::optional<TColorModel> ColorModelOfName(std::string_view Name);
/// "HSV (classic)" or "OKLCH (perceptual)", as the window offers the model.
std::string_view ColorModelChoiceText(TColorModel Model);
/// "Color Wheel Colors using the HSV color model", with the model's name.
std::string WindowTitle(TColorModel Model);

/// WheelColors, HarmonyColors and ShadeColors in Model.
TWheelColors WheelColors(TColorModel Model, TColor BaseColor, const TCellSet& Cells,
                         TColor EmptyCellColor);
THarmonyColors HarmonyColors(TColorModel Model, TColor BaseColor);
std::optional<TShades> ShadeColors(TColorModel Model, int CellIndex, TColor CellColor,
                                   const TCellSet& Cells);
