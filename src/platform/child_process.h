#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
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

// Runs a program to its end without capturing output; true when it exited with code 0. A set
// `stop` flag kills it (within about 100 ms) and gives false.
bool run_process(const std::vector<std::string>& argv, const std::atomic<bool>& stop);

}  // namespace zandrel::platform
