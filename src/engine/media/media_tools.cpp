/*
 * Works out where the external programs of a media run are, starting from the program's folder.
 * Nothing is cached: each lookup asks the disk again.
 */
#include "engine/media/media_tools.h"

#include <system_error>

#include "platform/process_paths.h"

namespace zandrel::engine {

namespace {

// An error during the lookup counts as a missing file instead of throwing.
std::filesystem::path existing(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path executable_dir() { return platform::executable_dir(); }

MediaTools find_media_tools(const std::filesystem::path& program_dir) {
    MediaTools tools;
    tools.tools_dir = platform::tools_dir(program_dir);
    tools.ytdlp = program_dir / ytdlp_relative_path;
    tools.ffmpeg = existing(tools.tools_dir / ffmpeg_program_name);
    tools.node = existing(tools.tools_dir / node_program_name);
    return tools;
}

MediaTools find_media_tools() { return find_media_tools(executable_dir()); }

}  // namespace zandrel::engine
