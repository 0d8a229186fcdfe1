// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Palette files named on the command line: read as the palette control's
// LoadFromFile reads them, plus GIMP palettes and Adobe Swatch Exchange;
// written as JASC-PAL or, by the name's ending, as a GIMP palette (".gpl"),
// Adobe Swatch Exchange (".ase") or Adobe Color Swatch with names (".aco").

#include <colorwheel/app/PaletteFileFormats.h>

#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace colortool {

/// The colors of a palette file, with what the file says about them.
using TPaletteContents = ::TPaletteContents;

/// The --format value that chooses the reader by the file name.
inline const std::string ByExtension = "-1";

/// Adds `--format N|gpl|ase` to Command: -1 by extension (.gpl, .aco, .act,
/// .ase, else JASC-PAL), 0 JASC-PAL, 1 ACT, 2 ACO, gpl GIMP palette, ase Adobe
/// Swatch Exchange; any other number reads no colors.
void AddPaletteFormatOption(CLI::App& Command, std::string& Format);

/// Reads FileName with the reader of Format. A missing file or a directory
/// raises EIEException("File not found: <name>"); the readers raise their
/// own errors.
TPaletteContents LoadPaletteArgument(const std::string& FileName, const std::string& Format);

/// Writes Palette to FileName: a GIMP palette, ASE or ACO when the name ends
/// in ".gpl", ".ase" or ".aco" (case ignored), else JASC-PAL; at most 256
/// colors when Truncate. The old
/// file is replaced only once the new one is complete.
void SavePaletteArgument(const std::string& FileName, const TPaletteContents& Palette,
                         bool Truncate);

} // namespace colortool
