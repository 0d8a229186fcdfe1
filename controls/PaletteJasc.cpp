// JASC-PAL palette text: reading and writing.
#include "controls/PaletteFiles.h"

#include "color/AsciiText.h"
#include "color/ColorText.h"
#include "controls/PaletteFileIO_p.h"
#include "controls/PaletteJasc_p.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// The blanks that trimming removes: tab, LF, VT, FF, CR and space.
using cw::ascii::isSpace;
using cw::ascii::trimmed;

// Splits a trimmed line at spaces, the blanks after a space belonging to the
// separator. Returns the number of parts, counting no further than four.
int SplitLine(std::string_view Line, std::array<std::string_view, 3>& Parts) {
    int count = 0;
    std::size_t i = 0;
    while (i < Line.size()) {
        const std::size_t space = std::min(Line.find(' ', i), Line.size());
        if (count == 3) return 4;
        Parts[static_cast<std::size_t>(count++)] = trimmed(Line.substr(i, space - i));
        i = space;
        if (i < Line.size()) {
            ++i;
            while (i < Line.size() && isSpace(Line[i]))
                ++i;
        }
    }
    return count;
}

std::uint8_t LowByteOf(std::string_view Part) {
    int value = 0;
    // Plain decimal numbers, nearly every part of a real file, parse in
    // place; everything else goes through the system's integer syntax.
    const auto [end, error] = std::from_chars(Part.data(), Part.data() + Part.size(), value);
    const bool plain = error == std::errc() && end == Part.data() + Part.size();
    if (!plain && !TryStrToInt(std::string(Part), value))
        throw EIEException("Invalid content within JASC PAL file");
    return static_cast<std::uint8_t>(static_cast<unsigned>(value) & 0xFF);
}

void AppendNumber(std::string& Out, int Value) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    Out.append(digits, end);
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
    if (!fLine.empty()) TakeLine(fLine);
    fLine.clear();
    return fColors.Take();
}

// A UTF-16 mark (FF FE, FE FF) or the UTF-8 mark (EF BB BF) at the start;
// otherwise the bytes are the text. Waits while the bytes so far could still
// grow into a mark, unless the file has ended.
void TJascPalReader::DecideEncoding(bool AtEnd) {
    if (fEncoding != TEncoding::Undecided) return;
    constexpr std::string_view Marks[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"};
    constexpr TEncoding Encodings[] = {TEncoding::Utf16LE, TEncoding::Utf16BE, TEncoding::Bytes};
    std::size_t skip = 0;
    fEncoding = TEncoding::Bytes;
    for (std::size_t i = 0; i < std::size(Marks); ++i) {
        const std::string_view mark = Marks[i];
        const std::string_view start = std::string_view(fStart).substr(0, mark.size());
        if (start != mark.substr(0, start.size())) continue;
        if (start.size() < mark.size()) {
            if (AtEnd) continue;
            fEncoding = TEncoding::Undecided;
            return;
        }
        fEncoding = Encodings[i];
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
// skipped like any other empty line, so a piece may end between them.
void TJascPalReader::FeedText(std::string_view Text) {
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    for (auto end = std::find_if(Text.begin(), Text.end(), isLineEnd); end != Text.end();
         end = std::find_if(Text.begin(), Text.end(), isLineEnd)) {
        const std::string_view line(Text.begin(), end);
        if (fLine.empty()) {
            TakeLine(line);
        } else {
            fLine.append(line);
            TakeLine(fLine);
            fLine.clear();
        }
        Text.remove_prefix(static_cast<std::size_t>(end - Text.begin()) + 1);
    }
    fLine.append(Text);
}

void TJascPalReader::TakeLine(std::string_view Line) {
    std::array<std::string_view, 3> parts;
    Line = trimmed(Line);
    if (Line.empty() || SplitLine(Line, parts) != 3) return;
    const std::uint8_t r = LowByteOf(parts[0]);
    const std::uint8_t g = LowByteOf(parts[1]);
    const std::uint8_t b = LowByteOf(parts[2]);
    fColors.Add(MakeRGB(r, g, b));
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
        FileName, [&reader](std::span<const std::uint8_t> Piece) { reader.Feed(Piece); });
    Palette = reader.Finish();
}

void WriteJascPalFile(const std::string& FileName, const TIEArrayOfTRGB& Palette, bool Truncate) {
    cw::palettefiles::TSafeFileWriter file(FileName);
    constexpr std::size_t ChunkBytes = 1 << 16;
    std::string text = "JASC-PAL\r\n0100\r\n256\r\n";
    text.reserve(ChunkBytes + 16);
    const std::size_t count =
        Truncate ? std::min<std::size_t>(Palette.size(), 256) : Palette.size();
    for (std::size_t i = 0; i < count; ++i) {
        AppendNumber(text, Palette[i].r);
        text.push_back(' ');
        AppendNumber(text, Palette[i].g);
        text.push_back(' ');
        AppendNumber(text, Palette[i].b);
        text.append("\r\n");
        if (text.size() >= ChunkBytes) {
            file.Write(text);
            text.clear();
        }
    }
    file.Write(text);
    file.Commit();
}
