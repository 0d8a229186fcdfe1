// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/color/HSV.h>

#include <colorwheel/color/SysColors.h>

#include <algorithm>

namespace {

// Channel 0..255 onto the 0..99 grid and back, rounded to the nearest
// integer. c * 99 / 255 and c * 255 / 99 are never exactly halfway between
// two integers, so rounding halves up in integers gives the same as any
// rounding of the real quotient.
int toGrid(int c) {
    return (198 * c + 255) / 510;
}
std::uint8_t fromGrid(int c) {
    return static_cast<std::uint8_t>((510 * c + 99) / 198);
}

// The channels as ints: a TRGB built only to be taken apart again costs a
// stalled load on some compilers.
void channelsToHSV(int red, int green, int blue, int& h, int& s, int& v) {
    const int r = toGrid(red);
    const int g = toGrid(green);
    const int b = toGrid(blue);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int delta = max - min;
    v = max;
    s = max == 0 ? 0 : delta * 99 / max;
    if (s == 0) {
        h = 0;
        return;
    }
    // Red wins a tie for the maximum, then green; division truncates toward zero.
    if (r == max)
        h = (g - b) * 60 / delta;
    else if (g == max)
        h = (b - r) * 60 / delta + 120;
    else
        h = (r - g) * 60 / delta + 240;
    if (h < 0) h += 360;
}

} // namespace

void RGBToHSV(TRGB rgb, int& H, int& S, int& V) {
    channelsToHSV(rgb.r, rgb.g, rgb.b, H, S, V);
}

void ColorToHSV(TColor Color, int& H, int& S, int& V) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
    channelsToHSV(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF, H, S, V);
}

TRGB HSVToRGB(int H, int S, int V) {
    // Inside -360..720 this equals a single correction by one period (with
    // 720 landing on 0); hues further out wrap the same way instead of
    // producing channels off the grid.
    H %= 360;
    if (H < 0) H += 360;
    S = std::clamp(S, 0, 99);
    V = std::clamp(V, 0, 99);

    int r = V;
    int g = V;
    int b = V;
    if (S != 0) {
        const int f = H % 60;
        const int vs = V * S;
        const int p = V - vs / 99;
        const int q = V - vs * f / 5940; // 5940 = 60 * 99
        const int t = V - vs * (60 - f) / 5940;
        switch (H / 60) {
        case 0:
            r = V, g = t, b = p;
            break;
        case 1:
            r = q, g = V, b = p;
            break;
        case 2:
            r = p, g = V, b = t;
            break;
        case 3:
            r = p, g = q, b = V;
            break;
        case 4:
            r = t, g = p, b = V;
            break;
        default:
            r = V, g = p, b = q;
            break;
        }
    }
    return MakeRGB(fromGrid(r), fromGrid(g), fromGrid(b));
}

TColor HSVToColor(int H, int S, int V) {
    return RGBRecToColor(HSVToRGB(H, S, V));
}
