#include "gui/platform/ShowInFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include <vector>

#include "support/child_process.h"
#include "support/test_files.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

// Records the folders handed to the desktop instead of opening them.
class FolderRecorder : public QObject {
    Q_OBJECT
public:
    FolderRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~FolderRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

// On a private bus without a file manager the call fails: the folder opens instead. The bus's
// error may already be in when the call returns (then it opens at once) or come later.
TEST(ShowInFolder, WithoutAFileManagerOpensTheFolderLater) {
    TempDir dir;
    ChildProcess daemon({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1",
                         "--address=unix:path=" + (dir.path() / "bus").string()});
    const QString address = QString::fromStdString(daemon.line());
    ASSERT_FALSE(address.isEmpty());
    QDBusConnection bus = QDBusConnection::connectToBus(address, "show-in-folder-test");
    ASSERT_TRUE(bus.isConnected());
    write_file(dir.path() / "files" / "a.txt", "a");
    FolderRecorder recorder;

    gui::showInFolder(QString::fromStdString((dir.path() / "files" / "a.txt").string()), bus);
    EXPECT_TRUE(eventually([&] { return !recorder.opened.empty(); }, std::chrono::seconds(30),
                           [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }));
    ASSERT_EQ(recorder.opened.size(), 1u);
    EXPECT_EQ(recorder.opened[0], QUrl::fromLocalFile(QString::fromStdString((dir.path() / "files").string())));
    QDBusConnection::disconnectFromBus("show-in-folder-test");
}

}  // namespace
}  // namespace zandrel::test

#include "show_in_folder_test.moc"
