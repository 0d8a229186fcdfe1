// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/controls/SafeFileWriter.h>

#include "PaletteFileIO_p.h"
#include "TemporaryFile_p.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace cw::palettefiles {

namespace {

namespace fs = std::filesystem;

// The kernel's own bound on the links followed in one path.
constexpr int MaxLinks = 40;

// What a save writes to, once symbolic links are followed.
struct TSaveTarget {
    std::string Path;
    bool Replace{true}; // a regular file, or none yet; else written directly
    bool Exists{false};
    struct stat Old {};
};

// A link in /proc (as /dev/stdout leads to /proc/self/fd/1) names an open
// file, which may be a pipe or a deleted file: only opening it reaches that.
bool isProcessLink(const fs::path& link) {
    struct statfs folder {};
    const fs::path dir = link.has_parent_path() ? link.parent_path() : fs::path(".");
    return ::statfs(dir.c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
}

TSaveTarget resolveTarget(const std::string& fileName) {
    fs::path path(fileName);
    for (int links = 0;; ++links) {
        TSaveTarget target;
        target.Path = path.string();
        if (::lstat(path.c_str(), &target.Old) != 0) {
            if (errno != ENOENT) RaiseIOError("Cannot write file", fileName, errno);
            return target;
        }
        if (S_ISLNK(target.Old.st_mode)) {
            if (links == MaxLinks) RaiseIOError("Cannot write file", fileName, ELOOP);
            if (isProcessLink(path)) {
                target.Replace = false;
                return target;
            }
            std::error_code error;
            const fs::path next = fs::read_symlink(path, error);
            if (error) RaiseIOError("Cannot write file", fileName, error.value());
            path = path.parent_path() / next;
            continue;
        }
        if (S_ISDIR(target.Old.st_mode)) RaiseIOError("Cannot write file", fileName, EISDIR);
        target.Replace = S_ISREG(target.Old.st_mode);
        target.Exists = true;
        return target;
    }
}

// The folder of path, for creating and renaming files in it; only as a path
// when it cannot be read (its leftovers then stay).
int openFolder(const fs::path& path) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Gives the new file the old one's owner, group and mode, as far as the
// user may: setuid and setgid never carry over, and group permissions only
// to the same group, so that nobody reads the new file who could not read
// the old one. Nothing is written yet, and the file was created with no
// more than the old owner permissions.
void takeOwnerAndMode(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & 07777 & ~mode_t(S_ISUID | S_ISGID);
    struct stat now {};
    if (::fstat(fd, &now) != 0) return;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode &= ~mode_t(S_IRWXG);
    ::fchmod(fd, mode);
}

} // namespace

TSafeFileWriter::TSafeFileWriter(std::string FileName) : fFileName(std::move(FileName)) {
    const TSaveTarget target = resolveTarget(fFileName);
    if (!target.Replace) {
        // What a shell's redirection does; O_TRUNC leaves devices and pipes alone.
        fFd = ::open(target.Path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        if (fFd < 0) RaiseIOError("Cannot write file", fFileName, errno);
        return;
    }
    const fs::path path(target.Path);
    const std::string name = path.filename().string();
    if (name.empty() || name == "." || name == "..")
        RaiseIOError("Cannot write file", fFileName, target.Path.empty() ? ENOENT : EISDIR);
    const int dirFd = openFolder(path);
    if (dirFd < 0) RaiseIOError("Cannot create file", fFileName, errno);
    fTemporary = std::make_unique<TTemporaryFile>(dirFd, name);
    fFd = fTemporary->Create(target.Exists ? target.Old.st_mode & S_IRWXU : 0666);
    if (fFd < 0) {
        const int error = errno;
        fTemporary.reset();
        RaiseIOError("Cannot create file", fFileName, error);
    }
    if (target.Exists) takeOwnerAndMode(fFd, target.Old);
}

TSafeFileWriter::~TSafeFileWriter() {
    // The temporary file goes while its descriptor still holds the lock.
    fTemporary.reset();
    if (fFd >= 0) ::close(fFd);
}

void TSafeFileWriter::Fail(const char* What, int Error) {
    fTemporary.reset();
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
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
    const int fd = fFd;
    if (!fTemporary) {
        fFd = -1;
        if (::close(fd) != 0) Fail("Cannot write file", errno);
        return;
    }
    if (::fsync(fd) != 0) Fail("Cannot write file", errno);
    if (!fTemporary->ReplaceTarget()) Fail("Cannot write file", errno);
    fTemporary.reset();
    fFd = -1;
    // The new file is in place and, after fsync, on disk, whatever close says.
    ::close(fd);
}

} // namespace cw::palettefiles
