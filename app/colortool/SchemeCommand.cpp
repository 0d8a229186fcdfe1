// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool scheme: the wheel, harmonies and shades that the window shows
// for a base color and a color combination.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/Choice.h>
#include <colorwheel/app/colortool/ColorArgument.h>

#include <colorwheel/app/ColorModel.h>
#include <colorwheel/app/SchemeEngine.h>
#include <colorwheel/app/SchemeExport.h>
#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/Color.h>
#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/color/OKLab.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

namespace colortool {

namespace {

// Computes a complete scheme once and then sends it to one of three outputs: an export file, JSON
// or plain text. The combination and the export file name are checked by validators during
// parsing, and the later code reads the results of the same lookup functions without testing them
// again, so a validator and its later use must stay in step. The output functions only read the
// finished TScheme and take the color model from it, which keeps the values they print consistent
// with the wheel.
struct TSchemeArgs {
    std::string Color;
    std::string Combination{"0"};
    TColorModel Model{TColorModel::HSV};
    bool Json{false};
    std::string Out;
};

// 0..6 or the text of a list item, case ignored.
std::optional<int> combinationIndex(const std::string& text) {
    // Character arithmetic covers single digits, so this works for up to ten combinations. "3"
    // gives 3; a digit past the last combination falls through to the names and matches none.
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + CombinationCount)
        return text[0] - '0';
    for (int i = 0; i < CombinationCount; ++i)
        if (cw::ascii::equalsIgnoringCase(text, CombinationNames[static_cast<std::size_t>(i)]))
            return i;
    return std::nullopt;
}

std::string html(TColor color) {
    return ColorToHTML(color, false);
}

// One finished result, filled by computeScheme. Both the HSV and the OKLCH reading of the base are
// present whichever model is chosen, and the printers pick the one that Model calls for.
struct TScheme {
    TColor Base;
    TColorModel Model;
    int H, S, V;  // the HSV model's view of the base
    TOKLCH OKLCH; // the OKLCH model's
    TCellSet Cells;
    TWheelColors Wheel;
    THarmonyColors Harmonies;
    TShades Shades;
};

// The window's order of calls: cells, wheel, shades of cell 0, harmonies.
TScheme computeScheme(const TSchemeArgs& args) {
    TScheme scheme{};
    scheme.Base = ParseColorArgument(args.Color);
    scheme.Model = args.Model;
    ColorToHSV(scheme.Base, scheme.H, scheme.S, scheme.V);
    scheme.OKLCH = ColorToOKLCH(scheme.Base);
    // Read without a test because the option's validator accepts only texts for which this same
    // function finds an index, and the default "0" is one of them.
    scheme.Cells = CombinationCells(*combinationIndex(args.Combination), TCellSet{});
    // The wheel needs the cells, and the shades below start from wheel cell 0, so these steps
    // cannot change places.
    scheme.Wheel = WheelColors(scheme.Model, scheme.Base, scheme.Cells, clBtnFace);
    // Cell 0 belongs to every combination, so it always has shades.
    scheme.Shades = ShadeColors(scheme.Model, 0, scheme.Wheel[0], scheme.Cells).value();
    // Depends only on the model and the base, not on the combination.
    scheme.Harmonies = HarmonyColors(scheme.Model, scheme.Base);
    return scheme;
}

// The base as the engine sees it: system colors resolved, markers white.
std::string baseHtml(TColor base) {
    return html(RGBRecToColor(ColorToRGBRec(base)));
}

// The hue of a wheel cell in the scheme's model, in whole degrees.
int cellHue(const TScheme& scheme, int cell) {
    // Cells are 30 degrees apart and wrap at the full circle: hue 350 and cell 2 give 410, shown
    // as 50.
    if (scheme.Model == TColorModel::HSV) return (scheme.H + 30 * cell) % 360;
    // Rounds before taking the remainder, so that 359.6 in cell 0 becomes 360 and then 0. The
    // other order would show 360.
    return static_cast<int>(std::lround(scheme.OKLCH.h + 30 * cell)) % 360;
}

// What an export of the scheme writes.
TNamedColors exportColors(const TScheme& scheme) {
    // The 0 is the cell the shades were computed for in computeScheme; the two have to agree.
    return ExportColors(scheme.Base, scheme.Cells, 0, scheme.Shades.Colors, scheme.Model);
}

void printJson(const TScheme& scheme, std::ostream& out) {
    nlohmann::ordered_json json;
    json["base"] = baseHtml(scheme.Base);
    json["model"] = ColorModelName(scheme.Model);
    // Three bare numbers in braces become a JSON array. Braces around pairs that begin with a
    // string, as used for the lightness below, become an object.
    if (scheme.Model == TColorModel::HSV)
        json["hsv"] = {scheme.H, scheme.S, scheme.V};
    else
        json["oklch"] = {scheme.OKLCH.L, scheme.OKLCH.C, scheme.OKLCH.h};
    // The spread covers the colors an export would write, so it can include harmonies and shades
    // as well as wheel cells.
    const TLightnessSpread spread = LightnessSpread(exportColors(scheme));
    json["lightness"] = {{"min", spread.Min}, {"max", spread.Max}};
    json["wheel"] = nlohmann::ordered_json::array();
    // Every cell gets an entry, with a null color when the combination leaves it out, so an
    // entry's position in the array equals its index.
    for (int i = 0; i < WheelCellCount; ++i) {
        nlohmann::ordered_json cell;
        cell["index"] = i;
        cell["role"] = CellRoleName(i);
        // Both branches are wrapped in the JSON type because the conditional needs one common type
        // for a string and a null.
        cell["color"] =
            CellInSet(scheme.Cells, i)
                ? nlohmann::ordered_json(html(scheme.Wheel[static_cast<std::size_t>(i)]))
                : nlohmann::ordered_json(nullptr);
        json["wheel"].push_back(cell);
    }
    json["harmonies"] = nlohmann::ordered_json::array();
    // The harmony colors run parallel to HarmonyTable, so one subscript pairs each caption with
    // its color.
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
        json["harmonies"].push_back(
            {{"name", HarmonyTable[n].Caption}, {"color", html(scheme.Harmonies[n])}});
    json["shades"] = nlohmann::ordered_json::array();
    for (TColor shade : scheme.Shades.Colors)
        json["shades"].push_back(html(shade));
    json["selectedShade"] = scheme.Shades.SelectedIndex;
    out << json.dump(2) << "\n";
}

void printText(const TScheme& scheme, std::ostream& out) {
    // Shared by the formatted rows below. A wheel row takes 2+2+2+28+1+3+2+7+1 = 48 characters
    // when the role fits its column and the color is a seven-character code. snprintf would cut a
    // longer row at 95 characters and still end it with a null.
    char line[96];
    out << "base: " << baseHtml(scheme.Base) << "\n";
    if (scheme.Model == TColorModel::HSV)
        out << "hsv: " << scheme.H << " " << scheme.S << " " << scheme.V << "\n";
    else
        out << "oklch: " << CssNumber(scheme.OKLCH.L, 6) << " " << CssNumber(scheme.OKLCH.C, 6)
            << " " << CssNumber(scheme.OKLCH.h, 4) << "\n";
    const TLightnessSpread spread = LightnessSpread(exportColors(scheme));
    std::snprintf(line, sizeof line, "lightness: %.3f to %.3f (OKLab L)\n", spread.Min, spread.Max);
    out << line;
    out << "wheel:\n";
    for (int i = 0; i < WheelCellCount; ++i) {
        const bool shown = CellInSet(scheme.Cells, i);
        // A cell outside the combination keeps its row, role and hue and shows a dash for its
        // color.
        const std::string color = shown ? html(scheme.Wheel[static_cast<std::size_t>(i)]) : "-";
        // The temporary role string lives until the end of this statement, so the pointer from
        // c_str() is valid for the whole call.
        std::snprintf(line, sizeof line, "  %2d  %-28s %3d  %s\n", i, CellRoleName(i).c_str(),
                      cellHue(scheme, i), color.c_str());
        out << line;
    }
    out << "harmonies:\n";
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n) {
        // The caption is copied into a string to get the null-terminated text that %s needs.
        std::snprintf(line, sizeof line, "  %-29s %s\n",
                      std::string(HarmonyTable[n].Caption).c_str(),
                      html(scheme.Harmonies[n]).c_str());
        out << line;
    }
    out << "shades:\n";
    // At most one row is marked, the one whose number equals SelectedIndex.
    for (int i = 0; i < ShadeCount; ++i) {
        std::snprintf(line, sizeof line, "  %d  %s%s\n", i,
                      html(scheme.Shades.Colors[static_cast<std::size_t>(i)]).c_str(),
                      i == scheme.Shades.SelectedIndex ? "  selected" : "");
        out << line;
    }
}

} // namespace

void AddSchemeCommand(CLI::App& App, std::ostream& Out) {
    // The options write into this struct during parsing, and the callback's copy of the pointer
    // keeps it alive after this function returns.
    auto args = std::make_shared<TSchemeArgs>();
    CLI::App* command = App.add_subcommand(
        "scheme",
        "Show the color wheel, the harmony colors and the shades of cell 0 of a base color.");
    command
        ->add_option("COLOR", args->Color,
                     "The base color: red, clRed, #FF8100, #F80, "
                     "\"255 129 0\", $000081FF, 33023")
        ->required();
    command
        ->add_option("-c,--combination", args->Combination,
                     "The combination: 0..6 or the list item's text (\"All Colors\", "
                     "\"Complementary Colors\", \"Analogous Colors\", \"Split Complementary "
                     "Colors\", \"Triadic Colors\", \"Tetradic Colors\", \"Less Analogous "
                     "Colors\"), case ignored; default 0")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty result means accepted. The optional is tested for holding a value, so
                // combination 0 is not mistaken for a failure.
                return combinationIndex(text)
                           ? std::string()
                           : "no combination '" + text + "' (0..6 or a list item)";
            },
            "N|NAME"));
    command
        ->add_option("-m,--model", args->Model,
                     "The color model: hsv (the classic wheel on the HSV grid, the default) or "
                     "oklch (the perceptual wheel: every color at the base's OKLab lightness and "
                     "chroma)")
        ->transform(ChoiceOf<TColorModel>(
            {{"hsv", TColorModel::HSV}, {"oklch", TColorModel::OKLCH}}, "color model"));
    command->add_flag("--json", args->Json, "Print the scheme as JSON");
    command
        ->add_option("--out", args->Out,
                     "Write the scheme (the base, the other wheel cells of the combination, the "
                     "harmonies and the shades of cell 0, each color once, with their role names) "
                     "to FILE instead, in the format of its extension: .pal JASC-PAL, .gpl "
                     "GIMP palette, .aco Adobe Color Swatch, .ase Adobe Swatch Exchange, .css "
                     "CSS custom properties")
        ->check(CLI::Validator(
            [](std::string& text) {
                // Refuses an unsupported ending during parsing, before any color is computed, and
                // lets the callback read the format without a test.
                return ExportFormatOfFileName(text)
                           ? std::string()
                           : "no export format for '" + text + "' (.pal, .gpl, .aco, .ase, .css)";
            },
            "FILE"));
    command->callback([args, &Out] {
        const TScheme scheme = computeScheme(*args);
        // The file output is tested first, so --out together with --json writes the file and
        // prints no JSON.
        if (!args->Out.empty()) {
            ExportScheme(args->Out, *ExportFormatOfFileName(args->Out), exportColors(scheme),
                         SchemeExportTitle(scheme.Base, scheme.Model));
            return;
        }
        if (args->Json)
            printJson(scheme, Out);
        else
            printText(scheme, Out);
    });
}

} // namespace colortool
