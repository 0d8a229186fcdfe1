// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Style services: themed drawing through QStyle into a TCanvas, and the style
/// color lookup. Qt always has a style, so themes count as enabled; the global
/// EnableTheming switch turns all of it off.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/platform/Control.h>
#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Types.h>

class TCanvas;
class TCustomControl;

/// The states of a themed toolbar button.
enum TThemedToolBar : std::uint8_t {
    ttbButtonNormal,
    ttbButtonHot,
    ttbButtonPressed,
    ttbButtonDisabled,
    ttbButtonChecked,
    ttbButtonCheckedHot,
};

/// Themes enabled for Control: EnableTheming on (Qt always has a style).
CW_PLATFORM_EXPORT bool StyleServicesEnabled(const TCustomControl& Control);
/// Themed when enabled for the control and Element is in its StyleElements.
CW_PLATFORM_EXPORT bool IsThemed(const TCustomControl& Control, TStyleElement Element);
/// Draws a toolbar-button element (QStyle::PE_PanelButtonTool with the
/// matching state) over R.
CW_PLATFORM_EXPORT void DrawToolBarElement(TCanvas& Canvas, const TCustomControl& Control,
                                           TThemedToolBar Element, const TRect& R);
/// Paints the parent's background for the control into the canvas.
CW_PLATFORM_EXPORT void DrawParentBackground(TCanvas& Canvas, const TCustomControl& Control);
/// The color the active style uses for a system color (clBtnFace,
/// clBtnShadow, cl3DDkShadow and the others the style replaces) when the
/// control is themed for Element; otherwise Color unchanged.
CW_PLATFORM_EXPORT TColor StyleColor(const TCustomControl& Control, TColor Color,
                                     TStyleElement Element);
