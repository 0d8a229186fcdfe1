// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Start-up work that the window's first frame does not need.

#include <functional>

class QWidget;

/// Runs Work from the event loop once Window has painted its first frame,
/// so that the frame reaches the screen first.
void AfterFirstFrame(QWidget& Window, std::function<void()> Work);
