// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Adobe Color Swatch (.aco) with names: a version 1 section for readers that
// know only the first one, then a version 2 section with the names.
#include <colorwheel/controls/PaletteAdobe.h>

#include "PaletteAco_p.h"
#include "PaletteBinary_p.h"
#include "PaletteFileIO_p.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <algorithm>

using cw::palettefiles::TBigEndianWriter;

namespace {

// RGB space 0: each byte b on the 16-bit scale as b * 257, so 255 is 65535.
void writeEntry(TBigEndianWriter& out, const TRGB& c) {
    out.Word(0);
    out.Word(static_cast<std::uint16_t>(c.r * 257));
    out.Word(static_cast<std::uint16_t>(c.g * 257));
    out.Word(static_cast<std::uint16_t>(c.b * 257));
    out.Word(0);
}

} // namespace

std::string AcoBytes(const TNamedSwatches& Swatches) {
    // The count word of a section.
    constexpr std::size_t maxCount = 65535;
    const std::size_t count = Swatches.Colors.size();
    if (count > maxCount)
        throw EIEException("Too many colors for an ACO file: " + std::to_string(count) +
                           " (at most " + std::to_string(maxCount) + ")");
    const std::vector<std::u16string> names =
        cw::palettefiles::SwatchNames(Swatches.Names, count, "ACO");
    // Two headers and the plain entries; then each entry again with the
    // length of its name, its units and the terminating zero.
    std::uint64_t bytes = 8 + 10 * std::uint64_t{count};
    for (const std::u16string& name : names)
        bytes += 16 + 2 * std::uint64_t{name.size()};
    cw::palettefiles::RequireReadableSize(bytes);
    TBigEndianWriter out;
    out.Word(1);
    out.Word(static_cast<std::uint16_t>(count));
    for (const TRGB& color : Swatches.Colors)
        writeEntry(out, color);
    out.Word(2);
    out.Word(static_cast<std::uint16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        writeEntry(out, Swatches.Colors[i]);
        // The length counts the terminating zero.
        out.DoubleWord(static_cast<std::uint32_t>(names[i].size() + 1));
        out.Utf16z(names[i]);
    }
    return out.Bytes();
}

void WriteAcoFile(const std::string& FileName, const TNamedSwatches& Swatches) {
    const std::string bytes = AcoBytes(Swatches);
    cw::palettefiles::TSafeFileWriter file(FileName);
    file.Write(bytes);
    file.Commit();
}

namespace {

// The colors of the first section; after a version 1 section, the names of
// the version 2 section that holds the same entries again with names. A
// damaged names section is no part of the palette: its names are left out.
TNamedSwatches readWithNames(cw::palettefiles::TWordReader& in) {
    using namespace cw::palettefiles;
    TNamedSwatches result;
    const TAcoSection first = ReadAcoHeader(in);
    ReadAcoEntries(in, first, &result.Colors, &result.Names);
    if (first.Version != 1) return result;
    try {
        if (in.AtEnd() || in.Word() != 2 || in.Word() != first.Count) return result;
        std::vector<std::string> names;
        ReadAcoEntries(in, {2, first.Count}, nullptr, &names);
        result.Names = std::move(names);
    } catch (const EInOutError& e) {
        if (e.ErrorCode() != EReadBeyondEndOfFile().ErrorCode()) throw;
    }
    return result;
}

} // namespace

TNamedSwatches ParseAcoWithNames(std::span<const std::uint8_t> Data) {
    cw::palettefiles::TWordReader in(Data);
    return readWithNames(in);
}

TNamedSwatches ReadAcoFileWithNames(const std::string& FileName) {
    cw::palettefiles::TPaletteFile file(FileName);
    cw::palettefiles::TWordReader in(file);
    return readWithNames(in);
}
