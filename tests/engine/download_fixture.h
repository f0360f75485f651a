#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_task.h"
#include "engine/http/network_config.h"
#include "engine/task_watcher.h"
#include "engine/util/logger.h"
#include "support/test_files.h"
#include "support/test_http_server.h"
#include "support/wait.h"

namespace zandrel::test {

inline constexpr int64_t KiB = 1024;
inline constexpr int64_t MiB = 1024 * KiB;

// A two-segment plan of `2 * half` bytes as a pause leaves it: the first segment complete, the
// second holding its first `begun` bytes.
inline std::vector<engine::Segment> resumed_two_segment_plan(int64_t half, int64_t begun) {
    std::vector<engine::Segment> plan;
    for (int i = 0; i < 2; ++i) {
        engine::Segment s;
        s.index = i;
        s.start = i * half;
        s.end = s.start + half - 1;
        s.length = half;
        s.downloaded = i == 0 ? half : begun;
        s.published = s.downloaded.load();
        s.complete = i == 0;
        plan.push_back(s);
    }
    return plan;
}

// A download id of the form the manager gives, distinct for each `n`.
inline std::string test_id(uint64_t n) { return fmt::format("00000000-0000-4000-8000-{:012x}", n); }

// A test HTTP server, a private folder and fast retries; the engine's process-wide settings go
// back to their defaults afterwards.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Logger::instance().console = false;
        engine::NetworkConfig config;
        config.retry_delay = 1;
        config.max_retries = 0;
        engine::set_network_config(config);
    }
    void TearDown() override {
        engine::set_network_config(engine::NetworkConfig{});
        engine::global_rate_limiter().set_rate(0);
        engine::set_image_processor(nullptr);
        engine::Logger::instance().console = true;
    }

    void set_config(int max_retries, uint32_t connections = 0) {
        engine::NetworkConfig config;
        config.retry_delay = 1;
        config.max_retries = max_retries;
        config.connections = connections;
        engine::set_network_config(config);
    }

    // Writes a source file of `size` random bytes and serves it at `path` with `options`.
    std::filesystem::path serve(const std::string& path, int64_t size,
                                nlohmann::json options = nlohmann::json::object(), uint32_t seed = 7) {
        const auto file = write_random_file(dir.path() / "source" / path.substr(1), size, seed);
        options["file"] = file.string();
        server.route(path, options);
        return file;
    }

    std::filesystem::path out_dir() const { return dir.path() / "out"; }

    // A record as a saved list file gives it back: 1 MiB in two segments, the first complete
    // and the second begun, holding the bytes of `old_version`.
    engine::DownloadInfo resumable(const std::string& path, const std::filesystem::path& old_version) const {
        engine::DownloadInfo info = record_for(path);
        info.output_path = (out_dir() / path.substr(1)).string();
        info.output_is_folder = false;
        info.temp_path = info.output_path + ".zandrelpart";
        info.total_size = 1 * MiB;
        info.supports_range = true;
        info.dynamic_segmentation = false;
        info.segment_count = 2;
        info.state = engine::DownloadState::Paused;
        const std::string bytes = read_file(old_version);
        std::string partial(bytes.size(), '\0');
        partial.replace(0, 512 * KiB + 1000, bytes.substr(0, 512 * KiB + 1000));
        std::filesystem::create_directories(out_dir());
        write_file(info.temp_path, partial);
        info.segments = resumed_two_segment_plan(512 * KiB, 1000);
        return info;
    }

    engine::DownloadInfo record_for(const std::string& path) const {
        engine::DownloadInfo info;
        info.url = server.url(path);
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        return info;
    }

    // Requests for `path` that fetched data (the probe's first-byte request left out).
    std::vector<RecordedRequest> transfers(const std::string& path) const {
        std::vector<RecordedRequest> out;
        for (auto& r : server.requests_for(path)) {
            if (r.method == "GET" && r.range != "bytes=0-0") out.push_back(r);
        }
        return out;
    }

    TestHttpServer server;
    TempDir dir;
};

}  // namespace zandrel::test
