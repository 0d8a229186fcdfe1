// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The COLOR argument of the colortool commands.

#include <colorwheel/color/ColorTypes.h>

#include <string>

namespace colortool {

/// Any text that a palette line reads (clRed, #FF8100, #F80, "255 129 0",
/// $000081FF, 33023), or a table name without its "cl" prefix (red,
/// aliceblue, btnface), case ignored. Raises EConvertError("Invalid RGB
/// format") like the palette line reader.
TColor ParseColorArgument(const std::string& Text);

} // namespace colortool
