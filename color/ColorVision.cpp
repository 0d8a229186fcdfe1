// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/ColorVision.h>

#include <colorwheel/color/Contrast.h>
#include <colorwheel/color/SysColors.h>

#include <array>
#include <cmath>
#include <numbers>

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency" (IEEE TVCG 2009), severity 1.0.
constexpr TMatrix Protanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix Tritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Indexed by the value of the enumerator, so the order must follow TColorVision.
constexpr std::array<std::string_view, 4> Names{"protanopia", "deuteranopia", "tritanopia",
                                                "achromatopsia"};

// Achromatopsia has no matrix and would land on Tritanopia here; SimulateColorVision handles it
// before calling.
const TMatrix& matrixOf(TColorVision vision) {
    switch (vision) {
    case TColorVision::Protanopia:
        return Protanopia;
    case TColorVision::Deuteranopia:
        return Deuteranopia;
    default:
        return Tritanopia;
    }
}

// The matrices can leave 0..1: pure red under Protanopia gets a blue of -0.003882. LinearToSRGB
// clamps first, so the casts to a byte cannot wrap.
TColor fromLinear(double r, double g, double b) {
    return RGBRecToColor(MakeRGB(static_cast<std::uint8_t>(LinearToSRGB(r)),
                                 static_cast<std::uint8_t>(LinearToSRGB(g)),
                                 static_cast<std::uint8_t>(LinearToSRGB(b))));
}

double degrees(double angle) {
    return angle * 180.0 / std::numbers::pi;
}
double radians(double angle) {
    return angle * std::numbers::pi / 180.0;
}

} // namespace

std::string_view ColorVisionName(TColorVision Vision) {
    return Names[static_cast<std::size_t>(Vision)];
}

std::optional<TColorVision> ColorVisionOfName(std::string_view Name) {
    for (TColorVision vision : AllColorVisions)
        if (ColorVisionName(vision) == Name) return vision;
    return std::nullopt;
}

TColor SimulateColorVision(TColor Color, TColorVision Vision) {
    const TRGB rgb = ColorToRGBRec(Color);
    const std::array<double, 3> lin{SRGBToLinear(rgb.r), SRGBToLinear(rgb.g), SRGBToLinear(rgb.b)};
    if (Vision == TColorVision::Achromatopsia) {
        // The weights add up to 1, so a gray keeps its own level.
        const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
        return fromLinear(y, y, y);
    }
    const TMatrix& m = matrixOf(Vision);
    std::array<double, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * lin[0] + m[row][1] * lin[1] + m[row][2] * lin[2];
    return fromLinear(out[0], out[1], out[2]);
}

double CIEDE2000(const TLab& A, const TLab& B) {
    const double c1 = std::hypot(A.a, A.b), c2 = std::hypot(B.a, B.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for weak colors: g is 0.5 at chroma 0, about 0.15 at a mean chroma of
    // 25, and tends to 0 far above. Both colors share one g, taken from their mean chroma.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * A.a, a2 = (1.0 + g) * B.a;
    const double cp1 = std::hypot(a1, A.b), cp2 = std::hypot(a2, B.b);
    auto hueOf = [](double bb, double aa) {
        // Gives a gray the hue 0 even for a negative zero, where atan2(0, -0.0) would answer 180
        // degrees.
        if (bb == 0.0 && aa == 0.0) return 0.0;
        const double h = degrees(std::atan2(bb, aa));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hueOf(A.b, a1), h2 = hueOf(B.b, a2);

    const double dL = B.L - A.L;
    const double dC = cp2 - cp1;
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        // Takes the shorter way round the circle: from 350 to 10 the difference is -340, which
        // becomes 20.
        dh = h2 - h1;
        if (dh > 180.0) dh -= 360.0;
        if (dh < -180.0) dh += 360.0;
    }
    // A length, not an angle: the chord between the two hues. At chroma 10 for both and 60 degrees
    // apart it is 2 * 10 * sin(30) = 10.
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2.0));

    const double lMean = (A.L + B.L) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    // If one color is gray, its hue is 0 and the sum is already the other's hue, so it is not
    // halved. Otherwise the mean must lie on the shorter arc: 300 and 20 give (320 + 360) / 2 =
    // 340, not 160.
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        if (std::abs(h1 - h2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = h1 + h2 < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(radians(hMean - 30.0)) + 0.24 * std::cos(radians(2.0 * hMean)) +
        0.32 * std::cos(radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(radians(4.0 * hMean - 63.0));
    // A bell around hue 275 that peaks at 30 degrees; away from the blues it fades, and with it
    // the cross term rt.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cpMean7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    // Equals 1 at a mean lightness of 50 and grows to about 1.75 at 0 and 100, so lightness steps
    // count less at the ends.
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2.0 * dTheta)) * rc;
    const double tl = dL / sl, tc = dC / sc, th = dH / sh;
    // The cross term can be negative, but rt stays within 2 * sin(60) = 1.73 in size. Below 2 it
    // cannot outweigh tc * tc + th * th, so the root is real.
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

double CIEDE2000(TColor A, TColor B) {
    return CIEDE2000(ColorToLab(A), ColorToLab(B));
}
