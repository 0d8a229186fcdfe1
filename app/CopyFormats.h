#pragma once
// Copy formats: templates written with the palette's hint tokens that turn a
// color into clipboard text, and the reader of pasted color text. Qt-free.

#include "color/ColorTypes.h"

#include <optional>
#include <span>
#include <string>

struct TCopyFormat {
    std::string Name;
    std::string Template; // hint tokens: %HTML%, %RGB_R%, %HSV_H%, ...
};

/// The formats every user has, "HTML" first (the default).
std::span<const TCopyFormat> BuiltInCopyFormats();

/// Template expanded for Color; a system color is resolved first, so the
/// text always gives the color as it is seen.
std::string CopyText(const std::string& Template, TColor Color);

/// A plain color 0x00BBGGRR from pasted text: every form of a palette line
/// (clRed, #FF8100, #F80, "255 129 0", $000081FF, 33023), "rgb(r, g, b)" with
/// channels 0..255, and six hexadecimal digits without "#". Blanks around
/// the text are ignored; system colors are resolved. Nothing for any other
/// text, for the markers (clNone, clTransparent, ...) and for integers past
/// 24 bits.
std::optional<TColor> ParsePastedColor(const std::string& Text);
