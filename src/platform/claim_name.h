#pragma once

#include <filesystem>

namespace zandrel::platform {

enum class ClaimResult { claimed, taken, failed };

// Gives the file at `from` the name `to` only while nothing has that name, in one step: a file
// that appears there at the same moment is never replaced, and `to` never names a half-made
// file. Works within one file system; `taken` when the name is in use.
ClaimResult rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace zandrel::platform
