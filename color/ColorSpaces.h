// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Value types of the continuous color spaces: sRGB (gamma-encoded and
/// linear), CIE XYZ, CIE L*a*b* with its polar form LCh(ab), and OKLab with
/// its polar form OKLCH. Plain doubles; a value outside a space's usual range
/// (an sRGB channel below 0 or above 1, say) is kept, not clamped, so that
/// conversions between the spaces stay exact and out-of-gamut colors can be
/// mapped back on purpose (GamutMap.h). Hues are in degrees, 0 <= h < 360.

#include <cmath>

/// Gamma-encoded sRGB, each channel 0..1 inside the gamut.
struct TSRGB {
    ///@{
    /// A channel, 0..1 inside the gamut.
    double r{0}, g{0}, b{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TSRGB&, const TSRGB&) = default;
};

/// Linear-light sRGB: the same primaries and white, before the transfer curve.
struct TLinearSRGB {
    ///@{
    /// A linear-light channel, 0..1 inside the gamut.
    double r{0}, g{0}, b{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TLinearSRGB&, const TLinearSRGB&) = default;
};

/// CIE 1931 XYZ, scaled so that the reference white has Y = 1.
struct TXYZ {
    ///@{
    /// A tristimulus value; Y is the luminance.
    double X{0}, Y{0}, Z{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TXYZ&, const TXYZ&) = default;
};

/// CIE 1976 L*a*b*: L 0..100, a and b roughly -128..127.
struct TLab {
    ///@{
    /// Lightness L, then the green-red axis a and the blue-yellow axis b.
    double L{0}, a{0}, b{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TLab&, const TLab&) = default;
};

/// CIE LCh(ab), the polar form of L*a*b*: chroma C >= 0 and hue h.
struct TLCH {
    ///@{
    /// Lightness L, chroma C and hue h in degrees.
    double L{0}, C{0}, h{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TLCH&, const TLCH&) = default;
};

/// OKLab: L 0..1, a and b roughly -0.4..0.4.
struct TOKLab {
    ///@{
    /// Lightness L, then the green-red axis a and the blue-yellow axis b.
    double L{0}, a{0}, b{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TOKLab&, const TOKLab&) = default;
};

/// OKLCH, the polar form of OKLab: chroma C >= 0 (sRGB reaches about 0.32)
/// and hue h.
struct TOKLCH {
    ///@{
    /// Lightness L, chroma C and hue h in degrees.
    double L{0}, C{0}, h{0};
    ///@}
    /// Equal when every component is.
    friend constexpr bool operator==(const TOKLCH&, const TOKLCH&) = default;
};

/// Degrees brought into 0 <= h < 360 (-30 is 330, 720 is 0).
inline double NormalizedHue(double Degrees) {
    const double h = std::fmod(Degrees, 360.0);
    // fmod keeps the sign; -1e-17 + 360 rounds to 360 itself.
    return h < 0.0 ? (h + 360.0 < 360.0 ? h + 360.0 : 0.0) : h;
}
