// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Adobe swatch files with names: Adobe Color Swatch (.aco) written with a
/// version 1 section and a version 2 section that adds the names, and Adobe
/// Swatch Exchange (.ase) read and written. Plain C++ (no Qt).
///
/// Writers go through a temporary file beside the target that replaces it only
/// once complete; failures raise EInOutError with the cause. The readers take
/// files as the readers of PaletteFiles.h do, within the same limits. The ASE
/// reader raises EIEException("Invalid ASE file") for a file without the
/// "ASEF" signature, and EReadBeyondEndOfFile() for one that ends inside a
/// block.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// One named swatch; Names may be shorter than the colors (the rest unnamed).
struct TNamedSwatches {
    TIEArrayOfTRGB Colors;          ///< The colors, in file order.
    std::vector<std::string> Names; ///< The names of the first colors, UTF-8.
};

/// ACO: a version 1 section of RGB entries, then the same entries as a
/// version 2 section with their UTF-16 names. What the format or the readers
/// cannot take is refused, before any file is touched, with an EIEException:
/// "Too many colors for an ACO file: N (at most 65535)", "Color name too
/// long for an ACO file: color N has M UTF-16 code units (at most 65534)",
/// "Palette too large for one file: N bytes (palette files are read up to
/// 1 GiB)".
CW_PALETTE_CORE_EXPORT void WriteAcoFile(const std::string& FileName,
                                         const TNamedSwatches& Swatches);
/// The bytes WriteAcoFile writes.
CW_PALETTE_CORE_EXPORT std::string AcoBytes(const TNamedSwatches& Swatches);
/// The colors of the first section and the names of the version 2 section
/// that may follow a version 1 section (the names of the first section when
/// it is itself version 0 or 2). That names section is optional: one that is
/// cut short, or of another count than the first, gives no names.
CW_PALETTE_CORE_EXPORT TNamedSwatches ReadAcoFileWithNames(const std::string& FileName);
/// The same reading of the bytes of a file.
CW_PALETTE_CORE_EXPORT TNamedSwatches ParseAcoWithNames(std::span<const std::uint8_t> Data);

/// ASE 1.0: every swatch a global RGB color entry with its name, no groups.
/// Names and sizes are refused as for ACO ("... for an ASE file ...").
CW_PALETTE_CORE_EXPORT void WriteAseFile(const std::string& FileName,
                                         const TNamedSwatches& Swatches);
/// The bytes WriteAseFile writes.
CW_PALETTE_CORE_EXPORT std::string AseBytes(const TNamedSwatches& Swatches);
/// Every color entry, inside groups or not: RGB, CMYK, LAB (L 0..1 for
/// 0..100, a and b as they stand, D65) and Gray, each value rounded to bytes.
/// Group blocks and blocks of unknown types are skipped by their length.
CW_PALETTE_CORE_EXPORT TNamedSwatches ReadAseFile(const std::string& FileName);
/// The same reading of the bytes of a file.
CW_PALETTE_CORE_EXPORT TNamedSwatches ParseAse(std::span<const std::uint8_t> Data);
