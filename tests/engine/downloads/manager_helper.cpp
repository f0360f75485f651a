// A small program that uses the download manager the way the real one does, so that tests can
// kill it in the middle of a download and start it again.
//   manager_helper DATA_DIR start URL OUT_DIR [STOP_AFTER_BYTES [IMAGE_FORMAT]]
//   manager_helper DATA_DIR resume ID
//   manager_helper DATA_DIR restart ID
// With IMAGE_FORMAT the download asks for a conversion, and the image hook prints "CONVERTING"
// and holds the run there (-1 as STOP_AFTER_BYTES lets it run that far). On resume the image hook
// converts by writing "converted " and the file's bytes under the format's extension. "start"
// prints "COMPLETED" once the download is, or "FAILED <kind> <bytes downloaded>" and ends; "restart" starts as the
// program does (what was running goes on by itself) and prints "STATE" and "DONE" as "resume" does. Every mode prints
// "LIST_TROUBLE <reason>" when list files cannot be written and "LIST_SAVED" when they can again.
// The helper gives up root's power over file modes, so that a read-only folder holds for it.
// HELPER_RETRIES in the environment sets how often a failed download is tried again.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"

using namespace zandrel;
using namespace zandrel::engine;

namespace {

core::Result<std::string> hold_conversion(const std::string&, const std::string&, bool, const std::string&) {
    std::printf("CONVERTING\n");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

core::Result<std::string> convert(const std::string& path, const std::string& format, bool, const std::string&) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::filesystem::path target = path;
    target.replace_extension("." + format);
    const std::string written = path + ".converting";
    std::ofstream(written, std::ios::binary) << "converted " << bytes.str();
    const auto placed = move_to_free_name(written, target);
    if (!placed) return core::make_error(core::code::processing_failed, "cannot place the converted file");
    std::filesystem::remove(path);
    return placed->string();
}

void drop_file_overrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
        data[cap / 32].permitted &= ~(1u << (cap % 32));
    }
    (void)syscall(SYS_capset, &header, data);
}

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Waits for the download's end and reports it as "DONE <state> <file>".
int finish(DownloadManager& manager, const std::shared_ptr<DownloadTask>& task) {
    while (!is_final(task->state())) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    task->join_thread();
    const DownloadInfo info = task->info_copy();
    std::printf("DONE %d %s\n", static_cast<int>(info.state.load()), info.output_path.c_str());
    std::fflush(stdout);
    manager.shutdown();
    return info.state == DownloadState::Completed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    drop_file_overrides();
    Logger::instance().console = false;
    if (const char* retries = std::getenv("HELPER_RETRIES")) {
        NetworkConfig config = network_config();
        config.max_retries = std::atoi(retries);
        set_network_config(config);
    }
    DownloadManager manager(argv[1]);
    manager.set_list_trouble_callback([](const std::string&, std::error_code reason) {
        say(reason ? "LIST_TROUBLE " + reason.message() : "LIST_SAVED");
    });
    manager.restore();
    const std::string mode = argv[2];
    if (mode == "start" && argc >= 5) {
        DownloadInfo info;
        info.url = argv[3];
        info.output_path = std::string(argv[4]);
        info.output_is_folder = true;
        if (argc >= 7) {
            info.image_format = argv[6];
            set_image_processor(hold_conversion);
        }
        auto id = manager.add_download(info);
        if (!id || !manager.start_task(*id)) return 3;
        std::printf("ID %s\n", id->c_str());
        std::fflush(stdout);
        const long long stop_after = argc >= 6 ? std::stoll(argv[5]) : -1;
        const auto task = manager.get_task(*id);
        for (bool completed = false;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!completed && task->state() == DownloadState::Completed) {
                completed = true;
                say("COMPLETED");
            }
            if (task->state() == DownloadState::Failed) {
                const DownloadInfo failed = task->snapshot();
                say("FAILED " + std::string(core::kind_entry(failed.error.kind).name) + " " +
                    std::to_string(failed.downloaded.load()));
                manager.shutdown();
                return 1;
            }
            if (stop_after >= 0 && task->downloaded() >= stop_after) {
                manager.shutdown();  // the orderly quit
                return 0;
            }
        }
    }
    if (mode == "resume") {
        set_image_processor(convert);
        auto task = manager.get_task(argv[3]);
        if (!task) return 4;
        std::printf("STATE %d\n", static_cast<int>(task->state()));
        std::fflush(stdout);
        if (!manager.resume_task(argv[3])) return 5;
        return finish(manager, task);
    }
    if (mode == "restart") {
        set_image_processor(convert);
        auto task = manager.get_task(argv[3]);
        if (!task) return 4;
        std::printf("STATE %d\n", static_cast<int>(task->state()));
        std::fflush(stdout);
        manager.resume_interrupted();
        return finish(manager, task);
    }
    return 2;
}
