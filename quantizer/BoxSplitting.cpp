// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// The first palette: greedy variance-minimizing splits of boxes of points.
#include "ColorQuantizer_p.h"

#include <algorithm>
#include <array>
#include <queue>

namespace cw::quantizer {

namespace {

// Sums the box and finds its best cut: on each axis, the marginal sums per
// byte value give the error of every cut plane at once (Wu's criterion:
// maximise |S_left|^2 / w_left + |S_right|^2 / w_right).
void measureBox(Box& box, const std::vector<Point>& points) {
    struct Bin {
        double w, s0, s1, s2;
    };
    std::array<std::array<Bin, 256>, 3> bins;
    std::array<int, 3> lo{255, 255, 255};
    std::array<int, 3> hi{0, 0, 0};
    box.w = 0;
    box.s = {0, 0, 0};
    box.q = 0;
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const Point& p = points[i];
        box.w += p.w;
        box.q += double{p.w} *
                 (double{p.c[0]} * p.c[0] + double{p.c[1]} * p.c[1] + double{p.c[2]} * p.c[2]);
        for (int a = 0; a < 3; ++a) {
            box.s[a] += double{p.w} * p.c[a];
            lo[a] = std::min<int>(lo[a], p.key[a]);
            hi[a] = std::max<int>(hi[a], p.key[a]);
        }
    }
    box.gain = 0;
    if (box.end - box.begin < 2) return;
    for (int a = 0; a < 3; ++a)
        std::fill(bins[a].begin() + lo[a], bins[a].begin() + hi[a] + 1, Bin{0, 0, 0, 0});
    for (std::uint32_t i = box.begin; i < box.end; ++i) {
        const Point& p = points[i];
        const double w = p.w;
        const double s0 = w * p.c[0], s1 = w * p.c[1], s2 = w * p.c[2];
        for (int a = 0; a < 3; ++a) {
            Bin& b = bins[a][p.key[a]];
            b.w += w;
            b.s0 += s0;
            b.s1 += s1;
            b.s2 += s2;
        }
    }
    const double whole = norm2(box.s) / box.w;
    for (int a = 0; a < 3; ++a) {
        double wl = 0;
        std::array<double, 3> sl{0, 0, 0};
        for (int t = lo[a]; t < hi[a]; ++t) {
            const Bin& b = bins[a][t];
            wl += b.w;
            sl[0] += b.s0;
            sl[1] += b.s1;
            sl[2] += b.s2;
            const double wr = box.w - wl;
            if (wl <= 0 || wr <= 0) continue;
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
    measureBox(boxes[0], points);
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
        measureBox(box, points);
        measureBox(right, points);
        boxes.push_back(right);
        queue.push(top);
        queue.push(static_cast<std::uint32_t>(boxes.size() - 1));
    }
    return boxes;
}

} // namespace cw::quantizer
