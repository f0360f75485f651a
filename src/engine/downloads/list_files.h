#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/error.h"
#include "engine/record/download_info.h"

namespace zandrel::engine {

inline constexpr int list_file_version = 2;
// A list file is a few KiB; anything much larger is not one of ours.
inline constexpr size_t max_list_file_size = size_t{1} << 20;

// True for an id of the form the manager gives (lower-case hex in groups of 8-4-4-4-12). The id
// names the download's list file, so no other id is ever read or written.
bool is_download_id(std::string_view id);

// One download as its list file holds it.
struct ListEntry {
    DownloadInfo info;
    std::vector<OwnedFile> media_files;
};

// The list file's text: compact JSON, keys in ascending order, UTF-8 unescaped. Ill-formed UTF-8
// cannot be stored: in the addresses (url, referer, origin) its bytes are percent-encoded, which
// names the same resource; in any other text each ill-formed sequence becomes U+FFFD.
// A media file with its identity is an object {"path", "identity"}, one without it (as older
// versions wrote every file) a plain path.
std::string list_file_text(const DownloadInfo& info, const std::vector<SegmentSnapshot>& segments,
                           const std::vector<OwnedFile>& media_files);

// Reads one list file; 3000 when it cannot be opened, is not a small regular file or is not a
// valid entry. Resume data the program would never have written is not trusted: a temporary path
// other than the one derived from the output path drops the resume plan, as do segments that do
// not cover the file in order; a segment whose progress does not fit it starts over. A plan
// without a temporary file is kept only when the record names the file it placed (its identity).
core::Result<DownloadInfo> read_list_entry(const std::string& path);
// As read_list_entry, with the media file list (empty when missing or malformed).
core::Result<ListEntry> read_list_file(const std::string& path);
// The entry a list file's text holds, checked as read_list_file checks it.
core::Result<ListEntry> list_entry_from_text(std::string_view text);

// Writes `text` to `path` through its ".tmp" twin and a replacing rename; a failed write leaves
// no twin behind.
core::Result<> write_list_file(const std::string& path, const std::string& text);

// Writes and deletes the files of one list folder. Their texts are copied under the manager's
// lock and written after it is released; a copy older than the last write or removal of its id
// is dropped, so that a late periodic save never undoes a final one.
class ListFolder {
public:
    explicit ListFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Orders a copy: taken together with the copy, under the lock that orders the copies.
    uint64_t ticket() { return ++tickets_; }
    // The system's reason when the file could not be written; none when written or superseded.
    std::error_code write(const std::string& id, uint64_t ticket, const std::string& text);
    const std::filesystem::path& dir() const { return dir_; }
    void remove(const std::string& id, uint64_t ticket);

private:
    // Records `ticket` as the id's newest unless a newer one was seen; false then.
    bool newest_locked(const std::string& id, uint64_t ticket);

    std::filesystem::path dir_;
    std::atomic<uint64_t> tickets_{0};
    std::mutex mutex_;  // one write at a time: two of one id would share the twin
    std::map<std::string, uint64_t, std::less<>> newest_;
};

}  // namespace zandrel::engine
