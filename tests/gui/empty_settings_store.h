#pragma once

#include <QApplication>
#include <QFont>
#include <QSettings>
#include <QVariant>
#include <QVariantMap>

#include <map>

namespace zandrel::test {

// Empties the program's settings store for one test and, when it goes, puts back what the store
// held and the application font.
class EmptySettingsStore {
public:
    EmptySettingsStore() {
        QSettings settings;
        for (const QString& key : settings.allKeys()) saved_.insert(key, settings.value(key));
        settings.clear();
    }
    ~EmptySettingsStore() {
        QSettings settings;
        settings.clear();
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) settings.setValue(it.key(), it.value());
        QApplication::setFont(font_);
    }
    // The store then holds exactly `values`.
    static void holdOnly(const std::map<QString, QVariant>& values) {
        QSettings settings;
        settings.clear();
        for (const auto& [key, value] : values) settings.setValue(key, value);
    }
    EmptySettingsStore(const EmptySettingsStore&) = delete;
    EmptySettingsStore& operator=(const EmptySettingsStore&) = delete;

private:
    QVariantMap saved_;
    QFont font_ = QApplication::font();
};

}  // namespace zandrel::test
