/*
 * Asks the X server, over Qt's own connection, whether the active window is full screen. The root
 * window names the active window, and that window's state list is then searched for the
 * full-screen atom. Each step waits for a server reply, and a missing reply or property ends the
 * search with false.
 */
#include "gui/platform/FullScreen.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/util/logger.h"

namespace zandrel::gui {
namespace {

// The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only when
// there is no reply.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of `property` on `window`, as a reply that owns them.
using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;
PropertyReply property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
    // Reads from the start at most 64 units of 32 bits, which is 256 bytes, and leaves the
    // property in place.
    const auto cookie = xcb_get_property(connection, 0, window, name, type, 0, 64);
    // A window that is gone answers with an error, taken here so that it never reaches Qt's queue.
    xcb_generic_error_t* error = nullptr;
    PropertyReply reply(xcb_get_property_reply(connection, cookie, &error), &std::free);
    std::free(error);
    // An unset property still gets a reply, but with type none and format 0. Dropping it here lets
    // callers cast the value to 32-bit items.
    if (reply && (reply->format != 32 || reply->type != type)) reply.reset();
    return reply;
}

}  // namespace

bool activeWindowIsFullScreen() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        static bool told = false;
        if (!told) {
            told = true;
            ZLOG_INF(
                "No X11 display ({}): smart speed cannot see full-screen windows and looks only at the "
                "microphone and camera",
                QGuiApplication::platformName().toStdString());
        }
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto active = property(connection, root, atom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    // The length is in bytes, and one window id takes 4. A shorter value must not be read as an
    // id.
    if (!active || xcb_get_property_value_length(active.get()) < 4) return false;
    const xcb_window_t window = *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get()));
    if (window == XCB_WINDOW_NONE) return false;
    // The active window may close between the two requests; its state then comes back empty and
    // the answer is false.
    const auto state = property(connection, window, atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    if (!state) return false;
    const xcb_atom_t fullscreen = atom(connection, "_NET_WM_STATE_FULLSCREEN");
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(state.get()));
    // Bytes to atoms: a length of 12 gives 3 entries.
    const int count = xcb_get_property_value_length(state.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == fullscreen) return true;
    }
    return false;
}

}  // namespace zandrel::gui
