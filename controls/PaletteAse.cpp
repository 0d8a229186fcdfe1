// Adobe Swatch Exchange (.ase): the signature "ASEF", version 1.0, a block
// count, then blocks of a type word and a byte length. A color entry (type
// 0x0001) holds its UTF-16 name with terminator, a four-letter model and
// its values as big-endian floats, then a color type word.
#include "controls/PaletteAdobe.h"

#include "color/ColorVision.h"
#include "controls/PaletteBinary_p.h"
#include "controls/PaletteFileIO_p.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cmath>

using cw::palettefiles::TBigEndianWriter;
using cw::palettefiles::TWordReader;

namespace {

constexpr std::uint16_t ColorEntry = 0x0001;
constexpr std::uint16_t GlobalColor = 0;

std::uint8_t UnitToByte(float V) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(V, 0.0f, 1.0f) * 255.0f));
}

TRGB ReadModel(TWordReader& In, std::span<const std::uint8_t> Model) {
    const std::string Name(Model.begin(), Model.end());
    if (Name == "RGB ") {
        const float r = In.Float(), g = In.Float(), b = In.Float();
        return MakeRGB(UnitToByte(r), UnitToByte(g), UnitToByte(b));
    }
    if (Name == "CMYK") {
        const float c = In.Float(), m = In.Float(), y = In.Float(), k = In.Float();
        return MakeRGB(UnitToByte((1 - c) * (1 - k)), UnitToByte((1 - m) * (1 - k)),
                       UnitToByte((1 - y) * (1 - k)));
    }
    if (Name == "LAB ") {
        const float L = In.Float(), a = In.Float(), b = In.Float();
        return LabToRGB({L * 100.0, a, b});
    }
    if (Name == "Gray") {
        const std::uint8_t v = UnitToByte(In.Float());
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

TNamedSwatches ParseAse(std::span<const std::uint8_t> Data) {
    if (Data.size() < 4 || !std::equal(Data.begin(), Data.begin() + 4, "ASEF"))
        throw EIEException("Invalid ASE file");
    TWordReader In(Data.subspan(4));
    In.Word(); // version 1.0; later versions keep the block layout
    In.Word();
    const std::uint32_t Blocks = In.DoubleWord();
    TNamedSwatches Result;
    for (std::uint32_t n = 0; n < Blocks; ++n) {
        const std::uint16_t Type = In.Word();
        const std::uint32_t Length = In.DoubleWord();
        TWordReader Block(In.Bytes(Length));
        if (Type != ColorEntry) continue;
        const std::size_t Units = Block.Word();
        // The name's length counts its terminating zero.
        const auto Name = Block.Bytes(2 * (Units > 0 ? Units - 1 : 0));
        if (Units > 0) Block.Word();
        const TRGB Color = ReadModel(Block, Block.Bytes(4));
        Result.Colors.push_back(Color);
        Result.Names.push_back(cw::palettefiles::Utf16BEToUtf8(Name));
    }
    return Result;
}

TNamedSwatches ReadAseFile(const std::string& FileName) {
    return ParseAse(cw::palettefiles::ReadWholeFile(FileName));
}
