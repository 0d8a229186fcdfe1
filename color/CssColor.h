// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CSS color text: reading every form of CSS Color 4 that a person copies
/// from a page or a style sheet, and writing colors as CSS functions that
/// read back to the same color. Alpha is read and ignored: a TColor has none.
/// The functions of the continuous color spaces are written by
/// CssColorSpaces.h.
///
/// The functions are rows of a table (CssColorFunctions), each turning the
/// components between the parentheses into a color, so that another CSS
/// function is one more row.

#include <colorwheel/color/ColorExport.h>
#include <colorwheel/color/ColorTypes.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// One component of a CSS color function: 255, 50%, 120deg, 0.5turn, none.
struct TCssComponent {
    /// What a component is: a plain number, a percentage, a number with a
    /// unit, or the keyword none.
    enum class TKind { Number, Percentage, Dimension, None };
    TKind Kind{TKind::Number}; ///< What the component is.
    double Value{0.0};         ///< The number, without its % or unit; 0 for none.
    std::string Unit;          ///< of a Dimension, in lower case ("deg", "turn", ...)
};

/// The components of a function: three (the alpha after "/" or a fourth
/// comma is taken off), and whether they were separated by commas.
struct TCssArguments {
    std::span<const TCssComponent> Components; ///< The components, alpha taken off.
    bool Legacy{false};                        ///< rgb(1, 2, 3) rather than rgb(1 2 3)
};

/// A CSS color function: its name and how its components make a color.
struct TCssColorFunction {
    std::string_view Name; ///< lower case: "rgb", or "color srgb" for color(srgb ...)
    /// The color, or nothing when the components do not make one.
    std::optional<TColor> (*Convert)(const TCssArguments& Arguments);
};
/// rgb, rgba, hsl, hsla, oklab, oklch, lab, lch and color() in srgb,
/// srgb-linear, xyz, xyz-d65 and xyz-d50.
CW_COLOR_EXPORT std::span<const TCssColorFunction> CssColorFunctions();

/// A hue in degrees from a number or an angle (deg, grad, rad, turn), any
/// turn; none is 0; nothing for a percentage or another unit.
CW_COLOR_EXPORT std::optional<double> CssHueDegrees(const TCssComponent& Hue);

/// The 148 CSS named colors, lower case, in alphabetical order.
struct TCssNamedColor {
    std::string_view Name; ///< The name, lower case.
    TColor Color;          ///< Its color.
};
/// The named colors, in alphabetical order.
CW_COLOR_EXPORT std::span<const TCssNamedColor> CssNamedColors();

/// A plain color from CSS color text: a named color, `#rgb`, `#rgba`, `#rrggbb`,
/// `#rrggbbaa`, or a function of CssColorFunctions with its components
/// separated by commas (rgb and hsl only) or by blanks (then with an
/// optional "/ alpha"). Case is ignored and blanks around the text and its
/// parts are allowed. Nothing for any other text, for "transparent" and
/// "currentcolor", and for components of rgb() and hsl() out of their range
/// (a channel past 255 or 100%, a saturation or lightness past 100%), which
/// CSS would clamp to another color. A color of the other functions that
/// lies outside sRGB is gamut-mapped into it, as CSS shows it.
CW_COLOR_EXPORT std::optional<TColor> ParseCssColor(std::string_view Text);

/// "hsl(30.4, 100%, 50%)": the hue in degrees and saturation and lightness
/// in percent, each with the fewest decimals (at most two) that make
/// ParseCssColor give Color back.
CW_COLOR_EXPORT std::string ColorToCssHsl(TColor Color);
