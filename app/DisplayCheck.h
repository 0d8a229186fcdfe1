// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Whether the program can open a window at all. Qt aborts the process when
// its platform plugin cannot reach a display; this check runs first so that
// the program can say so in one line and exit instead.

#include <string>

/// Empty when a window can be shown; otherwise the reason, as one line.
/// Platform and Display are Qt's -platform and -display options (empty when
/// not given); the environment is read as Qt reads it.
std::string NoDisplayReason(const std::string& Platform, const std::string& Display);
