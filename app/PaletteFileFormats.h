// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The palette file formats as a person meets them: each with its name and
// file name ending, whether it is written and whether it keeps color names;
// a file's format found from its bytes and its name; any of them read with
// the names it holds and written through a temporary file that replaces the
// old one only once complete. Qt-free; the palette window and colortool
// share it.

#include <colorwheel/color/ColorTypes.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

enum class TPaletteFormat { JascPal, Gimp, Aco, Ase, Act };

struct TPaletteFormatInfo {
    TPaletteFormat Format;
    const char* Name;      // "GIMP palette"
    const char* Extension; // ".gpl"
    bool Writable;         // Adobe Color Tables are only read
    bool KeepsNames;       // JASC-PAL and ACT hold colors only
};
/// Every format, the written ones first in the order a save dialog offers
/// them.
std::span<const TPaletteFormatInfo> PaletteFormats();
const TPaletteFormatInfo& PaletteFormatInfo(TPaletteFormat Format);
/// The format whose ending FileName has (case ignored); nothing for others.
std::optional<TPaletteFormat> PaletteFormatOfExtension(std::string_view FileName);

/// A palette as its file holds it.
struct TPaletteContents {
    TIEArrayOfTRGB Colors;
    /// One name per color when the file names them (GIMP, ACO 0 and 2, ASE),
    /// else empty.
    std::vector<std::string> ColorNames;
    /// The GIMP palette's Name and Columns; empty and 0 for other formats.
    std::string Name;
    int Columns{0};
};

/// What the first bytes of a file of Size bytes say about its format:
/// "ASEF" is ASE, a text starting "GIMP Palette" GIMP, one starting
/// "JASC-PAL" JASC-PAL (a UTF-8 byte-order mark before either is allowed).
/// Nothing when they do not say.
std::optional<TPaletteFormat> PaletteFormatOfSignature(std::span<const std::uint8_t> Head);

/// The format a file is read in: its signature; else its name's ending
/// (.gpl, .aco, .ase, .act); else an ACO header whose entries fit the file,
/// a table of 768 or 772 bytes (ACT), or text (JASC-PAL lines of three
/// numbers). Raises EIEException("File not found: NAME") for a missing file
/// or a folder, and EIEException("Not a palette file this program reads:
/// \"NAME\"" plus what it is, when known) for anything else. A file that is
/// no regular file is not opened: its name decides, and the reader refuses
/// it.
TPaletteFormat DetectPaletteFormat(const std::string& FileName);

/// Reads FileName in Format with its names: a missing file or a folder
/// raises EIEException("File not found: NAME"), the readers raise their
/// errors.
TPaletteContents ReadPaletteFile(const std::string& FileName, TPaletteFormat Format);

/// Writes Contents to FileName in Format (a written one); the colors after
/// the names, or all of them without names, stay unnamed. The writers
/// raise their errors before any file is touched when the format cannot
/// hold the palette.
void WritePaletteFile(const std::string& FileName, TPaletteFormat Format,
                      const TPaletteContents& Contents);
