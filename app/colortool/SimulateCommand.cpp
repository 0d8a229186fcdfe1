// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool simulate: colors as seen with a color-vision deficiency, and the
// pairs that it makes hard to tell apart, as the scheme report shows them.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/Choice.h>

#include <colorwheel/app/SchemeReport.h>
#include <colorwheel/color/ColorText.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>
#include <ostream>

namespace colortool {

namespace {

// Registers a subcommand that parses a vision type and a list of colors, has the report computed
// from them, and prints it as JSON or plain text. The options write into one struct that the
// callback shares, since it runs after registration has returned. Both output forms read the same
// report, whose seen colors are matched to the input by position and whose pairs refer to it by
// index.
struct TSimulateArgs {
    TColorVision Vision{TColorVision::Protanopia};
    std::vector<std::string> Colors;
    bool Json{false};
};

// Rounds to one decimal for the text output, so 12.34 becomes 12.3; the JSON output writes the
// number itself.
std::string deltaText(double deltaE) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", deltaE);
    return text;
}

} // namespace

void AddSimulateCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TSimulateArgs>();
    CLI::App* command = App.add_subcommand(
        "simulate",
        "Show the colors as seen with protanopia, deuteranopia or tritanopia (Machado, Oliveira "
        "and Fernandes 2009, full severity) or achromatopsia, and the pairs that become hard to "
        "tell apart (CIEDE2000 difference of 10 or more that falls below 10).");
    // Built from AllColorVisions, so a vision added there is accepted here too; the help texts
    // list the types by hand and need the same change.
    std::vector<std::pair<std::string, TColorVision>> choices;
    for (TColorVision vision : AllColorVisions)
        choices.emplace_back(std::string(ColorVisionName(vision)), vision);
    command
        ->add_option("TYPE", args->Vision, "protanopia, deuteranopia, tritanopia or achromatopsia")
        ->required()
        ->transform(ChoiceOf(choices, "type"));
    command->add_option("COLOR", args->Colors, "One or more colors")->required();
    command->add_flag("--json", args->Json, "Print the colors and pairs as JSON");
    command->callback([args, &Out] {
        const TNamedColors colors = ParseColorArguments(args->Colors);
        const TVisionReport report = VisionReport(colors, args->Vision);
        // A pair holds indices into colors, so the list must keep its order between the report and
        // the printing.
        auto name = [&colors](int i) { return colors[static_cast<std::size_t>(i)].Name; };
        if (args->Json) {
            // The ordered variant writes the keys in the order they are added here, where the
            // plain json type would sort them.
            nlohmann::ordered_json json;
            json["type"] = ColorVisionName(args->Vision);
            json["threshold"] = HardToTellApartDeltaE;
            json["colors"] = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < colors.size(); ++i)
                json["colors"].push_back(
                    {{"color", colors[i].Name}, {"seen", ColorToHTML(report.Seen[i], false)}});
            // Assigned before the loop so that a report without hard pairs still writes an empty
            // array under this key.
            json["hardToTellApart"] = nlohmann::ordered_json::array();
            for (const TVisionPair& p : report.HardPairs)
                json["hardToTellApart"].push_back({{"a", name(p.A)},
                                                   {"b", name(p.B)},
                                                   {"deltaE", p.NormalDeltaE},
                                                   {"seenDeltaE", p.SimulatedDeltaE}});
            Out << json.dump(2) << "\n";
            return;
        }
        for (std::size_t i = 0; i < colors.size(); ++i)
            Out << colors[i].Name << "  " << ColorToHTML(report.Seen[i], false) << "\n";
        for (const TVisionPair& p : report.HardPairs)
            Out << "hard to tell apart: " << name(p.A) << "  " << name(p.B) << "  delta E "
                << deltaText(p.NormalDeltaE) << " -> " << deltaText(p.SimulatedDeltaE) << "\n";
    });
}

} // namespace colortool
