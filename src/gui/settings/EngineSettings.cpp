#include "gui/settings/EngineSettings.h"

#include <openssl/crypto.h>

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
#include "gui/SettingsKeys.h"
#include "platform/app_paths.h"

namespace zandrel::gui {

namespace {

void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), static_cast<size_t>(bytes.size()));
}

// The stored password's clear UTF-8 bytes; the caller wipes them.
std::optional<QByteArray> storedPassword(QSettings& settings) {
    const auto decoded = QByteArray::fromBase64Encoding(settings.value(key::proxyPassword, QByteArray()).toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
    return proxy_password::unprotect(decoded.decoded, platform::app_data_dir());
}

// KB/s into bytes per second. A negative value (only from a store edited by hand) means no limit
// rather than a negative rate, and a huge one saturates instead of overflowing.
int64_t bytesPerSecond(int64_t kilobytes) {
    if (kilobytes <= 0) return 0;
    constexpr int64_t most = std::numeric_limits<int64_t>::max() / 1024;
    return kilobytes > most ? std::numeric_limits<int64_t>::max() : kilobytes * 1024;
}

}  // namespace

void applyNetworkSettings() {
    QSettings settings;
    engine::NetworkConfig config;
    config.max_retries = settings.value(key::maxRetries, key::maxRetriesDefault).toInt();
    config.retry_delay = settings.value(key::retryDelay, key::retryDelayDefault).toInt();
    config.connect_timeout = settings.value(key::connectTimeout, key::connectTimeoutDefault).toInt();
    config.read_timeout = settings.value(key::readTimeout, key::readTimeoutDefault).toInt();
    const int connections = settings.value(key::connections, key::connectionsDefault).toInt();
    config.connections = connections < 1 ? 0 : static_cast<uint32_t>(connections);

    if (settings.value(key::useSystemProxy, key::useSystemProxyDefault).toBool()) {
        config.proxy = systemProxyUrl().toStdString();
    } else {
        const QString proxy = manualProxyUrl(settings);
        config.proxy = proxy.toStdString();
        if (!proxy.isEmpty()) {
            config.proxy_user = settings.value(key::proxyUser, QString()).toString().toStdString();
            if (auto clear = storedPassword(settings)) {
                config.proxy_password.assign(clear->constData(), static_cast<size_t>(clear->size()));
                wipe(*clear);
            }
        }
    }
    engine::set_network_config(config);
    OPENSSL_cleanse(config.proxy_password.data(), config.proxy_password.size());
}

QString systemProxyUrl() {
    return proxyUrlFromProxyString(proxyStringFromEnvironment(QProcessEnvironment::systemEnvironment()));
}

QString manualProxyUrl(QSettings& settings) {
    const int type = settings.value(key::proxyType, key::proxyTypeDefault).toInt();
    const QString host = settings.value(key::proxyHost, QString()).toString().trimmed();
    const int port = settings.value(key::proxyPort, key::proxyPortDefault).toInt();
    static const QRegularExpression unusable(QStringLiteral("[\\s/@]"));
    if (type < 1 || host.isEmpty() || host.contains(unusable)) return {};
    const QString scheme = type == 2   ? QStringLiteral("socks4://")
                           : type == 3 ? QStringLiteral("socks5h://")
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
    settings.remove(key::legacyProxyPassword);
    if (password.isEmpty()) {
        settings.remove(key::proxyPassword);
        return;
    }
    QByteArray clear = password.toUtf8();
    const auto protectedValue = proxy_password::protect(clear, platform::app_data_dir());
    wipe(clear);
    if (protectedValue) settings.setValue(key::proxyPassword, protectedValue->toBase64());
}

int64_t currentSpeedLimit() { return currentSpeedLimit(QTime::currentTime()); }

int64_t currentSpeedLimit(const QTime& now) {
    QSettings settings;
    if (settings.value(key::scheduleEnabled, key::scheduleEnabledDefault).toBool()) {
        const auto format = QStringLiteral("HH:mm");
        const QTime start = QTime::fromString(settings.value(key::scheduleStart, key::scheduleStartApplied).toString(),
                                              format);
        const QTime end = QTime::fromString(settings.value(key::scheduleEnd, key::scheduleEndApplied).toString(),
                                            format);
        const bool inside = start <= end ? (start <= now && now < end) : (now >= start || now < end);
        if (start.isValid() && end.isValid() && start != end && inside) {
            return bytesPerSecond(settings.value(key::scheduleLimit, qint64(key::scheduleLimitDefault)).toLongLong());
        }
    }
    if (settings.value(key::speedLimitEnabled, key::speedLimitEnabledDefault).toBool()) {
        return bytesPerSecond(settings.value(key::globalSpeedLimit, qint64(key::globalSpeedLimitApplied)).toLongLong());
    }
    return 0;
}

void applySpeedLimit(engine::DownloadManager& manager) { applySpeedLimit(manager, QTime::currentTime()); }

void applySpeedLimit(engine::DownloadManager& manager, const QTime& now) {
    const int64_t limit = currentSpeedLimit(now);
    if (limit == manager.global_speed_limit.load()) return;
    manager.global_speed_limit.store(limit);
    engine::global_rate_limiter().set_rate(limit);
}

}  // namespace zandrel::gui
