// Adobe Swatch Exchange (.ase): the signature "ASEF", version 1.0, a block
// count, then blocks of a type word and a byte length. A color entry (type
// 0x0001) holds its UTF-16 name with terminator, a four-letter model and
// its values as big-endian floats, then a color type word.
#include <colorwheel/controls/PaletteAdobe.h>

#include "PaletteBinary_p.h"
#include "PaletteBlockList_p.h"
#include "PaletteFileIO_p.h"
#include <colorwheel/color/ColorVision.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

using cw::palettefiles::TBigEndianWriter;
using cw::palettefiles::TWordReader;

namespace {

constexpr std::uint16_t ColorEntry = 0x0001;
constexpr std::uint16_t GlobalColor = 0;

std::uint8_t UnitToByte(float V) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(V, 0.0f, 1.0f) * 255.0f));
}

// The color of a model's values, which Next reads one after another.
template <typename FloatReader> TRGB ReadModel(const std::string& Name, FloatReader Next) {
    if (Name == "RGB ") {
        const float r = Next(), g = Next(), b = Next();
        return MakeRGB(UnitToByte(r), UnitToByte(g), UnitToByte(b));
    }
    if (Name == "CMYK") {
        const float c = Next(), m = Next(), y = Next(), k = Next();
        return MakeRGB(UnitToByte((1 - c) * (1 - k)), UnitToByte((1 - m) * (1 - k)),
                       UnitToByte((1 - y) * (1 - k)));
    }
    if (Name == "LAB ") {
        const float L = Next(), a = Next(), b = Next();
        return LabToRGB({L * 100.0, a, b});
    }
    if (Name == "Gray") {
        const std::uint8_t v = UnitToByte(Next());
        return MakeRGB(v, v, v);
    }
    throw EIEException("Unsupported ASE color model " + Name);
}

} // namespace

std::string AseBytes(const TNamedSwatches& Swatches) {
    TBigEndianWriter Out;
    Out.Text("ASEF");
    Out.Word(1);
    Out.Word(0);
    Out.DoubleWord(static_cast<std::uint32_t>(Swatches.Colors.size()));
    for (std::size_t i = 0; i < Swatches.Colors.size(); ++i) {
        const std::u16string Name = cw::palettefiles::Utf8ToUtf16(
            i < Swatches.Names.size() ? Swatches.Names[i] : std::string());
        TBigEndianWriter Block;
        Block.Word(static_cast<std::uint16_t>(Name.size() + 1));
        Block.Utf16z(Name);
        Block.Text("RGB ");
        const TRGB& C = Swatches.Colors[i];
        for (std::uint8_t Channel : {C.r, C.g, C.b})
            Block.Float(static_cast<float>(Channel) / 255.0f);
        Block.Word(GlobalColor);
        Out.Word(ColorEntry);
        Out.DoubleWord(static_cast<std::uint32_t>(Block.Bytes().size()));
        Out.Text(Block.Bytes());
    }
    return Out.Bytes();
}

void WriteAseFile(const std::string& FileName, const TNamedSwatches& Swatches) {
    cw::palettefiles::TSafeFileWriter File(FileName);
    File.Write(AseBytes(Swatches));
    File.Commit();
}

namespace {

TNamedSwatches ReadAse(TWordReader& In) {
    for (const char c : std::string_view("ASEF"))
        if (In.AtEnd() || In.Byte() != c) throw EIEException("Invalid ASE file");
    In.Word(); // version 1.0; later versions keep the block layout
    In.Word();
    const std::uint32_t Blocks = In.DoubleWord();
    cw::palettefiles::TBlockList<TRGB> Colors;
    cw::palettefiles::TBlockList<std::string> Names;
    for (std::uint32_t n = 0; n < Blocks; ++n) {
        const std::uint16_t Type = In.Word();
        const std::uint32_t Length = In.DoubleWord();
        In.Need(Length);
        if (Type != ColorEntry) {
            In.Skip(Length);
            continue;
        }
        // The entry's fields lie inside its block; the rest of the block,
        // the color type among it, is skipped.
        const std::uint64_t BlockEnd = In.Position() + Length;
        const auto Field = [&In, BlockEnd](std::size_t Bytes) {
            if (In.Position() + Bytes > BlockEnd) throw EReadBeyondEndOfFile();
            return In.Bytes(Bytes);
        };
        const auto UnitsBytes = Field(2);
        const std::size_t Units = UnitsBytes[0] << 8 | UnitsBytes[1];
        // The name's length counts its terminating zero.
        Names.Add(cw::palettefiles::Utf16BEToUtf8(Field(2 * (Units > 0 ? Units - 1 : 0))));
        if (Units > 0) Field(2);
        const auto ModelBytes = Field(4);
        const std::string Model(ModelBytes.begin(), ModelBytes.end());
        Colors.Add(ReadModel(Model, [&Field] {
            const auto b = Field(4);
            return std::bit_cast<float>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                        std::uint32_t{b[2]} << 8 | b[3]);
        }));
        In.Skip(BlockEnd - In.Position());
    }
    return {Colors.Take(), Names.Take()};
}

} // namespace

TNamedSwatches ParseAse(std::span<const std::uint8_t> Data) {
    TWordReader In(Data);
    return ReadAse(In);
}

TNamedSwatches ReadAseFile(const std::string& FileName) {
    cw::palettefiles::TPaletteFile File(FileName);
    TWordReader In(File);
    return ReadAse(In);
}
