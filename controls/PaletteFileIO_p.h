#pragma once
// POSIX file access behind the palette file readers and writer.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cw::palettefiles {

/// At most MaxBytes bytes from the start of a regular file, and the file's
/// size. Raises EInOutError with the cause when it cannot be opened or read.
struct TFileStart {
    std::vector<std::uint8_t> Bytes;
    std::uint64_t FileSize{0};
};
TFileStart ReadFileStart(const std::string& FileName, std::uint64_t MaxBytes);
/// The whole of a regular file.
std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName);
/// The bytes of a regular file handed to Consume in pieces of at most 64 KiB,
/// in order; only one piece is held at a time.
void ReadFileInPieces(const std::string& FileName,
                      const std::function<void(std::span<const std::uint8_t>)>& Consume);

/// Writes a file through a temporary file beside it: Write appends, Commit
/// makes the new file replace FileName. Destroying an uncommitted writer
/// removes the temporary file and leaves FileName untouched.
class TSafeFileWriter {
public:
    explicit TSafeFileWriter(std::string FileName);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    void Write(std::string_view Text);
    void Commit();

private:
    [[noreturn]] void Fail(const char* What, int Error);

    std::string fFileName;
    std::string fTargetName;
    std::string fTempName;
    int fFd{-1};
};

} // namespace cw::palettefiles
