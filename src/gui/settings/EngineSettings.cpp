/*
 * Turns stored settings into what the engine works with: a network configuration with its proxy,
 * and one global byte rate. applyNetworkSettings reads the store afresh and hands over a complete
 * configuration, while applySpeedLimit chooses between the daily window's limit and the fixed one
 * and passes on a change. The proxy password is kept protected and base64-encoded, and the byte
 * buffers that hold it in clear here are overwritten after use.
 */
#include "gui/settings/EngineSettings.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <openssl/crypto.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "gui/platform/ProxyPassword.h"
#include "gui/platform/SystemProxy.h"
#include "gui/settings/Settings.h"
#include "platform/app_paths.h"

namespace zandrel::gui {

namespace {

// OPENSSL_cleanse is used because a plain memset just before the buffer is freed may be optimised
// away. No other QByteArray may share the bytes: data() would detach, and the wipe would reach
// only the new copy.
void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
}

// The stored password's clear UTF-8 bytes; the caller wipes them.
std::optional<QByteArray> storedPassword(QSettings& settings) {
    // Malformed base64 yields no value instead of a partly decoded one; a missing key reads as
    // empty and also ends in nullopt.
    const auto decoded = QByteArray::fromBase64Encoding(setting::proxyPassword.get(settings),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return proxy_password::unprotect(decoded.decoded, platform::app_data_dir());
}

// KB/s into bytes per second. A negative value (only from a store edited by hand) means no limit
// rather than a negative rate, and a huge one saturates instead of overflowing.
int64_t bytesPerSecond(int64_t kilobytes) {
    if (kilobytes <= 0) return 0;
    // The largest input whose product still fits: 9007199254740991 * 1024 is 9223372036854774784,
    // just under the int64_t maximum. An ordinary 512 gives 524288.
    constexpr int64_t most = std::numeric_limits<int64_t>::max() / 1024;
    return kilobytes > most ? std::numeric_limits<int64_t>::max() : kilobytes * 1024;
}

}  // namespace

void applyNetworkSettings() {
    QSettings settings;
    engine::NetworkConfig config;
    config.max_retries = setting::maxRetries.get(settings);
    config.retry_delay = setting::retryDelay.get(settings);
    config.connect_timeout = setting::connectTimeout.get(settings);
    config.read_timeout = setting::readTimeout.get(settings);
    const int connections = setting::connections.get(settings);
    // Anything below 1 becomes 0, the automatic choice. Without the test, a stored -1 would turn
    // into 4294967295 in the cast.
    config.connections = connections < 1 ? 0 : static_cast<uint32_t>(connections);

    // The session's proxy is used as it comes; the stored user and password belong to the manual
    // proxy alone.
    if (setting::useSystemProxy.get(settings)) {
        config.proxy = systemProxyUrl().toStdString();
    } else {
        const QString proxy = manualProxyUrl(settings);
        config.proxy = proxy.toStdString();
        if (!proxy.isEmpty()) {
            config.proxy_user = setting::proxyUser.get(settings).toStdString();
            if (auto clear = storedPassword(settings)) {
                config.proxy_password.assign(clear->constData(), static_cast<size_t>(clear->size()));
                wipe(*clear);
            }
        }
    }
    engine::set_network_config(config);
    // The local copy still holds the clear password, so it is wiped, but only after
    // set_network_config has read it.
    OPENSSL_cleanse(config.proxy_password.data(), config.proxy_password.size());
}

QString systemProxyUrl() {
    return proxyUrlFromProxyString(proxyStringFromEnvironment(QProcessEnvironment::systemEnvironment()));
}

QString manualProxyUrl(QSettings& settings) {
    using setting::ProxyType;
    const ProxyType type = setting::proxyType.get(settings);
    const QString host = setting::proxyHost.get(settings).trimmed();
    const int port = setting::proxyPort.get(settings);
    // A space, slash or @ in the host would change how the URL splits into parts: in "a@b", the
    // "a" would read as a user name. Such a host counts as no proxy.
    static const QRegularExpression unusable(QStringLiteral("[\\s/@]"));
    if (type == ProxyType::None || host.isEmpty() || host.contains(unusable)) return {};
    // With socks5h the proxy resolves the host names, not this computer. Types other than the two
    // SOCKS ones fall through to HTTP.
    const QString scheme = type == ProxyType::Socks4   ? QStringLiteral("socks4://")
                           : type == ProxyType::Socks5 ? QStringLiteral("socks5h://")
                                                       : QStringLiteral("http://");
    return QStringLiteral("%1%2:%3").arg(scheme, host, QString::number(port));
}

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
    // Comes before the empty-password return, so the old clear-text key goes away when the
    // password is removed too.
    settings.remove(setting::legacyProxyPassword);
    if (password.isEmpty()) {
        setting::proxyPassword.remove(settings);
        return;
    }
    QByteArray clear = password.toUtf8();
    const auto protectedValue = proxy_password::protect(clear, platform::app_data_dir());
    wipe(clear);
    if (protectedValue) setting::proxyPassword.set(settings, protectedValue->toBase64());
}

int64_t currentSpeedLimit() { return currentSpeedLimit(QTime::currentTime()); }

int64_t currentSpeedLimit(const QTime& now) {
    QSettings settings;
    if (setting::scheduleEnabled.get(settings)) {
        const QTime start = setting::scheduleStart.get(settings);
        const QTime end = setting::scheduleEnd.get(settings);
        // The start belongs to the window and the end does not. A start later than the end spans
        // midnight: with 22:00 to 06:00, 23:30 and 05:59 are inside and 06:00 is outside. Equal
        // times are ruled out below and mean no window.
        const bool inside = start <= end ? (start <= now && now < end) : (now >= start || now < end);
        if (start.isValid() && end.isValid() && start != end && inside) {
            // The window's limit replaces the global one even when it is 0, so a window can also
            // lift the limit.
            return bytesPerSecond(setting::scheduleLimit.get(settings));
        }
    }
    if (setting::speedLimitEnabled.get(settings)) {
        return bytesPerSecond(setting::globalSpeedLimit.get(settings));
    }
    return 0;
}

void applySpeedLimit(engine::DownloadManager& manager) { applySpeedLimit(manager, QTime::currentTime()); }

void applySpeedLimit(engine::DownloadManager& manager, const QTime& now) {
    const int64_t limit = currentSpeedLimit(now);
    // The manager's value serves as the record of what was last applied, so it and the rate
    // limiter must change together. The schedule's tick calls this every 15 seconds, mostly with
    // nothing to change.
    if (limit == manager.global_speed_limit.load()) return;
    manager.global_speed_limit.store(limit);
    engine::global_rate_limiter().set_rate(limit);
}

}  // namespace zandrel::gui
