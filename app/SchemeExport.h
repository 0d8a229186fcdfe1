// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Export of a scheme's named colors to the palette formats of other
// programs. Every write goes to a temporary file that replaces the target
// only once complete. Qt-free; the window and colortool share it.

#include <colorwheel/app/SchemeReport.h>

#include <optional>
#include <span>
#include <string>

enum class TExportFormat { JascPal, Gimp, Aco, Ase, Css };

struct TExportFormatInfo {
    TExportFormat Format;
    const char* Name;      // "GIMP palette"
    const char* Extension; // ".gpl"
};
/// Every format, JASC-PAL first.
std::span<const TExportFormatInfo> ExportFormats();
/// The format of a file name's extension (case ignored); nothing for others.
std::optional<TExportFormat> ExportFormatOfFileName(const std::string& FileName);

/// CSS custom properties in a :root rule, "--<group>-<role>: #RRGGBB;", the
/// role in lower case with every run of other characters as one hyphen.
std::string CssCustomProperties(const TNamedColors& Colors);

/// "Color scheme of #FF0000 (OKLCH color model)": the title of an export,
/// the base as the scheme sees it (system colors resolved).
std::string SchemeExportTitle(TColor Base, TColorModel Model);

/// Writes Colors (names where the format has them; JASC-PAL has none) to
/// FileName; Title names the palette where the format has a title. Failures
/// raise EInOutError with the cause.
void ExportScheme(const std::string& FileName, TExportFormat Format, const TNamedColors& Colors,
                  const std::string& Title);
