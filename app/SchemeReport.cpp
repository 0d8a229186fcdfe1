#include "app/SchemeReport.h"

#include "color/ColorText.h"
#include "color/SysColors.h"

#include <cstdio>

namespace {

void AddHarmoniesAndShades(TNamedColors& Out, TColor Base, std::span<const TColor> Shades) {
    const THarmonyColors harmonies = HarmonyColors(Base);
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n) {
        // The swatch caption without its colon: "Complementary Color".
        std::string_view Role = HarmonyTable[n].Caption;
        if (Role.ends_with(':')) Role.remove_suffix(1);
        Out.push_back({std::string(Role), harmonies[n], "harmony"});
    }
    for (std::size_t i = 0; i < Shades.size(); ++i)
        Out.push_back({"Shade " + std::to_string(i + 1), ColorToRGB(Shades[i]), "shade"});
}

} // namespace

TNamedColors ReportColors(TColor Base, std::span<const TColor> Shades) {
    TNamedColors Out{{"Base Color", ColorToRGB(Base), "base"}};
    AddHarmoniesAndShades(Out, Base, Shades);
    return Out;
}

TNamedColors ExportColors(TColor Base, std::span<const TColor> Shades) {
    TNamedColors Out;
    const TWheelColors wheel = WheelColors(Base, TCellSet{}.set(), clBlack);
    for (int i = 0; i < WheelCellCount; ++i)
        Out.push_back({CellRoleName(i), wheel[static_cast<std::size_t>(i)], "wheel"});
    AddHarmoniesAndShades(Out, Base, Shades);
    return Out;
}

std::vector<TContrastPair> ContrastPairs(const TNamedColors& Colors) {
    std::vector<TContrastPair> Pairs;
    const int n = static_cast<int>(Colors.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double ratio = ContrastRatio(Colors[static_cast<std::size_t>(i)].Color,
                                               Colors[static_cast<std::size_t>(j)].Color);
            Pairs.push_back({i, j, ratio, ContrastLevelsOf(ratio)});
        }
    return Pairs;
}

TVisionReport VisionReport(const TNamedColors& Colors, TColorVision Vision) {
    TVisionReport Report{Vision, {}, {}};
    for (const TNamedColor& C : Colors)
        Report.Seen.push_back(SimulateColorVision(C.Color, Vision));
    const int n = static_cast<int>(Colors.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            const double normal = CIEDE2000(Colors[a].Color, Colors[b].Color);
            const double seen = CIEDE2000(Report.Seen[a], Report.Seen[b]);
            if (normal >= HardToTellApartDeltaE && seen < HardToTellApartDeltaE)
                Report.HardPairs.push_back({i, j, normal, seen});
        }
    return Report;
}

std::string RatioText(double Ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f:1", Ratio);
    return text;
}
