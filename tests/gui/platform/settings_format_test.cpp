#include "gui/platform/SettingsFormat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QSettings>

#include "gui/SettingsKeys.h"

namespace zandrel::gui {
namespace {

TEST(SettingsFormat, EveryKeyAndTypeSurvivesARestart) {
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
    {
        QSettings settings;
        settings.clear();
        settings.setValue("general/start_minimized", true);  // a group Qt's INI files cannot keep
        settings.setValue("General/other", 1);
        settings.setValue("download/max_concurrent", 7);
        settings.setValue("speed/limit", qint64(5'000'000'000));
        settings.setValue("appearance/language", QString::fromUtf8("pt_BR"));
        settings.setValue("window/geometry", geometry);
        settings.setValue("browser/list", QStringList{"a", "b"});
        settings.setValue("window/point", QPoint(3, 4));
    }
    QSettings settings;
    EXPECT_EQ(settings.value("general/start_minimized", false).toBool(), true);
    EXPECT_EQ(settings.value("General/other").toInt(), 1);
    EXPECT_EQ(settings.value("download/max_concurrent", 4).toInt(), 7);
    EXPECT_EQ(settings.value("speed/limit").toLongLong(), 5'000'000'000);
    EXPECT_EQ(settings.value("appearance/language").toString(), "pt_BR");
    EXPECT_EQ(settings.value("window/geometry").toByteArray(), geometry);
    EXPECT_EQ(settings.value("browser/list").toStringList(), (QStringList{"a", "b"}));
    EXPECT_EQ(settings.value("window/point").toPoint(), QPoint(3, 4));
    EXPECT_TRUE(settings.fileName().endsWith("/Zandrel/Zandrel.conf")) << settings.fileName().toStdString();

    QFile file(settings.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(json.value("general/start_minimized").toBool(), true);
    settings.clear();
}

// The names settings files of earlier runs were written with: a constant renamed by mistake would
// lose the user's setting without any other test noticing.
TEST(SettingsFormat, KeyNamesAreTheStoredOnes) {
    const std::pair<const char*, const char*> names[] = {
        {key::startWithWindows, "general/start_with_windows"},
        {key::startMinimized, "general/start_minimized"},
        {key::minimizeToTray, "general/minimize_to_tray"},
        {key::closeToTray, "general/close_to_tray"},
        {key::confirmExit, "general/confirm_exit"},
        {key::monitorClipboard, "general/monitor_clipboard"},
        {key::trayHintShown, "general/tray_hint_shown"},
        {key::windowGeometry, "window/geometry"},
        {key::windowState, "window/state"},
        {key::mainToolBar, "toolbars/main"},
        {key::maxConcurrent, "download/max_concurrent"},
        {key::defaultDir, "download/default_dir"},
        {key::speedLimitEnabled, "download/speed_limit_enabled"},
        {key::globalSpeedLimit, "download/global_speed_limit"},
        {key::maxRetries, "download/max_retries"},
        {key::retryDelay, "download/retry_delay"},
        {key::connectTimeout, "download/connect_timeout"},
        {key::readTimeout, "download/read_timeout"},
        {key::connections, "advanced/connections"},
        {key::useSystemProxy, "connection/use_system_proxy"},
        {key::proxyType, "connection/proxy_type"},
        {key::proxyHost, "connection/proxy_host"},
        {key::proxyPort, "connection/proxy_port"},
        {key::proxyUser, "connection/proxy_user"},
        {key::proxyPassword, "connection/proxy_password"},
        {key::legacyProxyPassword, "connection/proxy_pass"},
        {key::scheduleEnabled, "speed/schedule_enabled"},
        {key::scheduleStart, "speed/schedule_start"},
        {key::scheduleEnd, "speed/schedule_end"},
        {key::scheduleLimit, "speed/schedule_limit"},
        {key::browserIntegration, "browser/integration_enabled"},
        {key::extensionConnected, "browser/extension_connected"},
        {key::theme, "appearance/theme"},
        {key::language, "appearance/language"},
        {key::fontFamily, "appearance/font_family"},
        {key::fontSize, "appearance/font_size"},
        {key::legacyGlobalEnabled, "speed/global_enabled"},
        {key::legacyGlobalLimit, "speed/global_limit"},
    };
    for (const auto& [constant, stored] : names) EXPECT_STREQ(constant, stored);
}

}  // namespace
}  // namespace zandrel::gui
