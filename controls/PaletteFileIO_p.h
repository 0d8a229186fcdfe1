// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// POSIX file access behind the palette file readers.
//
// Readers take a file in pieces and never more of it than its format needs:
// a text format all of it, a binary format what its header says. No reader
// takes a byte past MaxPaletteFileBytes, nor one that a file has gained
// since it was opened (/proc files, which report a size of 0, are such).

#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace cw::palettefiles {

/// The most of a file that a palette reader takes: 1 GiB.
inline constexpr std::uint64_t MaxPaletteFileBytes = std::uint64_t{1} << 30;

/// For writers: raises EIEException("Palette too large for one file: N bytes
/// (palette files are read up to 1 GiB)") when Bytes exceed what a reader
/// takes, so that no file is written that cannot be read back.
CW_PALETTE_CORE_EXPORT void RequireReadableSize(std::uint64_t Bytes);

/// Raises EInOutError("What \"FileName\": <the cause>") with code Error.
[[noreturn]] void RaiseIOError(const char* What, const std::string& FileName, int Error);

/// A regular file open for reading from its start. Opening raises
/// EInOutError with the cause when the file cannot be opened or is a
/// directory, and with EINVAL when it is a device or a pipe, which could
/// deliver endless data.
class CW_PALETTE_CORE_EXPORT TPaletteFile {
public:
    explicit TPaletteFile(const std::string& FileName);
    ~TPaletteFile();
    TPaletteFile(const TPaletteFile&) = delete;
    TPaletteFile& operator=(const TPaletteFile&) = delete;

    /// The size the file had when it was opened.
    std::uint64_t Size() const { return fSize; }
    /// The bytes of that size not yet read or skipped.
    std::uint64_t Remaining() const { return fSize - fPosition; }
    /// Raises the too-large error when the file is larger than
    /// MaxPaletteFileBytes: for readers that need all of it.
    void RequireWithinLimit() const;
    /// Reads the next bytes into Buffer; fewer than it holds only at the end
    /// of the file, none after it. Raises the too-large error for a byte
    /// past MaxPaletteFileBytes and the grew error for one past Size().
    std::size_t Read(std::span<std::uint8_t> Buffer);
    /// Moves on Count bytes without reading them; raises the read-past-end
    /// error when they are not all in the file, and the too-large error
    /// when they reach past MaxPaletteFileBytes.
    void Skip(std::uint64_t Count);

private:
    [[noreturn]] void RaiseTooLarge() const;

    std::string fName;
    int fFd{-1};
    std::uint64_t fSize{0};
    std::uint64_t fPosition{0};
};

/// At most MaxBytes bytes from the start of a regular file, and the file's
/// size. Raises EInOutError with the cause when it cannot be opened or read.
struct TFileStart {
    std::vector<std::uint8_t> Bytes;
    std::uint64_t FileSize{0};
};
TFileStart ReadFileStart(const std::string& FileName, std::uint64_t MaxBytes);
/// The bytes of a regular file of at most MaxPaletteFileBytes handed to
/// Consume in pieces of at most 64 KiB, in order; only one piece is held at
/// a time.
CW_PALETTE_CORE_EXPORT void
ReadFileInPieces(const std::string& FileName,
                 const std::function<void(std::span<const std::uint8_t>)>& Consume);

} // namespace cw::palettefiles
