// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// Adobe Color Swatch (.aco) files: the first section, versions 0, 1 and 2.
#include <colorwheel/controls/PaletteFiles.h>

#include "PaletteAco_p.h"
#include "PaletteBinary_p.h"
#include "PaletteFileIO_p.h"
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/color/HSV.h>

#include <algorithm>
#include <cmath>

namespace {

using cw::palettefiles::AppendUtf8;
using cw::palettefiles::TWordReader;
using cw::palettefiles::Utf16BEToUtf8;

std::string latin1ToUtf8(std::span<const std::uint8_t> bytes) {
    std::string name;
    for (const std::uint8_t c : bytes)
        AppendUtf8(name, c);
    return name;
}

// Most names are short and ASCII: those are made in their place in names.
void addName(std::vector<std::string>& names, std::span<const std::uint8_t> utf16) {
    char ascii[64];
    if (utf16.size() <= 2 * sizeof ascii && cw::palettefiles::AsciiOfUtf16BE(utf16, ascii))
        names.emplace_back(ascii, utf16.size() / 2);
    else
        names.push_back(Utf16BEToUtf8(utf16));
}

int roundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// An ink percentage (0 none .. 100 full) on the byte scale of the CMYK
// conversion, 255 meaning no ink and 0 full ink; halves round up.
int inkByte(int percent) {
    return (255 * (100 - std::clamp(percent, 0, 100)) + 50) / 100;
}

TRGB cmykToRgb(int c, int m, int y, int k) {
    const int black = inkByte(k);
    return MakeRGB(static_cast<std::uint8_t>(black * inkByte(c) / 255),
                   static_cast<std::uint8_t>(black * inkByte(m) / 255),
                   static_cast<std::uint8_t>(black * inkByte(y) / 255));
}

} // namespace

TRGB AcoColorToRGB(std::uint16_t Space, std::uint16_t W, std::uint16_t X, std::uint16_t Y,
                   std::uint16_t Z) {
    return cw::palettefiles::UnpackRGB(cw::palettefiles::AcoColorPacked(Space, W, X, Y, Z));
}

namespace cw::palettefiles {

TPackedRGB AcoColorPacked(std::uint16_t Space, std::uint16_t W, std::uint16_t X, std::uint16_t Y,
                          std::uint16_t Z) {
    const auto packed = [](TRGB c) { return PackRGB(c.r, c.g, c.b); };
    switch (Space) {
    case 1: // HSB: hue 0..65535 for 0..360 degrees, saturation and brightness 0..65535.
        return packed(HSVToRGB(roundHalfEven(W / 182.04), roundHalfEven(X / 655.35),
                               roundHalfEven(Y / 655.35)));
    case 2: // CMYK: 0 is full ink, 65535 none.
        return packed(cmykToRgb(100 - roundHalfEven(W / 655.35), 100 - roundHalfEven(X / 655.35),
                                100 - roundHalfEven(Y / 655.35), 100 - roundHalfEven(Z / 655.35)));
    case 7: // Lab: L 0..10000, a and b signed -12800..12700, all in hundredths.
        return AcoLabPacked(W, X, Y);
    case 8: { // Grayscale: 0..10000, 0 black.
        const auto gray = static_cast<std::uint8_t>(std::min(roundHalfEven(W / 39.0625), 255));
        return PackRGB(gray, gray, gray);
    }
    case 9: // Wide CMYK: 0..10000, 10000 full ink.
        return packed(cmykToRgb(W / 100, X / 100, Y / 100, Z / 100));
    default: // RGB, and every space this reader does not know.
        return PackRGB(static_cast<std::uint8_t>(W >> 8), static_cast<std::uint8_t>(X >> 8),
                       static_cast<std::uint8_t>(Y >> 8));
    }
}

TAcoSection ReadAcoHeader(TWordReader& In) {
    const int version = In.Word();
    if (version > 2) throw EIEException("Unsupported ACO file version " + std::to_string(version));
    return {version, In.Word()};
}

void ReadAcoEntries(TWordReader& In, const TAcoSection& Section, TIEArrayOfTRGB* Colors,
                    std::vector<std::string>* Names) {
    // The count is at most 65535: room for all entries is a fixed amount.
    const std::size_t first = Colors ? Colors->size() : 0;
    if (Colors) Colors->resize(first + Section.Count);
    if (Names && Section.Version != 1) Names->reserve(Names->size() + Section.Count);
    // Five words of color; in version 2 the zero word and the name's length
    // follow, the length counting the terminating zero.
    const std::size_t head = Section.Version == 2 ? 14 : 10;
    for (std::size_t i = 0; i < Section.Count; ++i) {
        const auto entry = In.Bytes(head);
        const auto word = [&entry](std::size_t k) {
            return static_cast<std::uint16_t>(entry[2 * k] << 8 | entry[2 * k + 1]);
        };
        if (Colors)
            (*Colors)[first + i] =
                UnpackRGB(AcoColorPacked(word(0), word(1), word(2), word(3), word(4)));
        if (Section.Version == 0) {
            const auto name = In.Bytes(In.Byte());
            if (Names) Names->push_back(latin1ToUtf8(name));
        } else if (Section.Version == 2) {
            // The name's units, then the final word, which holds the zero.
            const auto name = In.Bytes(2 * std::max<std::size_t>(word(6), 1));
            if (Names) addName(*Names, name.first(name.size() - 2));
        }
    }
}

} // namespace cw::palettefiles

namespace {

void readFirstSection(cw::palettefiles::TWordReader& in, TIEArrayOfTRGB& palette,
                      std::vector<std::string>* names) {
    TIEArrayOfTRGB colors;
    std::vector<std::string> readNames;
    cw::palettefiles::ReadAcoEntries(in, cw::palettefiles::ReadAcoHeader(in), &colors,
                                     names ? &readNames : nullptr);
    palette = std::move(colors);
    if (names) *names = std::move(readNames);
}

} // namespace

void ParseAco(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette,
              std::vector<std::string>* Names) {
    if (Names) Names->clear();
    TWordReader in(Data);
    readFirstSection(in, Palette, Names);
}

void ReadAcoFile(const std::string& FileName, TIEArrayOfTRGB& Palette,
                 std::vector<std::string>* Names) {
    // The names go even when the file cannot be opened.
    if (Names) Names->clear();
    cw::palettefiles::TPaletteFile file(FileName);
    TWordReader in(file);
    readFirstSection(in, Palette, Names);
}
