// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/colortool/ColorForm.h>

#include <colorwheel/app/colortool/Choice.h>

#include <colorwheel/color/ColorText.h>

#include <CLI/CLI.hpp>

#include <ostream>

namespace colortool {

void AddColorFormOption(CLI::App& Command, TColorForm& Form) {
    // The transform replaces the word with the number of its enumeration value, which CLI11 then
    // converts into Form. Without the option Form keeps the caller's value, so the caller must set
    // Rgb beforehand for the stated default to hold.
    Command
        .add_option("--as", Form,
                    "How to print each color: rgb (\"255 129 0\", the default), html "
                    "(\"#FF8100\") or line (the palette line form: clRed, $000081FF)")
        ->transform(ChoiceOf<TColorForm>(
            {{"rgb", TColorForm::Rgb}, {"html", TColorForm::Html}, {"line", TColorForm::Line}},
            "color form"));
}

std::string ColorFormText(TColor Color, TColorForm Form) {
    const auto raw = static_cast<std::uint32_t>(Color);
    switch (Form) {
    case TColorForm::Rgb:
        // Red is the lowest byte: $000081FF gives 0xFF, 0x81 and 0x00, printed as "255 129 0". The
        // top byte is ignored.
        return std::to_string(raw & 0xFF) + " " + std::to_string((raw >> 8) & 0xFF) + " " +
               std::to_string((raw >> 16) & 0xFF);
    case TColorForm::Html:
        return ColorToHTML(Color, false);
    case TColorForm::Line:
        return ColorToPaletteText(Color);
    }
    // Reached only when Form holds a number outside the enumeration.
    return {};
}

void PrintColors(std::span<const TRGB> Colors, TColorForm Form, std::ostream& Out) {
    for (const TRGB color : Colors)
        Out << ColorFormText(RGBRecToColor(color), Form) << "\n";
}

} // namespace colortool
