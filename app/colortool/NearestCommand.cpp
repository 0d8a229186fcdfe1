// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool nearest: the entry of a palette file nearest to a color.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorArgument.h>
#include <colorwheel/app/colortool/ColorForm.h>
#include <colorwheel/app/colortool/PaletteArgument.h>

#include <colorwheel/color/Color.h>
#include <colorwheel/color/Exceptions.h>
#include <colorwheel/controls/ColorCompare.h>

#include <CLI/CLI.hpp>

#include <limits>
#include <memory>
#include <ostream>

namespace colortool {

namespace {

// Searches a palette file for the entry closest to one color and prints its position and value.
// printNearest converts the color before it opens the file, so with both arguments bad the color
// is the one reported. The search reports failure through a negative index, which becomes an
// exception here, and nothing is printed until a match is known.
struct TNearestArgs {
    std::string File;
    std::string Color;
    std::string Format{ByExtension};
    TColorForm Form{TColorForm::Rgb};
};

void printNearest(const TNearestArgs& args, std::ostream& out) {
    const TRGB target = ColorToRGBRec(ParseColorArgument(args.Color));
    const TIEArrayOfTRGB palette = LoadPaletteArgument(args.File, args.Format).Colors;
    // The search counts in int. Without this test a size above the int maximum would change its
    // value in the cast below, and the search would get a wrong or negative count.
    if (palette.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw ERangeError("Range check error");
    const int index = FindNearestColor(palette.data(), static_cast<int>(palette.size()), target);
    // Reached when the palette has no entries, for example with a --format number that has no
    // reader. The test must come before the lookup below, which would otherwise turn a negative
    // index into a huge one.
    if (index < 0) throw EIEException("No colors in " + args.File);
    // The index counts from 0, as it is also the subscript into the loaded colors.
    out << "index: " << index << "\n"
        << "color: "
        << ColorFormText(RGBRecToColor(palette[static_cast<std::size_t>(index)]), args.Form)
        << "\n";
}

} // namespace

void AddNearestCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TNearestArgs>();
    CLI::App* command = App.add_subcommand(
        "nearest", "Print the index and color of the palette entry nearest to COLOR (squared RGB "
                   "distance; the lowest index among equally near entries).");
    command->add_option("FILE", args->File, "A JASC-PAL, ACT, ACO, ASE or GIMP palette file")
        ->required();
    command
        ->add_option("COLOR", args->Color,
                     "The color to match: red, clRed, #FF8100, #F80, \"255 129 0\", "
                     "$000081FF, 33023; system colors are resolved")
        ->required();
    AddPaletteFormatOption(*command, args->Format);
    AddColorFormOption(*command, args->Form);
    command->callback([args, &Out] { printNearest(*args, Out); });
}

} // namespace colortool
