// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEQuantizer: the pack's color quantizer over a bitmap. It runs when it is
/// created and leaves the colors it chose in the caller's color map.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/IEBitmap.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <span>

/// The image pack's color quantizer over a TIEBitmap (the work is done by
/// QuantizeColors of the quantizer library).
class CW_PLATFORM_EXPORT TIEQuantizer : public TObject {
public:
    /// Chooses at most NCol colors (clamped to 0..65536 and to the size of
    /// ColorMap) that represent Bitmap, the most used first, and writes them
    /// to the start of ColorMap. A bitmap with no more distinct colors than
    /// that gives exactly its colors. Large bitmaps are sampled; with
    /// AlwaysSubSample every bitmap is (after its first NCol + 1 colors),
    /// which is faster and may miss rare colors. A bitmap of another format
    /// than ie24RGB is read through a 24-bit copy.
    TIEQuantizer(const TIEBitmap& Bitmap, std::span<TRGB> ColorMap, int NCol,
                 bool AlwaysSubSample = false);

    /// How many entries of the color map were filled.
    int FoundColors() const { return fFoundColors; }

    /// The count that FoundColors returns, as the pack names its field.
    int fFoundColors{0};
};
