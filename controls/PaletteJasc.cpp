// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// JASC-PAL palette text: reading and writing.
#include <colorwheel/controls/PaletteFiles.h>

#include "PaletteFileIO_p.h"
#include "PaletteJasc_p.h"
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Blanks inside a line: the line ends at CR and LF.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

constexpr int digitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Reads a number of one to three digits, which nearly every part of a real
// file is, where at least four characters follow p.
bool readShortNumber(const char*& p, unsigned& value) {
    const auto digit = [p](int i) { return static_cast<unsigned>(p[i] - '0'); };
    if (digit(0) > 9) return false;
    if (digit(1) > 9) {
        value = digit(0);
        p += 1;
    } else if (digit(2) > 9) {
        value = digit(0) * 10 + digit(1);
        p += 2;
    } else if (digit(3) > 9) {
        value = digit(0) * 100 + digit(1) * 10 + digit(2);
        p += 3;
    } else {
        return false;
    }
    return true;
}

// A line of three short numbers separated by single spaces, from at on
// where at least sixteen characters follow: the longest such line takes
// twelve and the numbers look one further.
bool readPlainColorLine(const char*& at, TRGB& color) {
    const char* p = at;
    unsigned r = 0, g = 0, b = 0;
    if (!readShortNumber(p, r) || *p++ != ' ' || !readShortNumber(p, g) || *p++ != ' ' ||
        !readShortNumber(p, b) || (*p != '\r' && *p != '\n'))
        return false;
    color = MakeRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                    static_cast<std::uint8_t>(b));
    // CR LF at once: the empty line between them is skipped anyway.
    at = p + (p[0] == '\r' && p[1] == '\n' ? 2 : 1);
    return true;
}

void appendNumber(std::string& out, int value) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

namespace cw::palettefiles {

void TJascPalReader::Feed(std::span<const std::uint8_t> Bytes) {
    if (fEncoding == TEncoding::Undecided) {
        fStart.append(Bytes.begin(), Bytes.end());
        DecideEncoding(false);
        return;
    }
    FeedDecided(Bytes);
}

TIEArrayOfTRGB TJascPalReader::Finish() {
    DecideEncoding(true);
    // A last line without a line end; an odd byte at the end of UTF-16 text
    // is no character.
    EndLine();
    return fColors.Take();
}

// A UTF-16 mark (FF FE, FE FF) or the UTF-8 mark (EF BB BF) at the start;
// otherwise the bytes are the text. Waits while the bytes so far could still
// grow into a mark, unless the file has ended.
void TJascPalReader::DecideEncoding(bool AtEnd) {
    if (fEncoding != TEncoding::Undecided) return;
    constexpr std::string_view marks[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    constexpr TEncoding encodings[] = {TEncoding::Utf16LE, TEncoding::Utf16BE, TEncoding::Bytes};
    std::size_t skip = 0;
    fEncoding = TEncoding::Bytes;
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const std::string_view mark = marks[i];
        const std::string_view start = std::string_view(fStart).substr(0, mark.size());
        if (start != mark.substr(0, start.size())) continue;
        if (start.size() < mark.size()) {
            if (AtEnd) continue;
            fEncoding = TEncoding::Undecided;
            return;
        }
        fEncoding = encodings[i];
        skip = mark.size();
        break;
    }
    const std::string start = std::move(fStart);
    fStart.clear();
    FeedDecided(
        std::span(reinterpret_cast<const std::uint8_t*>(start.data()), start.size()).subspan(skip));
}

// UTF-16 text as bytes: ASCII code units stay, every other unit becomes a
// byte that is neither blank nor digit, which is all the format needs.
void TJascPalReader::FeedDecided(std::span<const std::uint8_t> Bytes) {
    if (fEncoding == TEncoding::Bytes) {
        FeedText(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
        return;
    }
    const bool bigEndian = fEncoding == TEncoding::Utf16BE;
    fNarrowed.clear();
    for (const std::uint8_t byte : Bytes) {
        if (fOddByte < 0) {
            fOddByte = byte;
            continue;
        }
        const unsigned first = static_cast<unsigned>(fOddByte);
        const unsigned unit = bigEndian ? (first << 8 | byte) : (unsigned{byte} << 8 | first);
        fNarrowed.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
        fOddByte = -1;
    }
    FeedText(fNarrowed);
}

// CR, LF and CR LF all end a line; the empty line between CR and LF is
// skipped like any other empty line, so a piece may end between them. A
// line of three short numbers takes the direct way; every other line goes
// byte by byte through Step.
void TJascPalReader::FeedText(std::string_view Text) {
    const char* p = Text.data();
    const char* const end = p + Text.size();
    constexpr std::ptrdiff_t plainLineReach = 16;
    while (p != end) {
        TRGB color;
        if (fLineState == TLineState::Start && end - p >= plainLineReach &&
            readPlainColorLine(p, color)) {
            fColors.Add(color);
            continue;
        }
        Step(*p++);
    }
}

void TJascPalReader::Step(char c) {
    if (c == '\r' || c == '\n') {
        EndLine();
        return;
    }
    if (isBlank(c)) {
        if (fLineState == TLineState::Part)
            fLineState = c == ' ' ? TLineState::Separator : TLineState::Blanks;
        else if (fLineState == TLineState::Blanks && c == ' ')
            fLineState = TLineState::Separator;
        return;
    }
    switch (fLineState) {
    case TLineState::Start:
        StartPart(c);
        break;
    case TLineState::Part:
        NumberStep(c);
        break;
    case TLineState::Blanks:
        // A blank inside a part, which no number holds.
        fNumber = TNumberState::Invalid;
        fLineState = TLineState::Part;
        break;
    case TLineState::Separator:
        EndPart();
        if (fParts == 3) {
            fLineState = TLineState::Skip;
            break;
        }
        StartPart(c);
        break;
    case TLineState::Skip:
        break;
    }
}

void TJascPalReader::StartPart(char c) {
    ++fParts;
    fNumber = TNumberState::Sign;
    fNegative = false;
    fMagnitude = 0;
    fLineState = TLineState::Part;
    NumberStep(c);
}

// The syntax of TryStrToInt, a character at a time.
void TJascPalReader::NumberStep(char c) {
    const int digit = digitValue(c);
    const int hexDigit = cw::ascii::hexDigitValue(c);
    switch (fNumber) {
    case TNumberState::Sign:
        if (c == '+' || c == '-') {
            fNegative = c == '-';
            fNumber = TNumberState::Prefix;
            break;
        }
        [[fallthrough]];
    case TNumberState::Prefix:
        if (c == '$' || c == 'x' || c == 'X')
            fNumber = TNumberState::HexStart;
        else if (c == '0')
            fNumber = TNumberState::Zero;
        else
            fNumber = digit >= 0 ? TNumberState::Decimal : TNumberState::Invalid;
        break;
    case TNumberState::Zero:
        if (c == 'x' || c == 'X')
            fNumber = TNumberState::HexStart;
        else
            fNumber = digit >= 0 ? TNumberState::Decimal : TNumberState::Invalid;
        break;
    case TNumberState::Decimal:
        if (digit < 0) fNumber = TNumberState::Invalid;
        break;
    case TNumberState::HexStart:
    case TNumberState::Hex:
        fNumber = hexDigit >= 0 ? TNumberState::Hex : TNumberState::Invalid;
        break;
    case TNumberState::Invalid:
        break;
    }
    const bool decimal = fNumber == TNumberState::Decimal;
    if ((decimal || fNumber == TNumberState::Hex) && fMagnitude <= 0xFFFFFFFF)
        fMagnitude =
            fMagnitude * (decimal ? 10 : 16) + static_cast<unsigned>(decimal ? digit : hexDigit);
}

// A part is an integer when its syntax is complete and its value fits: a
// decimal one a 32-bit signed integer, a hexadecimal one 32 bits.
void TJascPalReader::EndPart() {
    const bool complete = fNumber == TNumberState::Zero || fNumber == TNumberState::Decimal ||
                          fNumber == TNumberState::Hex;
    const std::uint64_t largest = fNumber == TNumberState::Hex ? 0xFFFFFFFF
                                  : fNegative                  ? 0x80000000
                                                               : 0x7FFFFFFF;
    if (!complete || fMagnitude > largest) {
        fInvalidPart = true;
        return;
    }
    const auto magnitude = static_cast<std::uint32_t>(fMagnitude);
    fValues[fParts - 1] =
        static_cast<std::uint8_t>((fNegative ? 0u - magnitude : magnitude) & 0xFF);
}

// A line of exactly three parts is a color; a part of it that is no
// integer stops the load. Every other line is skipped.
void TJascPalReader::EndLine() {
    if (fLineState != TLineState::Start && fLineState != TLineState::Skip) EndPart();
    const bool color = fLineState != TLineState::Skip && fParts == 3;
    const bool invalid = fInvalidPart;
    fLineState = TLineState::Start;
    fParts = 0;
    fInvalidPart = false;
    if (!color) return;
    if (invalid) throw EIEException("Invalid content within JASC PAL file");
    fColors.Add(MakeRGB(fValues[0], fValues[1], fValues[2]));
}

} // namespace cw::palettefiles

void ParseJascPal(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette) {
    cw::palettefiles::TJascPalReader reader;
    reader.Feed(Data);
    Palette = reader.Finish();
}

void ReadJascPalFile(const std::string& FileName, TIEArrayOfTRGB& Palette) {
    cw::palettefiles::TJascPalReader reader;
    cw::palettefiles::ReadFileInPieces(
        FileName, [&reader](std::span<const std::uint8_t> piece) { reader.Feed(piece); });
    Palette = reader.Finish();
}

void WriteJascPalFile(const std::string& FileName, const TIEArrayOfTRGB& Palette, bool Truncate) {
    constexpr std::string_view header = "JASC-PAL\r\n0100\r\n256\r\n";
    const std::size_t count =
        Truncate ? std::min<std::size_t>(Palette.size(), 256) : Palette.size();
    // Each line: the digits, two spaces and CR LF.
    std::uint64_t bytes = header.size();
    const auto digits = [](std::uint8_t v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; };
    for (std::size_t i = 0; i < count; ++i)
        bytes += digits(Palette[i].r) + digits(Palette[i].g) + digits(Palette[i].b) + 4;
    cw::palettefiles::RequireReadableSize(bytes);
    cw::palettefiles::TSafeFileWriter file(FileName);
    constexpr std::size_t chunkBytes = 1 << 16;
    std::string text(header);
    text.reserve(chunkBytes + 16);
    for (std::size_t i = 0; i < count; ++i) {
        appendNumber(text, Palette[i].r);
        text.push_back(' ');
        appendNumber(text, Palette[i].g);
        text.push_back(' ');
        appendNumber(text, Palette[i].b);
        text.append("\r\n");
        if (text.size() >= chunkBytes) {
            file.Write(text);
            text.clear();
        }
    }
    file.Write(text);
    file.Commit();
}
