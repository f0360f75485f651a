// GUI tests run offscreen with a private home: settings, data and the runtime folder all live in a
// temporary folder, never in the user's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QThreadPool>

#include <cstdlib>
#include <filesystem>

#include "gui/dialogs/PlaylistDialog.h"
#include "gui/platform/SettingsFormat.h"
#include "private_home.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::filesystem::path home = zandrel::test::usePrivateHome("gui-test");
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
        // A pooled thread ends right after its task: one that only ends when the application
        // does may still be freeing its TLS library state while the leak check at exit runs.
        QThreadPool::globalInstance()->setExpiryTimeout(0);
        // A playlist dialog that a test opens on the way finds no tool, so nothing leaves the
        // machine; the tests of the listing bring their own.
        zandrel::gui::PlaylistDialog::setProgramDir(home / "no-program");
        code = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
