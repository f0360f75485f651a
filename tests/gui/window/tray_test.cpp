// The main window beside a system tray, on a private Xvfb that the test starts itself. A stand-in
// tray owns the screen's tray selection, which is how a notification area tells X clients it is
// there, so the window really closes and minimises to the tray. It docks no icon; nothing here
// needs one on screen.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QSystemTrayIcon>

#include <nlohmann/json.hpp>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "gui/gui_fixture.h"
#include "gui/platform/LogindPower.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/private_home.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/settings/Settings.h"
#include "gui/stand_in_tray.h"
#include "gui/window/MainWindow.h"
#include "gui/window/SystemTray.h"
#include "gui/xvfb.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using gui::MainWindow;
using namespace std::chrono_literals;

class TrayWindow : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    }
    void TearDown() override {
        window.reset();
        tray.reset();
        QSettings().clear();
        ManagerFixture::TearDown();
    }
    void build() {
        tray.reset();
        window = std::make_unique<MainWindow>(manager, database);
        tray = std::make_unique<gui::SystemTray>(window.get());
        tray->setVisible(true);
        window->setTrayIcon(tray.get());
    }
    // Runs the event loop as start-up does, with the manager's shutdown when it quits, after `quit`
    // asked for the end. A quit that never comes ends the loop with -1 after a long wait.
    int runUntilQuit(const std::function<void()>& quit) {
        const auto saving = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [this] { manager->shutdown(); });
        QTimer::singleShot(0, quit);
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        stuck.start(30s);
        const int code = QApplication::exec();
        QObject::disconnect(saving);
        return code;
    }
    nlohmann::json listFile(const std::string& id) const {
        return nlohmann::json::parse(read_file(dir.path() / "data" / "list" / (id + ".json")));
    }
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<gui::SystemTray> tray;
};

// Every way to quit ends the program, though closing the window only hides it in the tray; the
// running download is paused and saved on the way.
TEST_F(TrayWindow, QuitEndsTheProgramThoughClosingGoesToTheTray) {
    serve("/slow.bin", 8 * 1024 * 1024, {{"rate", 64 * 1024}});
    struct Case {
        const char* name;
        std::function<void(MainWindow&, gui::SystemTray&)> quit;
        bool asks;
    };
    const Case cases[] = {
        {"the Tasks menu's Quit (Ctrl+Q)",
         [](MainWindow& w, gui::SystemTray&) { w.findChild<QAction*>("actionExit")->trigger(); }, true},
        {"the tray's Quit", [](MainWindow&, gui::SystemTray& t) { t.onQuit(); }, true},
        {"a quit from elsewhere, as the updater's", [](MainWindow&, gui::SystemTray&) { QCoreApplication::quit(); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        ASSERT_TRUE(window->closesToTray());
        window->show();
        const std::string id = download("/slow.bin", DownloadState::Downloading);
        manager->update_stats();
        auto answer = answerNextMessageBox(QMessageBox::Yes);
        EXPECT_EQ(runUntilQuit([&] { c.quit(*window, *tray); }), 0);
        EXPECT_EQ(answer->seen, c.asks);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(manager->get_task(id)->state(), DownloadState::Paused);
        EXPECT_EQ(listFile(id)["state"],
                  DownloadState::Downloading);  // saved as running: the next start goes on with it
    }
}

TEST_F(TrayWindow, ClosingTheWindowHidesItAndTheProgramRunsOn) {
    build();
    window->show();
    EXPECT_EQ(runUntilQuit([&] {
                  window->close();
                  QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
              }),
              7);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QSettings().value("general/tray_hint_shown").toBool());
}

// A window that waited in the tray, or was closed to it, shows nothing of its tool bar; that is
// no choice of the user's to keep.
TEST_F(TrayWindow, TheToolBarComesBackAfterTheTray) {
    build();
    window->showAtStart(MainWindow::StartAs::Tray);
    EXPECT_FALSE(window->isVisible());
    window->showAndActivate();
    window->close();
    EXPECT_FALSE(window->isVisible());
    window.reset();
    EXPECT_TRUE(QSettings().value("toolbars/main").toBool());
}

// With a tray, a minimised start and --tray both keep the window there.
TEST_F(TrayWindow, StartingInTheTrayKeepsTheWindowThere) {
    build();
    window->showAtStart(MainWindow::StartAs::Tray);
    EXPECT_FALSE(window->isVisible());
    QSplashScreen splash(QPixmap(200, 100));
    splash.show();
    window->showAtStart(MainWindow::StartAs::Minimized, &splash);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(splash.isVisible());
    window->showAtStart(MainWindow::StartAs::Window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
}

// A shutdown that did not happen is told where the user looks: over the window while it is
// open, from the tray while the window is hidden there.
TEST_F(TrayWindow, AFailedPowerActionIsToldInTheWindowOrFromTheTray) {
    build();
    window->afterDownloads()->setPower(
        std::make_shared<gui::LogindPower>(QString::fromStdString("unix:path=" + (dir.path() / "no-bus").string())));
    const QString what = "Bilgisayar kapatılamadı.", why = "Sistemin D-Bus hizmetine bağlanılamadı.";
    const auto box = [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "powerFailure" && w->isVisible()) return qobject_cast<QMessageBox*>(w);
        }
        return static_cast<QMessageBox*>(nullptr);
    };
    const auto balloonSays = [](const QString& text) {
        QWidget* balloon = visibleTrayBalloon();
        if (balloon == nullptr) return false;
        for (const QLabel* label : balloon->findChildren<QLabel*>()) {
            if (label->text() == text) return true;
        }
        return false;
    };

    window->show();
    window->afterDownloads()->performPowerAction(gui::AfterDownloads::Shutdown);
    ASSERT_TRUE(waitUntil([&] { return box() != nullptr; }));
    EXPECT_EQ(box()->text(), what);
    EXPECT_EQ(box()->informativeText(), why);
    EXPECT_EQ(visibleTrayBalloon(), nullptr);
    box()->accept();

    gui::setting::trayHintShown.set(true);  // the first close's own message would take the bubble
    window->close();
    ASSERT_FALSE(window->isVisible());
    window->afterDownloads()->performPowerAction(gui::AfterDownloads::Shutdown);
    EXPECT_TRUE(waitUntil([&] { return balloonSays(what + ' ' + why); }));
    EXPECT_EQ(box(), nullptr);
    visibleTrayBalloon()->close();
}

}  // namespace
}  // namespace zandrel::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const std::filesystem::path home = zandrel::test::usePrivateHome("tray-test");
    // No session bus: the icon takes the X11 tray, the stand-in's, and no bus is started for it.
    for (const char* bus : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS"})
        setenv(bus, ("unix:path=" + (home / "no-bus").string()).c_str(), 1);
    const int code = zandrel::test::runOnPrivateXvfb(
        [&](const std::string& display) {
            zandrel::test::StandInTray tray(display);
            if (!tray.owned()) {
                std::fprintf(stderr, "the stand-in tray did not get the tray selection\n");
                return 1;
            }
            QApplication app(argc, argv);
            QCoreApplication::setOrganizationName("Zandrel");
            QCoreApplication::setApplicationName("Zandrel");
            zandrel::gui::useSettingsFormat();
            return RUN_ALL_TESTS();
        },
        "1280x1024x24");
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
