// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Expansion of the palette's hint format tokens ("%HTML%", "%RGB_R%", ...)
/// for one cell. Qt-free.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <string>

/// The palette's initial hint format.
inline constexpr char DefaultHintFormat[] = "%HTML% (RGB: %RGB_R%, %RGB_G%, %RGB_B%)";

/// Format with every token replaced for cell Index holding Color. Tokens are
/// matched case-sensitively; any other text, including other words between
/// percent signs, stays as it is. clTransparent shows "clTransparent",
/// "Alpha" and "-" for the numbers.
CW_PALETTE_CORE_EXPORT std::string ExpandHintFormat(int Index, const std::string& Format,
                                                    TColor Color);

/// Replaces every Token in S by Number in decimal, or by "-" when Color is
/// clTransparent. Inserted text is not searched again.
CW_PALETTE_CORE_EXPORT void ReplaceNumberToken(std::string& S, TColor Color,
                                               const std::string& Token, int Number);
