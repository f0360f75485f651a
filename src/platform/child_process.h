#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/error.h"
#include "platform/unique_fd.h"

namespace zandrel::platform {

// A tool run as a child in a process group of its own: standard input from /dev/null, standard
// output and error on one pipe read without blocking, every other descriptor closed, killed when
// this program dies. Dropping the object kills the whole group, so no tool process outlives it,
// and only then reaps the child: an ended child stays a zombie while the object lives, so that
// its process group can never be another program's when it is signalled.
class ChildGroup {
public:
    // `argv[0]` is the program's full path; the arguments are passed as they are, never through a shell.
    static core::Result<ChildGroup> start(const std::vector<std::string>& argv,
                                          const std::filesystem::path& working_dir, bool capture_output);
    ChildGroup(ChildGroup&& other) noexcept;
    ChildGroup& operator=(ChildGroup&&) = delete;
    ChildGroup(const ChildGroup&) = delete;
    ~ChildGroup();

    // What the child wrote since the last call, at most `max` bytes; empty when nothing is waiting.
    std::string read_available(size_t max = 8192);
    // Waits up to `timeout` for the child to end; true once it has.
    bool wait_for(std::chrono::milliseconds timeout);
    // The exit code once the child ended (a signal counts as 1).
    std::optional<int> exit_code() const { return exit_code_; }
    // SIGKILL to every process of the group.
    void kill_group();
    pid_t pid() const { return pid_; }

private:
    ChildGroup(pid_t pid, UniqueFd output) : pid_(pid), output_(std::move(output)) {}
    // Notes the exit code once the child ended, leaving it unreaped.
    void check_exit();

    pid_t pid_ = -1;
    UniqueFd output_;
    std::optional<int> exit_code_;
};

// How a run to completion ended.
enum class RunEnd {
    exited,         // on its own; see the exit code
    not_started,    // it could not be started (no such program, not executable, no working folder)
    timed_out,      // killed at its deadline
    stopped,        // killed because the stop flag was set or `keep_going` said no
    too_talkative,  // killed because it wrote more than the output cap allows
};

// A run to completion of one tool, in a process group of its own (see ChildGroup).
struct RunOptions {
    std::filesystem::path working_dir{};                    // empty: this program's
    std::optional<std::chrono::milliseconds> time_limit{};  // none: no deadline
    bool capture_output = false;                            // standard output and error, on one pipe
    size_t output_cap = SIZE_MAX;                           // bytes of the output kept
    bool stop_beyond_cap = false;  // more output than the cap kills the run; else only its last bytes are kept
    const std::atomic<bool>* stop = nullptr;  // a set flag kills the run
    std::function<bool()> keep_going{};       // asked while it runs; false kills the run
};

struct RunResult {
    RunEnd end = RunEnd::not_started;
    int exit_code = -1;       // once it exited (a signal counts as 1)
    std::string output;       // what it wrote, with capture_output
    std::string start_error;  // why it could not be started
    bool succeeded() const { return end == RunEnd::exited && exit_code == 0; }
};

// Runs a program to its end, reading its output while it runs so that it never blocks on a full
// pipe; the checks come every 20 ms. A run cut short has its whole group killed, and its leader
// reaped, before this returns.
RunResult run_to_completion(const std::vector<std::string>& argv, const RunOptions& options = {});

}  // namespace zandrel::platform
