// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool convert: a palette file of any readable format to JASC-PAL or
// to a GIMP palette.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/PaletteArgument.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

namespace colortool {

namespace {

// Loads one palette file completely and then writes it to a second path. The order in the callback
// matters: an exception from the load leaves before OUT is touched. The --format value steers only
// the reading of IN, while the output format follows from OUT's name inside SavePaletteArgument.
struct TConvertArgs {
    std::string In;
    std::string Out;
    std::string Format{ByExtension};
    bool Truncate{false};
};

} // namespace

void AddConvertCommand(CLI::App& App) {
    auto args = std::make_shared<TConvertArgs>();
    CLI::App* command = App.add_subcommand(
        "convert", "Read a palette file and write its colors as JASC-PAL, or as a GIMP palette, "
                   "Adobe Swatch Exchange or Adobe Color Swatch (with names) when OUT ends in "
                   ".gpl, .ase or .aco. OUT is written only when all of IN was read.");
    command->add_option("IN", args->In, "A JASC-PAL, ACT, ACO, ASE or GIMP palette file")
        ->required();
    command->add_option("OUT", args->Out, "The palette file to write")->required();
    AddPaletteFormatOption(*command, args->Format);
    command->add_flag("--truncate", args->Truncate, "Write at most the first 256 colors");
    command->callback([args] {
        TPaletteContents palette = LoadPaletteArgument(args->In, args->Format);
        // A name found in the file is kept. Otherwise the input's file name stands in without its
        // directory and last extension, so art/warm.act gives "warm".
        if (palette.Name.empty()) palette.Name = std::filesystem::path(args->In).stem().string();
        SavePaletteArgument(args->Out, palette, args->Truncate);
    });
}

} // namespace colortool
