// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// CW_QUANTIZER_EXPORT marks the classes and functions that
/// libcolorwheel-quantizer exports. The library is built with hidden
/// visibility: a declaration without the mark stays inside it.

/// Marks a class or function as part of the interface of libcolorwheel-quantizer.
#define CW_QUANTIZER_EXPORT __attribute__((visibility("default")))
