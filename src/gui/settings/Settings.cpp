/*
 * Reads and writes single settings through QSettings, turning what a store holds into a typed
 * value and back. get() looks the key up, hands the raw QVariant to the fromStored specialization
 * for its type and falls back to the default when that yields nothing; set() passes the value
 * through toStored. The two conversions must stay mirror images, since what one writes the other
 * has to read on the next run.
 */
#include "gui/settings/Settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <limits>
#include <optional>

#include "gui/language/Languages.h"

namespace zandrel::gui::setting {

namespace {

constexpr auto timeFormat = "HH:mm";

// A whole number from a number or from its text (a store edited by hand); a bool is no number.
std::optional<qint64> integerOf(const QVariant& stored) {
    // QVariant would convert true to 1, which as a proxy type would mean HTTP.
    if (stored.typeId() == QMetaType::Bool) return std::nullopt;
    bool ok = false;
    const qint64 n = stored.toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// Declared without a body, so a type that lacks its own specialization below cannot build. An
// empty optional means "not a T" and makes get() use the default.
template <typename T>
std::optional<T> fromStored(const QVariant& stored);

template <>
std::optional<bool> fromStored(const QVariant& stored) {
    if (stored.typeId() == QMetaType::Bool) return stored.toBool();
    // Text formats write a bool as this text.
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    }
    return std::nullopt;
}

template <>
std::optional<qint64> fromStored(const QVariant& stored) {
    return integerOf(stored);
}

template <>
std::optional<int> fromStored(const QVariant& stored) {
    const auto n = integerOf(stored);
    // The range is checked before the cast: 3000000000 fits qint64 but not int, and reads as the
    // default rather than as a wrapped number.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*n);
}

template <>
std::optional<QString> fromStored(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString) return std::nullopt;
    return stored.toString();
}

template <>
std::optional<QByteArray> fromStored(const QVariant& stored) {
    // Text stands for its UTF-8 bytes, as QVariant converts it.
    if (stored.typeId() != QMetaType::QByteArray && stored.typeId() != QMetaType::QString) return std::nullopt;
    return stored.toByteArray();
}

template <>
std::optional<QTime> fromStored(const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString) return std::nullopt;
    // Text such as "25:00" gives an invalid QTime inside a filled optional, so value_or in get()
    // does not swap in the default.
    return QTime::fromString(stored.toString(), QLatin1String(timeFormat));
}

template <>
std::optional<ProxyType> fromStored(const QVariant& stored) {
    const auto n = integerOf(stored);
    if (!n) return std::nullopt;
    // 0 and -1 give None; 1 and unknown numbers such as 7 reach the last line and give Http.
    if (*n < 1) return ProxyType::None;
    if (*n == 2) return ProxyType::Socks4;
    if (*n == 3) return ProxyType::Socks5;
    return ProxyType::Http;
}

template <>
std::optional<WhenDone> fromStored(const QVariant& stored) {
    const auto n = integerOf(stored);
    // Keeps the cast within the named values: 3 yields nothing and reads as the default.
    if (!n || *n < 0 || *n > 2) return std::nullopt;
    return static_cast<WhenDone>(*n);
}

template <typename T>
QVariant toStored(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // An enum goes in as its number because integerOf reads it back.
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, QTime>) {
        return value.toString(QLatin1String(timeFormat));
    } else {
        return QVariant::fromValue(value);
    }
}

}  // namespace

template <typename T>
T Setting<T>::get() const {
    const QSettings store;
    return get(store);
}

template <typename T>
T Setting<T>::get(const QSettings& store) const {
    const QVariant stored = store.value(QLatin1String(key_));
    if (!stored.isValid()) return defaultValue();
    return fromStored<T>(stored).value_or(defaultValue());
}

template <typename T>
void Setting<T>::set(const T& value) const {
    QSettings store;
    set(store, value);
}

template <typename T>
void Setting<T>::set(QSettings& store, const T& value) const {
    store.setValue(QLatin1String(key_), toStored(value));
}

template <typename T>
void Setting<T>::remove(QSettings& store) const {
    store.remove(QLatin1String(key_));
}

// The member templates are defined only in this file, so a new value type needs a line here, its
// extern line in the header and a fromStored specialization.
template class Setting<bool>;
template class Setting<int>;
template class Setting<qint64>;
template class Setting<QString>;
template class Setting<QByteArray>;
template class Setting<QTime>;
template class Setting<ProxyType>;
template class Setting<WhenDone>;

QString systemDownloadFolder() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

// Text without an underscore, such as "tr", comes back whole.
QString interfaceLanguagePart() { return currentLanguage().section('_', 0, 0); }

}  // namespace zandrel::gui::setting
