#pragma once
// CW_CONTROLS_EXPORT marks the classes and functions that
// libcolorwheel-controls exports. The library is built with hidden visibility:
// a declaration without the mark stays inside it.

#define CW_CONTROLS_EXPORT __attribute__((visibility("default")))
