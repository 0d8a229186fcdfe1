// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The first palette: greedy variance-minimizing splits of boxes of points.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <memory>
#include <queue>

namespace cw::quantizer {

namespace {

// The marginal sums of a box's points per byte value on each axis.
struct Bin {
    double w, s0, s1, s2;
};
using Bins = std::array<std::array<Bin, 256>, 3>;

// Sums the box and finds its best cut: on each axis, the marginal sums per
// byte value give the error of every cut plane at once (Wu's criterion:
// maximise |S_left|^2 / w_left + |S_right|^2 / w_right). The bins are zero
// before and after.
void measureBox(Box& box, const std::vector<Point>& points, Bins& bins) {
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    double w = 0, q = 0;
    std::array<double, 3> sum{0, 0, 0};
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const Point& p = points[i];
        const double pw = p.w;
        const std::array<double, 3> ps{pw * p.c[0], pw * p.c[1], pw * p.c[2]};
        w += pw;
        q += pw * (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2]);
        for (int a = 0; a < 3; ++a) {
            sum[a] += ps[a];
            lo[a] = std::min<int>(lo[a], p.key[a]);
            hi[a] = std::max<int>(hi[a], p.key[a]);
            Bin& b = bins[a][p.key[a]];
            b.w += pw;
            b.s0 += ps[0];
            b.s1 += ps[1];
            b.s2 += ps[2];
        }
    }
    box.w = w;
    box.s = sum;
    box.q = q;
    box.gain = 0;
    const double whole = box.end > box.begin ? norm2(box.s) / box.w : 0;
    for (int a = 0; a < 3; ++a) {
        double wl = 0;
        std::array<double, 3> sl{0, 0, 0};
        for (int t = lo[a]; t <= hi[a]; ++t) {
            Bin& b = bins[a][t];
            wl += b.w;
            sl[0] += b.s0;
            sl[1] += b.s1;
            sl[2] += b.s2;
            b = Bin{0, 0, 0, 0};
            const double wr = box.w - wl;
            if (t == hi[a] || wl <= 0 || wr <= 0) continue;
            const std::array<double, 3> sr{box.s[0] - sl[0], box.s[1] - sl[1], box.s[2] - sl[2]};
            const double gain = norm2(sl) / wl + norm2(sr) / wr - whole;
            if (gain > box.gain) {
                box.gain = gain;
                box.axis = a;
                box.cut = t;
            }
        }
    }
}

} // namespace

std::vector<Box> splitBoxes(std::vector<Point>& points, int maxColors, SplitOrder order) {
    std::vector<Box> boxes;
    boxes.reserve(static_cast<std::size_t>(maxColors));
    boxes.push_back(Box{0, static_cast<std::uint32_t>(points.size())});
    auto bins = std::make_unique<Bins>();
    measureBox(boxes[0], points, *bins);
    auto priority = [&boxes, order](std::uint32_t x) {
        const Box& b = boxes[x];
        return order == SplitOrder::LargestGain || b.gain <= 0 ? b.gain : b.error();
    };
    // The lower index wins a tie, which keeps it deterministic.
    auto lessGain = [priority](std::uint32_t x, std::uint32_t y) {
        const double px = priority(x), py = priority(y);
        return px < py || (px == py && x > y);
    };
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, decltype(lessGain)> queue(
        lessGain);
    queue.push(0);
    while (static_cast<int>(boxes.size()) < maxColors && !queue.empty()) {
        const std::uint32_t top = queue.top();
        queue.pop();
        if (boxes[top].gain <= 0) break;
        Box& box = boxes[top];
        const int axis = box.axis;
        const int cut = box.cut;
        const auto mid = std::partition(points.begin() + box.begin, points.begin() + box.end,
                                        [axis, cut](const Point& p) { return p.key[axis] <= cut; });
        Box right{static_cast<std::uint32_t>(mid - points.begin()), box.end};
        box.end = right.begin;
        measureBox(box, points, *bins);
        measureBox(right, points, *bins);
        boxes.push_back(right);
        queue.push(top);
        queue.push(static_cast<std::uint32_t>(boxes.size() - 1));
    }
    return boxes;
}

} // namespace cw::quantizer
