// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Assistive technology sees each palette as a list whose items are its
/// cells, named like "Color 3, #FF8100", with the selected state and the
/// keyboard focus on the selected cell; the color button reports its color as
/// its description. Every palette and button takes part from its creation.

#include <colorwheel/controls/ControlsExport.h>

#include <functional>
#include <string>

class TIEColorPalette;

/// The name of cell Index without its color code ("Shade 3").
using TCellNamer = std::function<std::string(int Index)>;

/// Names the cells of Palette; unnamed palettes call them "Color 1", ...
CW_CONTROLS_EXPORT void SetPaletteCellNames(TIEColorPalette* Palette, TCellNamer Namer);
