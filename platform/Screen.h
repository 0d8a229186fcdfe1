// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// The screen and its monitors (QScreens), the application's forms, and window
/// placement.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/Types.h>

class QWidget;

/// A monitor's bounds in virtual-desktop coordinates.
struct TMonitor {
    int Left{0};   ///< The left edge.
    int Top{0};    ///< The top edge.
    int Width{0};  ///< The width in pixels.
    int Height{0}; ///< The height in pixels.
    /// Equal when all four are.
    friend constexpr bool operator==(const TMonitor&, const TMonitor&) = default;
};

/// The monitor that shows most of Form.
CW_PLATFORM_EXPORT TMonitor MonitorOf(const QWidget& Form);
/// The first monitor of the desktop; all zero when there is no screen.
CW_PLATFORM_EXPORT TMonitor FirstMonitor();
/// The bounds of the primary screen (the toolkit's Screen.Width and Height).
CW_PLATFORM_EXPORT TMonitor PrimaryScreen();

/// The active top-level window of the application, or nullptr.
CW_PLATFORM_EXPORT QWidget* ActiveForm();
/// The application's main form, or nullptr when none is set (or it is gone).
CW_PLATFORM_EXPORT QWidget* MainForm();
/// Makes Form the main form; the program sets it once its first form exists.
CW_PLATFORM_EXPORT void SetMainForm(QWidget* Form);

/// The window's rectangle on screen, frame included, in screen coordinates.
CW_PLATFORM_EXPORT TRect WindowRect(const QWidget& Window);
/// Moves the window's frame to (X, Y) without resizing it, without changing
/// its stacking order and without activating it. Before the window manager
/// has framed the window, the frame's top-left corner is still the one
/// placed: the client area lands below the title bar.
CW_PLATFORM_EXPORT void MoveWindow(QWidget& Window, int X, int Y);

/// Makes the top-level Window, frame included, fit on the available area of
/// its screen now: smaller when too large (not below its minimum size), moved
/// inside when it reaches past an edge.
CW_PLATFORM_EXPORT void FitOnScreen(QWidget& Window);
/// Keeps the top-level Window, frame included, on the available area of the
/// screen it opens on: each time it is shown, and once more when the window
/// manager has framed it, a window too large for the area is made smaller
/// (not below its minimum size) and one that reaches past an edge is moved
/// inside.
CW_PLATFORM_EXPORT void KeepOnScreen(QWidget& Window);
