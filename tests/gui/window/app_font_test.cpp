#include "gui/window/AppFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QVariant>

#include <map>
#include <utility>
#include <vector>

#include "gui/empty_settings_store.h"

namespace zandrel::gui {
namespace {

using Values = std::map<QString, QVariant>;

// Each test starts from an empty store and leaves the store and the application font as it found
// them.
class AppFont : public ::testing::Test {
protected:
    static void store(const Values& values) { test::EmptySettingsStore::holdOnly(values); }

private:
    test::EmptySettingsStore emptyStore_;
};

TEST_F(AppFont, SizeIsLimitedTo8To24Points) {
    const std::vector<std::pair<QVariant, int>> sizes = {{QVariant(), 9}, {5, 8},   {7, 8},   {8, 8},
                                                         {12, 12},        {24, 24}, {25, 24}, {30, 24}};
    for (const auto& [stored, expected] : sizes) {
        Values values = {{"appearance/font_family", "DejaVu Sans"}};
        // The invalid QVariant means no size key at all, which must give 9 points and not the
        // lower limit of 8.
        if (stored.isValid()) values["appearance/font_size"] = stored;
        store(values);
        applyAppFont();
        EXPECT_EQ(QApplication::font().pointSize(), expected) << stored.toInt();
        EXPECT_EQ(QApplication::font().family(), "DejaVu Sans");
    }
    // With neither key stored, the family falls back to Segoe UI as well.
    store({});
    applyAppFont();
    EXPECT_EQ(QApplication::font().family(), "Segoe UI");
    EXPECT_EQ(QApplication::font().pointSize(), 9);
}

}  // namespace
}  // namespace zandrel::gui
