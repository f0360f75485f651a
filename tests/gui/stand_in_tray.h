#pragma once

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace zandrel::test {

// What an X11 tray announces itself by: a window of another client that owns the tray selection
// of the first screen. Nothing is ever docked into it; Qt only needs to find it, and then shows a
// tray icon's messages in a bubble of its own.
class StandInTray {
public:
    // On `display`, or on the one DISPLAY names when it is empty.
    explicit StandInTray(const std::string& display = {}) {
        int screenNumber = 0;
        connection_ = xcb_connect(display.empty() ? nullptr : display.c_str(), &screenNumber);
        if (xcb_connection_has_error(connection_) != 0) return;
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual, 0, nullptr);
        const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber);
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
        if (atom == nullptr) return;
        xcb_set_selection_owner(connection_, window, atom->atom, XCB_CURRENT_TIME);
        auto* owner = xcb_get_selection_owner_reply(connection_, xcb_get_selection_owner(connection_, atom->atom),
                                                    nullptr);
        owned_ = owner != nullptr && owner->owner == window;
        std::free(owner);
        std::free(atom);
        xcb_flush(connection_);
    }
    ~StandInTray() { xcb_disconnect(connection_); }
    StandInTray(const StandInTray&) = delete;
    StandInTray& operator=(const StandInTray&) = delete;
    bool owned() const { return owned_; }

private:
    xcb_connection_t* connection_ = nullptr;
    bool owned_ = false;
};

// The tray's message bubble while one is on screen, else null.
inline QWidget* visibleTrayBalloon() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QBalloonTip") && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace zandrel::test
