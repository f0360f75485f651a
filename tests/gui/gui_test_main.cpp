// GUI tests run offscreen with a private home: settings, data and the runtime folder all live in a
// temporary folder, never in the user's own.
#include <gtest/gtest.h>

#include <QApplication>

#include "gui/dialogs/PlaylistDialog.h"
#include "gui/platform/SettingsFormat.h"
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/zandrel-gui-test-XXXXXX";
    const std::filesystem::path home = mkdtemp(pattern);
    for (const char* sub : {"config", "data", "runtime", "cache"}) std::filesystem::create_directories(home / sub);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Whatever a test does, a power action never reaches the machine's own logind: the tests
    // that call one bring a private bus.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (home / "no-system-bus").string()).c_str(), 1);
    int code = 0;
    {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName("Zandrel");
        QCoreApplication::setApplicationName("Zandrel");
        zandrel::gui::useSettingsFormat();
        // A playlist dialog that a test opens on the way finds no tool, so nothing leaves the
        // machine; the tests of the listing bring their own.
        zandrel::gui::PlaylistDialog::setProgramDir(home / "no-program");
        code = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
