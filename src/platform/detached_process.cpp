/*
 * Starts a program meant to outlive this one by forking twice: a middle process opens a new
 * session and forks the process that execs, while the caller reaps the middle one. A close-on-exec
 * pipe runs through both forks and brings back the errno of a failed second fork or exec; a
 * successful exec closes it with nothing written. The caller first waits for the middle process
 * and then reads the pipe.
 */
#include "platform/detached_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/error_codes.h"
#include "platform/close_descriptors.h"
#include "platform/unique_fd.h"

namespace zandrel::platform {

namespace {

// Between fork and exec only async-signal-safe calls. The middle process ends at once, so the
// program is adopted by init and never waits as this program's zombie.
[[noreturn]] void middle_main(char* const* argv, const char* working_dir, int status_fd, int descriptor_limit) {
    ::setsid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int err = errno;
        [[maybe_unused]] ssize_t n = ::write(status_fd, &err, sizeof err);
        ::_exit(127);
    }
    if (pid > 0) ::_exit(0);
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd < 0) ::_exit(127);
    ::dup2(null_fd, STDIN_FILENO);
    ::dup2(null_fd, STDOUT_FILENO);
    ::dup2(null_fd, STDERR_FILENO);
    exec_in_child(argv, working_dir, status_fd, descriptor_limit);
}

}  // namespace

core::Result<void> start_detached(const std::vector<std::string>& argv, const std::filesystem::path& working_dir) {
    if (argv.empty()) return core::fail(core::Kind::no_program);
    // Everything that allocates is done before the fork, since the child may not call malloc.
    // `raw` points into the strings of `args`, so `args` must not change once the pointers are
    // taken.
    std::vector<std::string> args = argv;
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string dir = working_dir.string();
    int status[2] = {-1, -1};
    if (::pipe2(status, O_CLOEXEC) != 0) return core::fail(core::Kind::cannot_create_pipe);
    UniqueFd status_read(status[0]), status_write(status[1]);
    const int descriptor_limit = inherited_descriptor_limit();
    const pid_t pid = ::fork();
    if (pid < 0) {
        return core::fail(core::Kind::cannot_start_program, {argv[0], std::strerror(errno)});
    }
    if (pid == 0) middle_main(raw.data(), dir.c_str(), status_write.get(), descriptor_limit);
    // Without closing this copy of the write end, the read below would never see end of file after
    // a successful exec.
    status_write.reset();
    int middle_status = 0;
    while (::waitpid(pid, &middle_status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes at the program's exec, or carries the reason it failed.
    int child_errno = 0;
    ssize_t n;
    do {
        n = ::read(status_read.get(), &child_errno, sizeof child_errno);
    } while (n < 0 && errno == EINTR);
    if (n > 0) {
        return core::fail(core::Kind::cannot_start_program, {argv[0], std::strerror(child_errno)});
    }
    return {};
}

}  // namespace zandrel::platform
