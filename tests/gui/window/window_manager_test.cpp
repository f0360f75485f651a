// Windows that open by themselves, under a real window manager (openbox) on a private Xvfb that the
// test starts itself: they come to the front, but the keyboard stays with the window the user is
// typing in, which is what the window manager's own focus tells.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDialog>
#include <QLineEdit>
#include <QPointer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/dialogs/ExtensionSetupDialog.h"
#include "gui/gui_fixture.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/private_home.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/window/MainWindow.h"
#include "gui/xvfb.h"

namespace zandrel::test {
namespace {

using gui::MainWindow;

// A second connection to the display, to ask the server what the window manager did.
class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    xcb_window_t focus() const {
        auto* reply = xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
        const xcb_window_t window = reply != nullptr ? reply->focus : XCB_NONE;
        std::free(reply);
        return window;
    }
    // The managed windows from the bottom up, as the window manager stacks them.
    std::vector<xcb_window_t> stacking() const { return windowList("_NET_CLIENT_LIST_STACKING"); }
    bool managerRuns() const { return !windowList("_NET_SUPPORTING_WM_CHECK").empty(); }

private:
    std::vector<xcb_window_t> windowList(const char* name) const {
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        std::vector<xcb_window_t> windows;
        if (atom == nullptr) return windows;
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, root_, atom->atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        if (reply != nullptr) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            windows.assign(ids, ids + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        std::free(atom);
        return windows;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
};

class OpeningByItself : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        window = std::make_unique<MainWindow>(manager, database);
        window->show();
        search = window->findChild<QLineEdit*>("searchField");
        ASSERT_TRUE(search);
        ASSERT_TRUE(waitUntil([&] { return display.focus() == window->winId(); }));
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == window.get(); }));
        search->setFocus();
    }
    void TearDown() override {
        window.reset();
        QSettings().clear();
        ManagerFixture::TearDown();
    }
    bool managed(const QWidget* w) const {
        const auto order = display.stacking();
        return std::find(order.begin(), order.end(), w->winId()) != order.end();
    }
    bool above(const QWidget* upper, const QWidget* lower) const {
        const auto order = display.stacking();
        return std::find(order.begin(), order.end(), upper->winId()) >
               std::find(order.begin(), order.end(), lower->winId());
    }
    // A key typed on the keyboard reaches the search field, where the user was typing.
    bool typingReachesTheSearch() {
        search->clear();
        if (std::system("xdotool type --delay 0 abc") != 0) return false;
        return waitUntil([&] { return search->text() == "abc"; });
    }

    Display display;
    std::unique_ptr<MainWindow> window;
    QLineEdit* search = nullptr;
};

TEST_F(OpeningByItself, TheCountdownComesToTheFrontWithoutTakingTheKeyboard) {
    QPointer<QDialog> countdown = window->afterDownloads()->showCountdown(gui::AfterDownloads::Shutdown);
    ASSERT_TRUE(waitUntil([&] { return managed(countdown); }));
    EXPECT_TRUE(above(countdown, window.get()));
    EXPECT_EQ(display.focus(), window->winId());
    EXPECT_TRUE(typingReachesTheSearch());
    if (std::system("xdotool key Return") == 0) QCoreApplication::processEvents();
    EXPECT_TRUE(countdown && countdown->isVisible());  // a Return meant for the window cancels nothing
    countdown->reject();
}

TEST_F(OpeningByItself, TheOfferedExtensionSetUpComesToTheFrontWithoutTakingTheKeyboard) {
    window->offerExtensionSetup(std::chrono::milliseconds(0));
    gui::ExtensionSetupDialog* setup = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        setup = window->findChild<gui::ExtensionSetupDialog*>();
        return setup != nullptr && managed(setup);
    }));
    EXPECT_TRUE(above(setup, window.get()));
    EXPECT_EQ(display.focus(), window->winId());
    EXPECT_TRUE(typingReachesTheSearch());
    setup->close();
}

// Asked for from the Help menu, the set-up is where the user goes next: it takes the keyboard, also
// when it was already open, offered by itself and left behind.
TEST_F(OpeningByItself, TheSetUpAskedForTakesTheKeyboard) {
    for (const bool offeredFirst : {false, true}) {
        SCOPED_TRACE(offeredFirst ? "offered first" : "asked for");
        if (offeredFirst) {
            QSettings().clear();
            window->offerExtensionSetup(std::chrono::milliseconds(0));
            ASSERT_TRUE(waitUntil([&] {
                const auto* offered = window->findChild<gui::ExtensionSetupDialog*>();
                return offered != nullptr && managed(offered);
            }));
            ASSERT_EQ(display.focus(), window->winId());
        }
        window->showExtensionSetup();
        QPointer<gui::ExtensionSetupDialog> setup = window->findChild<gui::ExtensionSetupDialog*>();
        ASSERT_TRUE(setup);
        EXPECT_TRUE(waitUntil([&] { return display.focus() == setup->winId(); }));
        setup->close();
        ASSERT_TRUE(waitUntil([&] { return setup.isNull(); }));
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return display.focus() == window->winId(); }));
    }
}

// Starts openbox on the current display and waits until it manages it; returns its pid, or -1.
pid_t startOpenbox() {
    const pid_t pid = fork();
    if (pid == 0) {
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    Display display;
    for (int i = 0; i < 200 && !display.managerRuns(); ++i) usleep(25'000);
    return display.managerRuns() ? pid : -1;
}

}  // namespace
}  // namespace zandrel::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const std::filesystem::path home = zandrel::test::usePrivateHome("window-manager-test");
    for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        setenv(bus, ("unix:path=" + (home / "no-bus").string()).c_str(), 1);
    const int code = zandrel::test::runOnPrivateXvfb(
        [&](const std::string&) {
            const pid_t openbox = zandrel::test::startOpenbox();
            if (openbox < 0) {
                std::fprintf(stderr, "openbox did not start\n");
                return 1;
            }
            int result = 0;
            {
                QApplication app(argc, argv);
                QCoreApplication::setOrganizationName("Zandrel");
                QCoreApplication::setApplicationName("Zandrel");
                zandrel::gui::useSettingsFormat();
                result = RUN_ALL_TESTS();
            }
            kill(openbox, SIGTERM);
            waitpid(openbox, nullptr, 0);
            return result;
        },
        "1280x1024x24");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
