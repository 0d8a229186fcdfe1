// close-window WINDOW-ID: asks an X11 window to close as a window manager's
// close button does, with a WM_DELETE_WINDOW client message. The end-to-end
// test runs without a window manager, and xdotool's windowclose destroys the
// window instead of asking the program.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* Connection, const char* Name) {
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr);
    xcb_atom_t Result = XCB_ATOM_NONE;
    if (Reply) Result = Reply->atom;
    std::free(Reply);
    return Result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: close-window WINDOW-ID\n");
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "close-window: cannot open the display\n");
        return 1;
    }
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    Message.type = Atom(Connection, "WM_PROTOCOLS");
    Message.data.data32[0] = Atom(Connection, "WM_DELETE_WINDOW");
    Message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t Cookie =
        xcb_send_event_checked(Connection, 0, Message.window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&Message));
    xcb_generic_error_t* Error = xcb_request_check(Connection, Cookie);
    const int Status = Error ? 1 : 0;
    if (Error) std::fprintf(stderr, "close-window: no such window %s\n", argv[1]);
    std::free(Error);
    xcb_disconnect(Connection);
    return Status;
}
