// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Figures that a benchmark program derives from its own measurements, such
// as the ratio of a figure to its anchor measured in the same run. The
// shared main() (BenchMain.cpp) runs the benchmarks, by default five times
// each, interleaved in random order so that a busy machine's swings hit all
// of them alike, and prints every figure from the medians at the end.

#include <functional>
#include <string>

namespace cw::bench {

/// The median real time, in nanoseconds, of the run of the benchmark named
/// Name (as printed, without the aggregate suffix); throws
/// std::out_of_range when that benchmark did not run.
using TMedian = std::function<double(const std::string& Name)>;

struct TFigure {
    std::string Label;
    /// "x" marks a ratio; any other text is the unit of the value.
    std::string Unit;
    std::function<double(const TMedian&)> Compute;
    /// The goal the figure should stay at or below; 0 when it has none.
    double AtMost = 0;
    /// The goal the figure should reach at least, such as a throughput; 0
    /// when it has none.
    double AtLeast = 0;
};

/// Registers a figure to print after the benchmarks; returns true, so that
/// it can initialise a static.
bool AddFigure(TFigure Figure);

/// Registers the ratio of two benchmarks' medians, Numerator / Denominator.
bool AddRatio(std::string Label, std::string Numerator, std::string Denominator, double AtMost);

} // namespace cw::bench
