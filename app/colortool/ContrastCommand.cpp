// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool contrast: the WCAG 2.x contrast ratio of every pair of colors,
// with the AA and AAA marks the scheme report shows.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorArgument.h>

#include <colorwheel/app/SchemeReport.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/SysColors.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <ostream>

namespace colortool {

namespace {

// Turns the COLOR texts into plain colors, lets ContrastPairs rate them, and prints one record per
// pair as JSON or as a text line. The options write into a shared TContrastArgs while the command
// line is parsed, which happens after AddContrastCommand has returned; the copy of the pointer in
// the callback keeps that struct alive until then. A pair holds positions in the color list rather
// than colors, so the list must stay in the order ContrastPairs saw. Out is captured by reference
// and has to outlive the parse.
struct TContrastArgs {
    std::vector<std::string> Colors;
    bool Json{false};
};

const char* passFail(bool pass) {
    return pass ? "pass" : "fail";
}

} // namespace

// Resolves each color before naming it, so the name describes the plain color and not the text
// typed. Order and duplicates are kept: two spellings of one color give two entries with the same
// name.
TNamedColors ParseColorArguments(const std::vector<std::string>& Texts) {
    TNamedColors colors;
    for (const std::string& text : Texts) {
        const TColor color = ColorToRGB(ParseColorArgument(text));
        colors.push_back({ColorToHTML(color, false), color});
    }
    return colors;
}

void AddContrastCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TContrastArgs>();
    CLI::App* command = App.add_subcommand(
        "contrast", "Show the WCAG 2 contrast ratio of every pair of the colors, with the AA "
                    "(4.5:1, large text 3:1) and AAA (7:1, large text 4.5:1) marks.");
    // The -1 leaves the upper count open. A single color is refused by the parser, so the callback
    // has at least one pair to show.
    command->add_option("COLOR", args->Colors, "Two or more colors")->required()->expected(2, -1);
    command->add_flag("--json", args->Json, "Print the pairs as JSON");
    command->callback([args, &Out] {
        const TNamedColors colors = ParseColorArguments(args->Colors);
        const std::vector<TContrastPair> pairs = ContrastPairs(colors);
        if (args->Json) {
            // The ordered variant prints keys in the order they are inserted; the plain json type
            // would sort them by name.
            nlohmann::ordered_json json;
            // Set explicitly so that the value is an array from the start and not null.
            json["pairs"] = nlohmann::ordered_json::array();
            for (const TContrastPair& p : pairs)
                json["pairs"].push_back({{"a", colors[std::size_t(p.A)].Name},
                                         {"b", colors[std::size_t(p.B)].Name},
                                         {"ratio", p.Ratio},
                                         {"text", RatioText(p.Ratio)},
                                         {"AA", p.Levels.AA},
                                         {"AALarge", p.Levels.AALarge},
                                         {"AAA", p.Levels.AAA},
                                         {"AAALarge", p.Levels.AAALarge}});
            Out << json.dump(2) << "\n";
            return;
        }
        for (const TContrastPair& p : pairs)
            Out << colors[std::size_t(p.A)].Name << "  " << colors[std::size_t(p.B)].Name << "  "
                << RatioText(p.Ratio) << "  AA " << passFail(p.Levels.AA) << "  AA large "
                << passFail(p.Levels.AALarge) << "  AAA " << passFail(p.Levels.AAA)
                << "  AAA large " << passFail(p.Levels.AAALarge) << "\n";
    });
}

} // namespace colortool
