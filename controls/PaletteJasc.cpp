// JASC-PAL palette text: reading and writing.
#include "controls/PaletteFiles.h"

#include "color/ColorText.h"
#include "controls/PaletteFileIO_p.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace {

// The blanks that trimming removes: tab, LF, VT, FF, CR and space.
constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// UTF-16 text as bytes: ASCII code units stay, every other unit becomes a
// byte that is neither blank nor digit, which is all the format needs.
std::string NarrowUtf16(std::span<const std::uint8_t> Data, bool BigEndian) {
    std::string text;
    text.reserve(Data.size() / 2);
    for (std::size_t i = 0; i + 1 < Data.size(); i += 2) {
        const unsigned unit =
            BigEndian ? (Data[i] << 8 | Data[i + 1]) : (Data[i + 1] << 8 | Data[i]);
        text.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    return text;
}

// Splits a trimmed line at spaces, the blanks after a space belonging to the
// separator. Returns the number of parts, counting no further than four.
int SplitLine(std::string_view Line, std::array<std::string_view, 3>& Parts) {
    int count = 0;
    std::size_t i = 0;
    while (i < Line.size()) {
        const std::size_t space = std::min(Line.find(' ', i), Line.size());
        if (count == 3) return 4;
        Parts[static_cast<std::size_t>(count++)] = Trimmed(Line.substr(i, space - i));
        i = space;
        if (i < Line.size()) {
            ++i;
            while (i < Line.size() && IsBlank(Line[i]))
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

void ParseJascText(std::string_view Text, TIEArrayOfTRGB& Palette) {
    TIEArrayOfTRGB result;
    std::array<std::string_view, 3> parts;
    while (!Text.empty()) {
        // CR, LF and CR LF all end a line; the empty line between CR and LF
        // is skipped like any other empty line.
        const std::size_t end = static_cast<std::size_t>(
            std::find_if(Text.begin(), Text.end(), [](char c) { return c == '\r' || c == '\n'; }) -
            Text.begin());
        const std::string_view line = Trimmed(Text.substr(0, end));
        Text.remove_prefix(std::min(end + 1, Text.size()));
        if (line.empty() || SplitLine(line, parts) != 3) continue;
        const std::uint8_t r = LowByteOf(parts[0]);
        const std::uint8_t g = LowByteOf(parts[1]);
        const std::uint8_t b = LowByteOf(parts[2]);
        result.push_back(MakeRGB(r, g, b));
    }
    result.shrink_to_fit();
    Palette = std::move(result);
}

void AppendNumber(std::string& Out, int Value) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    Out.append(digits, end);
}

} // namespace

void ParseJascPal(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette) {
    const auto starts = [&Data](std::initializer_list<std::uint8_t> mark) {
        return Data.size() >= mark.size() && std::equal(mark.begin(), mark.end(), Data.begin());
    };
    if (starts({0xFF, 0xFE})) {
        ParseJascText(NarrowUtf16(Data.subspan(2), false), Palette);
    } else if (starts({0xFE, 0xFF})) {
        ParseJascText(NarrowUtf16(Data.subspan(2), true), Palette);
    } else {
        if (starts({0xEF, 0xBB, 0xBF})) Data = Data.subspan(3);
        ParseJascText(std::string_view(reinterpret_cast<const char*>(Data.data()), Data.size()),
                      Palette);
    }
}

void ReadJascPalFile(const std::string& FileName, TIEArrayOfTRGB& Palette) {
    ParseJascPal(cw::palettefiles::ReadWholeFile(FileName), Palette);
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
