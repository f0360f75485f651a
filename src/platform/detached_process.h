#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"

namespace zandrel::platform {

// Starts `argv[0]` (a full path, arguments passed as they are, no shell) in a session of its own,
// so it outlives this program: not killed with it, not its child (no zombie to reap), standard
// streams on /dev/null, no other descriptor inherited. Error 5004 when it cannot be started.
core::Result<void> start_detached(const std::vector<std::string>& argv, const std::filesystem::path& working_dir);

}  // namespace zandrel::platform
