// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/PaletteFileFormats.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace {

// Works out which palette format a file has and passes reading and writing on to that format's own
// code, with TPaletteContents as the common form between them. Detection goes from strong evidence
// to weak: a signature, then a telling extension, then the look of the header, plain text and at
// last the bare file size. The table serves lookups by format and by extension, so a new format
// needs a row here as well as a case in both the reading and the writing switch. Failures found
// here are thrown as EIEException.
constexpr std::array<TPaletteFormatInfo, 5> Formats{{
    {TPaletteFormat::Gimp, "GIMP palette", ".gpl", true, true},
    {TPaletteFormat::JascPal, "JASC-PAL", ".pal", true, false},
    {TPaletteFormat::Aco, "Adobe Color Swatch", ".aco", true, true},
    {TPaletteFormat::Ase, "Adobe Swatch Exchange", ".ase", true, true},
    {TPaletteFormat::Act, "Adobe Color Table", ".act", false, false},
}};

// Enough of a file to tell its format: the signatures, an ACO header, and
// whether it is text.
constexpr std::size_t HeadBytes = 1024;
// An ACT table, and one followed by a color count and a transparent index.
constexpr std::uintmax_t ActBytes = 768;
// The 768 bytes and two 16-bit words.
constexpr std::uintmax_t ActWithCountBytes = 772;

// The size is tested first, because the comparison reads as many bytes as text has.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view text) {
    return bytes.size() >= text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// The head without a UTF-8 byte-order mark.
std::span<const std::uint8_t> withoutBom(std::span<const std::uint8_t> head) {
    return startsWith(head, "\xEF\xBB\xBF") ? head.subspan(3) : head;
}

// JASC-PAL in UTF-16 (the JASC reader honours both byte orders): the
// signature with a zero byte after or before each letter.
bool isUtf16Jasc(std::span<const std::uint8_t> head) {
    constexpr std::string_view signature = "JASC-PAL";
    // Two bytes of byte-order mark and two for each of the eight letters: 18 bytes at least.
    if (head.size() < 2 + 2 * signature.size()) return false;
    const bool little = head[0] == 0xFF && head[1] == 0xFE;
    const bool big = head[0] == 0xFE && head[1] == 0xFF;
    if (!little && !big) return false;
    for (std::size_t i = 0; i < signature.size(); ++i) {
        // After FF FE the letter J lies at byte 2 and its zero at byte 3; after FE FF the two are
        // swapped.
        const std::uint8_t low = head[2 + 2 * i + (little ? 0 : 1)];
        const std::uint8_t high = head[2 + 2 * i + (little ? 1 : 0)];
        if (high != 0 || low != static_cast<std::uint8_t>(signature[i])) return false;
    }
    return true;
}

std::uint16_t bigEndianWord(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes 01 02 give 258. The caller makes sure that at + 1 is inside the span.
    return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

// An ACO header: version 0, 1 or 2 and a count whose entries (ten bytes
// each at least) fit the file.
bool looksLikeAco(std::span<const std::uint8_t> head, std::uintmax_t size) {
    if (head.size() < 4 || bigEndianWord(head, 0) > 2) return false;
    // A count of 3 needs 4 + 30 = 34 bytes. The file's full size is used, as the head may end long
    // before the entries do.
    return 4 + std::uintmax_t{10} * bigEndianWord(head, 2) <= size;
}

// Text: no zero byte and no control character but the blanks and line ends.
bool looksLikeText(std::span<const std::uint8_t> head) {
    // Bytes from 0x80 up pass, so UTF-8 and other 8-bit text count as text. So does an empty head,
    // which is how an empty file without a telling extension ends up as JASC-PAL.
    return std::none_of(head.begin(), head.end(), [](std::uint8_t b) {
        return (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v') ||
               b == 0x7F;
    });
}

[[noreturn]] void notAPalette(const std::string& fileName, const std::string& what) {
    throw EIEException("Not a palette file this program reads: \"" + fileName + "\"" +
                       (what.empty() ? "" : " (" + what + ")"));
}

TNamedSwatches firstSwatches(const TPaletteContents& contents) {
    // Surplus names are cut so that none is left without a color; a list that is too short stays
    // short and is not padded.
    TNamedSwatches swatches{contents.Colors, contents.ColorNames};
    if (swatches.Names.size() > swatches.Colors.size())
        swatches.Names.resize(swatches.Colors.size());
    return swatches;
}

} // namespace

std::span<const TPaletteFormatInfo> PaletteFormats() {
    return Formats;
}

const TPaletteFormatInfo& PaletteFormatInfo(TPaletteFormat Format) {
    // The search result is used unchecked, so each value of TPaletteFormat must have its row in
    // Formats.
    return *std::find_if(Formats.begin(), Formats.end(),
                         [Format](const TPaletteFormatInfo& f) { return f.Format == Format; });
}

std::optional<TPaletteFormat> PaletteFormatOfExtension(std::string_view FileName) {
    // Lower case on this side is enough because the table's extensions are in lower case:
    // "SKY.GPL" matches ".gpl". Only the end is compared, so a full path works too.
    const std::string name = cw::ascii::toLower(std::string(FileName));
    for (const TPaletteFormatInfo& f : Formats)
        if (name.ends_with(f.Extension)) return f.Format;
    return std::nullopt;
}

std::optional<TPaletteFormat> PaletteFormatOfSignature(std::span<const std::uint8_t> Head) {
    // ASE is binary and has no byte-order mark to skip, so the raw head is compared. The UTF-16
    // test also takes the raw head, since it reads the mark itself.
    if (startsWith(Head, "ASEF")) return TPaletteFormat::Ase;
    const std::span<const std::uint8_t> text = withoutBom(Head);
    if (startsWith(text, "GIMP Palette")) return TPaletteFormat::Gimp;
    if (startsWith(text, "JASC-PAL") || isUtf16Jasc(Head)) return TPaletteFormat::JascPal;
    return std::nullopt;
}

TPaletteFormat DetectPaletteFormat(const std::string& FileName) {
    // With an error code, status does not throw its own kind of exception, and a missing file is
    // reported by the EIEException below.
    std::error_code ec;
    const auto status = std::filesystem::status(FileName, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EIEException("File not found: " + FileName);
    const std::optional<TPaletteFormat> byName = PaletteFormatOfExtension(FileName);
    // A FIFO or a device is never opened here: it could block or never end.
    if (!std::filesystem::is_regular_file(status)) return byName.value_or(TPaletteFormat::JascPal);

    std::array<std::uint8_t, HeadBytes> buffer{};
    std::ifstream file(FileName, std::ios::binary);
    // A file shorter than the buffer sets both the fail and the end-of-file bit. Hence gcount
    // gives the true length of the head, and the failure test below lets the end of the file pass.
    file.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
    const std::span<const std::uint8_t> head(buffer.data(),
                                             static_cast<std::size_t>(file.gcount()));
    // What cannot be opened goes to its reader, which says why.
    if (!file && !file.eof()) return byName.value_or(TPaletteFormat::JascPal);

    if (const std::optional<TPaletteFormat> bySignature = PaletteFormatOfSignature(head))
        return *bySignature;
    // The four bytes between the two marks hold a size and are skipped. Testing this ahead of the
    // extension gives the user the reason for the refusal, whatever the file is called.
    if (startsWith(head, "RIFF") && head.size() >= 12 && startsWith(head.subspan(8), "PAL "))
        notAPalette(FileName, "a RIFF palette");
    // The extension .pal settles nothing yet: such a file goes through the content tests below,
    // like one with an unknown extension. Any other known extension is believed, and its reader
    // deals with content that does not fit.
    if (byName && *byName != TPaletteFormat::JascPal) return *byName;
    const std::uintmax_t size = std::filesystem::file_size(FileName, ec);
    // Text cannot pass for an ACO header: its lowest permitted byte is 9, which makes the first
    // word at least 0x0900, far above 2. The ACT test comes last because it has nothing but the
    // size to go by.
    if (looksLikeAco(head, size)) return TPaletteFormat::Aco;
    if (looksLikeText(head)) return TPaletteFormat::JascPal;
    if (size == ActBytes || size == ActWithCountBytes) return TPaletteFormat::Act;
    notAPalette(FileName, "");
}

namespace {

// The check LoadPaletteFile makes before it runs a reader.
void requireFile(const std::string& fileName) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EIEException("File not found: " + fileName);
}

} // namespace

// The file is checked again because a caller may name the format without detecting it first. Only
// GIMP palettes fill in the palette's name and columns; for the other formats these keep their
// defaults.
TPaletteContents ReadPaletteFile(const std::string& FileName, TPaletteFormat Format) {
    requireFile(FileName);
    TPaletteContents contents;
    switch (Format) {
    case TPaletteFormat::JascPal:
        LoadPaletteFile(FileName, iepfJascPal, nullptr, contents.Colors);
        break;
    case TPaletteFormat::Act:
        LoadPaletteFile(FileName, iepfAct, nullptr, contents.Colors);
        break;
    case TPaletteFormat::Aco: {
        TNamedSwatches swatches = ReadAcoFileWithNames(FileName);
        contents.Colors = std::move(swatches.Colors);
        // Names belong to colors by position, so a list of a different length is dropped whole and
        // the colors come without names.
        if (swatches.Names.size() == contents.Colors.size())
            contents.ColorNames = std::move(swatches.Names);
        break;
    }
    case TPaletteFormat::Ase: {
        TNamedSwatches swatches = ReadAseFile(FileName);
        contents.Colors = std::move(swatches.Colors);
        contents.ColorNames = std::move(swatches.Names);
        break;
    }
    case TPaletteFormat::Gimp: {
        TGimpPalette palette = ReadGimpPaletteFile(FileName);
        contents.Colors = std::move(palette.Colors);
        contents.ColorNames = std::move(palette.ColorNames);
        contents.Name = std::move(palette.Name);
        contents.Columns = palette.Columns;
        break;
    }
    }
    return contents;
}

// How much survives depends on the format: JASC-PAL receives the colors alone, ACO and ASE the
// colors with their names, and GIMP also the palette's name and columns.
void WritePaletteFile(const std::string& FileName, TPaletteFormat Format,
                      const TPaletteContents& Contents) {
    switch (Format) {
    case TPaletteFormat::JascPal:
        // Every color: a save must not drop what the palette holds.
        WriteJascPalFile(FileName, Contents.Colors, false);
        return;
    case TPaletteFormat::Gimp: {
        const TNamedSwatches swatches = firstSwatches(Contents);
        WriteGimpPaletteFile(FileName,
                             {Contents.Name, Contents.Columns, swatches.Colors, swatches.Names});
        return;
    }
    case TPaletteFormat::Aco:
        WriteAcoFile(FileName, firstSwatches(Contents));
        return;
    case TPaletteFormat::Ase:
        WriteAseFile(FileName, firstSwatches(Contents));
        return;
    case TPaletteFormat::Act:
        break;
    }
    // The ACT case leaves the switch to arrive here, as would a value outside the enumeration; no
    // writer has run by then, so an existing file is untouched.
    throw EIEException("Adobe Color Tables are not written: choose another format");
}
