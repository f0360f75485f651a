#include "platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "core/error_codes.h"
#include "platform/close_descriptors.h"

namespace zandrel::platform {

namespace {

// In the child between fork and exec only async-signal-safe calls are allowed.
[[noreturn]] void child_main(char* const* argv, const char* working_dir, int output_fd, int status_fd, pid_t parent,
                             bool capture, int descriptor_limit) {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);  // the parent died before the line above took effect
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0) ::_exit(127);
    ::dup2(null_fd, STDIN_FILENO);
    ::dup2(capture ? output_fd : null_fd, STDOUT_FILENO);
    ::dup2(capture ? output_fd : null_fd, STDERR_FILENO);
    exec_in_child(argv, working_dir, status_fd, descriptor_limit);
}

}  // namespace

core::Result<ChildGroup> ChildGroup::start(const std::vector<std::string>& argv,
                                           const std::filesystem::path& working_dir, bool capture_output) {
    if (argv.empty()) return core::fail(core::Kind::no_program);
    std::vector<std::string> args = argv;  // stable storage for the child's argv
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string dir = working_dir.string();

    int out[2] = {-1, -1};
    if (::pipe2(out, O_CLOEXEC) != 0) return core::fail(core::Kind::cannot_create_pipe);
    UniqueFd read_end(out[0]), write_end(out[1]);
    int status[2] = {-1, -1};
    if (::pipe2(status, O_CLOEXEC) != 0) {
        return core::fail(core::Kind::cannot_create_pipe);
    }
    UniqueFd status_read(status[0]), status_write(status[1]);
    // The child's copy of the output end must survive exec.
    const int child_output = ::fcntl(write_end.get(), F_DUPFD, 3);
    if (child_output < 0) return core::fail(core::Kind::cannot_create_pipe);
    UniqueFd child_output_fd(child_output);

    const int descriptor_limit = inherited_descriptor_limit();

    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        return core::fail(core::Kind::cannot_start_program, {argv[0], std::strerror(errno)});
    }
    if (pid == 0)
        child_main(raw.data(), dir.c_str(), child_output, status_write.get(), parent, capture_output, descriptor_limit);

    ::setpgid(pid, pid);  // also from this side, so the group exists before anyone signals it
    child_output_fd.reset();
    write_end.reset();
    status_write.reset();
    int child_errno = 0;
    ssize_t n;
    do {
        n = ::read(status_read.get(), &child_errno, sizeof child_errno);
    } while (n < 0 && errno == EINTR);
    ChildGroup child(pid, std::move(read_end));
    if (n > 0) {
        return core::fail(core::Kind::cannot_start_program, {argv[0], std::strerror(child_errno)});
    }
    ::fcntl(child.output_.get(), F_SETFL, ::fcntl(child.output_.get(), F_GETFL) | O_NONBLOCK);
    return child;
}

// The source is left with pid -1, which makes its destructor return at once instead of killing the
// group that now belongs to the new object.
ChildGroup::ChildGroup(ChildGroup&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), output_(std::move(other.output_)), exit_code_(other.exit_code_) {}

// The group's last signal comes before the leader is reaped: until then its number, which is the
// group's, cannot go to another process.
ChildGroup::~ChildGroup() {
    if (pid_ <= 0) return;
    kill_group();
    pid_t r;
    do {
        r = ::waitpid(pid_, nullptr, 0);
    } while (r < 0 && errno == EINTR);
}

void ChildGroup::kill_group() {
    // A negative number addresses a whole group. The guard matters: a pid_ of -1 would signal
    // process 1, and 0 would signal this program's own group.
    if (pid_ > 0) ::kill(-pid_, SIGKILL);
}

void ChildGroup::check_exit() {
    if (pid_ <= 0 || exit_code_) return;
    siginfo_t info{};
    int r;
    do {
        // WNOWAIT leaves the child a zombie, which keeps its number reserved. With WNOHANG a child
        // that is still running also gives 0, but si_pid stays 0, hence the test of both below.
        r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    } while (r < 0 && errno == EINTR);
    // For a child ended by a signal si_status holds the signal's number, not an exit code, so 1 is
    // noted instead.
    if (r == 0 && info.si_pid == pid_) exit_code_ = info.si_code == CLD_EXITED ? info.si_status : 1;
}

bool ChildGroup::wait_for(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Checked before the deadline, so even a timeout of 0 notices a child that has already
        // ended.
        check_exit();
        if (exit_code_) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string ChildGroup::read_available(size_t max) {
    std::string out(max, '\0');
    if (!output_) return {};
    ssize_t n;
    do {
        n = ::read(output_.get(), out.data(), max);
    } while (n < 0 && errno == EINTR);
    // End of file, a read error and a pipe with nothing waiting all give an empty string; the
    // caller cannot tell them apart.
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

RunResult run_to_completion(const std::vector<std::string>& argv, const RunOptions& options) {
    RunResult result;
    auto child = ChildGroup::start(argv, options.working_dir, options.capture_output);
    if (!child) {
        result.start_error = child.error().to_string();
        return result;
    }
    const auto started = std::chrono::steady_clock::now();
    const auto read = [&] {
        if (!options.capture_output) return true;
        for (std::string part = child->read_available(); !part.empty(); part = child->read_available()) {
            result.output.append(part);
            if (result.output.size() <= options.output_cap) continue;
            if (options.stop_beyond_cap) return false;
            // Drops the oldest bytes. With a cap of 100, 90 bytes kept and 30 new ones make 120,
            // so the first 20 go.
            result.output.erase(0, result.output.size() - options.output_cap);
        }
        return true;
    };
    for (;;) {
        // The end is noted before the pipe is read: whatever the child wrote before it ended is
        // then already in the pipe, and the read below still collects it.
        const bool ended = child->wait_for(std::chrono::milliseconds(20));
        if (!read()) {
            // Comes before the test for the end, so a tool that exceeded the cap is reported this
            // way even if it has already exited.
            result.end = RunEnd::too_talkative;
        } else if (ended) {
            result.end = RunEnd::exited;
            result.exit_code = child->exit_code().value_or(1);
            return result;
        } else if (options.time_limit && std::chrono::steady_clock::now() - started >= *options.time_limit) {
            result.end = RunEnd::timed_out;
        } else if ((options.stop != nullptr && options.stop->load()) || (options.keep_going && !options.keep_going())) {
            result.end = RunEnd::stopped;
        } else {
            continue;
        }
        child->kill_group();
        return result;  // dropping the child reaps it
    }
}

}  // namespace zandrel::platform
