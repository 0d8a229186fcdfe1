#include "controls/PaletteFileIO_p.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace cw::palettefiles {

void RaiseIOError(const char* What, const std::string& FileName, int Error) {
    throw EInOutError(std::string(What) + " \"" + FileName + "\": " + std::strerror(Error), Error);
}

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

void TPaletteFile::RequireWithinLimit() const {
    if (fSize > MaxPaletteFileBytes) RaiseTooLarge();
}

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
    fPosition += done;
    return done;
}

void TPaletteFile::Skip(std::uint64_t Count) {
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
    file.RequireWithinLimit();
    std::vector<std::uint8_t> piece(std::size_t{1} << 16);
    for (std::size_t got; (got = file.Read(piece)) != 0;)
        Consume(std::span(piece).first(got));
}

TSafeFileWriter::TSafeFileWriter(std::string FileName)
    : fFileName(std::move(FileName)), fTargetName(fFileName) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Saving through a symbolic link replaces the file it points to, not the link.
    if (fs::is_symlink(fTargetName, ec)) {
        const fs::path resolved = fs::canonical(fTargetName, ec);
        if (!ec) fTargetName = resolved.string();
    }
    const fs::path target(fTargetName);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // A hidden name of our own process, e.g. ".colors.pal.tmp1234-0".
    std::string base(".");
    base += target.filename().string();
    base += ".tmp";
    base += std::to_string(::getpid());
    for (int attempt = 0; fFd < 0; ++attempt) {
        fTempName = (dir / (base + "-" + std::to_string(attempt))).string();
        // Mode 0666 less the umask, as for any new file.
        fFd = ::open(fTempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fFd < 0 && (errno != EEXIST || attempt >= 100)) {
            const int error = errno;
            fTempName.clear();
            RaiseIOError("Cannot create file", fFileName, error);
        }
    }
    struct stat st {};
    if (::stat(fTargetName.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(fFd, st.st_mode & 07777);
}

TSafeFileWriter::~TSafeFileWriter() {
    if (fFd >= 0) ::close(fFd);
    if (!fTempName.empty()) ::unlink(fTempName.c_str());
}

void TSafeFileWriter::Fail(const char* What, int Error) {
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
    if (!fTempName.empty()) ::unlink(fTempName.c_str());
    fTempName.clear();
    RaiseIOError(What, fFileName, Error);
}

void TSafeFileWriter::Write(std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t put = ::write(fFd, Text.data(), Text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write file", errno);
        }
        Text.remove_prefix(static_cast<std::size_t>(put));
    }
}

void TSafeFileWriter::Commit() {
    if (::fsync(fFd) != 0) Fail("Cannot write file", errno);
    const int fd = fFd;
    fFd = -1;
    if (::close(fd) != 0) Fail("Cannot write file", errno);
    if (::rename(fTempName.c_str(), fTargetName.c_str()) != 0) Fail("Cannot write file", errno);
    fTempName.clear();
}

} // namespace cw::palettefiles
