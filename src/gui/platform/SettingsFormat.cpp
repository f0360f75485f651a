/*
 * Stores QSettings as one JSON object and sets aside a settings file that cannot be parsed.
 * QSettings calls readSettings and writeSettings itself once useSettingsFormat has registered
 * them. That must happen before keepDamagedSettings, which asks a default QSettings for the file's
 * path and runs the same parser on it.
 */
#include "gui/platform/SettingsFormat.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include "engine/util/logger.h"

namespace zandrel::gui {

namespace {

constexpr auto bytesKey = "@bytes";      // a QByteArray, base64
constexpr auto variantKey = "@variant";  // any other value JSON cannot hold, as QDataStream bytes

// Plain types stay readable JSON. Other values become an object with one marker key, which
// fromJson uses to choose the decoding.
QJsonValue toJson(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::QStringList: return QJsonValue::fromVariant(value);
        case QMetaType::QByteArray: return QJsonObject{{bytesKey, QString::fromLatin1(value.toByteArray().toBase64())}};
        default: {
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << value;
            return QJsonObject{{variantKey, QString::fromLatin1(bytes.toBase64())}};
        }
    }
}

QVariant fromJson(const QJsonValue& value) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.contains(bytesKey)) return QByteArray::fromBase64(object.value(bytesKey).toString().toLatin1());
        if (object.contains(variantKey)) {
            const QByteArray bytes = QByteArray::fromBase64(object.value(variantKey).toString().toLatin1());
            QDataStream in(bytes);
            QVariant v;
            in >> v;
            return v;
        }
    }
    // Unmarked values take the type JSON gives them, so a QStringList comes back as a
    // QVariantList.
    return value.toVariant();
}

bool readSettings(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray data = device.readAll();
    // An empty or blank file counts as having no settings, not as damage.
    if (data.trimmed().isEmpty()) return true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // Valid JSON is refused too unless its top level is an object, since keys are needed.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) map.insert(it.key(), fromJson(it.value()));
    return true;
}

bool writeSettings(QIODevice& device, const QSettings::SettingsMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it) object.insert(it.key(), toJson(it.value()));
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

}  // namespace

void useSettingsFormat() {
    // The static registers the format once, however often this is called.
    static const QSettings::Format format = QSettings::registerFormat("conf", readSettings, writeSettings);
    QSettings::setDefaultFormat(format);
}

bool keepDamagedSettings() {
    const QString path = QSettings().fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;  // missing or unreadable: nothing to keep
    // Only the parser's verdict matters here; the map is discarded.
    QSettings::SettingsMap map;
    if (readSettings(file, map)) return false;
    file.close();

    const QString base = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (int n = 1; n <= 100; ++n) {
        // QFile::copy does not overwrite, so a taken name leads to the next: base, then base-2, up
        // to base-100.
        const QString copy = n == 1 ? base : base + "-" + QString::number(n);
        if (QFile::copy(path, copy)) {
            ZLOG_WRN("The settings file {} could not be read; it was kept as {} and the defaults are used",
                     path.toStdString(), copy.toStdString());
            return true;
        }
        // The copy failed although the name was free, so another name would not help.
        if (!QFile::exists(copy)) break;
    }
    ZLOG_WRN("The settings file {} could not be read and no copy of it could be kept; the defaults are used",
             path.toStdString());
    // Still true without a copy, because the caller needs to know that the settings were
    // unreadable.
    return true;
}

}  // namespace zandrel::gui
