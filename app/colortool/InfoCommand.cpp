// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

// colortool info: one color in every form the system knows.
#include <colorwheel/app/colortool/Commands.h>

#include <colorwheel/app/colortool/ColorArgument.h>

#include <colorwheel/color/Color.h>
#include <colorwheel/color/CssColorSpaces.h>
#include <colorwheel/controls/HintFormat.h>

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>

namespace colortool {

namespace {

// Prints one color in many notations, drawn from two views of it: the bytes of the TColor as
// stored, and the color the conversion functions return. The callback first records whether --hint
// was given and then lets printInfo do all the work in one pass. The color is parsed and the
// integer readings are taken before the first line is written, so a COLOR that cannot be parsed
// leaves no partial output.
struct TInfoArgs {
    std::string Color;
    std::string Hint;
    bool HasHint{false};
};

// Maps 0..1 to 0..255 by rounding to the nearest whole number. Under the default rounding mode a
// tie goes to the even neighbour: 0.5 gives 127.5 and so 128.
int scaled255(double x) {
    return static_cast<int>(std::nearbyint(x * 255.0));
}

void printInfo(const TInfoArgs& args, std::ostream& out) {
    const TColor color = ParseColorArgument(args.Color);
    // A TColor can be negative. The unsigned copy makes the shifts, the masks and the %08X below
    // work on the plain bit pattern.
    const auto raw = static_cast<std::uint32_t>(color);
    // Eight hex digits and the terminating null.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", raw);
    double hslH = 0, hslS = 0, hslL = 0;
    ColorToHSL(color, hslH, hslS, hslL);
    int h = 0, s = 0, v = 0;
    ColorToHSV(color, h, s, v);
    const TCMYKReading cmyk = ColorToCMYKReading(color);

    // RGB, HTML and CMYK read the stored bytes as the palette hints do; HSL
    // and HSV see the resolved color, shown as "resolved" for system colors.
    out << "value: " << hex << "\n"
        << "name: " << ColorToPaletteText(color) << "\n"
        << "html: " << ColorToHTML(color, false) << "\n";
    // A stored value with its top bit set is negative as a TColor, which is what marks it as a
    // system color here.
    if (color < 0) out << "resolved: " << ColorToHTML(ColorToRGB(color), false) << "\n";
    // Red sits in the lowest byte, the reverse of the HTML order. For 000081FF the three masks
    // give FF, 81 and 00, printed as "255 129 0".
    out << "rgb: " << (raw & 0xFF) << " " << ((raw >> 8) & 0xFF) << " " << ((raw >> 16) & 0xFF)
        << "\n"
        << "hsl: " << scaled255(hslH) << " " << scaled255(hslS) << " " << scaled255(hslL) << "\n"
        << "hsv: " << h << " " << s << " " << v << "\n"
        << "cmyk: " << int{cmyk.C} << " " << int{cmyk.M} << " " << int{cmyk.Y} << " " << int{cmyk.K}
        << "\n";
    // The continuous spaces of the resolved color, in CSS Color 4 syntax.
    out << "srgb: " << ColorToCssSrgb(color) << "\n"
        << "srgb-linear: " << ColorToCssSrgbLinear(color) << "\n"
        << "xyz-d65: " << ColorToCssXyzD65(color) << "\n"
        << "lab: " << ColorToCssLab(color) << "\n"
        << "lch: " << ColorToCssLch(color) << "\n"
        << "oklab: " << ColorToCssOklab(color) << "\n"
        << "oklch: " << ColorToCssOklch(color) << "\n";
    // Goes by the flag and not by the text, so an empty format given on purpose still prints its
    // hint line.
    if (args.HasHint) out << "hint: " << ExpandHintFormat(0, args.Hint, color) << "\n";
}

} // namespace

void AddInfoCommand(CLI::App& App, std::ostream& Out) {
    auto args = std::make_shared<TInfoArgs>();
    CLI::App* command = App.add_subcommand(
        "info", "Show a color's value, name, HTML code, RGB, HSL (x255), HSV and CMYK reading, "
                "and the color in sRGB, linear sRGB, CIE XYZ, L*a*b*, LCh, OKLab and OKLCH "
                "(CSS Color 4 syntax).");
    command
        ->add_option("COLOR", args->Color,
                     "A color: red, clRed, #FF8100, #F80, \"255 129 0\", "
                     "$000081FF, 33023")
        ->required();
    CLI::Option* hint =
        command->add_option("--hint", args->Hint,
                            "Also expand this hint format for cell 0, as the palette does "
                            "(%HTML%, %RGB_R%, %HSV_H%, %DELPHI%, ...)");
    command->callback([args, hint, &Out] {
        // The option's count is known only once parsing is done, so it is read here and not while
        // the command is being set up. The option belongs to the command, so the captured pointer
        // stays valid as long as the command does.
        args->HasHint = hint->count() > 0;
        printInfo(*args, Out);
    });
}

} // namespace colortool
