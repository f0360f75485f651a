#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "core/error.h"
#include "engine/update/update_manifest.h"

namespace zandrel::engine {

// Downloads `entry` to `destination` through "<destination>.part" and puts it in place only when
// it is proved: exactly `entry.size` bytes whose SHA-256 is `entry.sha256`. More bytes than the
// size end the transfer as they arrive. Whatever stands at the partial file's name before (a file
// left by an earlier run, a link) is removed first, never followed. Nothing but the proved file is
// left behind. Errors: 5001
// no request, 3000 the partial file cannot be made, 1003 the transfer failed, was cancelled or
// was too large, 5004 too small or another digest, 3001 the proved file cannot be put in place.
core::Result<void> download_verified(const UpdateEntry& entry, const std::filesystem::path& destination,
                                     const std::atomic<bool>& cancel, const std::filesystem::path& ca_file = {});

// SHA-256 of what is left to read from `fd`, 64 lower-case hex digits; empty when a read fails.
std::string sha256_of_descriptor(int fd);

}  // namespace zandrel::engine
