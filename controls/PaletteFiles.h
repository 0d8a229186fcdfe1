// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Palette files: JASC-PAL text (read and written), Adobe Color Table (.act)
/// and Adobe Color Swatch (.aco) (read). Plain C++ (no Qt), for the palette
/// control and for command-line tools.
///
/// The readers take regular files only, in pieces, and only as much of them
/// as the format needs: a JASC-PAL file all of it, an ACT file its table, an
/// ACO file its first section.
///
/// Failures: a missing file or a directory given to LoadPaletteFile raises
/// EIEException("File not found: <name>"); a file that cannot be opened or read
/// raises EInOutError with the cause, a device or a pipe EInOutError with
/// EINVAL; a JASC-PAL file above 1 GiB, or a byte needed past 1 GiB, raises
/// EInOutError("Cannot read file \"<name>\": File too large (palette files
/// are read up to 1 GiB)"), and a file that holds more than its size when it
/// was opened (it grew, or it is a /proc file) raises EInOutError("Cannot read
/// file \"<name>\": it grew while being read"); a file that ends early raises
/// EReadBeyondEndOfFile(); a JASC-PAL color line with a part that is no integer
/// raises EIEException("Invalid content within JASC PAL file"); an ACO version
/// above 2 raises EIEException("Unsupported ACO file version <n>"). On failure
/// the Palette argument is left as it was.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Format argument of LoadPaletteFile: by extension (".aco", else ".act",
/// else JASC-PAL), JASC-PAL, ACT, ACO. Any other value reads nothing.
inline constexpr int iepfByExtension = -1; ///< By the file name's extension.
inline constexpr int iepfJascPal = 0;      ///< JASC-PAL text.
inline constexpr int iepfAct = 1;          ///< Adobe Color Table.
inline constexpr int iepfAco = 2;          ///< Adobe Color Swatch.

/// The format that iepfByExtension picks for FileName: the text from the
/// last dot of the last path component, compared ignoring case.
CW_PALETTE_CORE_EXPORT int PaletteFormatOfFileName(const std::string& FileName);

/// Checks that FileName names an existing file that is not a directory, then
/// runs the reader of Format; Names (may be null) receives ACO swatch names.
/// A Format of no reader leaves Palette empty.
CW_PALETTE_CORE_EXPORT void LoadPaletteFile(const std::string& FileName, int Format,
                                            std::vector<std::string>* Names,
                                            TIEArrayOfTRGB& Palette);

/// JASC-PAL as text lines (UTF-8, UTF-16 LE and BE byte-order marks honoured;
/// lines end at CR, LF or CR LF). A line is split at spaces, blanks after a
/// space belonging to the separator; a line of exactly three parts is a color
/// (the low byte of each 32-bit integer), every other line is skipped.
CW_PALETTE_CORE_EXPORT void ReadJascPalFile(const std::string& FileName, TIEArrayOfTRGB& Palette);
/// The same reading of the bytes of a file.
CW_PALETTE_CORE_EXPORT void ParseJascPal(std::span<const std::uint8_t> Data,
                                         TIEArrayOfTRGB& Palette);

/// 256 entries of red, green, blue bytes. A file of exactly 772 bytes ends in
/// a big-endian color count and transparent index; a count of 1..256 keeps
/// that many colors (the rest of such a table is padding).
CW_PALETTE_CORE_EXPORT void ReadActFile(const std::string& FileName, TIEArrayOfTRGB& Palette);
/// The same reading of the bytes of a file.
CW_PALETTE_CORE_EXPORT void ParseAct(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette);

/// The first section of an ACO file, version 0, 1 or 2, big-endian words.
/// Names (may be null) is cleared, then receives one UTF-8 name per entry for
/// versions 0 (Latin-1 bytes) and 2 (UTF-16).
CW_PALETTE_CORE_EXPORT void ReadAcoFile(const std::string& FileName, TIEArrayOfTRGB& Palette,
                                        std::vector<std::string>* Names = nullptr);
/// The same reading of the bytes of a file.
CW_PALETTE_CORE_EXPORT void ParseAco(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette,
                                     std::vector<std::string>* Names = nullptr);

/// One ACO entry as RGB. Spaces: 0 RGB (w, x, y div 256), 1 HSB, 2 CMYK
/// (65535 = no ink), 7 Lab (L 0..10000, a and b signed hundredths), 8 gray
/// (0..10000, 0 black), 9 wide CMYK (0..10000 = full ink); any other as RGB.
CW_PALETTE_CORE_EXPORT TRGB AcoColorToRGB(std::uint16_t Space, std::uint16_t W, std::uint16_t X,
                                          std::uint16_t Y, std::uint16_t Z);

/// Writes JASC-PAL with CR LF line ends: the header, the count line "256"
/// and one "r g b" line per color, at most 256 of them when Truncate. The
/// text goes to a temporary file beside FileName that replaces it only once
/// completely written, so a failed save leaves any old file as it was.
/// Failures raise EInOutError with the cause; a text above 1 GiB, which no
/// reader would take back, raises EIEException("Palette too large for one
/// file: N bytes (palette files are read up to 1 GiB)") before any write.
CW_PALETTE_CORE_EXPORT void WriteJascPalFile(const std::string& FileName,
                                             const TIEArrayOfTRGB& Palette, bool Truncate);
