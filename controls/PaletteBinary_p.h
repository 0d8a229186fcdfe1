// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Byte-level pieces shared by the binary palette formats: a big-endian
// reader, a big-endian writer and the UTF-16 text of swatch names.

#include "PaletteFileIO_p.h"
#include <colorwheel/color/Exceptions.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw::palettefiles {

// Reads big-endian fields from bytes in memory, or from a palette file in
// pieces of 64 KiB, so that no more of a file is read than its fields take.
// Reading past the end raises the read-past-end error.
class TWordReader {
public:
    explicit TWordReader(std::span<const std::uint8_t> Data) : fWindow(Data) {}
    explicit TWordReader(TPaletteFile& File) : fFile(&File), fPiece(std::size_t{1} << 16) {}

    std::uint8_t Byte() { return Bytes(1)[0]; }
    std::uint16_t Word() {
        const auto bytes = Bytes(2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    std::uint32_t DoubleWord() {
        const auto bytes = Bytes(4);
        return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
               std::uint32_t{bytes[2]} << 8 | bytes[3];
    }
    /// An IEEE 754 single-precision number.
    float Float();
    /// The next Count bytes, valid until the next call.
    std::span<const std::uint8_t> Bytes(std::size_t Count) {
        if (fWindow.size() - fPos < Count) return Joined(Count);
        const auto run = fWindow.subspan(fPos, Count);
        fPos += Count;
        return run;
    }
    /// Raises the read-past-end error unless Count more bytes follow.
    void Need(std::uint64_t Count) const {
        const std::uint64_t inFile = fFile ? fFile->Remaining() : 0;
        if (fWindow.size() - fPos + inFile < Count) throw EReadBeyondEndOfFile();
    }
    /// Moves on Count bytes; a file's are not read.
    void Skip(std::uint64_t Count);
    /// Whether every byte has been read.
    bool AtEnd();
    /// The bytes read or skipped so far.
    std::uint64_t Position() const { return fWindowStart + fPos; }

private:
    std::span<const std::uint8_t> Joined(std::size_t Count);
    bool NextPiece();

    std::span<const std::uint8_t> fWindow;
    std::size_t fPos{0};
    // Where fWindow starts in the file.
    std::uint64_t fWindowStart{0};
    TPaletteFile* fFile{nullptr};
    std::vector<std::uint8_t> fPiece;
    // The bytes of a field that two pieces share.
    std::vector<std::uint8_t> fJoined;
};

inline void AppendUtf8(std::string& Out, char32_t c) {
    if (c < 0x80) {
        Out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        Out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        Out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        Out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Names in ASCII, the most common kind, are the low byte of each unit. Writes
// those bytes to Out, which has room for one per unit, and tells whether
// every unit was ASCII (no high byte, no bit 7).
inline bool AsciiOfUtf16BE(std::span<const std::uint8_t> Bytes, char* Out) {
    const std::size_t units = Bytes.size() / 2;
    std::uint64_t highBits = 0;
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four units at a time: the bytes at odd places of eight.
        for (; i + 4 <= units; i += 4) {
            std::uint64_t four = 0;
            std::memcpy(&four, Bytes.data() + 2 * i, sizeof four);
            highBits |= four & 0x80FF80FF80FF80FF;
            four = four >> 8 & 0x00FF00FF00FF00FF;
            four = (four | four >> 8) & 0x0000FFFF0000FFFF;
            const auto bytes = static_cast<std::uint32_t>(four | four >> 16);
            std::memcpy(Out + i, &bytes, sizeof bytes);
        }
    }
    for (; i < units; ++i) {
        highBits |= Bytes[2 * i] | (Bytes[2 * i + 1] & 0x80);
        Out[i] = static_cast<char>(Bytes[2 * i + 1]);
    }
    return highBits == 0;
}

// Big-endian UTF-16 code units; an unpaired surrogate becomes U+FFFD.
inline std::string Utf16BEToUtf8(std::span<const std::uint8_t> Bytes) {
    const std::size_t units = Bytes.size() / 2;
    std::string name(units, '\0');
    if (AsciiOfUtf16BE(Bytes, name.data())) return name;
    name.clear();
    // At most three bytes of UTF-8 per unit: a pair of units takes four.
    name.reserve(3 * units);
    const auto unit = [&Bytes](std::size_t i) -> char32_t {
        return Bytes[2 * i] << 8 | Bytes[2 * i + 1];
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) < 0xE000) {
            AppendUtf8(name, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUtf8(name, 0xFFFD);
        } else {
            AppendUtf8(name, u);
        }
    }
    return name;
}

/// Big-endian UTF-16 code units of UTF-8 text, without a terminator; a
/// malformed byte becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view Text);

/// The most UTF-16 code units of a swatch name in ACO and ASE files: their
/// length word counts the terminating zero too.
inline constexpr std::size_t MaxSwatchNameUnits = 65534;
/// The names of Count swatches in UTF-16, "" for those past the end of
/// Names. Raises EIEException("Color name too long for an <Format> file:
/// color N has M UTF-16 code units (at most 65534)"), N counted from 1, for
/// a name that the format cannot hold.
std::vector<std::u16string> SwatchNames(const std::vector<std::string>& Names, std::size_t Count,
                                        const char* Format);

/// Appends big-endian words, double words and floats to a byte string.
class TBigEndianWriter {
public:
    void Word(std::uint16_t W) {
        fBytes.push_back(static_cast<char>(W >> 8));
        fBytes.push_back(static_cast<char>(W & 0xFF));
    }
    void DoubleWord(std::uint32_t D) {
        Word(static_cast<std::uint16_t>(D >> 16));
        Word(static_cast<std::uint16_t>(D & 0xFFFF));
    }
    void Float(float F);
    void Text(std::string_view T) { fBytes.append(T); }
    /// UTF-16 code units, big-endian, then a zero unit.
    void Utf16z(const std::u16string& Units) {
        for (char16_t u : Units)
            Word(u);
        Word(0);
    }
    const std::string& Bytes() const { return fBytes; }

private:
    std::string fBytes;
};

} // namespace cw::palettefiles
