// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/SchemeExport.h>

#include <colorwheel/color/AsciiText.h>
#include <colorwheel/color/ColorText.h>
#include <colorwheel/color/SysColors.h>
#include <colorwheel/controls/PaletteAdobe.h>
#include <colorwheel/controls/PaletteFiles.h>
#include <colorwheel/controls/PaletteGpl.h>
#include <colorwheel/controls/SafeFileWriter.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace {

// Writes a list of named colors to a palette or CSS file in a chosen format. ExportScheme splits
// the list into parallel colors and names, then hands them to the writer for that format; CSS text
// is built here instead, with a unique property name for each color. The format table also serves
// to recognize a format from a file name's ending. A new format needs both a row in this table and
// a case in ExportScheme.
constexpr std::array<TExportFormatInfo, 5> Formats{{
    {TExportFormat::JascPal, "JASC-PAL", ".pal"},
    {TExportFormat::Gimp, "GIMP palette", ".gpl"},
    {TExportFormat::Aco, "Adobe Color Swatch", ".aco"},
    {TExportFormat::Ase, "Adobe Swatch Exchange", ".ase"},
    {TExportFormat::Css, "CSS custom properties", ".css"},
}};

std::string identifier(const std::string& text) {
    std::string id;
    // The unsigned type matters: std::isalnum is undefined for negative char values. Runs of other
    // characters collapse into one dash, with none at either end, so "Triadic Color 1:" becomes
    // "triadic-color-1".
    for (unsigned char c : text) {
        if (std::isalnum(c))
            id.push_back(cw::ascii::toLower(static_cast<char>(c)));
        else if (!id.empty() && id.back() != '-')
            id.push_back('-');
    }
    while (!id.empty() && id.back() == '-')
        id.pop_back();
    return id;
}

// Colors and Names stay parallel, entry for entry. The group is dropped here; only the CSS output
// uses it.
TNamedSwatches swatches(const TNamedColors& colors) {
    TNamedSwatches s;
    for (const TNamedColor& c : colors) {
        s.Colors.push_back(ColorToRGBRec(c.Color));
        s.Names.push_back(c.Name);
    }
    return s;
}

} // namespace

std::span<const TExportFormatInfo> ExportFormats() {
    return Formats;
}

std::optional<TExportFormat> ExportFormatOfFileName(const std::string& FileName) {
    const std::string name = cw::ascii::toLower(FileName);
    // Case is ignored, so "scheme.GPL" gives Gimp. The first matching row wins; a name with no
    // listed ending gives nullopt.
    for (const TExportFormatInfo& f : Formats)
        if (name.ends_with(f.Extension)) return f.Format;
    return std::nullopt;
}

std::string CssCustomProperties(const TNamedColors& Colors) {
    std::string css = ":root {\n";
    std::set<std::string> used;
    for (const TNamedColor& c : Colors) {
        // The group goes first unless the role already starts with it ("Shade 1").
        const std::string role = identifier(c.Name), group = identifier(c.Group);
        const std::string base =
            group.empty() || role.starts_with(group) ? role : group + "-" + role;
        std::string id = base.empty() ? std::string("color") : base;
        // Two colors that both reduce to "wheel-original-color" become that and
        // "wheel-original-color-2". Testing against every name already used also avoids a clash
        // with a color whose own name ends in such a number.
        for (int n = 2; used.contains(id); ++n)
            id = base + "-" + std::to_string(n);
        used.insert(id);
        css += "  --" + id + ": " + ColorToHTML(ColorToRGB(c.Color), false) + ";\n";
    }
    return css + "}\n";
}

std::string SchemeExportTitle(TColor Base, TColorModel Model) {
    return "Color scheme of " + ColorToHTML(ColorToRGB(Base), false) + " (" +
           std::string(ColorModelName(Model)) + " color model)";
}

void ExportScheme(const std::string& FileName, TExportFormat Format, const TNamedColors& Colors,
                  const std::string& Title) {
    // JASC-PAL receives the colors alone; the title reaches only the Gimp and CSS output.
    const TNamedSwatches s = swatches(Colors);
    switch (Format) {
    case TExportFormat::JascPal:
        WriteJascPalFile(FileName, s.Colors, true);
        break;
    case TExportFormat::Gimp:
        WriteGimpPaletteFile(FileName, {Title, 0, s.Colors, s.Names});
        break;
    case TExportFormat::Aco:
        WriteAcoFile(FileName, s);
        break;
    case TExportFormat::Ase:
        WriteAseFile(FileName, s);
        break;
    case TExportFormat::Css: {
        cw::palettefiles::TSafeFileWriter file(FileName);
        // The title sits inside a CSS comment, so it must not contain the closing mark. Commit
        // follows once the whole text has been handed over.
        file.Write("/* " + Title + " */\n" + CssCustomProperties(Colors));
        file.Commit();
        break;
    }
    }
}
