/*
 * Connects to local stream sockets and asks the kernel who is at the other end. Connecting retries
 * only while the server's backlog is full, and hands out a blocking descriptor. The identity
 * checks work on any connected local socket and treat an unknown peer as not being the current
 * user.
 */
#include "platform/local_socket.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace zandrel::platform {

std::optional<uid_t> peer_uid(int fd) {
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials) {
        return std::nullopt;
    }
    return credentials.uid;
}

bool peer_is_current_user(int fd) {
    const auto uid = peer_uid(fd);
    return uid && *uid == ::getuid();
}

UniqueFd connect_local_socket(const std::filesystem::path& path, std::chrono::milliseconds busy_wait) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // The path needs room for its closing zero byte, which the zeroed struct supplies; a longer
    // one is refused, not cut.
    if (text.empty() || text.size() >= sizeof address.sun_path) return {};
    std::memcpy(address.sun_path, text.data(), text.size());

    const auto until = std::chrono::steady_clock::now() + busy_wait;
    for (;;) {
        // Non-blocking, so that a full backlog is seen as EAGAIN instead of an unbounded wait.
        UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!fd) return {};
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            const int flags = ::fcntl(fd.get(), F_GETFL);
            // The caller expects blocking reads and writes, so the flag needed for connecting is
            // taken off again.
            if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {};
            return fd;
        }
        // Other errors, such as a missing path or a refused connection, end the attempt at once.
        // The time is checked after each try, so a wait of 0 still tries once, and 25 ms tries at
        // about 0, 10, 20 and 30 ms.
        if (errno != EAGAIN || std::chrono::steady_clock::now() >= until) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool local_socket_answers(const std::filesystem::path& path) {
    return static_cast<bool>(connect_local_socket(path, std::chrono::milliseconds(0)));
}

}  // namespace zandrel::platform
