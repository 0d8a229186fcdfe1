// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/SRGB.h>

#include "SRGBMatrix_p.h"
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using cw::detail::TMatrix3;

using cw::detail::LinearSRGBToXYZMatrix;

constexpr TMatrix3 XYZToLinearSRGBMatrix = cw::detail::Inverse(LinearSRGBToXYZMatrix);

// Clamped to 0..1; NaN, which no conversion of finite values gives, to 0.
double clip(double channel) {
    // The comparison has to stay this way round: NaN fails it and falls to 0.0, whereas std::clamp
    // would hand NaN on to lround in SRGBToRGB.
    return channel > 0.0 ? std::min(channel, 1.0) : 0.0;
}

} // namespace

double DecodeSRGBChannel(double Encoded) {
    const double magnitude = std::abs(Encoded);
    // Testing the magnitude puts small channels of both signs on the linear toe, where the
    // division keeps the sign by itself.
    if (magnitude <= 0.04045) return Encoded / 12.92;
    // std::pow of a negative base with a fractional exponent is NaN, so the power runs on the
    // magnitude and copysign restores the sign: 0.5 gives about 0.214, -0.5 about -0.214.
    return std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), Encoded);
}

double EncodeSRGBChannel(double Linear) {
    const double magnitude = std::abs(Linear);
    if (magnitude <= 0.0031308) return Linear * 12.92;
    return std::copysign(1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055, Linear);
}

double LinearOfByte(std::uint8_t Byte) {
    // Filled by the first call, under the language's thread-safe initialization of local statics,
    // and only read afterwards.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> linear{};
        for (std::size_t k = 0; k < linear.size(); ++k)
            linear[k] = DecodeSRGBChannel(static_cast<double>(k) / 255.0);
        return linear;
    }();
    return table[Byte];
}

TLinearSRGB SRGBToLinearSRGB(const TSRGB& Color) {
    return {DecodeSRGBChannel(Color.r), DecodeSRGBChannel(Color.g), DecodeSRGBChannel(Color.b)};
}

// Nothing is clipped here, so an out-of-gamut color stays detectable by InSRGBGamut; ClipSRGB or
// SRGBToRGB bring it into range.
TSRGB LinearSRGBToSRGB(const TLinearSRGB& Color) {
    return {EncodeSRGBChannel(Color.r), EncodeSRGBChannel(Color.g), EncodeSRGBChannel(Color.b)};
}

TXYZ LinearSRGBToXYZ(const TLinearSRGB& Color) {
    const auto xyz = cw::detail::Transform(LinearSRGBToXYZMatrix,
                                           cw::detail::TVector3{Color.r, Color.g, Color.b});
    return {xyz[0], xyz[1], xyz[2]};
}

TLinearSRGB XYZToLinearSRGB(const TXYZ& XYZ) {
    const auto rgb =
        cw::detail::Transform(XYZToLinearSRGBMatrix, cw::detail::TVector3{XYZ.X, XYZ.Y, XYZ.Z});
    return {rgb[0], rgb[1], rgb[2]};
}

TSRGB RGBToSRGB(TRGB RGB) {
    return {RGB.r / 255.0, RGB.g / 255.0, RGB.b / 255.0};
}

TSRGB ColorToSRGB(TColor Color) {
    return RGBToSRGB(ColorToRGBRec(Color));
}

TLinearSRGB RGBToLinearSRGB(TRGB RGB) {
    return {LinearOfByte(RGB.r), LinearOfByte(RGB.g), LinearOfByte(RGB.b)};
}

bool InSRGBGamut(const TSRGB& Color) {
    // There is no tolerance, so a rounding error just past 1 counts as outside; NaN fails both
    // comparisons and is outside too.
    const auto inside = [](double c) { return c >= 0.0 && c <= 1.0; };
    return inside(Color.r) && inside(Color.g) && inside(Color.b);
}

TSRGB ClipSRGB(const TSRGB& Color) {
    return {clip(Color.r), clip(Color.g), clip(Color.b)};
}

TRGB SRGBToRGB(const TSRGB& Color) {
    const auto byte = [](double c) {
        // Clipping comes before the narrowing cast, which would otherwise wrap: 1.2 gives 255, not
        // 306 cut to 50. lround takes halves away from zero, so 0.5 (127.5) becomes 128.
        return static_cast<std::uint8_t>(std::lround(clip(c) * 255.0));
    };
    return MakeRGB(byte(Color.r), byte(Color.g), byte(Color.b));
}
