// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CW_PALETTE_CORE_EXPORT marks the classes and functions that
/// libcolorwheel-palettecore exports. The library is built with hidden
/// visibility: a declaration without the mark stays inside it.

/// Marks a class or function as part of the interface of libcolorwheel-palettecore.
#define CW_PALETTE_CORE_EXPORT __attribute__((visibility("default")))
