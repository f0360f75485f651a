// The full-screen check against a real X server: a private Xvfb on a free display, started here.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "gui/platform/FullScreen.h"
#include "gui/xvfb.h"

namespace {

// Plays the window manager's part by writing its properties over Qt's own X connection, then
// compares activeWindowIsFullScreen() with the state just written. main() starts the X server
// first and creates the QApplication inside it, since connection() needs a running application on
// the X11 platform.
xcb_connection_t* connection() { return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(); }

xcb_atom_t atom(const char* name) {
    // The 0 makes the server create the atom if it does not exist yet. The reply is allocated by
    // xcb and must be freed here.
    auto* reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// What a window manager does: marks `window` as the active one.
void makeActive(xcb_window_t window) {
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                        &window);
    xcb_flush(connection());
}

// Replaces the whole list, so an empty `names` leaves the window with no state at all.
void setStates(xcb_window_t window, const std::vector<const char*>& names) {
    std::vector<xcb_atom_t> atoms;
    for (const char* name : names) atoms.push_back(atom(name));
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(connection());
}

TEST(FullScreen, ActiveWindowOnARealXServer) {
    // Stops the test at once on another Qt platform, where connection() would go through a null
    // pointer.
    ASSERT_NE(qGuiApp->nativeInterface<QNativeInterface::QX11Application>(), nullptr);
    EXPECT_FALSE(zandrel::gui::activeWindowIsFullScreen());  // no window is active yet

    QWidget normal, full;
    normal.show();
    full.show();
    const auto normalId = static_cast<xcb_window_t>(normal.winId());
    const auto fullId = static_cast<xcb_window_t>(full.winId());
    setStates(normalId, {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"});
    // The full-screen state stands second, so a check that reads only the first atom fails.
    setStates(fullId, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"});

    struct Case {
        const char* name;
        xcb_window_t active;
        bool fullScreen;
    };
    const Case cases[] = {
        {"a normal window active", normalId, false},
        {"a full-screen window active", fullId, true},
        {"none active", XCB_WINDOW_NONE, false},
        {"a window that is gone", 0x7ffffff, false},
    };
    for (const auto& c : cases) {
        makeActive(c.active);
        EXPECT_EQ(zandrel::gui::activeWindowIsFullScreen(), c.fullScreen) << c.name;
    }
    setStates(fullId, {});
    // The last case left another window id active; without this line the answer would not be about
    // `full`.
    makeActive(fullId);
    EXPECT_FALSE(zandrel::gui::activeWindowIsFullScreen()) << "full screen left";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests runs none of them, so it needs no X server.
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    return zandrel::test::runOnPrivateXvfb([&](const std::string&) {
        // Connects to the display when constructed, so it can only be created in here, with the
        // server up.
        QApplication app(argc, argv);
        return RUN_ALL_TESTS();
    });
}
