// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "PaletteFileIO_p.h"

#include <colorwheel/color/Exceptions.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cw::palettefiles {

// Opens palette files and hands out their bytes in order, within a size limit. TPaletteFile notes
// the size at opening and keeps its own offset, fPosition, which Read passes to pread and Skip
// moves without reading. ReadFileStart and ReadFileInPieces each open one and call Read until it
// returns 0; that last call is also the one that notices a file that has grown. The error number
// is a parameter here because a close between the failure and the report could change errno.
void RaiseIOError(const char* What, const std::string& FileName, int Error) {
    throw EInOutError(std::string(What) + " \"" + FileName + "\": " + std::strerror(Error), Error);
}

void RequireReadableSize(std::uint64_t Bytes) {
    if (Bytes > MaxPaletteFileBytes)
        throw EIEException("Palette too large for one file: " + std::to_string(Bytes) +
                           " bytes (palette files are read up to 1 GiB)");
}

// A constructor that throws gets no destructor call, so each failure after the open closes the
// descriptor itself.
TPaletteFile::TPaletteFile(const std::string& FileName) : fName(FileName) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    fFd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fFd < 0) RaiseIOError("Cannot open file", FileName, errno);
    struct stat st {};
    if (::fstat(fFd, &st) != 0) {
        const int error = errno;
        ::close(fFd);
        RaiseIOError("Cannot open file", FileName, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fFd);
        RaiseIOError("Cannot open file", FileName, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    }
    fSize = static_cast<std::uint64_t>(st.st_size);
}

TPaletteFile::~TPaletteFile() {
    ::close(fFd);
}

void TPaletteFile::RaiseTooLarge() const {
    throw EInOutError("Cannot read file \"" + fName + "\": " + std::strerror(EFBIG) +
                          " (palette files are read up to 1 GiB)",
                      EFBIG);
}

// For callers that want the whole file or nothing. Read raises only on reaching the limit, so the
// start of a larger file can still be read.
void TPaletteFile::RequireWithinLimit() const {
    if (fSize > MaxPaletteFileBytes) RaiseTooLarge();
}

// Fills Buffer as far as the size noted at opening and the limit allow. For a non-empty Buffer, 0
// means the end; a file over the limit yields its bytes up to there, and the next call raises.
std::size_t TPaletteFile::Read(std::span<std::uint8_t> Buffer) {
    if (Buffer.empty()) return 0;
    if (fPosition >= fSize) {
        // Past the size that the file had when opened there must be nothing.
        // Eight bytes at least: /proc/self/pagemap takes no smaller reads.
        std::uint8_t probe[64];
        ssize_t got = 0;
        do
            got = ::pread(fFd, probe, sizeof probe, static_cast<off_t>(fPosition));
        while (got < 0 && errno == EINTR);
        if (got < 0) RaiseIOError("Cannot read file", fName, errno);
        if (got > 0)
            throw EInOutError("Cannot read file \"" + fName + "\": it grew while being read", EIO);
        return 0;
    }
    if (fPosition >= MaxPaletteFileBytes) RaiseTooLarge();
    const std::uint64_t end = std::min(fSize, MaxPaletteFileBytes);
    const auto want =
        static_cast<std::size_t>(std::min<std::uint64_t>(Buffer.size(), end - fPosition));
    std::size_t done = 0;
    while (done < want) {
        const ssize_t got =
            ::pread(fFd, Buffer.data() + done, want - done, static_cast<off_t>(fPosition + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            RaiseIOError("Cannot read file", fName, errno);
        }
        // A file cut short while read ends where it was cut.
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // Moved only after the loop, so a read error leaves the position where it was.
    fPosition += done;
    return done;
}

void TPaletteFile::Skip(std::uint64_t Count) {
    // fPosition never passes fSize, so the subtraction cannot wrap, whereas fPosition + Count
    // could for a huge Count. At 90 of 100 bytes, Skip(10) lands on the end and Skip(11) raises.
    if (Count > fSize - fPosition) {
        // Bytes that are not there, unless the file grew, which Read reports.
        fPosition = fSize;
        std::uint8_t probe = 0;
        Read(std::span(&probe, 1));
        throw EReadBeyondEndOfFile();
    }
    if (fPosition + Count > MaxPaletteFileBytes) RaiseTooLarge();
    fPosition += Count;
}

TFileStart ReadFileStart(const std::string& FileName, std::uint64_t MaxBytes) {
    TPaletteFile file(FileName);
    TFileStart result;
    result.FileSize = file.Size();
    // One byte more than the file holds tells whether it grew.
    result.Bytes.resize(static_cast<std::size_t>(std::min(MaxBytes, file.Size() + 1)));
    std::size_t done = 0;
    // For a file of 10 bytes and a MaxBytes of 64 the buffer has 11: the first Read gives 10, and
    // the second, asked for the last byte, probes past the end and returns 0 or reports growth.
    while (done < result.Bytes.size()) {
        const std::size_t got = file.Read(std::span(result.Bytes).subspan(done));
        if (got == 0) break;
        done += got;
    }
    result.Bytes.resize(done);
    return result;
}

void ReadFileInPieces(const std::string& FileName,
                      const std::function<void(std::span<const std::uint8_t>)>& Consume) {
    TPaletteFile file(FileName);
    // Checked before the first piece, so that Consume is not fed part of a file that is then
    // refused for its size.
    file.RequireWithinLimit();
    std::vector<std::uint8_t> piece(std::size_t{1} << 16);
    // The buffer is reused for each piece, so Consume must copy what it wants to keep after it
    // returns.
    for (std::size_t got; (got = file.Read(piece)) != 0;)
        Consume(std::span(piece).first(got));
}

} // namespace cw::palettefiles
