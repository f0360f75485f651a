#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/error.h"
#include "engine/update/update_manifest.h"
#include "platform/process_paths.h"

namespace zandrel::engine {

inline constexpr std::string_view ytdlp_folder_name = "yt-dlp";
inline constexpr std::string_view ytdlp_pending_folder_name = "yt-dlp.new";
inline constexpr std::string_view ytdlp_previous_folder_name = "yt-dlp.old";
inline constexpr std::string_view ytdlp_archive_name = "yt-dlp.zip";
inline constexpr std::string_view tool_version_file_name = "version.txt";
inline constexpr std::chrono::milliseconds unpack_time_limit{120000};
// yt-dlp unpacked is some tens of MiB; far more is a broken or hostile archive filling the disk.
inline constexpr uint64_t unpacked_size_limit = uint64_t{500} << 20;

// The whole file with every white-space character removed; empty when it cannot be read.
std::string read_text_file(const std::filesystem::path& path);

// Unpacks `archive` into the existing folder `target` with bsdtar (from PATH). The archive is
// listed first and refused, before anything is written, when an entry has an absolute path or a
// ".." part; after unpacking, anything but plain files and folders (a symbolic link, say) is
// refused too, and so is an unpacking whose files grow beyond `size_limit` bytes in all (it is
// stopped as soon as that is seen). Every entry is the user's own and loses set-id bits and write
// access for group and others, whoever runs the unpacking. A refused or failed unpacking may
// leave files in `target`, never outside it.
bool extract_zip(const std::filesystem::path& archive, const std::filesystem::path& target,
                 std::chrono::milliseconds time_limit = unpack_time_limit, uint64_t size_limit = unpacked_size_limit);

// Downloads and unpacks the manifest's yt-dlp folder into "yt-dlp.new" in `tools` when it is
// newer than both the current and the pending one. True when a new yt-dlp now waits for the next
// start, false when none is needed. The unpacked yt-dlp is made executable for the user (an
// archive made without Unix modes has none). The current folder is never touched. Errors: those
// of download_verified, 3001 when the archive does not unpack (see extract_zip) or holds no
// yt-dlp at its top.
core::Result<bool> update_ytdlp(const UpdateEntry& entry, const std::atomic<bool>& cancel,
                                const std::filesystem::path& tools = platform::tools_dir(),
                                const std::filesystem::path& ca_file = {}, uint64_t size_limit = unpacked_size_limit);

// At start, before any yt-dlp runs: puts a pending yt-dlp in place of the current one. When any
// step fails, the current folder stays (or is put back) in use. True when the swap was made.
bool apply_pending_ytdlp_update(const std::filesystem::path& tools = platform::tools_dir());

}  // namespace zandrel::engine
