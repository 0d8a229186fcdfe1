// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Shared pieces of the Qt-free palette tests: readable colors in failure
// output and the message of the exception a call raises.

#include <colorwheel/color/ColorTypes.h>
#include <colorwheel/color/Exceptions.h>

#include <ostream>
#include <string>

inline std::ostream& operator<<(std::ostream& os, const TRGB& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

/// The message of the Exception that f raises, or "no exception".
template <typename F> std::string messageOf(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no exception";
}
