// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// main() of the Google Benchmark programs: runs the benchmarks, records the
// median of every one, and prints the program's figures with the machine's
// load beside them.
#include "BenchFigures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

namespace cw::bench {
namespace {

// Runs the registered benchmarks and then prints figures computed from their medians. Figures are
// collected in a function-local static, which is built on first use, so static initialisers in
// other source files can register before main() starts. main() adds default flags, then passes the
// runs through a recorder that stores medians by benchmark name while forwarding them to the
// display. The figures are computed last, because they look up those stored medians.
std::vector<TFigure>& figures() {
    static std::vector<TFigure> all;
    return all;
}

double nanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return 1;
    case benchmark::kMicrosecond:
        return 1e3;
    case benchmark::kMillisecond:
        return 1e6;
    case benchmark::kSecond:
        return 1e9;
    }
    return 1;
}

// Passes everything on to the usual display and keeps each benchmark's
// median (or its only run, without repetitions).
class TMedianRecorder : public benchmark::BenchmarkReporter {
public:
    explicit TMedianRecorder(benchmark::BenchmarkReporter* display) : fDisplay(display) {}
    // The result is passed back because the library does not run the benchmarks when it is false.
    bool ReportContext(const Context& context) override { return fDisplay->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the single runs and the other aggregates arrive here too; only the
            // median is kept. Without them the library computes no aggregates, so the one
            // iteration run stands in.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool only = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || only) && !run.error_occurred)
                fMedians[run.run_name.str()] =
                    run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
        }
        fDisplay->ReportRuns(runs);
    }
    void Finalize() override { fDisplay->Finalize(); }
    // Throws std::out_of_range for a name without a recorded median; printFigures() relies on this
    // to skip a figure.
    double Median(const std::string& name) const { return fMedians.at(name); }

private:
    benchmark::BenchmarkReporter* fDisplay;
    std::map<std::string, double> fMedians;
};

// Where /proc/loadavg cannot be read, the three averages stay 0.
std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    char text[96];
    std::snprintf(text, sizeof text, "load average %.2f %.2f %.2f on %u cores", one, five, fifteen,
                  std::thread::hardware_concurrency());
    return text;
}

void printFigures(const TMedianRecorder& recorder) {
    if (figures().empty()) return;
    const TMedian median = [&recorder](const std::string& name) { return recorder.Median(name); };
    std::printf("\nFigures from the medians (%s):\n", loadAverage().c_str());
    for (const TFigure& figure : figures()) {
        double value = 0;
        try {
            value = figure.Compute(median);
        } catch (const std::out_of_range&) {
            continue; // one of its benchmarks was filtered out
        }
        const bool ratio = figure.Unit == "x";
        std::printf("  %-58s %10.3f%-3s", figure.Label.c_str(), value,
                    ratio ? "x" : figure.Unit.c_str());
        // A goal of 0 means none and prints nothing. With AtMost 1.2, a ratio of 1.25 prints "goal
        // <= 1.2x: NOT MET".
        if (figure.AtMost > 0)
            std::printf("  goal <= %g%s: %s", figure.AtMost, ratio ? "x" : figure.Unit.c_str(),
                        value <= figure.AtMost ? "met" : "NOT MET");
        if (figure.AtLeast > 0)
            std::printf("  goal >= %g%s: %s", figure.AtLeast, ratio ? "x" : figure.Unit.c_str(),
                        value >= figure.AtLeast ? "met" : "NOT MET");
        std::printf("\n");
    }
}

// Compares prefixes, so "--benchmark_repetitions" also finds "--benchmark_repetitions=3".
bool hasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(flag)) return true;
    return false;
}

} // namespace

bool AddFigure(TFigure Figure) {
    figures().push_back(std::move(Figure));
    return true;
}

bool AddRatio(std::string Label, std::string Numerator, std::string Denominator, double AtMost) {
    return AddFigure({std::move(Label), "x",
                      [Numerator, Denominator](const TMedian& median) {
                          // If either benchmark has no median, the lookup throws and the whole
                          // ratio is left out.
                          return median(Numerator) / median(Denominator);
                      },
                      AtMost});
}

} // namespace cw::bench

int main(int argc, char** argv) {
    // Defaults that the command line can override.
    std::vector<char*> args(argv, argv + argc);
    // args holds pointers into these strings, so they must live and stay unchanged while the
    // arguments are in use.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    // Giving a repetition count on the command line turns off all three defaults, not just this
    // one.
    if (!cw::bench::hasFlag(argc, argv, "--benchmark_repetitions")) {
        args.insert(args.begin() + 1, repetitions.data());
        if (!cw::bench::hasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
            args.insert(args.begin() + 1, interleave.data());
        if (!cw::bench::hasFlag(argc, argv, "--benchmark_display_aggregates_only"))
            args.insert(args.begin() + 1, aggregates.data());
    }
    // Taken before the closing null is added, so that the null is not counted: a call without
    // arguments gives 1 + 3 = 4.
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Initialize() has removed the flags it knows and lowered count; whatever is left is unknown
    // and ends the program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    cw::bench::TMedianRecorder recorder(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&recorder);
    cw::bench::printFigures(recorder);
    benchmark::Shutdown();
    return 0;
}
