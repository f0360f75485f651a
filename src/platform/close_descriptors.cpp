#include "platform/close_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstddef>

namespace zandrel::platform {

void close_inherited_descriptors(int keep, int limit) {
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
            if (fd >= 3 && fd != keep && fd != dir) ::close(fd);
        }
    }
    ::close(dir);
    return n == 0;
}

}  // namespace zandrel::platform
