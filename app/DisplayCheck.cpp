// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/app/DisplayCheck.h>

#include <colorwheel/color/TerminalText.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

TDisplayCheck::TDisplayCheck(const std::string& Platform, const std::string& Display) {
    // Another platform chosen (offscreen, wayland, ...) reports for itself;
    // only X11, the default, is probed here.
    const std::string chosen = Platform.empty() ? env("QT_QPA_PLATFORM") : Platform;
    if (!chosen.empty() && !chosen.starts_with("xcb")) return;
    if (chosen.empty() && !env("WAYLAND_DISPLAY").empty()) return;
    const std::string name = Display.empty() ? env("DISPLAY") : Display;
    if (name.empty()) {
        fReason = "no display (DISPLAY is not set)";
        return;
    }
    fConnection = xcb_connect(name.c_str(), nullptr);
    if (xcb_connection_has_error(fConnection) != 0) {
        Close();
        // The name comes from the command line or the environment.
        fReason = "cannot open display " + cw::terminalText(name);
    }
}

TDisplayCheck::~TDisplayCheck() {
    Close();
}

void TDisplayCheck::Close() {
    // xcb_connect returns an object to disconnect even when it failed.
    if (fConnection) xcb_disconnect(fConnection);
    fConnection = nullptr;
}
