// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The --as option of the commands that print colors, one per line.

#include <colorwheel/color/ColorTypes.h>

#include <iosfwd>
#include <span>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace colortool {

/// "r g b" (rgb), "#RRGGBB" (html) or the palette line form (line).
enum class TColorForm { Rgb, Html, Line };

/// Adds `--as rgb|html|line` (default rgb) to Command.
void AddColorFormOption(CLI::App& Command, TColorForm& Form);

/// Color in Form; Rgb and Html read the stored bytes.
std::string ColorFormText(TColor Color, TColorForm Form);

/// One line per color, in order.
void PrintColors(std::span<const TRGB> Colors, TColorForm Form, std::ostream& Out);

} // namespace colortool
