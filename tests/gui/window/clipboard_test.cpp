// Clipboard watching on a real X server (a private Xvfb started here), where the clipboard has
// an owner: a copy made in the program itself is told apart from one made in another program.
// The other program is this test binary again, started as a clipboard owner.
#include <signal.h>
#include <sys/wait.h>

#include <QClipboard>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/gui_fixture.h"
#include "gui/platform/SettingsFormat.h"
#include "gui/private_home.h"
#include "gui/window/MainWindow.h"
#include "gui/xvfb.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* ownerFlag = "--own-clipboard";

TEST(ClipboardWatch, OnlyCopiesFromOtherProgramsAreTakenIn) {
    QSettings().setValue("general/monitor_clipboard", true);
    TempDir dir;
    auto manager = std::make_shared<engine::DownloadManager>(std::filesystem::path());
    auto database = std::make_shared<engine::DownloadDatabase>();
    ASSERT_TRUE(database->open((dir.path() / "downloads.db").string()));
    {
        gui::MainWindow window(manager, database);

        // Every new-download dialog the window opens, by the address it was opened with.
        QStringList offered;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&offered] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<gui::NewDownloadDialog*>(w);
                if (dialog == nullptr || !dialog->isVisible()) continue;
                for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                    if (edit->text().startsWith("https://")) offered << edit->text();
                }
                dialog->reject();
            }
        });
        closer.start(20);

        // Copied in one of the program's own fields, as in the batch dialog's list.
        QLineEdit field("https://files.test/own.zip");
        field.selectAll();
        field.copy();
        ASSERT_TRUE(waitUntil([] { return QApplication::clipboard()->text() == "https://files.test/own.zip"; }));

        // Copied in another program afterwards: the X server tells of the two copies in their order,
        // so once this one is offered, an offer of the own copy would have come before it.
        ChildProcess other(
            {std::filesystem::read_symlink("/proc/self/exe").string(), ownerFlag, "https://files.test/other.zip"});
        ASSERT_EQ(other.line(), "READY");
        EXPECT_TRUE(waitUntil([&] { return offered.contains("https://files.test/other.zip"); }, 20s));
        EXPECT_EQ(offered, QStringList{"https://files.test/other.zip"});
    }
    QSettings().clear();
    manager->shutdown();
}

// The other program: owns the clipboard with `text` until it is ended.
int ownClipboard(int argc, char** argv, const char* text) {
    QApplication app(argc, argv);
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    std::printf("READY\n");
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace
}  // namespace zandrel::test

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == zandrel::test::ownerFlag) {
        return zandrel::test::ownClipboard(1, argv, argv[2]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // Settings and data in a private home, as the other window tests keep them.
    const std::filesystem::path home = zandrel::test::usePrivateHome("clipboard-test");
    const int code = zandrel::test::runOnPrivateXvfb([&](const std::string&) {
        QApplication app(argc, argv);
        QCoreApplication::setOrganizationName("Zandrel");
        QCoreApplication::setApplicationName("Zandrel");
        zandrel::gui::useSettingsFormat();
        return RUN_ALL_TESTS();
    });
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return code;
}
