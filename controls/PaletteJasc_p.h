// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The JASC-PAL reader behind ReadJascPalFile and ParseJascPal, fed its text
// in pieces so that a large file is never held in memory whole. It reads
// each byte once, keeping of a line only where it is in the line and the
// parts read so far, and of the file only the colors.

#include "PaletteBlockList_p.h"
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace cw::palettefiles {

class CW_PALETTE_CORE_EXPORT TJascPalReader {
public:
    /// The next piece of the file; a piece may end anywhere, even inside a
    /// byte-order mark or a UTF-16 code unit. Raises the JASC error on a
    /// color line with a part that is no integer.
    void Feed(std::span<const std::uint8_t> Bytes);
    /// Reads the last line and hands over the colors.
    TIEArrayOfTRGB Finish();

private:
    enum class TEncoding { Undecided, Bytes, Utf16LE, Utf16BE };
    // Where a line is: before its first part, inside a part, in blanks
    // after a part without or with a space among them, or past a fourth part.
    enum class TLineState : std::uint8_t { Start, Part, Blanks, Separator, Skip };
    // Where a part is in the integer syntax: [+-] [$xX | 0x | 0X] digits.
    enum class TNumberState : std::uint8_t { Sign, Prefix, Zero, Decimal, HexStart, Hex, Invalid };

    void DecideEncoding(bool AtEnd);
    void FeedDecided(std::span<const std::uint8_t> Bytes);
    void FeedText(std::string_view Text);
    void Step(char c);
    void StartPart(char c);
    void NumberStep(char c);
    void EndPart();
    void EndLine();

    TEncoding fEncoding{TEncoding::Undecided};
    // The first bytes while they may still be the start of a byte-order mark.
    std::string fStart;
    // A UTF-16 byte whose partner is in the next piece, or -1.
    int fOddByte{-1};
    // UTF-16 text narrowed to bytes.
    std::string fNarrowed;

    TLineState fLineState{TLineState::Start};
    // The parts of the line begun so far, and their low bytes.
    int fParts{0};
    std::uint8_t fValues[3]{};
    bool fInvalidPart{false};
    // The part being read.
    TNumberState fNumber{TNumberState::Sign};
    bool fNegative{false};
    // Above 0xFFFFFFFF it is too large whatever follows, and stays there.
    std::uint64_t fMagnitude{0};

    TBlockList<TRGB> fColors;
};

} // namespace cw::palettefiles
