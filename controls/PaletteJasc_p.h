#pragma once
// The JASC-PAL reader behind ReadJascPalFile and ParseJascPal, fed its text
// in pieces so that a large file is never held in memory whole: it keeps the
// colors read so far and the unfinished line at the end of the last piece.

#include "color/ColorTypes.h"
#include "controls/PaletteBlockList_p.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cw::palettefiles {

class TJascPalReader {
public:
    /// The next piece of the file; a piece may end anywhere, even inside a
    /// byte-order mark or a UTF-16 code unit. Raises the JASC error on a
    /// color line with a part that is no integer.
    void Feed(std::span<const std::uint8_t> Bytes);
    /// Reads the last line and hands over the colors.
    TIEArrayOfTRGB Finish();

private:
    enum class TEncoding { Undecided, Bytes, Utf16LE, Utf16BE };

    void DecideEncoding(bool AtEnd);
    void FeedDecided(std::span<const std::uint8_t> Bytes);
    void FeedText(std::string_view Text);
    void TakeLine(std::string_view Line);

    TEncoding fEncoding{TEncoding::Undecided};
    // The first bytes while they may still be the start of a byte-order mark.
    std::string fStart;
    // A UTF-16 byte whose partner is in the next piece, or -1.
    int fOddByte{-1};
    // UTF-16 text narrowed to bytes.
    std::string fNarrowed;
    // The start of a line that the next piece goes on with.
    std::string fLine;
    TBlockList<TRGB> fColors;
};

} // namespace cw::palettefiles
