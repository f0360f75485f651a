// The browser's round trip through the native-messaging host to the running program: one host
// relays ROUNDS "ping" and ROUNDS "get_downloads" requests between its standard input and the
// built program, which runs offscreen in a private home with COUNT downloads in its list.
//   bridge_bench [ROUNDS] [COUNT]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/downloads/list_files.h"
#include "engine/util/clock.h"
#include "native_host/native_host.h"
#include "platform/local_socket.h"

extern char** environ;

using namespace zandrel;

namespace {

struct Child {
    pid_t pid = -1;
    int input = -1;   // the child's standard input, when piped
    int output = -1;  // the child's standard output, when piped
};

// Starts `argv` with this process's environment; with `piped`, its standard input and output
// are pipes to this process, else /dev/null.
Child start(std::vector<std::string> argv, bool piped) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    Child child;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (piped && ::pipe2(in, O_CLOEXEC) == 0 && ::pipe2(out, O_CLOEXEC) == 0) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    if (posix_spawn(&child.pid, args[0], &actions, nullptr, args.data(), environ) != 0) child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (int fd : {in[0], out[1]}) {
        if (fd >= 0) ::close(fd);
    }
    child.input = in[1];
    child.output = out[0];
    return child;
}

std::string download_id(int i) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", i, i);
    return id;
}

// A paused download as the program's list file holds it.
std::string list_file(int i) {
    engine::DownloadInfo info;
    info.id = download_id(i);
    info.url = "https://downloads.example.test/files/archive-" + std::to_string(i) + ".zip";
    info.suggested_filename = "archive-" + std::to_string(i) + ".zip";
    info.output_path = "/home/user/Downloads/" + info.suggested_filename;
    info.total_size = 80 * 1024 * 1024;
    info.downloaded = 1'000'000LL * (i % 80);
    info.content_type = "application/zip";
    info.state = engine::DownloadState::Paused;
    info.created_at = engine::seconds_to_ticks(1'700'000'000 + i);
    return engine::list_file_text(info, {}, {});
}

// One request's round trip in microseconds; negative when the host gave no reply.
double round_trip(const Child& host, const std::string& request, std::string& reply) {
    const auto start = std::chrono::steady_clock::now();
    if (!native_host::write_message(host.input, request)) return -1;
    auto answer = native_host::read_message(host.output);
    if (!answer) return -1;
    reply = std::move(*answer);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The median and the 99th percentile.
std::pair<double, double> spread(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))]; };
    return {at(0.5), at(0.99)};
}

size_t downloads_in(const std::string& reply) {
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("downloads") || !parsed["downloads"].is_array()) return 0;
    return parsed["downloads"].size();
}

int measure(const std::filesystem::path& home, int rounds, int count) {
    // The program and the host both see the private home, as a user's session gives them theirs.
    const std::filesystem::path runtime = home / "runtime";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const Child program = start({ZANDREL_PROGRAM, "--tray"}, false);
    if (program.pid < 0) {
        std::fprintf(stderr, "cannot start %s\n", ZANDREL_PROGRAM);
        return 1;
    }
    int rc = 1;
    const Child host = start({ZANDREL_NATIVE_HOST}, true);
    std::string reply;
    // Ready once the program listens and has restored its whole list.
    bool ready = false;
    for (int i = 0; i < 600 && !ready && host.pid > 0; ++i) {
        if (platform::local_socket_answers(runtime / "ZandrelBridge") &&
            round_trip(host, R"({"action":"get_downloads"})", reply) >= 0) {
            ready = downloads_in(reply) == static_cast<size_t>(count);
        }
        if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!ready) {
        std::fprintf(stderr, "the program did not answer with %d downloads within 60 s (last reply: %.200s)\n", count,
                     reply.c_str());
    } else {
        rc = 0;
        const std::pair<const char*, std::string> requests[] = {{"ping", R"({"action":"ping"})"},
                                                                {"get_downloads", R"({"action":"get_downloads"})"}};
        for (const auto& [name, request] : requests) {
            std::vector<double> times;
            for (int i = 0; i < rounds && rc == 0; ++i) {
                const double us = round_trip(host, request, reply);
                if (us < 0) rc = 1;
                times.push_back(us);
            }
            if (rc != 0) break;
            const auto [median, p99] = spread(times);
            std::printf("%s: rounds=%d downloads=%d reply_bytes=%zu median_us=%.0f p99_us=%.0f\n", name, rounds, count,
                        reply.size(), median, p99);
        }
    }
    if (host.pid > 0) {
        ::close(host.input);  // the browser is gone: the host ends
        ::waitpid(host.pid, nullptr, 0);
        ::close(host.output);
    }
    ::kill(program.pid, SIGTERM);
    ::waitpid(program.pid, nullptr, 0);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int count = argc > 2 ? std::atoi(argv[2]) : 1000;
    ::signal(SIGPIPE, SIG_IGN);
    char pattern[] = "/tmp/zandrel-bridge-bench-XXXXXX";
    if (rounds <= 0 || count < 0 || mkdtemp(pattern) == nullptr) return 1;
    const std::filesystem::path home = pattern;
    const std::filesystem::path list = home / "data" / "Zandrel" / "Zandrel" / "list";
    std::filesystem::create_directories(list);
    std::filesystem::create_directories(home / "config" / "Zandrel");
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    std::ofstream(home / "config" / "Zandrel" / "Zandrel.conf") << R"({"general/start_with_windows": false})";
    int rc = 0;
    for (int i = 0; i < count && rc == 0; ++i) {
        if (!engine::write_list_file((list / (download_id(i) + ".json")).string(), list_file(i))) rc = 1;
    }
    if (rc == 0) rc = measure(home, rounds, count);
    std::filesystem::remove_all(home);
    return rc;
}
