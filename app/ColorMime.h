// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A color on the clipboard or in a drag: its text in the chosen copy format
// and Qt's color MIME data (application/x-color), which other Qt programs
// take, and the color's name, for the program's own palettes.

#include <colorwheel/color/ColorTypes.h>

#include <optional>
#include <string>

class QMimeData;

/// The MIME type of a color's name (UTF-8).
inline constexpr char ColorNameMimeType[] = "application/x-colorwheel-color-name";

/// New MIME data holding Text and Color, and Name unless it is empty.
QMimeData* NewColorMimeData(TColor Color, const std::string& Text, const std::string& Name = {});
/// The color of MIME data: its color data first, else its text read as a
/// pasted color; nothing when neither is a color.
std::optional<TColor> ColorOfMimeData(const QMimeData& Data);
/// The color's name that MIME data holds; empty for none.
std::string ColorNameOfMimeData(const QMimeData& Data);
