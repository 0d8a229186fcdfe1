// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The temporary file of a save: named after the file it will replace, so
// that a later save of the same file recognises and removes one left behind
// by a save that was killed, locked while its save runs, and removed by the
// signal handlers of RemoveUnfinishedSaveFilesOnSignals.

#include <colorwheel/controls/PaletteCoreExport.h>

#include <string>
#include <string_view>
#include <sys/types.h>

namespace cw::palettefiles {

/// The start of every temporary file name of a save of TargetName, a name in
/// its folder: a fixed prefix, TargetName and '-'; random hexadecimal digits
/// follow. A TargetName too long for that keeps its start and gets a hash of
/// the whole name in place of the rest, so that the temporary name fits.
CW_PALETTE_CORE_EXPORT std::string TemporaryNameStem(std::string_view TargetName);

struct TPendingRemoval;

/// A temporary file in the folder of the file it replaces. Destroying it
/// removes the file unless ReplaceTarget moved it into place.
class TTemporaryFile {
public:
    /// DirFd, the folder of TargetName, now belongs to the temporary file.
    TTemporaryFile(int DirFd, std::string TargetName);
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    /// Removes the leftovers of earlier saves of the target, then creates a
    /// new file of Mode (less the umask), locked for as long as the returned
    /// descriptor stays open. Returns -1 with errno set when it cannot.
    int Create(mode_t Mode);
    /// Renames the file over the target; false with errno set when it cannot.
    /// The descriptor that Create returned must stay open until then.
    bool ReplaceTarget();

private:
    void Remove();

    int fDirFd;
    std::string fTargetName;
    std::string fName; // empty while no file of ours exists
    TPendingRemoval* fPending{nullptr};
};

} // namespace cw::palettefiles
