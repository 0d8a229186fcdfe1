// GIMP palette text: reading and writing.
#include "controls/PaletteGpl.h"

#include "color/AsciiText.h"
#include "color/ColorText.h"
#include "controls/PaletteFileIO_p.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view Header = "GIMP Palette";
constexpr std::string_view NameKey = "Name:";
constexpr std::string_view ColumnsKey = "Columns:";
constexpr int MaxColumns = 256;

// Lines end at CR and LF, so the blanks inside a line are space, tab, VT and FF.
using cw::ascii::isSpace;
using cw::ascii::trimmed;

[[noreturn]] void RaiseInvalid(std::size_t LineNumber) {
    throw EIEException("Invalid content within GIMP palette file (line " +
                       std::to_string(LineNumber) + ")");
}

// A plain decimal number 0..Max (digits only, no sign), else nothing.
bool ParseNumber(std::string_view Text, int Max, int& Value) {
    if (Text.empty() ||
        !std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int value = 0;
    // Digits only, so from_chars takes all of them or reports an overflow.
    if (std::from_chars(Text.data(), Text.data() + Text.size(), value).ec != std::errc() ||
        value > Max)
        return false;
    Value = value;
    return true;
}

// Takes the text up to the next blank off the front of Line, and the blanks
// after it.
std::string_view TakeToken(std::string_view& Line) {
    const auto end =
        static_cast<std::size_t>(std::find_if(Line.begin(), Line.end(), isSpace) - Line.begin());
    const std::string_view token = Line.substr(0, end);
    Line = trimmed(Line.substr(end));
    return token;
}

// "R G B" or "R G B name" of a trimmed line; false when it is neither.
bool ParseColorLine(std::string_view Line, TRGB& Color, std::string& Name) {
    int channel[3] = {0, 0, 0};
    for (int& value : channel)
        if (!ParseNumber(TakeToken(Line), 255, value)) return false;
    Color = MakeRGB(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                    static_cast<std::uint8_t>(channel[2]));
    Name.assign(Line);
    return true;
}

// Calls Visit(line, number) for each line of Text, numbered from 1; LF,
// CR LF and CR all end a line.
template <typename Visitor> void ForEachLine(std::string_view Text, Visitor Visit) {
    for (std::size_t number = 1; !Text.empty(); ++number) {
        const auto end = static_cast<std::size_t>(
            std::find_if(Text.begin(), Text.end(), [](char c) { return c == '\n' || c == '\r'; }) -
            Text.begin());
        Visit(Text.substr(0, end), number);
        std::size_t next = end + 1;
        if (end < Text.size() && Text[end] == '\r' && next < Text.size() && Text[next] == '\n')
            ++next;
        Text.remove_prefix(std::min(next, Text.size()));
    }
}

// Appends Text with its line breaks turned into spaces.
void AppendOneLine(std::string& Out, std::string_view Text) {
    const std::size_t start = Out.size();
    Out.append(Text);
    std::replace_if(
        Out.begin() + static_cast<std::ptrdiff_t>(start), Out.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

// Appends 0..255 right-aligned in three places.
void AppendChannel(std::string& Out, std::uint8_t Value) {
    const char digits[3] = {Value >= 100 ? static_cast<char>('0' + Value / 100) : ' ',
                            Value >= 10 ? static_cast<char>('0' + Value / 10 % 10) : ' ',
                            static_cast<char>('0' + Value % 10)};
    Out.append(digits, 3);
}

} // namespace

TGimpPalette ParseGimpPalette(std::string_view Text) {
    if (Text.starts_with("\xEF\xBB\xBF")) Text.remove_prefix(3);
    TGimpPalette palette;
    // Nearly every line of a palette is a color line, and none is shorter
    // than "0 0 0" and its line end.
    const auto lines = std::min(
        static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')), Text.size() / 6);
    palette.Colors.reserve(lines);
    palette.ColorNames.reserve(lines);
    bool headerSeen = false;
    TRGB color;
    std::string name;
    ForEachLine(Text, [&](std::string_view Line, std::size_t Number) {
        Line = trimmed(Line);
        if (!headerSeen) {
            if (Line != Header) RaiseInvalid(Number);
            headerSeen = true;
        } else if (Line.empty() || Line.starts_with('#')) {
            return;
        } else if (Line.starts_with(NameKey)) {
            palette.Name = trimmed(Line.substr(NameKey.size()));
        } else if (Line.starts_with(ColumnsKey)) {
            if (!ParseNumber(trimmed(Line.substr(ColumnsKey.size())), MaxColumns, palette.Columns))
                RaiseInvalid(Number);
        } else if (ParseColorLine(Line, color, name)) {
            palette.Colors.push_back(color);
            palette.ColorNames.push_back(name);
        } else {
            RaiseInvalid(Number);
        }
    });
    if (!headerSeen) RaiseInvalid(1);
    return palette;
}

TGimpPalette ReadGimpPaletteFile(const std::string& FileName) {
    const std::vector<std::uint8_t> bytes = cw::palettefiles::ReadWholeFile(FileName);
    return ParseGimpPalette(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string GimpPaletteText(const TGimpPalette& Palette) {
    std::string text;
    text.reserve(64 + Palette.Colors.size() * 24);
    text.append(Header).append("\n");
    text.append(NameKey).append(" ");
    AppendOneLine(text, Palette.Name);
    text.append("\n");
    text.append(ColumnsKey).append(" ").append(std::to_string(Palette.Columns)).append("\n");
    text.append("#\n");
    for (std::size_t i = 0; i < Palette.Colors.size(); ++i) {
        const TRGB c = Palette.Colors[i];
        AppendChannel(text, c.r);
        text.push_back(' ');
        AppendChannel(text, c.g);
        text.push_back(' ');
        AppendChannel(text, c.b);
        text.push_back('\t');
        if (i < Palette.ColorNames.size() && !Palette.ColorNames[i].empty())
            AppendOneLine(text, Palette.ColorNames[i]);
        else
            text.append(ColorToHTML(RGBRecToColor(c), false));
        text.push_back('\n');
    }
    return text;
}

void WriteGimpPaletteFile(const std::string& FileName, const TGimpPalette& Palette) {
    cw::palettefiles::TSafeFileWriter file(FileName);
    file.Write(GimpPaletteText(Palette));
    file.Commit();
}
