// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// The program's window icon, drawn rather than loaded: a ring of the twelve
// wheel hues.

#include <QIcon>

/// The icon at the six sizes of the desktop icon theme, 16 to 256 pixels,
/// each drawn when it is asked for.
QIcon ColorWheelIcon();
