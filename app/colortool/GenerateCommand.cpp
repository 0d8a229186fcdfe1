// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool generate: the palette's generated color runs.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorArgument.h>
#include <colorwheel/app/colortool/ColorForm.h>

#include <colorwheel/controls/PaletteGenerators.h>

#include <CLI/CLI.hpp>

#include <memory>

namespace colortool {

namespace {

// Builds one parent command with three nested subcommands, each of which owns an argument struct
// that its options fill and its callback reads. A callback hands the parsed numbers and colors to
// a palette generator and passes the resulting run straight to PrintColors in the chosen form. The
// output stream travels by reference from AddGenerateCommand into the callbacks, so it must still
// exist when the command line is parsed.
constexpr const char* ColorHelp = "red, clRed, #FF8100, #F80, \"255 129 0\", $000081FF, 33023";

// As many colors as quantize gives at most: a run of them prints in a
// moment, and a count of billions would print for hours.
constexpr int MaxGeneratedColors = 65536;
constexpr const char* CountHelp = "How many colors, 0..65536";

struct THueArgs {
    int Count{0};
    int MinHue{0};
    int MaxHue{0};
    int Saturation{0};
    int Value{0};
    TColorForm Form{TColorForm::Rgb};
};

struct TLuminanceArgs {
    std::string Color;
    int Count{0};
    int MinL{0};
    int MaxL{0};
    TColorForm Form{TColorForm::Rgb};
};

struct TGradientArgs {
    std::string Color1;
    std::string Color2;
    int Count{0};
    TColorForm Form{TColorForm::Rgb};
};

void addHue(CLI::App& generate, std::ostream& out) {
    // Shared ownership, because the options keep references to these members and the callback runs
    // after this function has returned.
    auto args = std::make_shared<THueArgs>();
    CLI::App* command = generate.add_subcommand(
        "hue", "COUNT hues stepping from MINHUE toward MAXHUE at saturation S and value V.");
    // Positional arguments are filled in the order they are added, so the order of these calls is
    // the command's syntax: "hue 12 0 360 99 80" means COUNT 12, MINHUE 0, MAXHUE 360, S 99 and V
    // 80. The range check runs during parsing, so a negative or huge count never reaches the
    // generator, while 0 is accepted.
    command->add_option("COUNT", args->Count, CountHelp)
        ->required()
        ->check(CLI::Range(0, MaxGeneratedColors));
    command->add_option("MINHUE", args->MinHue, "The first hue, in degrees")->required();
    command->add_option("MAXHUE", args->MaxHue, "The hue the run steps toward (not reached)")
        ->required();
    // Unlike COUNT, saturation and value carry no range check here and go to MakeHuePalette as
    // typed.
    command->add_option("S", args->Saturation, "Saturation, 0..99 (100 acts as 99)")->required();
    command->add_option("V", args->Value, "Value, 0..99 (100 acts as 99)")->required();
    AddColorFormOption(*command, args->Form);
    command->callback([args, &out] {
        PrintColors(
            MakeHuePalette(args->Count, args->MinHue, args->MaxHue, args->Saturation, args->Value),
            args->Form, out);
    });
}

void addLuminance(CLI::App& generate, std::ostream& out) {
    auto args = std::make_shared<TLuminanceArgs>();
    CLI::App* command = generate.add_subcommand(
        "luminance", "COUNT colors of COLOR's hue and saturation, from lightness 1 - MINL/255 "
                     "darkening toward 1 - MAXL/255.");
    command->add_option("COLOR", args->Color, std::string("The color: ") + ColorHelp)->required();
    command->add_option("COUNT", args->Count, CountHelp)
        ->required()
        ->check(CLI::Range(0, MaxGeneratedColors));
    // These count downward from white, so a larger number means a darker color. By the formula in
    // the help text, MINL 51 starts at lightness 1 - 51/255 = 0.8 and MAXL 204 heads toward 1 -
    // 204/255 = 0.2.
    command->add_option("MINL", args->MinL, "0..255, subtracted from full lightness")->required();
    command->add_option("MAXL", args->MaxL, "0..255, subtracted from full lightness")->required();
    AddColorFormOption(*command, args->Form);
    command->callback([args, &out] {
        // The color text is turned into a color here and not by an option check, so a bad COLOR
        // raises only after the rest of the command line has been accepted.
        PrintColors(MakeLuminancePalette(ParseColorArgument(args->Color), args->Count, args->MinL,
                                         args->MaxL),
                    args->Form, out);
    });
}

void addGradient(CLI::App& generate, std::ostream& out) {
    auto args = std::make_shared<TGradientArgs>();
    CLI::App* command =
        generate.add_subcommand("gradient", "COUNT colors from COLOR1 to COLOR2, both included.");
    command->add_option("COLOR1", args->Color1, std::string("The first color: ") + ColorHelp)
        ->required();
    command->add_option("COLOR2", args->Color2, "The last color")->required();
    command->add_option("COUNT", args->Count, CountHelp)
        ->required()
        ->check(CLI::Range(0, MaxGeneratedColors));
    AddColorFormOption(*command, args->Form);
    command->callback([args, &out] {
        // Both end colors must parse before the generator runs, so a bad COLOR2 prints nothing,
        // not even the first color.
        PrintColors(MakeGradientPalette(ParseColorArgument(args->Color1),
                                        ParseColorArgument(args->Color2), args->Count),
                    args->Form, out);
    });
}

} // namespace

void AddGenerateCommand(CLI::App& App, std::ostream& Out) {
    CLI::App* command = App.add_subcommand(
        "generate", "Print a generated run of colors: a hue range, the lightness range of a "
                    "color or a gradient.");
    // Exactly one nested command must follow. The parent has no callback of its own, so without
    // this rule a bare "generate" would be accepted and print nothing.
    command->require_subcommand(1);
    addHue(*command, Out);
    addLuminance(*command, Out);
    addGradient(*command, Out);
}

} // namespace colortool
