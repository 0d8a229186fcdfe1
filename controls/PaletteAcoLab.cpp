// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// ACO Lab entries to sRGB, the same bytes as LabToRGB gives, without its
// three evaluations of the transfer curve per color: a table of the linear
// values at which each byte begins stands in for them.
#include "PaletteAco_p.h"
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/SRGB.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace cw::palettefiles {

namespace {

// The byte of one linear channel, as LabToRGB rounds it.
std::uint8_t slowChannelByte(double linear) {
    return SRGBToRGB(LinearSRGBToSRGB({linear, linear, linear})).r;
}

class TChannelBytes {
public:
    // Once in a program, so kept out of the way of the lookups.
    [[gnu::noinline, gnu::cold]] TChannelBytes() {
        // The byte grows with the linear value, so each start is the first
        // double of [0, 1] that reaches it: halve the interval of positive
        // doubles, which are ordered like their bit patterns.
        fStart[0] = 0.0;
        for (int k = 1; k < 256; ++k) {
            std::uint64_t below = std::bit_cast<std::uint64_t>(fStart[k - 1]);
            std::uint64_t reaches = std::bit_cast<std::uint64_t>(1.0);
            while (reaches - below > 1) {
                const std::uint64_t middle = below + (reaches - below) / 2;
                (slowChannelByte(std::bit_cast<double>(middle)) >= k ? reaches : below) = middle;
            }
            fStart[k] = std::bit_cast<double>(reaches);
        }
        fStart[256] = 2.0;
        for (std::size_t i = 0; i < Bins; ++i) {
            const double edge = static_cast<double>(i) / Bins;
            fBinByte[i] = static_cast<std::uint8_t>(
                std::upper_bound(fStart.begin() + 1, fStart.end(), edge) - fStart.begin() - 1);
        }
    }

    std::uint8_t Byte(double Linear) const {
        // Below 0, and NaN, clip to 0; from 1 on the byte is 255, as it is
        // for the double just below 1. The clipping works on the bits, which
        // order like the doubles that are not negative, with no branch:
        // colors out of the gamut come in any order.
        std::int64_t bits = std::bit_cast<std::int64_t>(Linear);
        bits = bits > InfinityBits ? 0 : bits;
        bits = std::clamp<std::int64_t>(bits, 0, BelowOneBits);
        const double linear = std::bit_cast<double>(bits);
        // linear * Bins is exact, so the bin's edge is at or below linear,
        // and a bin holds at most one start: the next byte's, or none.
        const unsigned byte = fBinByte[static_cast<unsigned>(linear * Bins)];
        return static_cast<std::uint8_t>(byte + (linear >= fStart[byte + 1]));
    }

private:
    // The curve is steepest near 0, 12.92 × 255 bytes per unit: a bin of
    // 1/16384 holds a fifth of a byte there.
    static constexpr std::size_t Bins = 16384;
    static constexpr std::int64_t BelowOneBits = std::bit_cast<std::int64_t>(1.0 - 0x1p-53);
    static constexpr std::int64_t InfinityBits =
        std::bit_cast<std::int64_t>(std::numeric_limits<double>::infinity());
    // Where each byte begins, and past the last one a value no channel has.
    std::array<double, 257> fStart{};
    std::array<std::uint8_t, Bins> fBinByte{};
};

const TChannelBytes& channelBytes() {
    static const TChannelBytes bytes;
    return bytes;
}

} // namespace

std::uint8_t LinearSRGBChannelToByte(double Linear) {
    return channelBytes().Byte(Linear);
}

// Hundredths times 0.01 rather than divided by 100: the same value to the
// last bit or one below it, without the divisions.
TLab AcoLab(std::uint16_t L, std::uint16_t A, std::uint16_t B) {
    const auto hundredths = [](std::uint16_t word) {
        return std::clamp<int>(static_cast<std::int16_t>(word), -12800, 12700) * 0.01;
    };
    return {std::min<int>(L, 10000) * 0.01, hundredths(A), hundredths(B)};
}

TPackedRGB AcoLabPacked(std::uint16_t L, std::uint16_t A, std::uint16_t B) {
    const TChannelBytes& bytes = channelBytes();
    const TLinearSRGB linear = XYZToLinearSRGB(LabToXYZ(AcoLab(L, A, B), D65White));
    return PackRGB(bytes.Byte(linear.r), bytes.Byte(linear.g), bytes.Byte(linear.b));
}

} // namespace cw::palettefiles
