/*
 * Readies a forked child for exec: closes the descriptors it inherited, then starts the program or
 * reports why it could not. close_inherited_descriptors tries three ways in turn, from one system
 * call per range to a plain loop over the numbers. The loop's bound comes from
 * inherited_descriptor_limit.
 */
#include "platform/close_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>

namespace zandrel::platform {

void close_inherited_descriptors(int keep, int limit) {
    // Two ranges leave out keep: for 7 they are 3 to 6 and 8 upwards. With keep at 3 the first
    // would run from 3 to 2, which the call rejects, so it is skipped.
    const bool closed = (keep <= 3 || ::close_range(3, static_cast<unsigned>(keep) - 1, 0) == 0) &&
                        ::close_range(static_cast<unsigned>(keep) + 1, UINT_MAX, 0) == 0;
    if (closed || close_listed_descriptors(keep)) return;
    for (int fd = 3; fd < limit; ++fd) {
        if (fd != keep) ::close(fd);
    }
}

bool close_listed_descriptors(int keep) {
    const int dir = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    // getdents64 is the bare system call; readdir may allocate. Closing a listed descriptor does
    // not move the listing, which goes by descriptor number.
    alignas(dirent64) char buffer[4096];
    ssize_t n;
    while ((n = ::getdents64(dir, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            at += entry->d_reclen;
            int fd = 0;
            const char* c = entry->d_name;
            for (; *c >= '0' && *c <= '9' && fd < INT_MAX / 10; ++c) fd = fd * 10 + (*c - '0');
            if (*c != '\0' || c == entry->d_name) continue;  // "." and ".."
            // The listing's own descriptor shows up in it too and must stay open until the last
            // read.
            if (fd >= 3 && fd != keep && fd != dir) ::close(fd);
        }
    }
    ::close(dir);
    // A negative n means the listing broke off, and the caller then falls back on the loop over
    // numbers.
    return n == 0;
}

int inherited_descriptor_limit() {
    rlimit files{};
    // An unlimited or very high limit is cut to 1,048,576, which fits an int and bounds the loop.
    return ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < (1u << 20) ? static_cast<int>(files.rlim_cur)
                                                                                  : 1 << 20;
}

void exec_in_child(char* const* argv, const char* working_dir, int status_fd, int descriptor_limit) {
    if (working_dir[0] == '\0' || ::chdir(working_dir) == 0) {
        close_inherited_descriptors(status_fd, descriptor_limit);
        // The signal mask survives exec, so signals blocked in the forking thread would stay
        // blocked in the new program.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv);
    }
    // Reached when chdir or execv failed, as execv returns only on failure.
    const int err = errno;
    [[maybe_unused]] ssize_t n = ::write(status_fd, &err, sizeof err);
    ::_exit(127);
}

}  // namespace zandrel::platform
