// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Text for a terminal: outside text (file names, bytes of a file, what a
// library reports) printed within a message of our own, which it must
// neither end early nor turn into terminal commands.

#include <colorwheel/color/ColorExport.h>

#include <string>
#include <string_view>

namespace cw {

/// Text with what a terminal would act on written out: tab, line feed and
/// carriage return as \t, \n and \r, the other C0 controls and DEL as \xHH,
/// the C1 controls (U+0080..U+009F) as \u00HH, and each byte that is no part
/// of well-formed UTF-8 as \xHH. Everything else, other UTF-8 characters
/// included, stays as it is.
CW_COLOR_EXPORT std::string terminalText(std::string_view text);

} // namespace cw
