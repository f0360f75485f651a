#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandrel::test {

// A program the end-to-end tests start in a session of its own, with its standard output and
// error appended to `log` (its output alone to `output` when one is given). A browser starts helpers of its own, so
// going kills the whole session, not only the first process.
class SessionProcess {
public:
    // `argv[0]` is a full path; `environment` entries replace or add to this process's environment.
    SessionProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                   const std::filesystem::path& log, const std::filesystem::path& output = {});
    ~SessionProcess();
    SessionProcess(const SessionProcess&) = delete;
    SessionProcess& operator=(const SessionProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int sig) const;
    // The exit code (-1 for a signal) once it ended within `timeout`, else nothing.
    std::optional<int> wait_for(std::chrono::milliseconds timeout);
    bool running() { return !wait_for(std::chrono::milliseconds(0)); }

private:
    pid_t pid_ = -1;
    std::optional<int> exit_code_;
};

// The full path of `name` in PATH, or empty.
std::filesystem::path find_in_path(const std::string& name);

// This user's processes whose environment holds exactly `entry` (such as the private
// XDG_RUNTIME_DIR of one test): those the test started, and whatever they started in turn.
std::vector<pid_t> processes_with_environment(const std::string& entry);

// SIGKILL to each of them; waits until they are gone or zombies.
void kill_processes_with_environment(const std::string& entry);

// Running or stopped: not yet a zombie, nor gone.
bool process_alive(pid_t pid);

// The path of the program that `pid` runs, or empty.
std::filesystem::path executable_of(pid_t pid);

}  // namespace zandrel::test
