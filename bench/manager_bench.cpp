// How the download manager copes with many downloads: restoring 10,000 list files at start-up
// and one statistics pass over 10,000 tasks (the worker's recount, once a second).
//   manager_bench [COUNT]
//   manager_bench --write LIST_FOLDER COUNT   only writes the list files (for bench/startup.sh)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/downloads/list_files.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"

using namespace zandrel::engine;

namespace {

// The steady clock never jumps when the system time is changed, so a difference of two readings is
// a true duration.
double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A paused download with an eight-segment plan, like a real one in the middle of its transfer.
std::string sample_list_file(int i, const std::string& id) {
    DownloadInfo info;
    info.id = id;
    info.url = "https://downloads.example.test/files/archive-" + std::to_string(i) + ".zip";
    info.referer = "https://example.test/page";
    info.output_path = "/home/user/Downloads/archive-" + std::to_string(i) + ".zip";
    info.temp_path = temp_file_path(info.output_path);
    info.suggested_filename = "archive-" + std::to_string(i) + ".zip";
    info.total_size = 80 * 1024 * 1024;
    info.supports_range = true;
    info.segment_count = 8;
    info.state = DownloadState::Paused;
    info.created_at = seconds_to_ticks(1'700'000'000 + i);
    std::vector<SegmentSnapshot> segments;
    for (int s = 0; s < 8; ++s) segments.push_back({s * 10'485'760LL, 10'485'760, 1'000'000LL * s, s < 2, false});
    return list_file_text(info, segments, {});
}

// Named by their ids, as the program names every list file.
bool write_list_files(const std::filesystem::path& folder, int count) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const std::string id = make_download_id();
        if (!write_list_file((folder / (id + ".json")).string(), sample_list_file(i, id))) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") return write_list_files(argv[2], std::atoi(argv[3])) ? 0 : 1;
    const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
    Logger::instance().console = false;
    char pattern[] = "/tmp/zandrel-manager-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path data = pattern;
    if (!write_list_files(data / "list", count)) return 1;

    int rc = 0;
    {
        DownloadManager manager(data);
        const auto start = std::chrono::steady_clock::now();
        manager.restore();
        const double restore_s = seconds_since(start);
        if (manager.stats.task_count != count) rc = 1;

        const int passes = 1000;
        const auto stats_start = std::chrono::steady_clock::now();
        for (int i = 0; i < passes; ++i) manager.update_stats();
        const double stats_ms = seconds_since(stats_start) * 1000.0 / passes;

        std::printf("downloads=%d restore_seconds=%.3f (target 1.2) stats_pass_ms=%.4f (target 1)\n", count, restore_s,
                    stats_ms);
    }
    std::filesystem::remove_all(data);
    return rc;
}
