#pragma once

#include <string>
#include <vector>

#include "core/error.h"
#include "engine/download_info.h"

namespace zandrel::engine {

inline constexpr int list_file_version = 2;

// One download as its list file holds it.
struct ListEntry {
    DownloadInfo info;
    std::vector<std::string> media_files;
};

// The list file's text: compact JSON, keys in ascending order, UTF-8 unescaped. Throws when a
// text is not valid UTF-8.
std::string list_file_text(const DownloadInfo& info, const std::vector<SegmentSnapshot>& segments,
                           const std::vector<std::string>& media_files);

// Reads one list file; 3000 when it cannot be opened or is not a valid entry.
core::Result<DownloadInfo> read_list_entry(const std::string& path);
// As read_list_entry, with the media file list (empty when missing or malformed).
core::Result<ListEntry> read_list_file(const std::string& path);

// Writes `text` to `path` through its ".tmp" twin and a replacing rename.
core::Result<> write_list_file(const std::string& path, const std::string& text);

}  // namespace zandrel::engine
