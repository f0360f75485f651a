// One download through the engine, timed, for the shell benchmarks next to this file.
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/downloads/download_task.h"
#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "engine/util/logger.h"

namespace {

namespace engine = zandrel::engine;

// Returns 2 so that main can write "return usage()". That keeps a bad command line apart from a
// download that did not complete, which exits with 1. The text goes to stderr, and stdout carries
// only result lines.
int usage() {
    std::fputs(
        "usage: download_bench URL FOLDER [--segments N] [--speed-limit BYTES_PER_S]\n"
        "                      [--global-limit BYTES_PER_S] [--retries N] [--retry-delay S]\n"
        "                      [--media-format F] [--section *START-END] [--ca-file PEM]\n",
        stderr);
    return 2;
}

// The whole text has to be one decimal number. For "8x" from_chars stops at the x, so end is not
// the end of the text and the result is empty. Empty text, a leading space, a minus value and a
// number too large for 64 bits are refused too; 0 is accepted.
std::optional<int64_t> parse_count(std::string_view text) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// A timeval splits the time in two: 2 s and 500,000 µs give 2.5.
double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    engine::DownloadInfo record;
    record.url = argv[1];
    record.output_path = std::string(argv[2]);
    record.output_is_folder = true;
    int64_t global_limit = 0;
    // Optional, so that "--retries 0" is applied while a missing flag keeps the configured value.
    std::optional<int64_t> retries;
    std::optional<int64_t> retry_delay;
    std::string ca_file;
    for (int i = 3; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Every flag takes a value, so one in last place is an error. This check keeps each
        // argv[++i] below within the arguments.
        if (i + 1 >= argc) return usage();
        // A media format or section makes it a media download through yt-dlp.
        if (flag == "--media-format") {
            record.media_format = argv[++i];
            continue;
        }
        if (flag == "--section") {
            record.media_section = argv[++i];
            continue;
        }
        // Certificates to trust instead of the system's, for a server made for the benchmark.
        if (flag == "--ca-file") {
            ca_file = argv[++i];
            continue;
        }
        // The flags with text values have already continued the loop; whatever is left must carry
        // a number.
        const std::optional<int64_t> value = parse_count(argv[++i]);
        if (!value) return usage();
        // "--segments 0" fails this test, matches no other branch and ends in usage().
        if (flag == "--segments" && *value > 0) {
            record.dynamic_segmentation = false;
            record.segment_count = static_cast<uint32_t>(*value);
        } else if (flag == "--speed-limit") {
            record.speed_limit = *value;
        } else if (flag == "--global-limit") {
            global_limit = *value;
        } else if (flag == "--retries") {
            retries = value;
        } else if (flag == "--retry-delay") {
            retry_delay = value;
        } else {
            return usage();
        }
    }

    // Log lines would interleave with the summary the scripts parse.
    engine::Logger::instance().console = false;
    if (const char* log = std::getenv("ZANDREL_BENCH_LOG")) engine::Logger::instance().open(log);
    // The configuration is copied, changed and set again before the task starts.
    if (retries || retry_delay || !ca_file.empty()) {
        engine::NetworkConfig config = engine::network_config();
        if (retries) config.max_retries = static_cast<int32_t>(*retries);
        if (retry_delay) config.retry_delay = static_cast<int32_t>(*retry_delay);
        config.ca_file = ca_file;
        engine::set_network_config(config);
    }
    engine::global_rate_limiter().set_rate(global_limit);

    // These three are declared before the task because its callback refers to them: locals are
    // destroyed in reverse order, so they outlive it.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    engine::DownloadTask task(std::move(record), {.finished = [&] {
                                  std::lock_guard lock(mutex);
                                  done = true;
                                  finished.notify_all();
                              }});

    const auto began = std::chrono::steady_clock::now();
    // When the start fails, main leaves here without waiting for the callback, and no summary line
    // is printed.
    if (auto started = task.start(); !started) {
        std::printf("%s\n", started.error().to_string().c_str());
        return 1;
    }
    {
        std::unique_lock lock(mutex);
        // The predicate covers a download that ended before this wait began, as well as spurious
        // wake-ups.
        finished.wait(lock, [&] { return done; });
    }
    // The callback only says that the download ended. Joining before the clock, the CPU time and
    // the result are read includes the thread's last work in them.
    task.join_thread();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    rusage usage_now{};
    getrusage(RUSAGE_SELF, &usage_now);
    // User plus system time of all threads since the process started, so it can exceed the wall
    // time.
    const double cpu = seconds_of(usage_now.ru_utime) + seconds_of(usage_now.ru_stime);

    const engine::DownloadInfo result = task.info_copy();
    const bool completed = result.state == engine::DownloadState::Completed;
    // The error gets its own line first; the summary follows in both cases.
    if (!completed) std::printf("%s\n", result.error.to_string().c_str());
    std::printf("state=%d bytes=%lld seconds=%.3f cpu=%.3f rss_kb=%ld path=%s\n", static_cast<int>(result.state.load()),
                static_cast<long long>(result.downloaded.load()), wall, cpu, usage_now.ru_maxrss,
                result.output_path.c_str());
    return completed ? 0 : 1;
}
