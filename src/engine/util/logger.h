#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace zandrel::engine {

namespace log_level {
inline constexpr uint8_t trace = 0;
inline constexpr uint8_t debug = 1;
inline constexpr uint8_t info = 2;
inline constexpr uint8_t warning = 3;
inline constexpr uint8_t error = 4;
inline constexpr uint8_t critical = 5;
}  // namespace log_level

// "TRC" ... "CRT"; "???" for any other value.
std::string_view level_name(uint8_t level);
// ANSI colour sequence standing in for the level's console colour.
std::string_view level_colour(uint8_t level);
// "[HH:MM:SS.mmm] [LVL] text" in local time, without a line feed.
std::string format_log_line(int64_t ticks, uint8_t level, std::string_view text);

// The call site's path from the source tree's src folder; the whole path when it is outside.
consteval const char* source_path(const char* file) {
    const char* result = file;
    for (const char* p = file; *p != '\0'; ++p) {
        if (p[0] == '/' && p[1] == 's' && p[2] == 'r' && p[3] == 'c' && p[4] == '/') result = p + 5;
    }
    return result;
}

// The process-wide logger: standard error (coloured on a terminal) and, once opened, the log file.
class Logger {
public:
    static Logger& instance();

    // Set once at start-up; read without the lock.
    std::atomic<uint8_t> min_level{log_level::info};
    std::atomic<bool> console{true};

    // Appends to `path` (UTF-8) from now on; a failure leaves the logger without a file, silently.
    void open(const std::string& path);
    void close();
    void write(uint8_t level, std::string_view text);

    bool enabled(uint8_t level) const { return level >= min_level.load(std::memory_order_relaxed); }

    template <typename... Args>
    void log(uint8_t level, fmt::format_string<const char*, int, Args...> format, const char* file, int line,
             Args&&... args) {
        if (!enabled(level)) return;
        // The format string was checked when `format` was built at the call site.
        write(level, fmt::vformat(fmt::string_view(format), fmt::make_format_args(file, line, args...)));
    }

private:
    Logger() = default;
    std::mutex mutex_;
    platform::UniqueFd file_;
};

}  // namespace zandrel::engine

// Call-site forms: the level is checked before the arguments are evaluated or formatted.
#define ZLOG_AT(level, format, ...)                                                            \
    do {                                                                                       \
        auto& zlog_logger_ = ::zandrel::engine::Logger::instance();                            \
        if (zlog_logger_.enabled(level))                                                       \
            zlog_logger_.log(level, "{}:{} " format, ::zandrel::engine::source_path(__FILE__), \
                             __LINE__ __VA_OPT__(, ) __VA_ARGS__);                             \
    } while (false)

#define ZLOG_TRC(format, ...) ZLOG_AT(::zandrel::engine::log_level::trace, format __VA_OPT__(, ) __VA_ARGS__)
#define ZLOG_DBG(format, ...) ZLOG_AT(::zandrel::engine::log_level::debug, format __VA_OPT__(, ) __VA_ARGS__)
#define ZLOG_INF(format, ...) ZLOG_AT(::zandrel::engine::log_level::info, format __VA_OPT__(, ) __VA_ARGS__)
#define ZLOG_WRN(format, ...) ZLOG_AT(::zandrel::engine::log_level::warning, format __VA_OPT__(, ) __VA_ARGS__)
#define ZLOG_ERR(format, ...) ZLOG_AT(::zandrel::engine::log_level::error, format __VA_OPT__(, ) __VA_ARGS__)
#define ZLOG_CRT(format, ...) ZLOG_AT(::zandrel::engine::log_level::critical, format __VA_OPT__(, ) __VA_ARGS__)
