// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool: the color model, the scheme engine and the palette pieces from
// the command line, without a display.
#include <colorwheel/app/Version.h>
#include <colorwheel/app/colortool/Commands.h>
#include <colorwheel/color/TerminalText.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

namespace {

constexpr int Failure = 1;
constexpr int UsageError = 2;

// The usage of the innermost command that the parser had reached.
std::string usageLine(const CLI::App& app) {
    const CLI::App* command = &app;
    std::string name = app.get_name();
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (const CLI::App* sub : command->get_subcommands()) {
            command = sub;
            name += " " + sub->get_name();
            deeper = true;
            break;
        }
    }
    return CLI::Formatter().make_usage(command, name);
}

} // namespace

int main(int argc, char** argv) {
    // A save ended by a signal leaves no temporary file behind.
    cw::palettefiles::RemoveUnfinishedSaveFilesOnSignals();
    CLI::App app{"Color schemes, color forms and palette files from the command line.",
                 "colortool"};
    app.set_version_flag("--version", std::string("colortool ") + cw::kVersion + "\n" +
                                          cw::kCopyrightAndLicense);
    app.require_subcommand(1);
    colortool::AddSchemeCommand(app, std::cout);
    colortool::AddInfoCommand(app, std::cout);
    colortool::AddShowCommand(app, std::cout);
    colortool::AddConvertCommand(app);
    colortool::AddSortCommand(app, std::cout);
    colortool::AddNearestCommand(app, std::cout);
    colortool::AddGenerateCommand(app, std::cout);
    colortool::AddQuantizeCommand(app, std::cout);
    colortool::AddContrastCommand(app, std::cout);
    colortool::AddSimulateCommand(app, std::cout);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "colortool: " << cw::terminalText(e.what()) << "\n"
                  << usageLine(app) << "Run with --help for more information.\n";
        return UsageError;
    } catch (const std::exception& e) {
        // Messages quote file names and the bytes of files.
        std::cerr << "colortool: " << cw::terminalText(e.what()) << "\n";
        return Failure;
    }
    return 0;
}
