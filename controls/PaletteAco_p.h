#pragma once
// The sections of an Adobe Color Swatch file, read by the plain reader of
// the first section and by the reader of the names section that follows a
// version 1 section.

#include "PaletteBinary_p.h"
#include <colorwheel/color/ColorTypes.h>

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

} // namespace cw::palettefiles
