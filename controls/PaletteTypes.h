// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// Enumerations of the color palette control's looks and states. Plain C++
/// (no Qt). The sort enumerations live with the sort keys in ColorCompare.h.

#include <colorwheel/controls/ColorCompare.h>

#include <cstdint>

/// How cells are framed: separate cells with 3D frames, cells in a grid of
/// lines, or a grid whose lines appear only around hovered, pressed or
/// selected cells.
enum TIECellStyle : std::uint8_t { iecsDefault, iecsBorderedGrid, iecsFlatGrid };

/// The marker drawn in a cell whose color is clTransparent.
enum TIETransparentStyle : std::uint8_t { ietsCheckers, ietsRedLine, ietsCross };

/// The state of one cell while it is painted.
enum TIEColorCellState : std::uint8_t {
    iestNone,
    iestOver,
    iestDown,
    iestChecked,
    iestCheckedHover
};

/// Where the mouse is with respect to the control.
enum TIEMouseLocation : std::uint8_t { mlNone, mlOver, mlDown };

/// The frame of a control: none, or a single line (sunken with Ctl3D).
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
