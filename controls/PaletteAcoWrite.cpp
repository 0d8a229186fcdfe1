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
#include <limits>

using cw::palettefiles::TBigEndianWriter;

namespace {

// RGB space 0: each byte b on the 16-bit scale as b * 257, so 255 is 65535.
void WriteEntry(TBigEndianWriter& Out, const TRGB& C) {
    Out.Word(0);
    Out.Word(static_cast<std::uint16_t>(C.r * 257));
    Out.Word(static_cast<std::uint16_t>(C.g * 257));
    Out.Word(static_cast<std::uint16_t>(C.b * 257));
    Out.Word(0);
}

} // namespace

std::string AcoBytes(const TNamedSwatches& Swatches) {
    const auto Count = static_cast<std::uint16_t>(
        std::min<std::size_t>(Swatches.Colors.size(), std::numeric_limits<std::uint16_t>::max()));
    TBigEndianWriter Out;
    Out.Word(1);
    Out.Word(Count);
    for (std::size_t i = 0; i < Count; ++i)
        WriteEntry(Out, Swatches.Colors[i]);
    Out.Word(2);
    Out.Word(Count);
    for (std::size_t i = 0; i < Count; ++i) {
        WriteEntry(Out, Swatches.Colors[i]);
        const std::u16string Name = cw::palettefiles::Utf8ToUtf16(
            i < Swatches.Names.size() ? Swatches.Names[i] : std::string());
        // The length counts the terminating zero.
        Out.DoubleWord(static_cast<std::uint32_t>(Name.size() + 1));
        Out.Utf16z(Name);
    }
    return Out.Bytes();
}

void WriteAcoFile(const std::string& FileName, const TNamedSwatches& Swatches) {
    cw::palettefiles::TSafeFileWriter File(FileName);
    File.Write(AcoBytes(Swatches));
    File.Commit();
}

namespace {

// The colors of the first section; after a version 1 section, the names of
// the version 2 section that holds the same entries again with names. A
// damaged names section is no part of the palette: its names are left out.
TNamedSwatches ReadWithNames(cw::palettefiles::TWordReader& In) {
    using namespace cw::palettefiles;
    TNamedSwatches result;
    const TAcoSection first = ReadAcoHeader(In);
    ReadAcoEntries(In, first, &result.Colors, &result.Names);
    if (first.Version != 1) return result;
    try {
        if (In.AtEnd() || In.Word() != 2 || In.Word() != first.Count) return result;
        std::vector<std::string> names;
        ReadAcoEntries(In, {2, first.Count}, nullptr, &names);
        result.Names = std::move(names);
    } catch (const EInOutError& e) {
        if (e.ErrorCode() != EReadBeyondEndOfFile().ErrorCode()) throw;
    }
    return result;
}

} // namespace

TNamedSwatches ParseAcoWithNames(std::span<const std::uint8_t> Data) {
    cw::palettefiles::TWordReader in(Data);
    return ReadWithNames(in);
}

TNamedSwatches ReadAcoFileWithNames(const std::string& FileName) {
    cw::palettefiles::TPaletteFile file(FileName);
    cw::palettefiles::TWordReader in(file);
    return ReadWithNames(in);
}
