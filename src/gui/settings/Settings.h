#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

#include <utility>

#include "engine/record/when_done.h"

class QSettings;

// Every setting of the program, each with its key, its type and the value it reads as when the
// store has none. The keys and the stored forms are those of the settings files earlier runs
// wrote: renaming a key or changing how a value is stored loses the user's setting.
namespace zandrel::gui::setting {

// The manual proxy, stored as the index of the settings dialog's choice. Any other positive
// number counts as HTTP, anything below 1 as none.
enum class ProxyType { None = 0, Http = 1, Socks4 = 2, Socks5 = 3 };

// What the download information dialog offers to do when a download completes. An unknown number
// reads as the default.
using WhenDone = engine::WhenDone;

// One key. A stored value that cannot be one of T (another type, a number out of range) reads as
// the default, as a missing one does; a time is stored as "HH:mm" text, and text that is not a
// time reads as an invalid QTime, so that a window nobody set never applies. get() and set()
// without a store use the program's own, a default-constructed QSettings.
template <typename T>
class Setting {
public:
    Setting(const char* key, T fallback) : key_(key), fallback_(std::move(fallback)) {}
    // A default the session decides (a standard folder, the interface language).
    Setting(const char* key, T (*fallback)()) : key_(key), computeFallback_(fallback) {}

    const char* key() const { return key_; }
    T defaultValue() const { return computeFallback_ != nullptr ? computeFallback_() : fallback_; }

    T get() const;
    T get(const QSettings& store) const;
    void set(const T& value) const;
    void set(QSettings& store, const T& value) const;
    void remove(QSettings& store) const;

private:
    const char* key_;
    T fallback_{};
    T (*computeFallback_)() = nullptr;
};

extern template class Setting<bool>;
extern template class Setting<int>;
extern template class Setting<qint64>;
extern template class Setting<QString>;
extern template class Setting<QByteArray>;
extern template class Setting<QTime>;
extern template class Setting<ProxyType>;
extern template class Setting<WhenDone>;

// The user's standard download folder.
QString systemDownloadFolder();
// The language part of the interface language ("pt" for "pt_BR"), as subtitles name languages.
QString interfaceLanguagePart();

// general/
inline const Setting<bool> startWithSession{"general/start_with_windows", true};
inline const Setting<bool> startMinimized{"general/start_minimized", false};
inline const Setting<bool> minimizeToTray{"general/minimize_to_tray", false};
inline const Setting<bool> closeToTray{"general/close_to_tray", true};
inline const Setting<bool> confirmExit{"general/confirm_exit", true};
inline const Setting<bool> monitorClipboard{"general/monitor_clipboard", false};
inline const Setting<bool> trayHintShown{"general/tray_hint_shown", false};

// The main window's own state (QWidget::saveGeometry, QMainWindow::saveState); empty: none yet.
inline const Setting<QByteArray> windowGeometry{"window/geometry", QByteArray()};
inline const Setting<QByteArray> windowState{"window/state", QByteArray()};
inline const Setting<bool> mainToolBar{"toolbars/main", true};

// download/
inline const Setting<int> maxConcurrent{"download/max_concurrent", 4};
inline const Setting<QString> defaultDir{"download/default_dir", systemDownloadFolder};  // "/" separators
inline const Setting<bool> speedLimitEnabled{"download/speed_limit_enabled", false};
inline const Setting<qint64> globalSpeedLimit{"download/global_speed_limit", 1024};  // KB/s
inline const Setting<int> maxRetries{"download/max_retries", 3};
inline const Setting<int> retryDelay{"download/retry_delay", 5};           // seconds
inline const Setting<int> connectTimeout{"download/connect_timeout", 20};  // seconds
inline const Setting<int> readTimeout{"download/read_timeout", 60};        // seconds
inline const Setting<int> connections{"advanced/connections", 0};          // per file, 0 = automatic
// Choices of the download information and playlist dialogs, kept for the next download.
inline const Setting<bool> smartSpeed{"download/smart_speed", false};
inline const Setting<WhenDone> openWhenDone{"download/open_when_done", WhenDone::Nothing};
inline const Setting<QString> playlistQuality{"playlist/quality", "h1080"};
// Subtitles of media downloads; the language is a code, empty for all languages.
inline const Setting<bool> subtitles{"download/subtitles", false};
inline const Setting<QString> subtitleLang{"download/subtitle_lang", interfaceLanguagePart};
inline const Setting<bool> embedSubtitles{"download/embed_subtitles", true};

// connection/
inline const Setting<bool> useSystemProxy{"connection/use_system_proxy", true};
inline const Setting<ProxyType> proxyType{"connection/proxy_type", ProxyType::None};
inline const Setting<QString> proxyHost{"connection/proxy_host", QString()};
inline const Setting<int> proxyPort{"connection/proxy_port", 8080};
inline const Setting<QString> proxyUser{"connection/proxy_user", QString()};
// The protected password as base64 text; absent when there is none (see saveProxyPassword).
inline const Setting<QByteArray> proxyPassword{"connection/proxy_password", QByteArray()};

// speed/: the daily time window of the global limit.
inline const Setting<bool> scheduleEnabled{"speed/schedule_enabled", false};
inline const Setting<QTime> scheduleStart{"speed/schedule_start", QTime(9, 0)};
inline const Setting<QTime> scheduleEnd{"speed/schedule_end", QTime(18, 0)};
inline const Setting<qint64> scheduleLimit{"speed/schedule_limit", 512};  // KB/s

// The scheduled jobs: compact JSON text of an array, one object per job.
inline const Setting<QByteArray> schedulerJobs{"scheduler/jobs", QByteArray()};

// browser/
inline const Setting<bool> browserIntegration{"browser/integration_enabled", true};
// Set the first time the extension reaches the program; never reset.
inline const Setting<bool> extensionConnected{"browser/extension_connected", false};
// Set once the extension set-up has opened by itself: it does so at most once.
inline const Setting<bool> extensionSetupOffered{"browser/extension_setup_offered", false};

// appearance/
// "system", "light" or "dark", in any case; its readers decide what another text means.
inline const Setting<QString> theme{"appearance/theme", "dark"};
// A language code; empty: the system's languages decide.
inline const Setting<QString> language{"appearance/language", QString()};
inline const Setting<QString> fontFamily{"appearance/font_family", "Segoe UI"};
inline const Setting<int> fontSize{"appearance/font_size", 9};  // points

// progress/: the download progress window's connections panel.
inline const Setting<bool> progressShowDetails{"progress/show_details", false};

// Keys of earlier versions that nothing reads any more: the clear-text proxy password, removed
// whenever the password is saved, and the obsolete keys, which the settings dialog removes on
// every save (the speed limiter dialog the two global-limit ones it replaced).
inline constexpr const char* legacyProxyPassword = "connection/proxy_pass";
inline constexpr const char* legacyGlobalEnabled = "speed/global_enabled";
inline constexpr const char* legacyGlobalLimit = "speed/global_limit";
inline constexpr const char* obsoleteKeys[] = {"download/temp_dir",     "advanced/verify_ssl",
                                               "advanced/segment_size", "advanced/dynamic_segmentation",
                                               legacyGlobalEnabled,     legacyGlobalLimit};

}  // namespace zandrel::gui::setting
