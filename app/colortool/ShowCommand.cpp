// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool show: the colors of a palette file.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorForm.h>
#include <colorwheel/app/colortool/PaletteArgument.h>

#include <CLI/CLI.hpp>

#include <memory>

namespace colortool {

namespace {

// Registers a subcommand whose options are parsed into one argument struct; its callback then
// loads the palette and prints the colors in the chosen form to the stream passed in.
struct TShowArgs {
    std::string File;
    std::string Format{ByExtension};
    TColorForm Form{TColorForm::Rgb};
};

} // namespace

void AddShowCommand(CLI::App& App, std::ostream& Out) {
    // The callback runs after this function has returned, so it shares ownership of the struct
    // that the options write into.
    auto args = std::make_shared<TShowArgs>();
    CLI::App* command =
        App.add_subcommand("show", "Print the colors of a palette file, one per line.");
    command->add_option("FILE", args->File, "A JASC-PAL, ACT, ACO, ASE or GIMP palette file")
        ->required();
    AddPaletteFormatOption(*command, args->Format);
    AddColorFormOption(*command, args->Form);
    command->callback([args, &Out] {
        PrintColors(LoadPaletteArgument(args->File, args->Format).Colors, args->Form, Out);
    });
}

} // namespace colortool
