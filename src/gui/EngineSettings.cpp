/*
 * Turns stored settings into live state: the engine's network configuration, the download speed
 * limit and the application font. Settings are read afresh at each call, so a changed value counts
 * from the next call of the matching apply function. The network part chooses between the system's
 * proxy and a manual one and hands the engine a complete configuration at once. The proxy password
 * is stored protected and in Base64, and its clear byte buffers are overwritten after use. The
 * speed schedule has no timer of its own here: applySpeedLimit has to be called repeatedly for it
 * to begin and end.
 */
#include "gui/EngineSettings.h"

#include <openssl/crypto.h>

#include <QApplication>
#include <QFont>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "gui/platform/ProxyPassword.h"
#include "gui/platform/SystemProxy.h"
#include "platform/app_paths.h"

namespace zandrel::gui {

namespace {

constexpr auto passwordKey = "connection/proxy_password";
// Never read here; saving a password removes it.
constexpr auto legacyPasswordKey = "connection/proxy_pass";

// OPENSSL_cleanse is not optimised away, as a plain memset on a dying buffer may be. data()
// detaches a shared QByteArray, so the caller must hold the only copy, or a fresh duplicate is
// wiped and the original stays.
void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
}

// The stored password's clear UTF-8 bytes; the caller wipes them.
std::optional<QByteArray> storedPassword(QSettings& settings) {
    // Strict decoding: by default Qt skips invalid characters and would turn a damaged value into
    // other bytes. A missing, empty or damaged value gives no password.
    const auto decoded = QByteArray::fromBase64Encoding(settings.value(passwordKey, QByteArray()).toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return proxy_password::unprotect(decoded.decoded, platform::app_data_dir());
}

// KB/s into bytes per second. A negative value (only from a store edited by hand) means no limit
// rather than a negative rate, and a huge one saturates instead of overflowing.
int64_t bytesPerSecond(int64_t kilobytes) {
    // 512 KB/s become 524,288 bytes per second. Zero, like a negative value, means no limit.
    if (kilobytes <= 0) return 0;
    constexpr int64_t most = std::numeric_limits<int64_t>::max() / 1024;
    return kilobytes > most ? std::numeric_limits<int64_t>::max() : kilobytes * 1024;
}

}  // namespace

void applyNetworkSettings() {
    QSettings settings;
    engine::NetworkConfig config;
    config.max_retries = settings.value("download/max_retries", 3).toInt();
    config.retry_delay = settings.value("download/retry_delay", 5).toInt();
    config.connect_timeout = settings.value("download/connect_timeout", 20).toInt();
    config.read_timeout = settings.value("download/read_timeout", 60).toInt();
    const int connections = settings.value("advanced/connections", 0).toInt();
    // A negative count would become a huge number as unsigned, so everything below 1 is passed on
    // as 0.
    config.connections = connections < 1 ? 0 : static_cast<uint32_t>(connections);

    if (settings.value("connection/use_system_proxy", true).toBool()) {
        config.proxy = systemProxyUrl().toStdString();
    } else {
        const QString proxy = manualProxyUrl(settings);
        config.proxy = proxy.toStdString();
        // User and password are looked up only when there is a proxy to use them with.
        if (!proxy.isEmpty()) {
            config.proxy_user = settings.value("connection/proxy_user", QString()).toString().toStdString();
            if (auto clear = storedPassword(settings)) {
                config.proxy_password.assign(clear->constData(), static_cast<size_t>(clear->size()));
                wipe(*clear);
            }
        }
    }
    engine::set_network_config(config);
    // Must follow set_network_config, which would otherwise be handed a password of zero bytes.
    OPENSSL_cleanse(config.proxy_password.data(), config.proxy_password.size());
}

QString systemProxyUrl() {
    return proxyUrlFromProxyString(proxyStringFromEnvironment(QProcessEnvironment::systemEnvironment()));
}

QString manualProxyUrl(QSettings& settings) {
    const int type = settings.value("connection/proxy_type", 0).toInt();
    const QString host = settings.value("connection/proxy_host", QString()).toString().trimmed();
    const int port = settings.value("connection/proxy_port", 8080).toInt();
    // A space, slash or at sign in the host would change where the finished URL is split into
    // user, host and path.
    static const QRegularExpression unusable(QStringLiteral("[\\s/@]"));
    if (type < 1 || host.isEmpty() || host.contains(unusable)) return {};
    const QString scheme = type == 2   ? QStringLiteral("socks4://")
                           : type == 3 ? QStringLiteral("socks5h://")
                                       : QStringLiteral("http://");
    return QStringLiteral("%1%2:%3").arg(scheme, host, QString::number(port));
}

// An empty result means that no password is stored or that it could not be read back.
QString loadProxyPassword() {
    QSettings settings;
    auto clear = storedPassword(settings);
    if (!clear) return {};
    const QString password = QString::fromUtf8(*clear);
    wipe(*clear);
    return password;
}

void saveProxyPassword(const QString& password) {
    QSettings settings;
    // Comes before the early return, so the old entry goes even when the password is being
    // cleared.
    settings.remove(legacyPasswordKey);
    if (password.isEmpty()) {
        settings.remove(passwordKey);
        return;
    }
    QByteArray clear = password.toUtf8();
    // Uses the same folder as storedPassword, which has to undo this step. The clear bytes are
    // wiped before the result is looked at, so a failure wipes them as well.
    const auto protectedValue = proxy_password::protect(clear, platform::app_data_dir());
    wipe(clear);
    // When protecting fails nothing is written and the stored value stays as it was.
    if (protectedValue) settings.setValue(passwordKey, protectedValue->toBase64());
}

int64_t currentSpeedLimit() { return currentSpeedLimit(QTime::currentTime()); }

// A running schedule wins over the general limit; outside its window the general limit applies if
// enabled, and otherwise 0, no limit.
int64_t currentSpeedLimit(const QTime& now) {
    QSettings settings;
    if (settings.value("speed/schedule_enabled", false).toBool()) {
        const auto format = QStringLiteral("HH:mm");
        const QTime start = QTime::fromString(settings.value("speed/schedule_start", "00:00").toString(), format);
        const QTime end = QTime::fromString(settings.value("speed/schedule_end", "08:00").toString(), format);
        // The start belongs to the window, the end does not. A start later than the end spans
        // midnight: with 22:00 to 06:00, 23:30 passes the first test, 05:00 the second, and 12:00
        // neither.
        const bool inside = start <= end ? (start <= now && now < end) : (now >= start || now < end);
        // An unreadable time or an empty window, start equal to end, switches the schedule off
        // rather than making it last all day.
        if (start.isValid() && end.isValid() && start != end && inside) {
            return bytesPerSecond(settings.value("speed/schedule_limit", qint64(512)).toLongLong());
        }
    }
    if (settings.value("download/speed_limit_enabled", false).toBool()) {
        return bytesPerSecond(settings.value("download/global_speed_limit", qint64(0)).toLongLong());
    }
    return 0;
}

void applySpeedLimit(engine::DownloadManager& manager) {
    const int64_t limit = currentSpeedLimit();
    // The manager's value doubles as the record of what was last applied, so repeated calls leave
    // the limiter alone.
    if (limit == manager.global_speed_limit.load()) return;
    manager.global_speed_limit.store(limit);
    // Both must be set together: with only the manager updated, the next call would see no change
    // and the limiter would keep its old rate.
    engine::global_rate_limiter().set_rate(limit);
}

void applyAppFont() {
    QSettings settings;
    const QString family = settings.value("appearance/font_family", QStringLiteral("Segoe UI")).toString();
    // A size that is not a number reads as 0 and ends up as 8.
    const int size = std::clamp(settings.value("appearance/font_size", 9).toInt(), 8, 24);
    QApplication::setFont(QFont(family, size));
}

}  // namespace zandrel::gui
