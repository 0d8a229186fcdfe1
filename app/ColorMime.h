// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A color on the clipboard or in a drag: its text in the chosen copy format
// and Qt's color MIME data (application/x-color), which other Qt programs take.

#include <colorwheel/color/ColorTypes.h>

#include <optional>
#include <string>

class QMimeData;

/// New MIME data holding Text and Color.
QMimeData* NewColorMimeData(TColor Color, const std::string& Text);
/// The color of MIME data: its color data first, else its text read as a
/// pasted color; nothing when neither is a color.
std::optional<TColor> ColorOfMimeData(const QMimeData& Data);
