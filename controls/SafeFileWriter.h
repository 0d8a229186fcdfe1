// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Saving a file so that a failed or killed save never leaves it half written.

#include <colorwheel/controls/PaletteCoreExport.h>

#include <memory>
#include <string>
#include <string_view>

namespace cw::palettefiles {

class TTemporaryFile;

/// Writes FileName: Write appends, Commit finishes the file. Failures raise
/// EInOutError with the cause.
///
/// A regular file (or none yet) is written to a temporary file beside it,
/// which Commit renames over it: until then FileName stays the old file byte
/// for byte, and destroying an uncommitted writer removes the temporary file.
/// The new file keeps the old one's mode (without setuid and setgid), owner
/// and group as far as the user may set them; group permissions are dropped
/// when the group cannot be kept. A new file gets 0666 less the umask. Other
/// hard links to the old file keep the old content.
///
/// Symbolic links are followed to the file they name, which is created when
/// missing. A target that is no regular file (a character device, a FIFO,
/// standard output as /dev/stdout) is opened and written directly, as a shell
/// redirection would; a directory or a loop of links is refused.
class CW_PALETTE_CORE_EXPORT TSafeFileWriter {
public:
    /// Opens the temporary file beside FileName, or FileName itself when it
    /// is no regular file; raises EInOutError when it cannot.
    explicit TSafeFileWriter(std::string FileName);
    /// Removes the temporary file of a save that was not committed.
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    /// Appends Text; raises EInOutError when the bytes cannot be written.
    void Write(std::string_view Text);
    /// Flushes the file to the disk and renames it over FileName; raises
    /// EInOutError, leaving the old file as it was, when that fails.
    void Commit();

private:
    [[noreturn]] void Fail(const char* What, int Error);

    std::string fFileName;
    int fFd{-1};
    std::unique_ptr<TTemporaryFile> fTemporary; ///< null when writing directly
};

/// Removes the temporary files of the saves in progress; they fail. Safe to
/// call from a signal handler that ends the program.
CW_PALETTE_CORE_EXPORT void RemoveUnfinishedSaveFiles() noexcept;

/// For a program's start: SIGHUP, SIGINT and SIGTERM remove the temporary
/// files of the saves in progress, then end the program as they would have.
/// A signal that is ignored (nohup) or handled already is left as it is.
CW_PALETTE_CORE_EXPORT void RemoveUnfinishedSaveFilesOnSignals();

} // namespace cw::palettefiles
