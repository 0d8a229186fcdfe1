// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The Lab colors of ACO and ASE files to sRGB bytes: the bytes LabToRGB
// gives, a few times as fast. A conversion in multiplications and without
// branches gives each linear channel to within far less than a margin, a
// table of where each byte of the transfer curve begins finds its byte in
// place of three evaluations of the curve, and that byte is taken only
// where the whole margin around the channel lies inside it, so that
// LabToRGB's own channel has it too. The few colors that fail the test,
// about one in a million, go through LabToRGB itself.
#include "PaletteAco_p.h"
#include <colorwheel/color/CIELab.h>
#include <colorwheel/color/SRGB.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

namespace cw::palettefiles {

namespace {

// The byte of one linear channel, as LabToRGB rounds it.
std::uint8_t slowChannelByte(double linear) {
    return SRGBToRGB(LinearSRGBToSRGB({linear, linear, linear})).r;
}

// A where Condition holds, else B, without a branch: dark colors and
// colors out of the gamut come in any order, and a mispredicted branch
// costs more than computing both sides.
double select(bool condition, double a, double b) {
    const std::uint64_t mask = -static_cast<std::uint64_t>(condition);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & mask) |
                                 (std::bit_cast<std::uint64_t>(b) & ~mask));
}

// The inverse of the L*a*b* function f, as LabToXYZ's: the cube above
// 6/29, below it the tangent there, (116 t - 16) / κ.
double inverseF(double t) {
    return select(t > 6.0 / 29.0, t * t * t, (t - 4.0 / 29.0) * (108.0 / 841.0));
}

class TLabBytes {
public:
    // Once in a program, so kept out of the way of the conversions.
    [[gnu::noinline, gnu::cold]] TLabBytes() {
        // The byte grows with the linear value, so each start is the first
        // double of [0, 1] that reaches it: halve the interval of positive
        // doubles, which are ordered like their bit patterns.
        double below = 0.0;
        for (int k = 1; k < 256; ++k) {
            std::uint64_t low = std::bit_cast<std::uint64_t>(below);
            std::uint64_t reaches = std::bit_cast<std::uint64_t>(1.0);
            while (reaches - low > 1) {
                const std::uint64_t middle = low + (reaches - low) / 2;
                (slowChannelByte(std::bit_cast<double>(middle)) >= k ? reaches : low) = middle;
            }
            fStart[k] = below = std::bit_cast<double>(reaches);
        }
        fStart[0] = -std::numeric_limits<double>::infinity();
        fStart[256] = std::numeric_limits<double>::infinity();
        const std::span<const double> starts(fStart.begin() + 1, 255);
        for (std::int64_t i = 0; i < Bins; ++i) {
            // The values of the bin; the first and the last take every
            // value below and above them as well.
            const double low = i == 0 ? fStart[0] : binEdge(i);
            const double high = i == Bins - 1 ? fStart[256] : binEdge(i + 1);
            const auto first = std::lower_bound(starts.begin(), starts.end(), low);
            const auto end = std::lower_bound(first, starts.end(), high);
            fBinByte[i] = static_cast<std::uint8_t>(
                std::upper_bound(starts.begin(), starts.end(), low) - starts.begin());
            // A bin with more than one start, or with one within Margin of
            // its edges, is never sure.
            const bool plain = end - first <= 1 && !startNear(low) && !startNear(high);
            fBinStart[i] = !plain        ? std::numeric_limits<double>::quiet_NaN()
                           : first < end ? *first
                                         : fStart[256];
        }
        // LabToXYZ's white multiplied into the columns of XYZToLinearSRGB's matrix.
        const TLinearSRGB columns[3] = {XYZToLinearSRGB({D65White.X, 0.0, 0.0}),
                                        XYZToLinearSRGB({0.0, D65White.Y, 0.0}),
                                        XYZToLinearSRGB({0.0, 0.0, D65White.Z})};
        for (std::size_t j = 0; j < 3; ++j) {
            fMatrix[0][j] = columns[j].r;
            fMatrix[1][j] = columns[j].g;
            fMatrix[2][j] = columns[j].b;
        }
    }

    // The byte of a linear channel, clipped to 0..1, through the curve and
    // rounded as LabToRGB does, and whether every value within Margin of it
    // has that byte too, LabToRGB's channel among them. The bin comes from
    // the exponent and the top bits of the fraction, and holds at most one
    // start, none within Margin of its edges: the byte is the bin's or the
    // next, and sure when Linear lies farther than Margin from that start.
    // A NaN is never sure.
    unsigned Byte(double Linear, bool& Sure) const {
        const std::int64_t bin = std::clamp<std::int64_t>(
            (std::bit_cast<std::int64_t>(Linear) >> Shift) - FirstBin, 0, Bins - 1);
        const double start = fBinStart[static_cast<std::size_t>(bin)];
        Sure = std::abs(Linear - start) > Margin;
        return fBinByte[static_cast<std::size_t>(bin)] + (Linear >= start);
    }

    // The linear sRGB channels of a color under D65 from f(X / Xw), Y and
    // f(Z / Zw), as LabToRGB computes them but rounded otherwise: the white
    // is inside the matrix, and selections stand in for the branches.
    // Within the bounds of LabToPackedRGB every value on the way is below 20
    // in size and each step rounds within 2^-53 of it, so that, with the
    // roundings of its inputs, either computation lies within 1e-13 of the
    // exact channel and the two within 2e-13 of each other (the tests see
    // 5e-15). Where the two take different sides of a branch, they lie as
    // close to its point, where both sides meet.
    std::array<double, 3> Linear(double fx, double y, double fz) const {
        const double x = inverseF(fx);
        const double z = inverseF(fz);
        return {fMatrix[0][0] * x + fMatrix[0][1] * y + fMatrix[0][2] * z,
                fMatrix[1][0] * x + fMatrix[1][1] * y + fMatrix[1][2] * z,
                fMatrix[2][0] * x + fMatrix[2][1] * y + fMatrix[2][2] * z};
    }

    // The bytes of the channels, packed, when each of them is sure to be
    // LabToRGB's.
    bool SureBytes(const std::array<double, 3>& Linear, TPackedRGB& Packed) const {
        bool sureR, sureG, sureB;
        const unsigned r = Byte(Linear[0], sureR), g = Byte(Linear[1], sureG),
                       b = Byte(Linear[2], sureB);
        Packed = PackRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                         static_cast<std::uint8_t>(b));
        return sureR & sureG & sureB;
    }

    // The byte of one linear channel, exact whether sure or not.
    std::uint8_t ExactByte(double Linear) const {
        bool sure;
        const unsigned byte = Byte(Linear, sure);
        return sure ? static_cast<std::uint8_t>(byte) : slowChannelByte(Linear);
    }

private:
    // The smallest value of bin I.
    static double binEdge(std::int64_t i) { return std::bit_cast<double>((FirstBin + i) << Shift); }
    // Whether a byte starts within Margin of Value.
    bool startNear(double value) const {
        const auto near =
            std::lower_bound(fStart.begin() + 1, fStart.begin() + 256, value - Margin);
        return near != fStart.begin() + 256 && *near <= value + Margin;
    }

    // Thousands of times the difference of the two computations; the
    // starts lie more than 1e-4 apart.
    static constexpr double Margin = 1e-9;
    // Bins of 1/128 of an octave from 2^-13, below which every value is
    // byte 0, up to 1: near 1 a bin spans at most 0.7 bytes, fewer below.
    static constexpr int Shift = 52 - 7;
    static constexpr std::int64_t FirstBin = std::bit_cast<std::int64_t>(0x1p-13) >> Shift;
    static constexpr std::int64_t Bins = 13 << 7;
    // Where each byte begins; byte 0 from minus infinity, and byte 255 up
    // to infinity.
    std::array<double, 257> fStart{};
    // The byte of the smallest value of each bin, and the start inside the
    // bin, infinity where there is none, NaN where the bin is never sure.
    std::array<std::uint8_t, Bins> fBinByte{};
    std::array<double, Bins> fBinStart{};
    double fMatrix[3][3]{};
};

const TLabBytes& labBytes() {
    static const TLabBytes bytes;
    return bytes;
}

// Hundredths times 0.01 rather than divided by 100: the same value to the
// last bit or one below it, without the divisions.
TLab labOfWords(std::uint16_t l, std::uint16_t a, std::uint16_t b) {
    const auto hundredths = [](std::uint16_t word) {
        return std::clamp<int>(static_cast<std::int16_t>(word), -12800, 12700) * 0.01;
    };
    return {std::min<int>(l, 10000) * 0.01, hundredths(a), hundredths(b)};
}

TPackedRGB exactPacked(const TLab& lab) {
    const TRGB exact = LabToRGB(lab);
    return PackRGB(exact.r, exact.g, exact.b);
}

} // namespace

std::uint8_t LinearSRGBChannelToByte(double Linear) {
    return labBytes().ExactByte(Linear);
}

TPackedRGB LabToPackedRGB(const TLab& Lab) {
    // Within these bounds, which hold every ACO color, the margin holds.
    if (Lab.L >= 0.0 && Lab.L <= 100.0 && std::abs(Lab.a) <= 128.0 && std::abs(Lab.b) <= 128.0) {
        const TLabBytes& bytes = labBytes();
        const double fy = (Lab.L + 16.0) * (1.0 / 116.0);
        const double y = select(Lab.L > 8.0, fy * fy * fy, Lab.L * (27.0 / 24389.0));
        TPackedRGB packed;
        if (bytes.SureBytes(bytes.Linear(fy + Lab.a * (1.0 / 500.0), y, fy - Lab.b * (1.0 / 200.0)),
                            packed))
            return packed;
    }
    return exactPacked(Lab);
}

TLab AcoLab(std::uint16_t L, std::uint16_t A, std::uint16_t B) {
    return labOfWords(L, A, B);
}

TPackedRGB AcoLabPacked(std::uint16_t L, std::uint16_t A, std::uint16_t B) {
    // LabToPackedRGB straight from the hundredths (AcoLab is exported, so
    // it would not be inlined here).
    const TLabBytes& bytes = labBytes();
    const int l = std::min<int>(L, 10000);
    const int a = std::clamp<int>(static_cast<std::int16_t>(A), -12800, 12700);
    const int b = std::clamp<int>(static_cast<std::int16_t>(B), -12800, 12700);
    const double fy = l * (0.01 / 116.0) + 16.0 / 116.0;
    const double y = select(l > 800, fy * fy * fy, l * (0.01 * 27.0 / 24389.0));
    TPackedRGB packed;
    if (bytes.SureBytes(bytes.Linear(fy + a * (0.01 / 500.0), y, fy - b * (0.01 / 200.0)), packed))
        return packed;
    return exactPacked(labOfWords(L, A, B));
}

} // namespace cw::palettefiles
