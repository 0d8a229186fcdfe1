#include <colorwheel/app/SchemeReport.h>

#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/OKLab.h>
#include <colorwheel/color/SysColors.h>

#include <algorithm>
#include <cstdio>

namespace {

// The harmonies go by the role of the wheel cell of the same hue, so that a
// color has one name wherever it appears.
std::string harmonyName(std::size_t Harmony) {
    return CellRoleName(HarmonyTable[Harmony].Cell);
}

// Adds Color unless the list holds it already: each color once, under the
// first name it had.
void addOnce(TNamedColors& Out, TNamedColor Color) {
    if (std::ranges::none_of(Out, [&](const TNamedColor& C) { return C.Color == Color.Color; }))
        Out.push_back(std::move(Color));
}

void addShades(TNamedColors& Out, int ShadesCell, std::span<const TColor> Shades, bool Once) {
    for (std::size_t i = 0; i < Shades.size(); ++i) {
        TNamedColor shade{ShadeName(ShadesCell, static_cast<int>(i)), ColorToRGB(Shades[i]),
                          "shade"};
        if (Once)
            addOnce(Out, std::move(shade));
        else
            Out.push_back(std::move(shade));
    }
}

} // namespace

std::string ShadeName(int ShadesCell, int Shade) {
    return "Shade " + std::to_string(Shade + 1) + " of " + CellRoleName(ShadesCell);
}

TNamedColors ReportColors(TColor Base, int ShadesCell, std::span<const TColor> Shades,
                          TColorModel Model) {
    TNamedColors Out{{CellRoleName(0), ColorToRGB(Base), "base"}};
    const THarmonyColors harmonies = HarmonyColors(Model, Base);
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
        Out.push_back({harmonyName(n), harmonies[n], "harmony"});
    addShades(Out, ShadesCell, Shades, false);
    return Out;
}

TNamedColors ExportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                          std::span<const TColor> Shades, TColorModel Model) {
    // The exact base stands for cell 0, which holds it rounded to the HSV grid.
    TNamedColors Out{{CellRoleName(0), ColorToRGB(Base), "base"}};
    const TWheelColors wheel = WheelColors(Model, Base, Cells, clNone);
    for (int i = 1; i < WheelCellCount; ++i)
        if (CellInSet(Cells, i))
            addOnce(Out, {CellRoleName(i), wheel[static_cast<std::size_t>(i)], "wheel"});
    const THarmonyColors harmonies = HarmonyColors(Model, Base);
    for (std::size_t n = 0; n < HarmonyTable.size(); ++n)
        addOnce(Out, {harmonyName(n), harmonies[n], "harmony"});
    addShades(Out, ShadesCell, Shades, true);
    return Out;
}

TNamedColors ModelReportColors(TColor Base, const TCellSet& Cells, int ShadesCell,
                               TColorModel Model) {
    const TWheelColors wheel = WheelColors(Model, Base, Cells, clNone);
    const bool isCell = ShadesCell >= 0 && ShadesCell < WheelCellCount;
    const std::optional<TShades> shades =
        isCell ? ShadeColors(Model, ShadesCell, wheel[static_cast<std::size_t>(ShadesCell)], Cells)
               : std::nullopt;
    return ReportColors(
        Base, ShadesCell,
        shades ? std::span<const TColor>(shades->Colors) : std::span<const TColor>(), Model);
}

TLightnessSpread LightnessSpread(const TNamedColors& Colors) {
    if (Colors.empty()) return {};
    TLightnessSpread spread{1.0, 0.0};
    for (const TNamedColor& C : Colors) {
        const double L = ColorToOKLab(C.Color).L;
        spread.Min = std::min(spread.Min, L);
        spread.Max = std::max(spread.Max, L);
    }
    return spread;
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
