#pragma once
// CW_PALETTE_CORE_EXPORT marks the classes and functions that
// libcolorwheel-palettecore exports. The library is built with hidden
// visibility: a declaration without the mark stays inside it.

#define CW_PALETTE_CORE_EXPORT __attribute__((visibility("default")))
