/*
 * Takes exclusive advisory locks on a file or a folder. Both entry points open their path and pass
 * the descriptor to one helper, which tries flock once without waiting and hands the descriptor
 * back as the lock.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "core/error_codes.h"

namespace zandrel::platform {

namespace {

core::Result<std::optional<UniqueFd>> lock_open_file(UniqueFd fd, const std::filesystem::path& path) {
    if (!fd) {
        return core::fail(core::Kind::cannot_open_lock_file, {path.string(), std::strerror(errno)});
    }
    int rc;
    do rc = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return std::optional<UniqueFd>(std::move(fd));
    // A held lock is a successful result with an empty optional, not an error. flock belongs to
    // the open file, so a second open in this same process is refused too.
    if (errno == EWOULDBLOCK) return std::optional<UniqueFd>();
    return core::fail(core::Kind::cannot_lock, {path.string(), std::strerror(errno)});
}

}  // namespace

core::Result<std::optional<UniqueFd>> try_lock_file(const std::filesystem::path& path) {
    // Close-on-exec: a child that outlives us (yt-dlp, an installer) must not keep the lock.
    return lock_open_file(UniqueFd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)), path);
}

core::Result<std::optional<UniqueFd>> try_lock_folder(const std::filesystem::path& folder) {
    return lock_open_file(UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW)), folder);
}

}  // namespace zandrel::platform
