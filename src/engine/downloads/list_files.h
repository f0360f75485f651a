#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/error.h"
#include "engine/record/download_info.h"
#include "platform/files.h"
#include "platform/unique_fd.h"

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

// The file of a list folder that every write of its holder goes through (see ListFolder).
inline constexpr std::string_view list_spare_name = ".spare.tmp";

// Writes and deletes the files of one list folder. Their texts are copied under the manager's
// lock and written after it is released; a copy older than the last write or removal of its id
// is dropped, so that a late periodic save never undoes a final one.
// While it holds the folder's lock, a write goes into the folder's spare file, which then trades
// places with the list file in one step: the list file is whole at every moment, and the old one
// becomes the next spare. A file made and another freed at every write cost the file system far
// more, the more so the more files it freed in the last minutes. Without the lock (another holder
// of the same folder, a file system that cannot swap) each write goes through its own twin.
class ListFolder {
public:
    explicit ListFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~ListFolder();
    ListFolder(const ListFolder&) = delete;
    ListFolder& operator=(const ListFolder&) = delete;

    // Orders a copy: taken together with the copy, under the lock that orders the copies.
    uint64_t ticket() { return ++tickets_; }
    // The system's reason when the file could not be written; none when written or superseded.
    std::error_code write(const std::string& id, uint64_t ticket, const std::string& text);
    const std::filesystem::path& dir() const { return dir_; }
    void remove(const std::string& id, uint64_t ticket);

private:
    // Records `ticket` as the id's newest unless a newer one was seen; false then.
    bool newest_locked(const std::string& id, uint64_t ticket);
    // Makes the folder when it is missing and takes its lock when it is one not seen before.
    std::error_code prepare_locked();
    std::error_code write_through_spare_locked(const std::string& path, const std::string& text);

    std::filesystem::path dir_;
    std::atomic<uint64_t> tickets_{0};
    std::mutex mutex_;  // one write at a time: they share the spare, two of one id the twin
    std::map<std::string, uint64_t, std::less<>> newest_;
    std::optional<platform::FileIdentity> folder_seen_;  // the folder the lock was tried on
    platform::UniqueFd folder_lock_;                     // held: the spare is this object's
    bool can_swap_ = true;
    bool spare_kept_ = false;  // the spare is the file the last swap put there
};

}  // namespace zandrel::engine
