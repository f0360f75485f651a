#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandrel::test {

// This process's environment as "NAME=value" entries, with `changes` replacing or adding entries.
std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes);

// True when the process has ended: gone, or dead and waiting for whoever adopted it to reap it.
bool process_ended(pid_t pid);

// A real child process with its standard output on a pipe (and, when asked, its standard input
// on another); killed and reaped when it goes.
class ChildProcess {
public:
    // `environment` entries replace or add to this process's environment. With `with_input`, the
    // child reads from a pipe this object writes to; the test process then ignores SIGPIPE, so
    // that writing to a child that ended fails instead of ending the test.
    ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& environment = {},
                 bool with_input = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of standard output without its line feed; empty at the end of output.
    std::string line();
    void signal(int sig) const;
    bool running();
    // The exit code (-1 for a signal) once it ended within `timeout`, else nothing.
    std::optional<int> wait_for(std::chrono::milliseconds timeout);
    int wait();

    // The raw ends of the pipes, for a child that speaks binary; do not mix with line().
    int input() const { return in_; }
    int output() const { return out_ != nullptr ? ::fileno(out_) : -1; }
    void close_input();
    void close_output();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    FILE* out_ = nullptr;
    std::optional<int> exit_code_;
};

}  // namespace zandrel::test
