// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include "TemporaryFile_p.h"

#include <colorwheel/controls/SafeFileWriter.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cw::palettefiles {

// A temporary file to remove should a signal end the program. Entries are
// never freed, so that a signal handler walking the list meets no freed
// memory; a writer reuses a free one. Should another thread reuse an entry
// while a handler reads it, the name read still starts with Prefix: at
// worst another save's temporary file goes.
struct TPendingRemoval {
    std::atomic<bool> InUse{false}; // claimed by a temporary file
    std::atomic<bool> Armed{false}; // DirFd and Name name a file of ours
    int DirFd{-1};
    char Name[NAME_MAX + 1]{};
    TPendingRemoval* Next{nullptr};
};

namespace {

static_assert(std::atomic<bool>::is_always_lock_free);
static_assert(std::atomic<TPendingRemoval*>::is_always_lock_free);

std::atomic<TPendingRemoval*> gPendingRemovals{nullptr};

constexpr std::string_view Prefix = ".colorwheel-save-";
constexpr std::size_t RandomDigits = 8;
constexpr std::size_t HashDigits = 16;
// Fresh random names make a clash unlikely; the bound only stops a folder
// that refuses every name.
constexpr int CreateAttempts = 100;

void appendHex(std::string& text, std::uint64_t value, std::size_t digits) {
    for (std::size_t shift = 4 * digits; shift > 0; shift -= 4)
        text.push_back("0123456789abcdef"[(value >> (shift - 4)) & 0xF]);
}

// 64-bit FNV-1a.
std::uint64_t nameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

bool isTemporaryName(std::string_view name, std::string_view stem) {
    if (name.size() != stem.size() + RandomDigits || !name.starts_with(stem)) return false;
    for (const char c : name.substr(stem.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Removes name when it is a regular file whose lock is free: its save ended
// without finishing, as the lock goes with the process that held it, also
// on SIGKILL. Holding the lock while removing keeps a new save that happens
// to pick the same name from using the file.
void removeIfAbandoned(int dirFd, const std::string& name) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(dirFd, name.c_str(), O_RDONLY | flags);
    if (fd < 0 && errno == EACCES) fd = ::openat(dirFd, name.c_str(), O_WRONLY | flags);
    if (fd < 0) return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
        ::unlinkat(dirFd, name.c_str(), 0);
    ::close(fd);
}

// A folder that cannot be listed keeps its leftovers; they block nothing.
void removeLeftovers(int dirFd, std::string_view stem) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* dir = ::fdopendir(listFd);
    if (dir == nullptr) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryName(entry->d_name, stem)) leftovers.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : leftovers)
        removeIfAbandoned(dirFd, name);
}

TPendingRemoval* claimPendingRemoval() {
    for (TPendingRemoval* entry = gPendingRemovals.load(std::memory_order_acquire); entry;
         entry = entry->Next) {
        bool free = false;
        if (entry->InUse.compare_exchange_strong(free, true)) return entry;
    }
    auto* entry = new TPendingRemoval;
    entry->InUse.store(true);
    entry->Next = gPendingRemovals.load(std::memory_order_relaxed);
    while (!gPendingRemovals.compare_exchange_weak(entry->Next, entry, std::memory_order_release,
                                                   std::memory_order_relaxed)) {
    }
    return entry;
}

constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGTERM};

// Holds back the ending signals while a temporary file exists but is not
// yet registered for removal.
class TEndingSignalsHeld {
public:
    TEndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : EndingSignals)
            sigaddset(&ending, signal);
        pthread_sigmask(SIG_BLOCK, &ending, &fBefore);
    }
    ~TEndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &fBefore, nullptr); }
    TEndingSignalsHeld(const TEndingSignalsHeld&) = delete;
    TEndingSignalsHeld& operator=(const TEndingSignalsHeld&) = delete;

private:
    sigset_t fBefore;
};

void onEndingSignal(int signal) {
    RemoveUnfinishedSaveFiles();
    // SA_RESETHAND restored the default action, and the signal is blocked
    // while this runs: raised again, it ends the program once this returns.
    ::raise(signal);
}

} // namespace

std::string TemporaryNameStem(std::string_view TargetName) {
    constexpr std::size_t fixedBytes = Prefix.size() + 1 + RandomDigits;
    std::string stem(Prefix);
    if (fixedBytes + TargetName.size() <= NAME_MAX) {
        stem += TargetName;
    } else {
        // '~' and the hash follow the start of the name, cut between two
        // UTF-8 characters.
        std::size_t keep = NAME_MAX - fixedBytes - 1 - HashDigits;
        while (keep > 0 && (static_cast<unsigned char>(TargetName[keep]) & 0xC0) == 0x80)
            --keep;
        stem += TargetName.substr(0, keep);
        stem += '~';
        appendHex(stem, nameHash(TargetName), HashDigits);
    }
    stem += '-';
    return stem;
}

TTemporaryFile::TTemporaryFile(int DirFd, std::string TargetName)
    : fDirFd(DirFd), fTargetName(std::move(TargetName)) {}

TTemporaryFile::~TTemporaryFile() {
    Remove();
    ::close(fDirFd);
}

int TTemporaryFile::Create(mode_t Mode) {
    const std::string stem = TemporaryNameStem(fTargetName);
    removeLeftovers(fDirFd, stem);
    const TEndingSignalsHeld held;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        std::string name = stem;
        appendHex(name, ::arc4random(), RandomDigits);
        const int fd = ::openat(fDirFd, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, Mode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another save's removeLeftovers may have opened the new file before
        // it was locked; it removes the file, so take another name.
        struct stat st {};
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            (::fstat(fd, &st) == 0 && st.st_nlink == 0)) {
            ::close(fd);
            continue;
        }
        fName = std::move(name);
        fPending = claimPendingRemoval();
        fPending->DirFd = fDirFd;
        std::memcpy(fPending->Name, fName.c_str(), fName.size() + 1);
        fPending->Armed.store(true, std::memory_order_release);
        return fd;
    }
    errno = EEXIST;
    return -1;
}

bool TTemporaryFile::ReplaceTarget() {
    if (::renameat(fDirFd, fName.c_str(), fDirFd, fTargetName.c_str()) != 0) return false;
    fName.clear();
    Remove();
    // The rename itself lasts only once the folder is on disk; a folder
    // opened only as a path cannot be synced, and the new file is in place.
    ::fsync(fDirFd);
    return true;
}

void TTemporaryFile::Remove() {
    if (!fName.empty()) ::unlinkat(fDirFd, fName.c_str(), 0);
    fName.clear();
    if (fPending == nullptr) return;
    fPending->Armed.store(false, std::memory_order_release);
    fPending->InUse.store(false, std::memory_order_release);
    fPending = nullptr;
}

void RemoveUnfinishedSaveFiles() noexcept {
    const int savedErrno = errno;
    for (const TPendingRemoval* entry = gPendingRemovals.load(std::memory_order_acquire); entry;
         entry = entry->Next)
        if (entry->Armed.load(std::memory_order_acquire)) ::unlinkat(entry->DirFd, entry->Name, 0);
    errno = savedErrno;
}

void RemoveUnfinishedSaveFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    // One handler at a time: a second ending signal waits until the first
    // has removed the files and ended the program.
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : EndingSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0) continue;
        if ((current.sa_flags & SA_SIGINFO) != 0 || current.sa_handler != SIG_DFL) continue;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace cw::palettefiles
