// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/PaletteFiles.h>

#include "PaletteFileIO_p.h"
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/Exceptions.h>

#include <filesystem>

namespace {

// Chooses a palette reader and decodes ACT color tables. LoadPaletteFile checks the path, resolves
// iepfByExtension through PaletteFormatOfFileName and hands over to one reader. ReadActFile and
// ParseAct differ only in where the bytes and the total size come from; both end in actFromBytes,
// which decides how many colors the table yields.
constexpr std::size_t ActTableBytes = 768;
// A table followed by a big-endian color count and transparent index.
constexpr std::size_t ActExtendedBytes = 772;

void actFromBytes(std::span<const std::uint8_t> data, bool hasCount, TIEArrayOfTRGB& palette) {
    if (data.size() < ActTableBytes) throw EReadBeyondEndOfFile();
    std::size_t count = 256;
    if (hasCount) {
        // Bytes 0x00 0x10 give 16 colors; a stored 0, or a value above 256 such as 0x01 0x01
        // (257), keeps all 256.
        const std::size_t stored = std::size_t{data[768]} << 8 | data[769];
        if (stored >= 1 && stored <= 256) count = stored;
    }
    // Filled aside and moved over last, so that a throw leaves the caller's palette as it was.
    TIEArrayOfTRGB result(count);
    for (std::size_t i = 0; i < count; ++i)
        result[i] = MakeRGB(data[3 * i], data[3 * i + 1], data[3 * i + 2]);
    palette = std::move(result);
}

} // namespace

int PaletteFormatOfFileName(const std::string& FileName) {
    const std::size_t slash = FileName.find_last_of('/');
    const std::size_t dot = FileName.find_last_of('.');
    // A dot in a directory name, as in "sets.act/plain", starts no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return iepfJascPal;
    const std::string extension = cw::ascii::toLower(FileName.substr(dot));
    if (extension == ".aco") return iepfAco;
    if (extension == ".act") return iepfAct;
    return iepfJascPal;
}

void LoadPaletteFile(const std::string& FileName, int Format, std::vector<std::string>* Names,
                     TIEArrayOfTRGB& Palette) {
    std::error_code ec;
    const auto status = std::filesystem::status(FileName, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw EIEException("File not found: " + FileName);
    if (Format == iepfByExtension) Format = PaletteFormatOfFileName(FileName);
    switch (Format) {
    case iepfJascPal:
        ReadJascPalFile(FileName, Palette);
        break;
    case iepfAct:
        ReadActFile(FileName, Palette);
        break;
    case iepfAco:
        ReadAcoFile(FileName, Palette, Names);
        break;
    default:
        Palette.clear();
        break;
    }
}

void ParseAct(std::span<const std::uint8_t> Data, TIEArrayOfTRGB& Palette) {
    actFromBytes(Data, Data.size() == ActExtendedBytes, Palette);
}

void ReadActFile(const std::string& FileName, TIEArrayOfTRGB& Palette) {
    const auto start = cw::palettefiles::ReadFileStart(FileName, ActExtendedBytes);
    // The file's size decides, not the number of bytes read: a 1000-byte file also yields 772
    // bytes here, but its bytes 768 and 769 are not a count.
    actFromBytes(start.Bytes, start.FileSize == ActExtendedBytes, Palette);
}
