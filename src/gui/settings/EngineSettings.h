#pragma once

#include <QString>

#include <cstdint>

class QSettings;
class QTime;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// Turns the stored settings into the engine's network configuration.
void applyNetworkSettings();
// The proxy of the user's session (its proxy environment), or empty.
QString systemProxyUrl();
// The proxy given by the manual proxy keys, or empty.
QString manualProxyUrl(QSettings& settings);
// The stored proxy password in clear, or empty.
QString loadProxyPassword();
// Stores the password protected for this user, or removes it when empty.
void saveProxyPassword(const QString& password);
// The global limit that applies now, in bytes per second (0: none).
int64_t currentSpeedLimit();
// The same at the local time of day `now`.
int64_t currentSpeedLimit(const QTime& now);
// Applies currentSpeedLimit when it differs from the limit last applied.
void applySpeedLimit(engine::DownloadManager& manager);
// The same at the local time of day `now`.
void applySpeedLimit(engine::DownloadManager& manager, const QTime& now);

}  // namespace zandrel::gui
