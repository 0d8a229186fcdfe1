#pragma once
// The palette's enumerations as Qt's meta-object system sees them: the types
// of TIEColorPalette's Q_PROPERTYs, so that Qt Designer's property editor,
// QUiLoader, uic and QVariant know their values by name. Each value equals
// the value of the control's own enumeration that it stands for, so the two
// convert with static_cast.

#include <colorwheel/controls/ColorCompare.h>
#include <colorwheel/controls/ControlsExport.h>
#include <colorwheel/controls/PaletteTypes.h>

#include <QObject>

namespace ColorWheel {
Q_NAMESPACE_EXPORT(CW_CONTROLS_EXPORT)

/// The frame of a palette (TBorderStyle).
enum class BorderStyle { NoBorder = bsNone, Single = bsSingle };
Q_ENUM_NS(BorderStyle)

/// How cells are framed (TIECellStyle).
enum class CellStyle {
    Default = iecsDefault,
    BorderedGrid = iecsBorderedGrid,
    FlatGrid = iecsFlatGrid
};
Q_ENUM_NS(CellStyle)

/// The marker of a transparent cell (TIETransparentStyle).
enum class TransparentCellStyle {
    Checkers = ietsCheckers,
    RedLine = ietsRedLine,
    Cross = ietsCross
};
Q_ENUM_NS(TransparentCellStyle)

/// The key a palette keeps its colors sorted by (TIESortMethod).
enum class SortMethod {
    Unsorted = iesmNone,
    Red = iesmRed,
    Green = iesmGreen,
    Blue = iesmBlue,
    HslHue = iesmHSLHue,
    HslSaturation = iesmHSLSaturation,
    HslLuminance = iesmHSLLuminance,
    HsvHue = iesmHSVHue,
    HsvSaturation = iesmHSVSaturation,
    HsvValue = iesmHSVValue,
    Cyan = iesmCyan,
    Magenta = iesmMagenta,
    Yellow = iesmYellow,
    Black = iesmBlacK,
    /// The color value itself: system colors first, then plain colors by
    /// 0x00BBGGRR.
    ColorValue = iesmDelphi
};
Q_ENUM_NS(SortMethod)

/// The direction of the sort (TIESortOrder).
enum class SortOrder { Ascending = iesoAscending, Descending = iesoDescending };
Q_ENUM_NS(SortOrder)

} // namespace ColorWheel
