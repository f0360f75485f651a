/*
 * Checks that values saved through QSettings come back from disk with their types, and that the
 * names of outdated keys stay as they were stored. The first test writes with one QSettings, reads
 * with a second and then parses the same file as JSON. Both objects use the program's one settings
 * file, so the test clears it before and after.
 */
#include "gui/platform/SettingsFormat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QSettings>

#include <iterator>
#include <string>
#include <vector>

#include "gui/settings/Settings.h"

namespace zandrel::gui {
namespace {

TEST(SettingsFormat, EveryKeyAndTypeSurvivesARestart) {
    // The length is given because the data holds a zero byte: read as a plain C string it would
    // end after four bytes.
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
    {
        // Destroying this object writes its pending changes, which stands in for the program's
        // exit.
        QSettings settings;
        settings.clear();
        settings.setValue("general/start_minimized", true);  // a group Qt's INI files cannot keep
        // Differs from the group above only in case; the two must not be merged.
        settings.setValue("General/other", 1);
        settings.setValue("download/max_concurrent", 7);
        // Above 4,294,967,295, so a value squeezed into 32 bits would come back changed.
        settings.setValue("speed/limit", qint64(5'000'000'000));
        settings.setValue("appearance/language", QString::fromUtf8("pt_BR"));
        settings.setValue("window/geometry", geometry);
        settings.setValue("browser/list", QStringList{"a", "b"});
        settings.setValue("window/point", QPoint(3, 4));
    }
    QSettings settings;
    // The default is the opposite of the stored value, so a lost key cannot pass as a kept one;
    // likewise 4 against 7 below.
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
    // The whole key, slash included, is one member name and not a nested object. If the file were
    // not valid JSON, the object would be empty and this would read false.
    EXPECT_EQ(json.value("general/start_minimized").toBool(), true);
    settings.clear();
}

// The names of keys earlier versions wrote, which the program only removes: a constant renamed by
// mistake would leave the old value behind without any other test noticing. The typed settings'
// own names are checked with their defaults (settings/settings_test.cpp).
TEST(SettingsFormat, KeyNamesAreTheStoredOnes) {
    const std::pair<const char*, const char*> names[] = {
        {setting::legacyProxyPassword, "connection/proxy_pass"},
        {setting::legacyGlobalEnabled, "speed/global_enabled"},
        {setting::legacyGlobalLimit, "speed/global_limit"},
    };
    for (const auto& [constant, stored] : names) EXPECT_STREQ(constant, stored);
    // Copied into a vector so that number and order are compared too: a key added to the list
    // fails here until it is added below.
    const std::vector<std::string> obsolete(std::begin(setting::obsoleteKeys), std::end(setting::obsoleteKeys));
    EXPECT_EQ(obsolete, (std::vector<std::string>{"download/temp_dir", "advanced/verify_ssl", "advanced/segment_size",
                                                  "advanced/dynamic_segmentation", "speed/global_enabled",
                                                  "speed/global_limit"}));
}

}  // namespace
}  // namespace zandrel::gui
