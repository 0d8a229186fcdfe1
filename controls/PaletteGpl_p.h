// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The GIMP palette reader behind ParseGimpPalette and ReadGimpPaletteFile,
// fed its text in pieces so that a large file is never held in memory whole:
// it keeps the palette read so far and the unfinished line at the end of the
// last piece.

#include "PaletteBlockList_p.h"
#include <colorwheel/controls/PaletteCoreExport.h>
#include <colorwheel/controls/PaletteGpl.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace cw::palettefiles {

/// The longest line of a GIMP palette, without its line end: 1 MiB.
inline constexpr std::size_t MaxGimpLineBytes = std::size_t{1} << 20;

class CW_PALETTE_CORE_EXPORT TGimpPaletteReader {
public:
    /// The next piece of the text; a piece may end anywhere, even inside the
    /// byte-order mark or between the CR and LF of a line end. Raises the
    /// GIMP error at the first line that is invalid or too long.
    void Feed(std::string_view Text);
    /// Reads the last line and hands over the palette.
    TGimpPalette Finish();

private:
    void FeedLines(std::string_view Text);
    void TakeLine(std::string_view Line);
    [[noreturn]] void RaiseInvalid(std::string_view Reason = {}) const;

    // The first bytes while they may still be the start of a byte-order mark.
    std::string fStart;
    bool fStarted{false};
    // The last piece ended in a CR, whose LF may start the next one.
    bool fAfterCR{false};
    // The start of a line that the next piece goes on with.
    std::string fLine;
    // Of the line being read, counted from 1.
    std::size_t fLineNumber{1};
    bool fHeaderSeen{false};
    std::string fName;
    int fColumns{0};
    TBlockList<TRGB> fColors;
    TBlockList<std::string> fColorNames;
};

} // namespace cw::palettefiles
