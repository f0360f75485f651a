#pragma once

#include <filesystem>
#include <optional>

#include "core/error.h"
#include "platform/unique_fd.h"

namespace zandrel::platform {

// An exclusive flock on `path` (created 0600 when missing), taken without waiting. The lock lasts
// while the returned descriptor is open and the kernel drops it when the process ends, however it
// ends, so a crashed holder never blocks the next one. Empty when another open file holds it.
core::Result<std::optional<UniqueFd>> try_lock_file(const std::filesystem::path& path);

// The same lock on an existing folder itself, which leaves no file behind in it. Empty when
// another open file holds it.
core::Result<std::optional<UniqueFd>> try_lock_folder(const std::filesystem::path& folder);

}  // namespace zandrel::platform
