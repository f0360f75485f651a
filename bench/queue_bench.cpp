// Many downloads through the manager's queue, as the program runs them: a real list folder, the
// queue started with a concurrency limit, every download added first.
//   queue_bench URL_LIST FOLDER DATA_DIR CONCURRENT [CA_FILE]
// URL_LIST holds one address a line; CA_FILE, certificates to trust instead of the system's. Ends with "downloads=<n>
// completed=<n> seconds=<s> cpu=<s> list_writes=<n>"; exit code 0 only when every download completed.
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/util/logger.h"

namespace engine = zandrel::engine;

namespace {

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// List files written, counted as the renames (or swaps) that put a new file under a list file's
// name (both ends watched: alike events in a row would be merged).
int count_writes(int fd) {
    int writes = 0;
    alignas(inotify_event) char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return writes;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && std::string_view(event->name).ends_with(".json"))
                ++writes;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fputs("usage: queue_bench URL_LIST FOLDER DATA_DIR CONCURRENT [CA_FILE]\n", stderr);
        return 2;
    }
    if (argc == 6) {
        engine::NetworkConfig config = engine::network_config();
        config.ca_file = argv[5];
        engine::set_network_config(config);
    }
    std::vector<std::string> urls;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) urls.push_back(line);
    }
    engine::Logger::instance().console = false;
    const std::filesystem::path data = argv[3];
    std::filesystem::create_directories(data / "list");
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, (data / "list").c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    int writes = 0;

    const double cpu_before = cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    size_t completed = 0;
    {
        engine::DownloadManager manager(data);
        manager.max_concurrent = std::atoi(argv[4]);
        manager.restore();
        std::vector<std::shared_ptr<engine::DownloadTask>> tasks;
        for (const std::string& url : urls) {
            engine::DownloadInfo info;
            info.url = url;
            info.output_path = std::string(argv[2]);
            info.output_is_folder = true;
            auto id = manager.add_download(info);
            if (id) tasks.push_back(manager.get_task(*id));
        }
        (void)manager.start_queue();
        for (;;) {
            size_t ended = 0;
            completed = 0;
            for (const auto& task : tasks) {
                const engine::DownloadState state = task->state();
                if (engine::is_final(state)) ++ended;
                if (state == engine::DownloadState::Completed) ++completed;
            }
            writes += count_writes(watch);
            if (ended == tasks.size()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const auto& task : tasks) task->join_thread();
        manager.shutdown();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpu_seconds() - cpu_before;
    writes += count_writes(watch);
    std::printf("downloads=%zu completed=%zu seconds=%.3f cpu=%.3f list_writes=%d\n", urls.size(), completed, seconds,
                cpu, writes);
    return completed == urls.size() ? 0 : 1;
}
