// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CW_CONTROLS_EXPORT marks the classes and functions that
/// libcolorwheel-controls exports. The library is built with hidden visibility:
/// a declaration without the mark stays inside it.

/// Marks a class or function as part of the interface of libcolorwheel-controls.
#define CW_CONTROLS_EXPORT __attribute__((visibility("default")))
