// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The sections of an Adobe Color Swatch file, read by the plain reader of
// the first section and by the reader of the names section that follows a
// version 1 section, and the conversion of its Lab entries, which the
// Adobe Swatch Exchange reader shares.

#include "PaletteBinary_p.h"
#include <colorwheel/color/ColorSpaces.h>
#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/controls/PaletteCoreExport.h>

#include <cstddef>
#include <string>
#include <vector>

namespace cw::palettefiles {

struct TAcoSection {
    int Version{0};
    std::size_t Count{0};
};

/// The version and count words; a version above 2 raises the EIEException
/// "Unsupported ACO file version N".
TAcoSection ReadAcoHeader(TWordReader& In);
/// The entries of a section: their colors appended to Colors and their
/// names (versions 0 and 2) to Names, each when given.
void ReadAcoEntries(TWordReader& In, const TAcoSection& Section, TIEArrayOfTRGB* Colors,
                    std::vector<std::string>* Names);

/// The L*a*b* of an entry's words in hundredths: L 0..10000 (more is taken
/// as 10000), a and b signed -12800..12700 (clamped to that range).
CW_PALETTE_CORE_EXPORT TLab AcoLab(std::uint16_t L, std::uint16_t A, std::uint16_t B);
/// A color as b | g << 8 | r << 16. g++ copies a TRGB that a function
/// returns through memory, and reading it back stalls for a dozen cycles,
/// so the conversions of a file's entries hand their colors on in this form.
using TPackedRGB = std::uint32_t;
constexpr TPackedRGB PackRGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return B | std::uint32_t{G} << 8 | std::uint32_t{R} << 16;
}
constexpr TRGB UnpackRGB(TPackedRGB Color) {
    return MakeRGB(static_cast<std::uint8_t>(Color >> 16), static_cast<std::uint8_t>(Color >> 8),
                   static_cast<std::uint8_t>(Color));
}

/// AcoColorToRGB, packed.
TPackedRGB AcoColorPacked(std::uint16_t Space, std::uint16_t W, std::uint16_t X, std::uint16_t Y,
                          std::uint16_t Z);
/// LabToRGB(Lab), packed, the same bytes by a faster way: the Lab colors
/// of ACO and ASE files.
CW_PALETTE_CORE_EXPORT TPackedRGB LabToPackedRGB(const TLab& Lab);
/// LabToPackedRGB(AcoLab(L, A, B)).
TPackedRGB AcoLabPacked(std::uint16_t L, std::uint16_t A, std::uint16_t B);
/// The byte of a linear sRGB channel as LabToRGB gives it: the channel
/// clipped to 0..1, through the sRGB curve, rounded to the nearest byte;
/// from the table that LabToPackedRGB finds its bytes in.
CW_PALETTE_CORE_EXPORT std::uint8_t LinearSRGBChannelToByte(double Linear);

} // namespace cw::palettefiles
