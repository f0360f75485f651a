/*
 * Starts a program with posix_spawn, its standard output on a pipe and on request its standard
 * input on a second one, and follows it until it is reaped. wait_for() and wait() both store the
 * outcome in exit_code_, and a value there tells signal() and the destructor that the pid must no
 * longer be used. process_ended() works on a bare pid through /proc instead, so it needs no parent
 * relation.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zandrel::test {

std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        const size_t eq = entry.find('=');
        // Split at the first '=', so a value may hold more of them: "A=b=c" gives the name "A" and
        // the value "b=c".
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [k, v] : changes) env[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : env) out.push_back(k + "=" + v);
    return out;
}

ChildProcess::ChildProcess(std::vector<std::string> argv, const std::map<std::string, std::string>& environment,
                           bool with_input) {
    std::vector<std::string> env_text = environment_with(environment);
    // These pointers lead into env_text and argv, so neither may change before posix_spawn
    // returns. A null ends each list.
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);

    int fds[2];
    int input[2] = {-1, -1};
    // O_CLOEXEC keeps the pipes' own descriptors out of the child; the dup2 copies below lose the
    // flag and survive. A child that kept the write end of its own input would never read an end
    // of file.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    if (with_input) {
        ::signal(SIGPIPE, SIG_IGN);
        if (::pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (with_input) posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    // The child starts with SIGPIPE's default action, as it would from a shell, whatever this process does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // args[0] is taken as a path; posix_spawn does not search PATH.
    const int rc = posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (with_input) ::close(input[0]);
    in_ = input[1];
    if (rc != 0) {
        ::close(fds[0]);
        close_input();
        throw std::runtime_error("cannot start " + argv[0]);
    }
    out_ = ::fdopen(fds[0], "r");
}

ChildProcess::~ChildProcess() {
    // A reaped pid may already belong to another process, so only an unreaped child is killed.
    if (!exit_code_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
    close_input();
    close_output();
}

void ChildProcess::close_input() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
}

void ChildProcess::close_output() {
    if (out_ != nullptr) ::fclose(out_);
    out_ = nullptr;
}

std::string ChildProcess::line() {
    char buffer[4096];
    // A line over 4095 bytes comes back in pieces, and a blank line looks the same as the end of
    // output.
    if (::fgets(buffer, sizeof buffer, out_) == nullptr) return {};
    std::string s(buffer);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

void ChildProcess::signal(int sig) const {
    if (!exit_code_) ::kill(pid_, sig);
}

bool ChildProcess::running() { return !wait_for(std::chrono::milliseconds(0)); }

std::optional<int> ChildProcess::wait_for(std::chrono::milliseconds timeout) {
    if (exit_code_) return exit_code_;
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        // Polled before the deadline is looked at, so a zero timeout still checks once; running()
        // relies on that.
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exit_code_;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ChildProcess::wait() {
    if (!exit_code_) {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *exit_code_;
}

bool process_ended(pid_t pid) {
    // getline, not a stream iterator: a process that ends during the read reads as ended instead
    // of throwing.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The command name stands in parentheses and may itself hold ')', so the last one counts. In
    // "7 (sh) Z 1" it is at index 5 and the state letter at 7.
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}

}  // namespace zandrel::test
