// A small program that uses the download manager the way the real one does, so that tests can
// kill it in the middle of a download and start it again.
//   manager_helper DATA_DIR start URL OUT_DIR [STOP_AFTER_BYTES]
//   manager_helper DATA_DIR resume ID
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"

using namespace zandrel::engine;

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    Logger::instance().console = false;
    DownloadManager manager(argv[1]);
    manager.restore();
    const std::string mode = argv[2];
    if (mode == "start" && argc >= 5) {
        DownloadInfo info;
        info.url = argv[3];
        info.output_path = std::string(argv[4]) + "/";
        auto id = manager.add_download(info);
        if (!id || !manager.start_task(*id)) return 3;
        std::printf("ID %s\n", id->c_str());
        std::fflush(stdout);
        const long long stop_after = argc >= 6 ? std::stoll(argv[5]) : -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (stop_after >= 0 && manager.get_task(*id)->info.downloaded >= stop_after) {
                manager.shutdown();  // the orderly quit
                return 0;
            }
        }
    }
    if (mode == "resume") {
        auto task = manager.get_task(argv[3]);
        if (!task) return 4;
        std::printf("STATE %d\n", static_cast<int>(task->state()));
        std::fflush(stdout);
        if (!manager.resume_task(argv[3])) return 5;
        while (!is_final(task->state())) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        task->join_thread();
        const DownloadInfo info = task->info_copy();
        std::printf("DONE %d %s\n", static_cast<int>(info.state.load()), info.output_path.c_str());
        std::fflush(stdout);
        manager.shutdown();
        return info.state == DownloadState::Completed ? 0 : 1;
    }
    return 2;
}
