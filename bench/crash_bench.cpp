// How much of a download a crash costs: a child process runs one download through the manager and
// is killed (SIGKILL) at a random moment; what its list file holds then is what a restart goes on
// from, and the rest of what it had written is fetched again.
//   crash_bench ROUNDS URL WORK_DIR [LATEST_KILL_SECONDS]
// Prints each round, then the median and the worst of what a restart fetches again, in MiB and in
// seconds of that transfer. (crash_bench child DATA_DIR URL FOLDER is the child.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/downloads/list_files.h"
#include "engine/util/logger.h"

namespace engine = zandrel::engine;

namespace {

constexpr double MiB = 1024.0 * 1024.0;

int child(const char* data, const char* url, const char* folder) {
    engine::Logger::instance().console = false;
    engine::DownloadManager manager(data);
    manager.restore();
    engine::DownloadInfo info;
    info.url = url;
    info.output_path = std::string(folder);
    info.output_is_folder = true;
    auto id = manager.add_download(info);
    if (!id || !manager.start_task(*id)) return 3;
    std::printf("ID %s\n", id->c_str());
    std::fflush(stdout);
    const auto task = manager.get_task(*id);
    for (;;) {
        std::printf("BYTES %lld\n", static_cast<long long>(task->downloaded()));
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

struct Round {
    double kill_at = 0;
    double written_mib = 0;  // on disk and counted when killed
    double again_mib = 0;    // not in the list file: fetched again
    double again_seconds = 0;
};

Round run_round(const std::string& self, const std::string& url, const std::filesystem::path& work, double kill_at) {
    const auto data = work / "data";
    const auto out = work / "out";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(out);
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fds[1], 1);
        close(pipe_fds[0]);
        execl(self.c_str(), self.c_str(), "child", data.c_str(), url.c_str(), out.c_str(), nullptr);
        _exit(127);
    }
    close(pipe_fds[1]);
    FILE* in = fdopen(pipe_fds[0], "r");
    const auto started = std::chrono::steady_clock::now();
    std::string id;
    long long bytes = 0;
    double first_byte_at = -1;
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const std::string text(line);
        if (text.starts_with("ID ")) id = text.substr(3, 36);
        if (text.starts_with("BYTES ")) bytes = std::atoll(text.c_str() + 6);
        if (bytes > 0 && first_byte_at < 0) first_byte_at = now;
        if (now >= kill_at) break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    fclose(in);
    Round round;
    round.kill_at = kill_at;
    round.written_mib = static_cast<double>(bytes) / MiB;
    long long saved = 0;
    if (auto entry = engine::read_list_entry((data / "list" / (id + ".json")).string())) saved = entry->downloaded;
    const double again = static_cast<double>(std::max(0LL, bytes - saved));
    round.again_mib = again / MiB;
    const double transfer_seconds = first_byte_at < 0 ? 0 : kill_at - first_byte_at;
    const double rate = transfer_seconds > 0 ? static_cast<double>(bytes) / transfer_seconds : 0;
    round.again_seconds = rate > 0 ? again / rate : 0;
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "child") return child(argv[2], argv[3], argv[4]);
    if (argc < 4) {
        std::fputs("usage: crash_bench ROUNDS URL WORK_DIR [LATEST_KILL_SECONDS]\n", stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const double latest = argc > 4 ? std::atof(argv[4]) : 6.0;
    std::mt19937 rng(std::random_device{}());
    std::uniform_real_distribution<double> moment(0.1, latest);
    std::vector<Round> all;
    for (int i = 0; i < rounds; ++i) {
        const Round r = run_round("/proc/self/exe", argv[2], std::filesystem::path(argv[3]) / "round", moment(rng));
        std::printf(
            "round %2d: killed at %.2f s, %.1f MiB written, %.2f MiB (%.2f s of transfer) not in the list file\n",
            i + 1, r.kill_at, r.written_mib, r.again_mib, r.again_seconds);
        all.push_back(r);
    }
    std::ranges::sort(all, {}, &Round::again_seconds);
    const Round& median = all[all.size() / 2];
    const Round& worst = all.back();
    std::printf(
        "fetched again after a kill: median %.2f s (%.2f MiB), worst %.2f s (%.2f MiB) of %d rounds (target 2 s)\n",
        median.again_seconds, median.again_mib, worst.again_seconds, worst.again_mib, rounds);
    return 0;
}
