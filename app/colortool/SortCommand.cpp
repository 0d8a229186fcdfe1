// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool sort: the colors of a palette file in the order of a sort key.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/Choice.h>
#include <colorwheel/app/colortool/ColorForm.h>
#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/controls/ColorCompare.h>

#include <CLI/CLI.hpp>

#include <memory>
#include <ostream>

namespace colortool {

namespace {

// Registers a subcommand that loads a palette, converts its colors to the type the sort works on,
// sorts them and prints one per line. The options fill one struct, shared with the callback
// because that runs only after registration has returned. The key names typed by the user are
// mapped to sort methods by a validator attached to the option.
struct TSortArgs {
    std::string File;
    std::string Format{ByExtension};
    TIESortMethod Method{iesmNone};
    bool Descending{false};
    TColorForm Form{TColorForm::Rgb};
};

// Ties each key name to its sort method. The template argument is spelled out because it cannot be
// deduced from a braced list.
CLI::Validator sortKeys() {
    return ChoiceOf<TIESortMethod>(
        {
            {"none", iesmNone},
            {"red", iesmRed},
            {"green", iesmGreen},
            {"blue", iesmBlue},
            {"hsl-hue", iesmHSLHue},
            {"hsl-saturation", iesmHSLSaturation},
            {"hsl-luminance", iesmHSLLuminance},
            {"hsv-hue", iesmHSVHue},
            {"hsv-saturation", iesmHSVSaturation},
            {"hsv-value", iesmHSVValue},
            {"cyan", iesmCyan},
            {"magenta", iesmMagenta},
            {"yellow", iesmYellow},
            {"black", iesmBlacK},
            {"value", iesmDelphi},
        },
        "sort key");
}

} // namespace

void AddSortCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TSortArgs>();
    CLI::App* command = App.add_subcommand(
        "sort", "Print the colors of a palette file sorted by a key, as the palette sorts them.");
    command->add_option("FILE", args->File, "A JASC-PAL, ACT, ACO, ASE or GIMP palette file")
        ->required();
    // The help text repeats the names in sortKeys() by hand, so a new key has to be added in both
    // places. As the option is required, the default in the struct never decides the order.
    command
        ->add_option("--by", args->Method,
                     "The sort key: none, red, green, blue, hsl-hue, hsl-saturation, "
                     "hsl-luminance, hsv-hue, hsv-saturation, hsv-value, cyan, magenta, yellow, "
                     "black or value (the color value as a signed integer)")
        ->required()
        ->transform(sortKeys());
    command->add_flag("--desc", args->Descending, "Sort in descending order");
    AddPaletteFormatOption(*command, args->Format);
    AddColorFormOption(*command, args->Form);
    command->callback([args, &Out] {
        const TIEArrayOfTRGB palette = LoadPaletteArgument(args->File, args->Format).Colors;
        std::vector<TColor> colors;
        colors.reserve(palette.size());
        for (const TRGB color : palette)
            colors.push_back(RGBRecToColor(color));
        // Sorts the list in place; without --desc the order is ascending.
        SortColorList(colors, args->Method, args->Descending ? iesoDescending : iesoAscending);
        for (const TColor color : colors)
            Out << ColorFormText(color, args->Form) << "\n";
    });
}

} // namespace colortool
