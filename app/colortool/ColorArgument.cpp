// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/colortool/ColorArgument.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/ColorText.h>

namespace colortool {

TColor ParseColorArgument(const std::string& Text) {
    try {
        return PaletteTextToColor(Text);
    } catch (const EConvertError&) {
        const std::string_view name = cw::ascii::trimmed(Text);
        TColor color = clNone;
        // Text the palette reader rejects, such as "red", is looked up as "clred"; blank text
        // skips the lookup.
        if (!name.empty() && IdentToColor("cl" + std::string(name), color)) return color;
        // Rethrows the palette reader's own error, so callers see one kind of failure.
        throw;
    }
}

} // namespace colortool
