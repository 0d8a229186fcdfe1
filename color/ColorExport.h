// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CW_COLOR_EXPORT marks the classes and functions that libcolorwheel-color
/// exports. The library is built with hidden visibility: a declaration without
/// the mark stays inside it.

/// Marks a class or function as part of the interface of libcolorwheel-color.
#define CW_COLOR_EXPORT __attribute__((visibility("default")))
