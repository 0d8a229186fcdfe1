// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// GIMP palette files (.gpl): read and written. Plain C++ (no Qt), for
/// command-line tools and fuzzers.
///
/// The text format: the line "GIMP Palette", then in any order "Name: ..."
/// and "Columns: N" lines, comment lines starting with "#" and empty lines,
/// and one line per color: red, green and blue as decimal numbers 0..255
/// separated by spaces or tabs, optionally followed by the color's name.
///
/// Failures: a text without the header line, or a line that is none of the
/// above (a number missing or above 255, a sign, a stray word), raises
/// EIEException("Invalid content within GIMP palette file (line N)"), and a
/// line longer than 1 MiB EIEException("Invalid content within GIMP palette
/// file (line N: longer than 1 MiB)"). A file that cannot be opened, read or
/// written raises EInOutError with the cause; files are read in pieces within
/// the limits of the other palette readers (PaletteFiles.h).

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <string>
#include <string_view>
#include <vector>

/// A GIMP palette: its header fields, its colors and their names.
struct TGimpPalette {
    std::string Name; ///< The palette's Name field, empty without one.
    /// Columns a viewer should show, 0 when the file leaves it open; 0..256.
    int Columns{0};
    TIEArrayOfTRGB Colors; ///< The colors, in file order.
    /// One name per color, empty for a color line without a name.
    std::vector<std::string> ColorNames;
};

/// Reads a GIMP palette from its text (UTF-8, a byte-order mark skipped;
/// lines end at LF, CR LF or CR). Only the header line is required.
CW_PALETTE_CORE_EXPORT TGimpPalette ParseGimpPalette(std::string_view Text);
/// Reads the GIMP palette in FileName, a regular file.
CW_PALETTE_CORE_EXPORT TGimpPalette ReadGimpPaletteFile(const std::string& FileName);

/// The text of Palette: "GIMP Palette", "Name: ", "Columns: ", "#", then one
/// "RRR GGG BBB<TAB>name" line per color with the numbers right-aligned in
/// three places, all ended by LF. A color without a name (ColorNames shorter
/// than Colors, or an empty name) is named by its HTML code; line breaks in
/// names become spaces. What the reader would refuse raises an EIEException:
/// "Columns out of range for a GIMP palette: N (0 to 256)", "Palette name
/// too long for a GIMP palette: N bytes (at most 1048570)", "Name of color N
/// too long for a GIMP palette: M bytes (at most 1048564)" (a line of 1 MiB),
/// "Palette too large for one file: N bytes (palette files are read up to
/// 1 GiB)".
CW_PALETTE_CORE_EXPORT std::string GimpPaletteText(const TGimpPalette& Palette);
/// Writes GimpPaletteText(Palette) to a temporary file beside FileName that
/// replaces it only once completely written.
CW_PALETTE_CORE_EXPORT void WriteGimpPaletteFile(const std::string& FileName,
                                                 const TGimpPalette& Palette);
