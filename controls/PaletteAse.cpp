// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Adobe Swatch Exchange (.ase): the signature "ASEF", version 1.0, a block
// count, then blocks of a type word and a byte length. A color entry (type
// 0x0001) holds its UTF-16 name with terminator, a four-letter model and
// its values as big-endian floats, then a color type word.
#include <colorwheel/controls/PaletteAdobe.h>

#include "PaletteAco_p.h"
#include "PaletteBinary_p.h"
#include "PaletteBlockList_p.h"
#include "PaletteFileIO_p.h"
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

std::uint8_t unitToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The color of a model's values, which next reads one after another.
template <typename FloatReader> TRGB readModel(const std::string& name, FloatReader next) {
    if (name == "RGB ") {
        const float r = next(), g = next(), b = next();
        return MakeRGB(unitToByte(r), unitToByte(g), unitToByte(b));
    }
    if (name == "CMYK") {
        const float c = next(), m = next(), y = next(), k = next();
        return MakeRGB(unitToByte((1 - c) * (1 - k)), unitToByte((1 - m) * (1 - k)),
                       unitToByte((1 - y) * (1 - k)));
    }
    if (name == "LAB ") {
        const float l = next(), a = next(), b = next();
        return cw::palettefiles::UnpackRGB(cw::palettefiles::LabToPackedRGB({l * 100.0, a, b}));
    }
    if (name == "Gray") {
        const std::uint8_t v = unitToByte(next());
        return MakeRGB(v, v, v);
    }
    throw EIEException("Unsupported ASE color model " + name);
}

} // namespace

std::string AseBytes(const TNamedSwatches& Swatches) {
    const std::size_t count = Swatches.Colors.size();
    const std::vector<std::u16string> names =
        cw::palettefiles::SwatchNames(Swatches.Names, count, "ASE");
    // The header; each block its type and length, the name's length, units
    // and terminating zero, the model, three floats and the color type.
    std::uint64_t bytes = 12;
    for (const std::u16string& name : names)
        bytes += 26 + 2 * std::uint64_t{name.size()};
    cw::palettefiles::RequireReadableSize(bytes);
    TBigEndianWriter out;
    out.Text("ASEF");
    out.Word(1);
    out.Word(0);
    out.DoubleWord(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        TBigEndianWriter block;
        block.Word(static_cast<std::uint16_t>(names[i].size() + 1));
        block.Utf16z(names[i]);
        block.Text("RGB ");
        const TRGB& color = Swatches.Colors[i];
        for (const std::uint8_t channel : {color.r, color.g, color.b})
            block.Float(static_cast<float>(channel) / 255.0f);
        block.Word(GlobalColor);
        out.Word(ColorEntry);
        out.DoubleWord(static_cast<std::uint32_t>(block.Bytes().size()));
        out.Text(block.Bytes());
    }
    return out.Bytes();
}

void WriteAseFile(const std::string& FileName, const TNamedSwatches& Swatches) {
    const std::string bytes = AseBytes(Swatches);
    cw::palettefiles::TSafeFileWriter file(FileName);
    file.Write(bytes);
    file.Commit();
}

namespace {

TNamedSwatches readAse(TWordReader& in) {
    for (const char c : std::string_view("ASEF"))
        if (in.AtEnd() || in.Byte() != c) throw EIEException("Invalid ASE file");
    in.Word(); // version 1.0; later versions keep the block layout
    in.Word();
    const std::uint32_t blocks = in.DoubleWord();
    cw::palettefiles::TBlockList<TRGB> colors;
    cw::palettefiles::TBlockList<std::string> names;
    for (std::uint32_t n = 0; n < blocks; ++n) {
        const std::uint16_t type = in.Word();
        const std::uint32_t length = in.DoubleWord();
        in.Need(length);
        if (type != ColorEntry) {
            in.Skip(length);
            continue;
        }
        // The entry's fields lie inside its block; the rest of the block,
        // the color type among it, is skipped.
        const std::uint64_t blockEnd = in.Position() + length;
        const auto field = [&in, blockEnd](std::size_t bytes) {
            if (in.Position() + bytes > blockEnd) throw EReadBeyondEndOfFile();
            return in.Bytes(bytes);
        };
        const auto unitsBytes = field(2);
        const std::size_t units = unitsBytes[0] << 8 | unitsBytes[1];
        // The name's length counts its terminating zero.
        names.Add(cw::palettefiles::Utf16BEToUtf8(field(2 * (units > 0 ? units - 1 : 0))));
        if (units > 0) field(2);
        const auto modelBytes = field(4);
        const std::string model(modelBytes.begin(), modelBytes.end());
        colors.Add(readModel(model, [&field] {
            const auto b = field(4);
            return std::bit_cast<float>(std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 |
                                        std::uint32_t{b[2]} << 8 | b[3]);
        }));
        in.Skip(blockEnd - in.Position());
    }
    return {colors.Take(), names.Take()};
}

} // namespace

TNamedSwatches ParseAse(std::span<const std::uint8_t> Data) {
    TWordReader in(Data);
    return readAse(in);
}

TNamedSwatches ReadAseFile(const std::string& FileName) {
    cw::palettefiles::TPaletteFile file(FileName);
    TWordReader in(file);
    return readAse(in);
}
