#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/unique_fd.h"

namespace zandrel::platform {

// The user id of the process at the other end of a connected local socket; empty when unknown.
std::optional<uid_t> peer_uid(int fd);

// True when the other end of the local socket runs as this process's user.
bool peer_is_current_user(int fd);

// A blocking client connection to the local stream socket at `path`. When the server's backlog is
// full, keeps trying for up to `busy_wait`. Closed (empty) when nobody listens there or the wait ran out.
UniqueFd connect_local_socket(const std::filesystem::path& path, std::chrono::milliseconds busy_wait);

// True when a process is listening on the local socket at `path` right now.
bool local_socket_answers(const std::filesystem::path& path);

}  // namespace zandrel::platform
