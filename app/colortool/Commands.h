// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The commands of colortool. Each one adds itself to the program's command
// line as a subcommand whose callback does the work and prints the result.
// Failures are raised as the system's exceptions; main turns them into one
// "colortool: MESSAGE" line.

#include <colorwheel/app/SchemeReport.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace colortool {

/// `scheme COLOR [--combination N|NAME] [--json] [--out FILE]`: wheel, harmonies, shades.
void AddSchemeCommand(CLI::App& App, std::ostream& Out);
/// `info COLOR [--hint FORMAT]`: every form of one color.
void AddInfoCommand(CLI::App& App, std::ostream& Out);
/// `show FILE [--format N|gpl|ase] [--as rgb|html|line]`: the colors of a palette file.
void AddShowCommand(CLI::App& App, std::ostream& Out);
/// `convert IN OUT [--format N|gpl|ase] [--truncate]`: a palette file as JASC-PAL, GIMP
/// palette, ASE or ACO.
void AddConvertCommand(CLI::App& App);
/// `sort FILE --by KEY [--desc] [--format N|gpl] [--as ...]`: the colors in a key's order.
void AddSortCommand(CLI::App& App, std::ostream& Out);
/// `nearest FILE COLOR [--format N|gpl] [--as ...]`: the nearest entry's index and color.
void AddNearestCommand(CLI::App& App, std::ostream& Out);
/// `generate hue|luminance|gradient ... [--as ...]`: a generated run of colors.
void AddGenerateCommand(CLI::App& App, std::ostream& Out);
/// `quantize IMAGE COUNT [-o OUT] [--as ...]`: an image's representative colors.
void AddQuantizeCommand(CLI::App& App, std::ostream& Out);

/// `contrast COLOR COLOR... [--json]`: WCAG contrast of every pair.
void AddContrastCommand(CLI::App& App, std::ostream& Out);
/// `simulate TYPE COLOR... [--json]`: colors as seen with a color-vision deficiency.
void AddSimulateCommand(CLI::App& App, std::ostream& Out);

/// The COLOR arguments resolved to plain colors, each named by its HTML code.
TNamedColors ParseColorArguments(const std::vector<std::string>& Texts);

} // namespace colortool
