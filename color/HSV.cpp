#include "color/HSV.h"

#include "color/SysColors.h"

#include <algorithm>
#include <cmath>

namespace {

// Channel 0..255 onto the 0..99 grid and back. c*99/255 and c*255/99 are
// never exactly halfway between two integers, so the tie rule of nearbyint
// (to even, the default rounding mode) never decides anything here.
int toGrid(std::uint8_t c) {
    return static_cast<int>(std::nearbyint(c / 255.0 * 99.0));
}
std::uint8_t fromGrid(int c) {
    return static_cast<std::uint8_t>(std::nearbyint(c / 99.0 * 255.0));
}

} // namespace

void RGBToHSV(TRGB rgb, int& H, int& S, int& V) {
    const int r = toGrid(rgb.r);
    const int g = toGrid(rgb.g);
    const int b = toGrid(rgb.b);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    const int delta = max - min;
    V = max;
    S = max == 0 ? 0 : delta * 99 / max;
    if (S == 0) {
        H = 0;
        return;
    }
    // Red wins a tie for the maximum, then green; division truncates toward zero.
    if (r == max)
        H = (g - b) * 60 / delta;
    else if (g == max)
        H = (b - r) * 60 / delta + 120;
    else
        H = (r - g) * 60 / delta + 240;
    if (H < 0) H += 360;
}

void ColorToHSV(TColor Color, int& H, int& S, int& V) {
    RGBToHSV(ColorToRGBRec(Color), H, S, V);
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
        const int P = V * S;
        const int p = V - P / 99;
        const int q = V - P * f / 5940; // 5940 = 60 * 99
        const int t = V - P * (60 - f) / 5940;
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
