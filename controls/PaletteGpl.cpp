// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// GIMP palette text: reading and writing.
#include <colorwheel/controls/PaletteGpl.h>

#include "PaletteFileIO_p.h"
#include "PaletteGpl_p.h"
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <algorithm>
#include <charconv>

namespace {

// Turns GIMP palette text into a TGimpPalette and back. For reading, Feed settles the byte-order
// mark, FeedLines cuts the pieces into lines, TakeLine interprets each line, and Finish takes the
// unended last line and hands over the result, so it must be called once, after the last piece. A
// whole text and a file go through the same reader and differ only in how many pieces they feed.
// For writing, GimpPaletteText checks the limits that the reader enforces and builds the whole
// text before WriteGimpPaletteFile opens any file.
constexpr std::string_view Header = "GIMP Palette";
constexpr std::string_view NameKey = "Name:";
constexpr std::string_view ColumnsKey = "Columns:";
constexpr int MaxColumns = 256;

// Lines end at CR and LF, so the blanks inside a line are space, tab, VT and FF.
using cw::ascii::isSpace;
using cw::ascii::trimmed;

// A plain decimal number 0..max (digits only, no sign), else nothing.
bool parseNumber(std::string_view text, int max, int& value) {
    // This is also what refuses a color line with too few numbers: for "12 34" the third token is
    // empty.
    if (text.empty()) return false;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        // Leading zeros keep it small; once past max, no digit brings it back.
        number = number * 10 + (c - '0');
        // Tested after each digit, so the number cannot overflow however long the text is: with a
        // max of 255 it reaches 2559 at most.
        if (number > max) return false;
    }
    value = number;
    return true;
}

// Takes the text up to the next blank off the front of line, and the blanks
// after it.
std::string_view takeToken(std::string_view& line) {
    // Without a blank, end is the length of the line, so the token is the whole rest and line
    // becomes empty.
    const auto end =
        static_cast<std::size_t>(std::find_if(line.begin(), line.end(), isSpace) - line.begin());
    const std::string_view token = line.substr(0, end);
    line.remove_prefix(end);
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    return token;
}

// "R G B" or "R G B name" of a trimmed line; false when it is neither.
bool parseColorLine(std::string_view line, TRGB& color, std::string_view& name) {
    // "255 0 10 Deep red" gives 255, 0, 10 and the name "Deep red"; in "255 0 10red" the third
    // token is "10red", which is refused. The name is a view into line and lives only as long as
    // that text.
    int channel[3] = {0, 0, 0};
    for (int& value : channel)
        if (!parseNumber(takeToken(line), 255, value)) return false;
    color = MakeRGB(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                    static_cast<std::uint8_t>(channel[2]));
    name = line;
    return true;
}

// Appends text with its line breaks turned into spaces.
void appendOneLine(std::string& out, std::string_view text) {
    // Only the text from start on is changed; the line ends already in out must stay.
    const std::size_t start = out.size();
    out.append(text);
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

// Appends 0..255 right-aligned in three places.
void appendChannel(std::string& out, std::uint8_t value) {
    // 7 becomes "  7", 42 becomes " 42" and 105 becomes "105": the tens place tests the whole
    // value, so a zero inside a number is written as a digit.
    const char digits[3] = {value >= 100 ? static_cast<char>('0' + value / 100) : ' ',
                            value >= 10 ? static_cast<char>('0' + value / 10 % 10) : ' ',
                            static_cast<char>('0' + value % 10)};
    out.append(digits, 3);
}

} // namespace

namespace cw::palettefiles {

void TGimpPaletteReader::Feed(std::string_view Text) {
    if (!fStarted) {
        // A UTF-8 byte-order mark before the header is skipped.
        constexpr std::string_view mark = "\xEF\xBB\xBF";
        // While fStarted is false, fStart is shorter than the mark, so the subtraction cannot
        // wrap. A first piece "GI" cannot begin a mark and goes on to FeedLines at once; a lone
        // 0xEF waits for the next piece.
        const std::size_t take = std::min(Text.size(), mark.size() - fStart.size());
        fStart.append(Text.substr(0, take));
        Text.remove_prefix(take);
        if (fStart.size() < mark.size() && mark.starts_with(fStart)) return;
        fStarted = true;
        if (fStart != mark) FeedLines(fStart);
        fStart.clear();
    }
    FeedLines(Text);
}

TGimpPalette TGimpPaletteReader::Finish() {
    // The text ended while it could still become a mark, so the one or two bytes held back are
    // ordinary text.
    if (!fStarted) {
        fStarted = true;
        FeedLines(fStart);
    }
    // A last line without a line end.
    if (!fLine.empty()) TakeLine(fLine);
    // True only when no line was taken at all, as for an empty text or a bare byte-order mark: the
    // first line taken either sets the flag or raises.
    if (!fHeaderSeen) {
        fLineNumber = 1;
        RaiseInvalid();
    }
    TGimpPalette palette;
    palette.Name = std::move(fName);
    palette.Columns = fColumns;
    palette.Colors = fColors.Take();
    palette.ColorNames = fColorNames.Take();
    return palette;
}

void TGimpPaletteReader::RaiseInvalid(std::string_view Reason) const {
    throw EIEException("Invalid content within GIMP palette file (line " +
                       std::to_string(fLineNumber) + std::string(Reason) + ")");
}

// LF, CR LF and CR all end a line.
void TGimpPaletteReader::FeedLines(std::string_view Text) {
    // The LF of a CR LF split between two pieces. Left in, it would count as an empty line and
    // shift the line numbers in later errors by one. An empty piece keeps the flag for the next
    // one.
    if (fAfterCR && !Text.empty()) {
        if (Text.front() == '\n') Text.remove_prefix(1);
        fAfterCR = false;
    }
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    while (!Text.empty()) {
        const auto end = static_cast<std::size_t>(
            std::find_if(Text.begin(), Text.end(), isLineEnd) - Text.begin());
        const std::string_view part = Text.substr(0, end);
        // Checked before anything is appended, so fLine never holds more than MaxGimpLineBytes,
        // even when a line spans many pieces.
        if (fLine.size() + part.size() > MaxGimpLineBytes) RaiseInvalid(": longer than 1 MiB");
        if (end == Text.size()) {
            fLine.append(part);
            return;
        }
        // A line that lies wholly within one piece is read in place; only one begun in an earlier
        // piece is joined in fLine.
        if (fLine.empty()) {
            TakeLine(part);
        } else {
            fLine.append(part);
            TakeLine(fLine);
            fLine.clear();
        }
        // Counted after TakeLine, so that an error raised there names the line being read.
        ++fLineNumber;
        const bool crLf = Text[end] == '\r' && end + 1 < Text.size() && Text[end + 1] == '\n';
        // A CR as the last byte leaves open whether an LF follows; the next call settles it.
        fAfterCR = Text[end] == '\r' && end + 1 == Text.size();
        Text.remove_prefix(end + (crLf ? 2 : 1));
    }
}

// The header test comes first, so not even a comment or an empty line may precede the header. A
// color line must begin with a digit: "-1 0 0" matches no branch and is refused at the end.
void TGimpPaletteReader::TakeLine(std::string_view Line) {
    Line = trimmed(Line);
    TRGB color;
    std::string_view name;
    if (!fHeaderSeen) {
        if (Line != Header) RaiseInvalid();
        fHeaderSeen = true;
    } else if (!Line.empty() && Line.front() >= '0' && Line.front() <= '9') {
        // Nearly every line: a color, or nothing valid.
        if (!parseColorLine(Line, color, name)) RaiseInvalid();
        // Both lists grow together, a color without a name adding an empty one, so that the same
        // index fits both.
        fColors.Add(color);
        fColorNames.Emplace(name);
    } else if (Line.empty() || Line.starts_with('#')) {
        return;
    } else if (Line.starts_with(NameKey)) {
        // A later Name line replaces an earlier one.
        fName = trimmed(Line.substr(NameKey.size()));
    } else if (Line.starts_with(ColumnsKey)) {
        // An empty value is refused like "300" or "+4"; 0 and 256 are both accepted.
        if (!parseNumber(trimmed(Line.substr(ColumnsKey.size())), MaxColumns, fColumns))
            RaiseInvalid();
    } else {
        RaiseInvalid();
    }
}

} // namespace cw::palettefiles

TGimpPalette ParseGimpPalette(std::string_view Text) {
    cw::palettefiles::TGimpPaletteReader reader;
    reader.Feed(Text);
    return reader.Finish();
}

TGimpPalette ReadGimpPaletteFile(const std::string& FileName) {
    cw::palettefiles::TGimpPaletteReader reader;
    cw::palettefiles::ReadFileInPieces(FileName, [&reader](std::span<const std::uint8_t> piece) {
        reader.Feed(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
    });
    return reader.Finish();
}

std::string GimpPaletteText(const TGimpPalette& Palette) {
    using cw::palettefiles::MaxGimpLineBytes;
    if (Palette.Columns < 0 || Palette.Columns > MaxColumns)
        throw EIEException(
            "Columns out of range for a GIMP palette: " + std::to_string(Palette.Columns) +
            " (0 to " + std::to_string(MaxColumns) + ")");
    // The limit counts what precedes the name on its line: "Name: " takes 6 bytes, leaving 1048576
    // - 6 = 1048570.
    const auto requireLine = [](std::size_t bytes, std::size_t before, const std::string& what) {
        if (before + bytes > MaxGimpLineBytes)
            throw EIEException(what + " too long for a GIMP palette: " + std::to_string(bytes) +
                               " bytes (at most " + std::to_string(MaxGimpLineBytes - before) +
                               ")");
    };
    // "Name: " before the palette's name, "RRR GGG BBB<TAB>" before a color's.
    requireLine(Palette.Name.size(), NameKey.size() + 1, "Palette name");
    // Names beyond the last color are never written, so they are not checked. The 12 bytes before
    // a color's name are three channels of 3, two spaces and a tab; the outer test spares building
    // the message text for names that fit.
    for (std::size_t i = 0; i < Palette.ColorNames.size() && i < Palette.Colors.size(); ++i)
        if (Palette.ColorNames[i].size() > MaxGimpLineBytes - 12)
            requireLine(Palette.ColorNames[i].size(), 12, "Name of color " + std::to_string(i + 1));
    std::string text;
    // An estimate only: 24 bytes a line leave 11 for the name after the 12 in front and the LF.
    // Longer names make the string grow.
    text.reserve(64 + Palette.Colors.size() * 24);
    text.append(Header).append("\n");
    text.append(NameKey).append(" ");
    appendOneLine(text, Palette.Name);
    text.append("\n");
    text.append(ColumnsKey).append(" ").append(std::to_string(Palette.Columns)).append("\n");
    text.append("#\n");
    for (std::size_t i = 0; i < Palette.Colors.size(); ++i) {
        const TRGB c = Palette.Colors[i];
        appendChannel(text, c.r);
        text.push_back(' ');
        appendChannel(text, c.g);
        text.push_back(' ');
        appendChannel(text, c.b);
        text.push_back('\t');
        // ColorNames may be shorter than Colors, so the index is tested before the name is looked
        // at.
        if (i < Palette.ColorNames.size() && !Palette.ColorNames[i].empty())
            appendOneLine(text, Palette.ColorNames[i]);
        else
            text.append(ColorToHTML(RGBRecToColor(c), false));
        text.push_back('\n');
    }
    cw::palettefiles::RequireReadableSize(text.size());
    return text;
}

void WriteGimpPaletteFile(const std::string& FileName, const TGimpPalette& Palette) {
    // Built before the writer exists, so a palette that is refused raises before any file is
    // touched.
    const std::string text = GimpPaletteText(Palette);
    cw::palettefiles::TSafeFileWriter file(FileName);
    file.Write(text);
    // Must follow the last Write, as it puts the finished text in place of the old file.
    file.Commit();
}
