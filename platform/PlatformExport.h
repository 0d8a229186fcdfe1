#pragma once
// CW_PLATFORM_EXPORT marks the classes and functions that
// libcolorwheel-platform exports. The library is built with hidden visibility:
// a declaration without the mark stays inside it.

#define CW_PLATFORM_EXPORT __attribute__((visibility("default")))
