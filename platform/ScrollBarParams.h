// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TIEScrollBarParams: how a control's vertical scroll bar steps. Qt-free.

/// Line step, page step and thumb tracking of a vertical scroll bar.
struct TIEScrollBarParams {
    /// Pixels per line step; -1 means one cell of the control.
    int LineStep{-1};
    /// Pixels per page step; -1 means the client height.
    int PageStep{-1};
    /// The view follows the thumb while it is dragged.
    bool Tracking{true};
};
