#pragma once

#include <filesystem>
#include <string_view>

#include "platform/unique_fd.h"

namespace zandrel::platform {

// The folder of the running program: readlink("/proc/self/exe") without its last component.
// Empty when the link cannot be read.
std::filesystem::path executable_dir();

// The folder of the tools the program starts (yt-dlp, ffmpeg, ...) inside `program_dir`; every
// tool run has it as working folder.
std::filesystem::path tools_dir(const std::filesystem::path& program_dir);
// The tools folder beside the running program; empty when that is unknown.
std::filesystem::path tools_dir();

// A new empty file only this user can read and write (0600), open for writing.
struct PrivateTempFile {
    std::filesystem::path path;  // empty on failure
    UniqueFd fd;
};

// Creates a file named `prefix` + a unique part in the user's temporary folder (mkstemp);
// the descriptor is not inherited by child processes. Empty path when no file could be made.
PrivateTempFile make_private_temp_file(std::string_view prefix);

}  // namespace zandrel::platform
