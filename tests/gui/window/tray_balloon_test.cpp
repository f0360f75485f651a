// The tray's message bubble on a real X server with an X11 tray, in the dark theme: it is the one
// message that says where the window went, so its text must stand out from its background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTest>

#include "gui/legibility.h"
#include "gui/stand_in_tray.h"
#include "gui/window/ThemeColours.h"

namespace {

TEST(TrayBalloon, ReadableInTheDarkTheme) {
    zandrel::test::StandInTray standIn;
    zandrel::gui::applyThemeColours(true);
    ASSERT_TRUE(QSystemTrayIcon::isSystemTrayAvailable());
    QPixmap icon(22, 22);
    icon.fill(Qt::blue);
    QSystemTrayIcon tray{QIcon(icon)};
    tray.show();
    const QString message = "The program keeps running in the background.";
    tray.showMessage("Zandrel", message, QSystemTrayIcon::Information, 10000);
    QWidget* balloon = nullptr;
    for (int i = 0; i < 100 && (balloon = zandrel::test::visibleTrayBalloon()) == nullptr; ++i) QTest::qWait(50);
    ASSERT_NE(balloon, nullptr);
    QTest::qWait(100);
    const QImage picture = balloon->grab().toImage();
    int labels = 0;
    for (const QLabel* label : balloon->findChildren<QLabel*>()) {
        if (label->text() != message && label->text() != "Zandrel") continue;
        ++labels;
        EXPECT_GE(zandrel::test::inkContrastIn(picture, label->geometry()), 4.5) << label->text().toStdString();
    }
    EXPECT_EQ(labels, 2);
    // The bubble itself is the theme's, not a pale yellow under light text.
    EXPECT_LE(zandrel::test::backgroundIn(picture, balloon->findChildren<QLabel*>().first()->geometry()).lightness(),
              128);
    balloon->close();
    qApp->setStyleSheet({});
}

}  // namespace
