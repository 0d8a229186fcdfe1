// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace colortool {

namespace {

using cw::ascii::toLower;

bool isGimpFormat(const std::string& format) {
    return toLower(format) == "gpl";
}

// The LoadPaletteFile format of a numeric --format value.
std::optional<int> formatNumber(const std::string& format) {
    int value = 0;
    const char* end = format.data() + format.size();
    const auto result = std::from_chars(format.data(), end, value);
    if (format.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

bool hasGimpExtension(const std::string& fileName) {
    return toLower(fileName).ends_with(".gpl");
}

bool isAseFormat(const std::string& format) {
    return toLower(format) == "ase";
}

bool hasExtension(const std::string& fileName, const char* extension) {
    return toLower(fileName).ends_with(extension);
}

// The same check that LoadPaletteFile makes before it runs a reader.
void checkFileExists(const std::string& fileName) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EIEException("File not found: " + fileName);
}

TNamedSwatches firstColors(const TPaletteContents& palette, std::size_t count) {
    TNamedSwatches swatches;
    swatches.Colors.assign(palette.Colors.begin(),
                           palette.Colors.begin() + static_cast<std::ptrdiff_t>(count));
    swatches.Names.assign(palette.ColorNames.begin(),
                          palette.ColorNames.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                           count, palette.ColorNames.size())));
    return swatches;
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
                return isGimpFormat(text) || isAseFormat(text) || formatNumber(text)
                           ? std::string()
                           : "no palette format '" + text + "' (a number, gpl or ase)";
            },
            "N|gpl|ase"));
}

TPaletteContents LoadPaletteArgument(const std::string& FileName, const std::string& Format) {
    const bool gimp = isGimpFormat(Format) || (Format == ByExtension && hasGimpExtension(FileName));
    TPaletteContents contents;
    if (isAseFormat(Format) || (Format == ByExtension && hasExtension(FileName, ".ase"))) {
        checkFileExists(FileName);
        TNamedSwatches swatches = ReadAseFile(FileName);
        contents.Colors = std::move(swatches.Colors);
        contents.ColorNames = std::move(swatches.Names);
        return contents;
    }
    if (!gimp) {
        const int number = *formatNumber(Format);
        const int format = number == iepfByExtension ? PaletteFormatOfFileName(FileName) : number;
        if (format != iepfAco) {
            LoadPaletteFile(FileName, number, nullptr, contents.Colors);
            return contents;
        }
        // A version 1 section may be followed by a version 2 one that names the colors.
        checkFileExists(FileName);
        TNamedSwatches swatches = ReadAcoFileWithNames(FileName);
        contents.Colors = std::move(swatches.Colors);
        if (swatches.Names.size() == contents.Colors.size())
            contents.ColorNames = std::move(swatches.Names);
        return contents;
    }
    checkFileExists(FileName);
    TGimpPalette palette = ReadGimpPaletteFile(FileName);
    contents.Colors = std::move(palette.Colors);
    contents.ColorNames = std::move(palette.ColorNames);
    contents.Name = std::move(palette.Name);
    contents.Columns = palette.Columns;
    return contents;
}

void SavePaletteArgument(const std::string& FileName, const TPaletteContents& Palette,
                         bool Truncate) {
    const std::size_t count =
        Truncate ? std::min<std::size_t>(Palette.Colors.size(), 256) : Palette.Colors.size();
    if (hasExtension(FileName, ".ase")) {
        WriteAseFile(FileName, firstColors(Palette, count));
        return;
    }
    if (hasExtension(FileName, ".aco")) {
        WriteAcoFile(FileName, firstColors(Palette, count));
        return;
    }
    if (!hasGimpExtension(FileName)) {
        WriteJascPalFile(FileName, Palette.Colors, Truncate);
        return;
    }
    TGimpPalette palette;
    palette.Name = Palette.Name;
    palette.Columns = Palette.Columns;
    palette.Colors.assign(Palette.Colors.begin(),
                          Palette.Colors.begin() + static_cast<std::ptrdiff_t>(count));
    palette.ColorNames.assign(Palette.ColorNames.begin(),
                              Palette.ColorNames.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               count, Palette.ColorNames.size())));
    WriteGimpPaletteFile(FileName, palette);
}

} // namespace colortool
