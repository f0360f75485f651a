// Starting with the user's session: the XDG autostart entry in the private home's config folder.
#include "gui/platform/SessionAutostart.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "platform/session.h"

namespace zandrel::gui {
namespace {

TEST(SessionAutostart, StartWithTheSessionWritesAndRemovesTheAutostartEntry) {
    const QString entry = QString::fromStdString(platform::autostart_entry_path().string());
    // Stops the test before anything is written if the entry lies outside the private home.
    ASSERT_TRUE(entry.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << entry.toStdString();
    setStartWithSession(true);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // The line break is part of the match, so nothing may follow --tray.
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" --tray\n"))
        << text.toStdString();
    setStartWithSession(false);
    EXPECT_FALSE(QFile::exists(entry));
    setStartWithSession(false);  // already gone: fine
}

// The path is put in double quotes, where a space needs nothing more, while a double quote, dollar
// sign, backtick or backslash each gets a backslash in front: c`d\e becomes c\`d\\e.
TEST(SessionAutostart, DesktopExecQuoting) {
    EXPECT_EQ(platform::desktop_exec_quote("/opt/my apps/zandrel"), "\"/opt/my apps/zandrel\"");
    EXPECT_EQ(platform::desktop_exec_quote("/a\"b$c`d\\e"), "\"/a\\\"b\\$c\\`d\\\\e\"");
}

}  // namespace
}  // namespace zandrel::gui
