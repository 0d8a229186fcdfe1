// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/controls/PaletteFiles.h>

#include <CLI/CLI.hpp>

#include <charconv>
#include <optional>

namespace colortool {

namespace {

using cw::ascii::toLower;

// Chooses the reader or writer for a palette file. The --format text is checked while the command
// line is parsed, and the load later sends the same text through readerOf, which expects it to be
// gpl, ase or a whole number. The checks in the validator and in readerOf must therefore accept
// the same texts. Saving takes no format text at all: the output name decides, with JASC-PAL as
// the fallback.
bool isGimpFormat(const std::string& format) {
    return toLower(format) == "gpl";
}

bool isAseFormat(const std::string& format) {
    return toLower(format) == "ase";
}

// The LoadPaletteFile format of a numeric --format value.
std::optional<int> formatNumber(const std::string& format) {
    int value = 0;
    const char* end = format.data() + format.size();
    const auto result = std::from_chars(format.data(), end, value);
    // The whole text has to be the number. "1" gives 1, "1x" stops before the x and gives nothing,
    // and a value too large for an int sets the error code.
    if (format.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// The reader of a --format value for fileName; nothing for a number of no
// reader.
std::optional<TPaletteFormat> readerOf(const std::string& format, const std::string& fileName) {
    // The two words must be handled first, because formatNumber returns nothing for them and the
    // switch reads its result without a test. Other text has to be ruled out by the option's
    // validator.
    if (isGimpFormat(format)) return TPaletteFormat::Gimp;
    if (isAseFormat(format)) return TPaletteFormat::Ase;
    switch (*formatNumber(format)) {
    case iepfByExtension:
        // A name whose ending is not known is read as JASC-PAL.
        return PaletteFormatOfExtension(fileName).value_or(TPaletteFormat::JascPal);
    case iepfJascPal:
        return TPaletteFormat::JascPal;
    case iepfAct:
        return TPaletteFormat::Act;
    case iepfAco:
        return TPaletteFormat::Aco;
    default:
        return std::nullopt;
    }
}

} // namespace

void AddPaletteFormatOption(CLI::App& Command, std::string& Format) {
    Command
        .add_option("--format", Format,
                    "The file format: -1 by the file name's extension (the default; .gpl, .aco, "
                    ".act, .ase, else JASC-PAL), 0 JASC-PAL, 1 ACT, 2 ACO, gpl GIMP palette, ase "
                    "Adobe Swatch Exchange; any other number reads no colors")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty string tells the parser that the value is fine; other text becomes the
                // error message. The optional is tested for holding a value, so "0" passes
                // although the number is zero.
                return isGimpFormat(text) || isAseFormat(text) || formatNumber(text)
                           ? std::string()
                           : "no palette format '" + text + "' (a number, gpl or ase)";
            },
            "N|gpl|ase"));
}

TPaletteContents LoadPaletteArgument(const std::string& FileName, const std::string& Format) {
    if (const std::optional<TPaletteFormat> reader = readerOf(Format, FileName))
        return ReadPaletteFile(FileName, *reader);
    // No reader runs, but a missing file is still refused.
    TPaletteContents contents;
    // Only a number gets this far, since gpl and ase have a reader and returned above, so the
    // result of formatNumber can be read directly.
    LoadPaletteFile(FileName, *formatNumber(Format), nullptr, contents.Colors);
    return contents;
}

void SavePaletteArgument(const std::string& FileName, const TPaletteContents& Palette,
                         bool Truncate) {
    const std::optional<TPaletteFormat> byName = PaletteFormatOfExtension(FileName);
    // Knowing the ending is not enough: a format that can be read but not written also falls back
    // to JASC-PAL.
    const TPaletteFormat format =
        byName && PaletteFormatInfo(*byName).Writable ? *byName : TPaletteFormat::JascPal;
    // A palette of exactly 256 colors is written as it is; one of 300 goes on to be cut.
    if (!Truncate || Palette.Colors.size() <= 256) {
        WritePaletteFile(FileName, format, Palette);
        return;
    }
    // The palette belongs to the caller, so the cut is made on a copy.
    TPaletteContents first = Palette;
    first.Colors.resize(256);
    // The name list may be shorter than the color list. Resizing it without the test would pad it
    // with empty names.
    if (first.ColorNames.size() > 256) first.ColorNames.resize(256);
    WritePaletteFile(FileName, format, first);
}

} // namespace colortool
