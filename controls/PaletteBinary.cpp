// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "PaletteBinary_p.h"

#include <algorithm>
#include <bit>

namespace cw::palettefiles {

// Supplies the parts of the big-endian reader that go beyond its current window, the float writer,
// and the conversion of swatch names to UTF-16. Bytes() in the header serves a field straight from
// fWindow and turns to Joined when the field runs over its end; Joined and AtEnd then fetch pieces
// through NextPiece. A reader over memory has no file, so its window is all it ever gets. fWindow,
// fPos and fWindowStart must change together, or Position() goes wrong.
float TWordReader::Float() {
    return std::bit_cast<float>(DoubleWord());
}

// The tail of the window is copied first, because NextPiece reads the next piece over the same
// buffer. For a field of 4 with 1 byte left, fJoined takes that byte, then 3 from the new piece,
// and fPos becomes 3.
std::span<const std::uint8_t> TWordReader::Joined(std::size_t Count) {
    fJoined.assign(fWindow.begin() + static_cast<std::ptrdiff_t>(fPos), fWindow.end());
    fPos = fWindow.size();
    while (fJoined.size() < Count) {
        if (!NextPiece()) throw EReadBeyondEndOfFile();
        fPos = std::min(Count - fJoined.size(), fWindow.size());
        fJoined.insert(fJoined.end(), fWindow.begin(),
                       fWindow.begin() + static_cast<std::ptrdiff_t>(fPos));
    }
    return fJoined;
}

bool TWordReader::NextPiece() {
    if (!fFile) return false;
    // Must come before fWindow is replaced, as it counts the old window. At the end of the file
    // the window is empty, so repeated calls add nothing.
    fWindowStart += fWindow.size();
    fWindow = std::span(fPiece).first(fFile->Read(fPiece));
    fPos = 0;
    return !fWindow.empty();
}

void TWordReader::Skip(std::uint64_t Count) {
    const std::size_t inWindow = fWindow.size() - fPos;
    if (Count <= inWindow) {
        fPos += static_cast<std::size_t>(Count);
        return;
    }
    if (!fFile) throw EReadBeyondEndOfFile();
    // The file already stands at the window's end, so only the excess is skipped there: with 100
    // bytes left in the window, Skip(300) moves the file by 200. It comes before the fields
    // change, so a throw leaves them as they were.
    fFile->Skip(Count - inWindow);
    fWindowStart += fWindow.size() + (Count - inWindow);
    fWindow = {};
    fPos = 0;
}

bool TWordReader::AtEnd() {
    return fPos == fWindow.size() && !NextPiece();
}

void TBigEndianWriter::Float(float F) {
    DoubleWord(std::bit_cast<std::uint32_t>(F));
}

std::u16string Utf8ToUtf16(std::string_view Text) {
    std::u16string units;
    for (std::size_t i = 0; i < Text.size();) {
        const auto lead = static_cast<unsigned char>(Text[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= Text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(Text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        if (!valid || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
            units.push_back(u'\xFFFD');
            // Only one byte is passed, so the bytes after it are judged afresh: ED A0 80, an
            // encoded surrogate, yields three U+FFFD.
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            c -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
        i += static_cast<std::size_t>(length);
    }
    return units;
}

std::vector<std::u16string> SwatchNames(const std::vector<std::string>& Names, std::size_t Count,
                                        const char* Format) {
    std::vector<std::u16string> units(Count);
    for (std::size_t i = 0; i < Count && i < Names.size(); ++i) {
        units[i] = Utf8ToUtf16(Names[i]);
        if (units[i].size() > MaxSwatchNameUnits)
            throw EIEException("Color name too long for an " + std::string(Format) +
                               " file: color " + std::to_string(i + 1) + " has " +
                               std::to_string(units[i].size()) + " UTF-16 code units (at most " +
                               std::to_string(MaxSwatchNameUnits) + ")");
    }
    return units;
}

} // namespace cw::palettefiles
