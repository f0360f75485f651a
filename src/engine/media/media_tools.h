#pragma once

#include <filesystem>
#include <string_view>

namespace zandrel::engine {

// The names of the programs the system starts or ships, in one place (Linux names, no ".exe").
inline constexpr std::string_view ytdlp_program_name = "yt-dlp";
inline constexpr std::string_view ffmpeg_program_name = "ffmpeg";
inline constexpr std::string_view node_program_name = "node";
inline constexpr std::string_view main_program_name = "zandrel";
inline constexpr std::string_view native_host_program_name = "zandrel_native_host";
inline constexpr std::string_view unpack_program_name = "bsdtar";

// yt-dlp inside the program's folder, as texts name it.
inline constexpr std::string_view ytdlp_relative_path = "tools/yt-dlp/yt-dlp";

// The folder of the running program (platform::executable_dir); empty when unknown.
std::filesystem::path executable_dir();

// Where the tools of one run are. yt-dlp's path is always set, whether or not the file exists;
// ffmpeg and node are empty unless the file exists in the tools folder.
struct MediaTools {
    std::filesystem::path tools_dir;
    std::filesystem::path ytdlp;
    std::filesystem::path ffmpeg;
    std::filesystem::path node;
};

// The tools in `program_dir`/tools, looked up now.
MediaTools find_media_tools(const std::filesystem::path& program_dir);
// The tools beside the running program.
MediaTools find_media_tools();

}  // namespace zandrel::engine
