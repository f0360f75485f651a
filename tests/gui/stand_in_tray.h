#pragma once

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace zandrel::test {

// What an X11 tray announces itself by: a window of another client that owns the tray selection
// of the first screen. Nothing is ever docked into it; Qt only needs to find it, and then shows a
// tray icon's messages in a bubble of its own.
class StandInTray {
public:
    StandInTray() : connection_(xcb_connect(nullptr, nullptr)) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const char* name = "_NET_SYSTEM_TRAY_S0";
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (reply != nullptr) xcb_set_selection_owner(connection_, window, reply->atom, XCB_CURRENT_TIME);
        std::free(reply);
        xcb_flush(connection_);
    }
    ~StandInTray() { xcb_disconnect(connection_); }
    StandInTray(const StandInTray&) = delete;
    StandInTray& operator=(const StandInTray&) = delete;

private:
    xcb_connection_t* connection_;
};

// The tray's message bubble while one is on screen, else null.
inline QWidget* visibleTrayBalloon() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QBalloonTip") && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace zandrel::test
