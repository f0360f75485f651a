#pragma once

// Every key of the settings store, with the default its readers use when the key is missing.
// The names are the stored format: settings files written by earlier runs are read through them.
namespace zandrel::gui::key {

// general/
inline constexpr const char* startWithWindows = "general/start_with_windows";
inline constexpr bool startWithWindowsDefault = true;
inline constexpr const char* startMinimized = "general/start_minimized";
inline constexpr bool startMinimizedDefault = false;
inline constexpr const char* minimizeToTray = "general/minimize_to_tray";
inline constexpr bool minimizeToTrayDefault = false;
inline constexpr const char* closeToTray = "general/close_to_tray";
inline constexpr bool closeToTrayDefault = true;
inline constexpr const char* confirmExit = "general/confirm_exit";
inline constexpr bool confirmExitDefault = true;
inline constexpr const char* monitorClipboard = "general/monitor_clipboard";
inline constexpr bool monitorClipboardDefault = false;
inline constexpr const char* trayHintShown = "general/tray_hint_shown";
inline constexpr bool trayHintShownDefault = false;

// The main window's own state; restored only when present.
inline constexpr const char* windowGeometry = "window/geometry";
inline constexpr const char* windowState = "window/state";
inline constexpr const char* mainToolBar = "toolbars/main";
inline constexpr bool mainToolBarDefault = true;

// download/
inline constexpr const char* maxConcurrent = "download/max_concurrent";
inline constexpr int maxConcurrentDefault = 4;
// Default: the user's standard download folder (QStandardPaths::DownloadLocation).
inline constexpr const char* defaultDir = "download/default_dir";
inline constexpr const char* speedLimitEnabled = "download/speed_limit_enabled";
inline constexpr bool speedLimitEnabledDefault = false;
// KB/s. The limit applied is the one the dialogs show, also when only the enabling flag is stored.
inline constexpr const char* globalSpeedLimit = "download/global_speed_limit";
inline constexpr int globalSpeedLimitDefault = 1024;
inline constexpr const char* maxRetries = "download/max_retries";
inline constexpr int maxRetriesDefault = 3;
inline constexpr const char* retryDelay = "download/retry_delay";  // seconds
inline constexpr int retryDelayDefault = 5;
inline constexpr const char* connectTimeout = "download/connect_timeout";  // seconds
inline constexpr int connectTimeoutDefault = 20;
inline constexpr const char* readTimeout = "download/read_timeout";  // seconds
inline constexpr int readTimeoutDefault = 60;
inline constexpr const char* connections = "advanced/connections";  // per file, 0 = automatic
inline constexpr int connectionsDefault = 0;
// Choices of the download information dialog, kept for the next download.
inline constexpr const char* smartSpeed = "download/smart_speed";
inline constexpr bool smartSpeedDefault = false;
inline constexpr const char* openWhenDone = "download/open_when_done";  // 0 nothing, 1 the file, 2 its folder
inline constexpr int openWhenDoneDefault = 0;
// The quality the playlist dialog offers first.
inline constexpr const char* playlistQuality = "playlist/quality";
inline constexpr const char* playlistQualityDefault = "h1080";
// Subtitles of media downloads.
inline constexpr const char* subtitles = "download/subtitles";
inline constexpr bool subtitlesDefault = false;
// A language code, empty for all; default: the language part of the interface language.
inline constexpr const char* subtitleLang = "download/subtitle_lang";
inline constexpr const char* embedSubtitles = "download/embed_subtitles";
inline constexpr bool embedSubtitlesDefault = true;

// connection/
inline constexpr const char* useSystemProxy = "connection/use_system_proxy";
inline constexpr bool useSystemProxyDefault = true;
inline constexpr const char* proxyType = "connection/proxy_type";  // 0 none, 1 HTTP, 2 SOCKS4, 3 SOCKS5
inline constexpr int proxyTypeDefault = 0;
inline constexpr const char* proxyHost = "connection/proxy_host";  // default empty
inline constexpr const char* proxyPort = "connection/proxy_port";
inline constexpr int proxyPortDefault = 8080;
inline constexpr const char* proxyUser = "connection/proxy_user";  // default empty
// The protected password (base64); absent when there is none.
inline constexpr const char* proxyPassword = "connection/proxy_password";
// Earlier versions' clear-text password: removed whenever the password is saved, never read.
inline constexpr const char* legacyProxyPassword = "connection/proxy_pass";

// speed/: the daily time window of the global limit, applied as the speed limiter dialog shows it.
inline constexpr const char* scheduleEnabled = "speed/schedule_enabled";
inline constexpr bool scheduleEnabledDefault = false;
inline constexpr const char* scheduleStart = "speed/schedule_start";  // "HH:mm"
inline constexpr const char* scheduleStartDefault = "09:00";
inline constexpr const char* scheduleEnd = "speed/schedule_end";  // "HH:mm"
inline constexpr const char* scheduleEndDefault = "18:00";
inline constexpr const char* scheduleLimit = "speed/schedule_limit";  // KB/s
inline constexpr int scheduleLimitDefault = 512;

// The scheduled jobs: compact JSON text of an array, one object per job.
inline constexpr const char* schedulerJobs = "scheduler/jobs";

// browser/
inline constexpr const char* browserIntegration = "browser/integration_enabled";
inline constexpr bool browserIntegrationDefault = true;
// Set the first time the extension reaches the program; never reset.
inline constexpr const char* extensionConnected = "browser/extension_connected";
inline constexpr bool extensionConnectedDefault = false;
// Set once the extension set-up has opened by itself: it does so at most once.
inline constexpr const char* extensionSetupOffered = "browser/extension_setup_offered";
inline constexpr bool extensionSetupOfferedDefault = false;

// appearance/
inline constexpr const char* theme = "appearance/theme";  // "system", "light" or "dark"
inline constexpr const char* themeDefault = "dark";
// A language code; absent or empty: the system's languages decide.
inline constexpr const char* language = "appearance/language";
inline constexpr const char* fontFamily = "appearance/font_family";
inline constexpr const char* fontFamilyDefault = "Segoe UI";
inline constexpr const char* fontSize = "appearance/font_size";  // points
inline constexpr int fontSizeDefault = 9;

// progress/: the download progress window.
inline constexpr const char* progressShowDetails = "progress/show_details";  // the connections panel
inline constexpr bool progressShowDetailsDefault = false;

// Keys of earlier versions that no reader uses any more; the settings dialog removes them all, the
// speed limiter dialog the two it replaced.
inline constexpr const char* legacyGlobalEnabled = "speed/global_enabled";
inline constexpr const char* legacyGlobalLimit = "speed/global_limit";
inline constexpr const char* obsolete[] = {"download/temp_dir",     "advanced/verify_ssl",
                                           "advanced/segment_size", "advanced/dynamic_segmentation",
                                           legacyGlobalEnabled,     legacyGlobalLimit};

}  // namespace zandrel::gui::key
