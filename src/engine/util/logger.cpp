#include "engine/util/logger.h"

#include <unistd.h>

#include <ctime>

#include "engine/util/clock.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

std::string_view level_name(uint8_t level) {
    switch (level) {
        case log_level::trace: return "TRC";
        case log_level::debug: return "DBG";
        case log_level::info: return "INF";
        case log_level::warning: return "WRN";
        case log_level::error: return "ERR";
        case log_level::critical: return "CRT";
        default: return "???";
    }
}

std::string_view level_colour(uint8_t level) {
    switch (level) {
        case log_level::trace: return "\x1b[90m";    // dark grey
        case log_level::info: return "\x1b[92m";     // bright green
        case log_level::warning: return "\x1b[93m";  // bright yellow
        case log_level::error:
        case log_level::critical: return "\x1b[91m";  // bright red
        default: return "\x1b[37m";                   // grey
    }
}

std::string format_log_line(int64_t ticks, uint8_t level, std::string_view text) {
    const int64_t seconds = ticks / ticks_per_second;
    const int64_t millis = ticks / 10'000 - seconds * 1000;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char clock[16] = {};
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    std::string line = fmt::format("[{}.{:03d}] [{}] ", clock, millis, level_name(level));
    // One entry is one line: a message that carries outside text (an address, a tool's output)
    // can never start a line that looks like an entry of its own.
    for (char c : text) {
        if (c == '\n') line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    return line;
}

Logger& Logger::instance() {
    static Logger logger;
    return logger;
}

void Logger::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_.reset();
    file_ = platform::open_append_shared(path_from_utf8(path));
}

void Logger::close() {
    std::lock_guard lock(mutex_);
    file_.reset();
}

void Logger::write(uint8_t level, std::string_view text) {
    std::string line = format_log_line(now_ticks(), level, text);
    line += '\n';
    std::lock_guard lock(mutex_);
    if (console.load(std::memory_order_relaxed)) {
        if (platform::is_terminal(STDERR_FILENO)) {
            std::string coloured;
            coloured.reserve(line.size() + 16);
            coloured.append(level_colour(level)).append(line.data(), line.size() - 1).append("\x1b[0m\n");
            platform::write_all(STDERR_FILENO, coloured);
        } else {
            platform::write_all(STDERR_FILENO, line);
        }
    }
    // One write per line on an O_APPEND descriptor: nothing stays buffered if the process dies.
    if (file_) platform::write_all(file_.get(), line);
}

}  // namespace zandrel::engine
