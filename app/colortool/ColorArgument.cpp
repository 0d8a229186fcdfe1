#include "app/colortool/ColorArgument.h"

#include "color/ColorText.h"

namespace colortool {

TColor ParseColorArgument(const std::string& Text) {
    try {
        return PaletteTextToColor(Text);
    } catch (const EConvertError&) {
        const std::size_t first = Text.find_first_not_of(" \t\r\n");
        const std::size_t last = Text.find_last_not_of(" \t\r\n");
        TColor color = clNone;
        if (first != std::string::npos &&
            IdentToColor("cl" + Text.substr(first, last - first + 1), color))
            return color;
        throw;
    }
}

} // namespace colortool
