#include <colorwheel/app/DisplayCheck.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

std::string Env(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

} // namespace

std::string NoDisplayReason(const std::string& Platform, const std::string& Display) {
    // Another platform chosen (offscreen, wayland, ...) reports for itself;
    // only X11, the default, is probed here.
    const std::string Chosen = Platform.empty() ? Env("QT_QPA_PLATFORM") : Platform;
    if (!Chosen.empty() && !Chosen.starts_with("xcb")) return {};
    if (Chosen.empty() && !Env("WAYLAND_DISPLAY").empty()) return {};
    const std::string Name = Display.empty() ? Env("DISPLAY") : Display;
    if (Name.empty()) return "no display (DISPLAY is not set)";
    xcb_connection_t* Connection = xcb_connect(Name.c_str(), nullptr);
    const bool Failed = xcb_connection_has_error(Connection) != 0;
    xcb_disconnect(Connection);
    if (Failed) return "cannot open display " + Name;
    return {};
}
