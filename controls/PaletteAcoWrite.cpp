// Adobe Color Swatch (.aco) with names: a version 1 section for readers that
// know only the first one, then a version 2 section with the names.
#include "controls/PaletteAdobe.h"

#include "controls/PaletteBinary_p.h"
#include "controls/PaletteFileIO_p.h"
#include "controls/PaletteFiles.h"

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

TNamedSwatches ParseAcoWithNames(std::span<const std::uint8_t> Data) {
    TNamedSwatches Result;
    ParseAco(Data, Result.Colors, &Result.Names);
    if (Data.size() < 4 || Data[0] != 0 || Data[1] != 1) return Result;
    // A version 1 section of Count ten-byte entries; a version 2 section
    // after it holds the same colors with names.
    const std::size_t Count = static_cast<std::size_t>(Data[2] << 8 | Data[3]);
    const std::size_t Next = 4 + 10 * Count;
    if (Data.size() >= Next + 2 && Data[Next] == 0 && Data[Next + 1] == 2) {
        TNamedSwatches Second;
        ParseAco(Data.subspan(Next), Second.Colors, &Second.Names);
        Result.Names = std::move(Second.Names);
    }
    return Result;
}

TNamedSwatches ReadAcoFileWithNames(const std::string& FileName) {
    return ParseAcoWithNames(cw::palettefiles::ReadWholeFile(FileName));
}
