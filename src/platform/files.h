#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace zandrel::platform {

// Opens a file for appending, creating it (0644) when missing; other processes may read and
// write it at the same time. Not inherited by child processes. Empty on failure.
UniqueFd open_append_shared(const std::filesystem::path& path);

// Opens a file for positional writes, creating it (0644) when missing; `truncate` empties it. A
// link at `path` is refused (errno ELOOP): what it leads to is some other file.
UniqueFd open_for_writing(const std::filesystem::path& path, bool truncate);

enum class CreateResult { created, exists, failed };
// Creates an empty file (0644) only when nothing exists at `path`: the atomic way to claim a name.
CreateResult create_new_file(const std::filesystem::path& path);

// Opens a file for reading. Empty on failure.
UniqueFd open_for_reading(const std::filesystem::path& path);

enum class SmallFileRead { read, cannot_open, not_regular, too_large };
// Reads a whole regular file of at most `max_size` bytes into `out`. Opens nothing else, since
// a FIFO would block and a device may never end: a link counts only when it leads to a regular
// file.
SmallFileRead read_small_regular_file(const std::filesystem::path& path, size_t max_size, std::string& out);

// One read(2) that is retried when a signal interrupts it: the count read, 0 at the end, -1 on failure.
ssize_t read_some(int fd, void* buffer, size_t size);

// Reads exactly `size` bytes; false when the file ends first or a read fails.
bool read_exactly(int fd, void* buffer, size_t size);

// Writes all of `data` at the descriptor's current position; false when any write fails.
bool write_all(int fd, std::string_view data);

// Writes all of `data` at `offset` in pieces of at most 1 GiB; false when a write fails or writes nothing.
bool write_all_at(int fd, const char* data, size_t size, int64_t offset);

// Reads up to `size` bytes from the start of the file; the count read, or -1 on failure.
int64_t read_head(int fd, char* buffer, size_t size);

// Starts writing the file's bytes to the disk without waiting for them, so that a rename done
// after this never names a file whose bytes a power cut could still take.
void start_writeback(int fd);

// Sets the file's length; a longer file stays sparse, so this costs no disk writes.
bool set_file_size(int fd, int64_t size);

// The size of a regular file, or -1 when it cannot be read.
int64_t regular_file_size(const std::filesystem::path& path);

enum class MoveResult { moved, exists, failed };
// Moves `from` to `to` only when nothing exists at `to` (not even a dangling link): the name is
// claimed in the same step as the move, so a file that appeared there meanwhile is never
// replaced. Across file systems copies into a twin beside `to`, syncs it, claims `to` for it the
// same way and deletes `from`. `exists` when `to` was taken; `from` then stays as it was.
MoveResult move_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to);

enum class ExchangeResult { exchanged, missing, unsupported, failed };
// Swaps the files at `a` and `b` in one step, so that each name always leads to one whole file.
// `missing` when either is not there; `unsupported` when the file system cannot swap.
ExchangeResult exchange_files(const std::filesystem::path& a, const std::filesystem::path& b);

// Records where a downloaded file came from in the freedesktop extended attributes
// (user.xdg.origin.url, and user.xdg.referrer.url when a referrer is given). False when the file
// system keeps no user attributes.
bool set_origin_attributes(const std::filesystem::path& file, std::string_view origin_url,
                           std::string_view referrer_url);

// What tells one file from another however it is named or moved on its file system.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the entry at `path` itself (a link is the link, not what it leads to); none
// when nothing is there.
std::optional<FileIdentity> file_identity(const std::filesystem::path& path);
// The identity of an open file; none when it cannot be read.
std::optional<FileIdentity> file_identity(int fd);

// What changes when a file is written or replaced: its identity, size and change times.
struct FileStamp {
    FileIdentity identity;
    int64_t size = 0;
    int64_t modified_ns = 0;
    int64_t changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file `path` leads to (through links); none when nothing is there.
std::optional<FileStamp> file_stamp(const std::filesystem::path& path);

// True when the descriptor is a terminal (console colours are written only then).
bool is_terminal(int fd);

}  // namespace zandrel::platform
