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

constexpr std::array<TExportFormatInfo, 5> Formats{{
    {TExportFormat::JascPal, "JASC-PAL", ".pal"},
    {TExportFormat::Gimp, "GIMP palette", ".gpl"},
    {TExportFormat::Aco, "Adobe Color Swatch", ".aco"},
    {TExportFormat::Ase, "Adobe Swatch Exchange", ".ase"},
    {TExportFormat::Css, "CSS custom properties", ".css"},
}};

std::string Identifier(const std::string& Text) {
    std::string Id;
    for (unsigned char c : Text) {
        if (std::isalnum(c))
            Id.push_back(cw::ascii::toLower(static_cast<char>(c)));
        else if (!Id.empty() && Id.back() != '-')
            Id.push_back('-');
    }
    while (!Id.empty() && Id.back() == '-')
        Id.pop_back();
    return Id;
}

TNamedSwatches Swatches(const TNamedColors& Colors) {
    TNamedSwatches S;
    for (const TNamedColor& C : Colors) {
        S.Colors.push_back(ColorToRGBRec(C.Color));
        S.Names.push_back(C.Name);
    }
    return S;
}

} // namespace

std::span<const TExportFormatInfo> ExportFormats() {
    return Formats;
}

std::optional<TExportFormat> ExportFormatOfFileName(const std::string& FileName) {
    const std::string Name = cw::ascii::toLower(FileName);
    for (const TExportFormatInfo& F : Formats)
        if (Name.ends_with(F.Extension)) return F.Format;
    return std::nullopt;
}

std::string CssCustomProperties(const TNamedColors& Colors) {
    std::string Css = ":root {\n";
    std::set<std::string> Used;
    for (const TNamedColor& C : Colors) {
        // The group goes first unless the role already starts with it ("Shade 1").
        const std::string Role = Identifier(C.Name), Group = Identifier(C.Group);
        const std::string Base =
            Group.empty() || Role.starts_with(Group) ? Role : Group + "-" + Role;
        std::string Id = Base.empty() ? std::string("color") : Base;
        for (int n = 2; Used.contains(Id); ++n)
            Id = Base + "-" + std::to_string(n);
        Used.insert(Id);
        Css += "  --" + Id + ": " + ColorToHTML(ColorToRGB(C.Color), false) + ";\n";
    }
    return Css + "}\n";
}

std::string SchemeExportTitle(TColor Base, TColorModel Model) {
    return "Color scheme of " + ColorToHTML(ColorToRGB(Base), false) + " (" +
           std::string(ColorModelName(Model)) + " color model)";
}

void ExportScheme(const std::string& FileName, TExportFormat Format, const TNamedColors& Colors,
                  const std::string& Title) {
    const TNamedSwatches S = Swatches(Colors);
    switch (Format) {
    case TExportFormat::JascPal:
        WriteJascPalFile(FileName, S.Colors, true);
        break;
    case TExportFormat::Gimp:
        WriteGimpPaletteFile(FileName, {Title, 0, S.Colors, S.Names});
        break;
    case TExportFormat::Aco:
        WriteAcoFile(FileName, S);
        break;
    case TExportFormat::Ase:
        WriteAseFile(FileName, S);
        break;
    case TExportFormat::Css: {
        cw::palettefiles::TSafeFileWriter File(FileName);
        File.Write("/* " + Title + " */\n" + CssCustomProperties(Colors));
        File.Commit();
        break;
    }
    }
}
