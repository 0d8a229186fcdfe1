// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The palette's enumerations as Qt's meta-object system sees them: the types
// of TIEColorPalette's Q_PROPERTYs, so that Qt Designer's property editor,
// QUiLoader, uic and QVariant know their values by name. Each value equals
// the value of the control's own enumeration that it stands for, so the two
// convert with static_cast. They are unscoped, as Qt's own Qt:: enumerations
// are: Qt Designer 6.4 reads and writes no enum class values.

#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/controls/ControlsExport.h>
#include <colorwheel/controls/PaletteTypes.h>

#include <QObject>

namespace ColorWheel {
Q_NAMESPACE_EXPORT(CW_CONTROLS_EXPORT)

/// The frame of a palette (TBorderStyle).
enum BorderStyle { NoBorder = bsNone, SingleBorder = bsSingle };
Q_ENUM_NS(BorderStyle)

/// How cells are framed (TIECellStyle).
enum CellStyle {
    DefaultCells = iecsDefault,
    BorderedGridCells = iecsBorderedGrid,
    FlatGridCells = iecsFlatGrid
};
Q_ENUM_NS(CellStyle)

/// The marker of a transparent cell (TIETransparentStyle).
enum TransparentCellStyle {
    CheckersMarker = ietsCheckers,
    RedLineMarker = ietsRedLine,
    CrossMarker = ietsCross
};
Q_ENUM_NS(TransparentCellStyle)

/// The key a palette keeps its colors sorted by (TIESortMethod).
enum SortMethod {
    Unsorted = iesmNone,
    SortByRed = iesmRed,
    SortByGreen = iesmGreen,
    SortByBlue = iesmBlue,
    SortByHslHue = iesmHSLHue,
    SortByHslSaturation = iesmHSLSaturation,
    SortByHslLuminance = iesmHSLLuminance,
    SortByHsvHue = iesmHSVHue,
    SortByHsvSaturation = iesmHSVSaturation,
    SortByHsvValue = iesmHSVValue,
    SortByCyan = iesmCyan,
    SortByMagenta = iesmMagenta,
    SortByYellow = iesmYellow,
    SortByBlack = iesmBlacK,
    /// The color value itself: system colors first, then plain colors by
    /// 0x00BBGGRR.
    SortByColorValue = iesmDelphi
};
Q_ENUM_NS(SortMethod)

/// The direction of the sort (TIESortOrder).
enum SortOrder { AscendingOrder = iesoAscending, DescendingOrder = iesoDescending };
Q_ENUM_NS(SortOrder)

} // namespace ColorWheel
