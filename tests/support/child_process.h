#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandrel::test {

// A real child process with its standard output on a pipe; killed and reaped when it goes.
class ChildProcess {
public:
    // `environment` entries replace or add to this process's environment.
    ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& environment = {});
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

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    std::optional<int> exit_code_;
};

}  // namespace zandrel::test
