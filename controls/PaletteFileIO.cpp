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

namespace {

[[noreturn]] void RaiseIOError(const char* What, const std::string& FileName, int Error) {
    throw EInOutError(std::string(What) + " \"" + FileName + "\": " + std::strerror(Error), Error);
}

class TReadHandle {
public:
    explicit TReadHandle(const std::string& FileName) : fName(FileName) {
        // O_NONBLOCK: opening a FIFO must not wait for a writer.
        fFd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fFd < 0) RaiseIOError("Cannot open file", FileName, errno);
        struct stat st {};
        if (::fstat(fFd, &st) != 0) RaiseIOError("Cannot open file", FileName, errno);
        if (S_ISDIR(st.st_mode)) RaiseIOError("Cannot open file", FileName, EISDIR);
        // Devices and pipes could deliver endless data.
        if (!S_ISREG(st.st_mode)) RaiseIOError("Cannot open file", FileName, EINVAL);
        fSize = static_cast<std::uint64_t>(st.st_size);
    }
    ~TReadHandle() { ::close(fFd); }
    TReadHandle(const TReadHandle&) = delete;
    TReadHandle& operator=(const TReadHandle&) = delete;

    std::uint64_t Size() const { return fSize; }

    // Reads up to MaxBytes, fewer only at the end of the file.
    std::vector<std::uint8_t> Read(std::uint64_t MaxBytes) {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(std::min(MaxBytes, fSize)));
        ForEachPiece(MaxBytes, [&bytes](std::span<const std::uint8_t> Piece) {
            bytes.insert(bytes.end(), Piece.begin(), Piece.end());
        });
        return bytes;
    }

    // Hands up to MaxBytes to Consume in pieces, until the end of the file.
    template <typename Consumer> void ForEachPiece(std::uint64_t MaxBytes, Consumer&& Consume) {
        std::uint8_t chunk[65536];
        for (std::uint64_t done = 0; done < MaxBytes;) {
            const std::size_t want =
                static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, MaxBytes - done));
            const ssize_t got = ::read(fFd, chunk, want);
            if (got < 0) {
                if (errno == EINTR) continue;
                RaiseIOError("Cannot read file", fName, errno);
            }
            if (got == 0) break;
            done += static_cast<std::uint64_t>(got);
            Consume(std::span<const std::uint8_t>(chunk, static_cast<std::size_t>(got)));
        }
    }

private:
    std::string fName;
    int fFd{-1};
    std::uint64_t fSize{0};
};

} // namespace

TFileStart ReadFileStart(const std::string& FileName, std::uint64_t MaxBytes) {
    TReadHandle file(FileName);
    TFileStart result;
    result.FileSize = file.Size();
    result.Bytes = file.Read(MaxBytes);
    return result;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName) {
    TReadHandle file(FileName);
    return file.Read(UINT64_MAX);
}

void ReadFileInPieces(const std::string& FileName,
                      const std::function<void(std::span<const std::uint8_t>)>& Consume) {
    TReadHandle file(FileName);
    file.ForEachPiece(UINT64_MAX, Consume);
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
