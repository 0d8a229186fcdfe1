#pragma once
// The commands of colortool. Each one adds itself to the program's command
// line as a subcommand whose callback does the work and prints the result.
// Failures are raised as the system's exceptions; main turns them into one
// "colortool: MESSAGE" line.

#include <iosfwd>

namespace CLI {
class App;
} // namespace CLI

namespace colortool {

/// `scheme COLOR [--combination N|NAME] [--json]`: wheel, harmonies, shades.
void AddSchemeCommand(CLI::App& App, std::ostream& Out);
/// `info COLOR [--hint FORMAT]`: every form of one color.
void AddInfoCommand(CLI::App& App, std::ostream& Out);

} // namespace colortool
