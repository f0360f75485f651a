#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zandrel::engine {

// What a download's name has appended while its data is still arriving.
inline constexpr std::string_view temp_file_suffix = ".zandrelpart";
// The temporary file this program gives the download saved at `output_path`.
inline std::string temp_file_path(std::string_view output_path) {
    return std::string(output_path) + std::string(temp_file_suffix);
}

// A safe file name, never empty and always UTF-8 (see valid_utf8): the last path component
// without direction controls, control bytes, reserved characters, trailing dots and blanks or a
// trailing `temp_file_suffix` (a final name that looks like a temporary one would be taken for
// it); "download" when nothing is left. A name beyond 255 bytes is cut before its extension.
std::string sanitize_filename(std::string_view name);
// A name a server or page chose, as sanitize_filename makes it and without leading dots: as a
// browser saves it, never a hidden file such as ".bashrc".
std::string sanitize_server_filename(std::string_view name);
// The characters no file or folder name may hold: control characters and <>:"/\|?*.
bool is_reserved_name_char(char32_t c);

// `path` itself when nothing exists there, else "stem (n).ext" with the first free n. The stem
// is cut on a character boundary where the name would pass 255 bytes.
std::filesystem::path unique_path(const std::filesystem::path& path);

// The first of `path`, "stem (1).ext", ... that is free and whose `claim_suffix` twin this call
// could create: two downloads of one name never share a target, even when they start together.
// When the twin cannot be created for another reason, that candidate is returned unclaimed.
// Names are cut so that the twin's name, too, fits in 255 bytes.
std::filesystem::path claim_unique_path(const std::filesystem::path& path, std::string_view claim_suffix);

// True when `file` names an entry inside `folder` or a folder under it, judged by where both
// really are: links and ".." in the folders are resolved, the file's own name is not followed
// (a link inside is the link). False for an empty folder and for a name that is ".", "..", or none.
bool is_inside_folder(const std::filesystem::path& file, const std::filesystem::path& folder);

// How many names move_to_free_name tries before it gives up.
inline constexpr unsigned max_free_name_tries = 1000;

// Moves `from` to `path` or, when that is taken, to the first free of "stem (1).ext", ... (the
// names of unique_path), claiming each name in the same step as the move: a file that appears at
// a name meanwhile is never replaced, and two files moved to one name at once both keep theirs.
// The name it went to; empty when the move fails or `max_free_name_tries` names were taken.
std::optional<std::filesystem::path> move_to_free_name(const std::filesystem::path& from,
                                                       const std::filesystem::path& path);
// Where move_to_free_name put the entry of `identity` when it was moved towards `path`: the first
// of the names it tries whose entry has that identity; empty when none has (or none was recorded).
std::optional<std::filesystem::path> find_moved_entry(const std::filesystem::path& path, std::string_view identity);

// A file's identity as a record keeps it, "device:inode"; empty for none.
std::string identity_text(const std::optional<platform::FileIdentity>& identity);
// The identity text of the entry at `path` itself; empty when nothing is there.
std::string identity_of(const std::filesystem::path& path);
// The identity text of an open file; empty when it cannot be read.
std::string identity_of(int fd);
// True when `identity` was recorded (not empty) and the entry at `path` has it now: the file
// this program made there, under whatever name it was made.
bool has_identity(const std::filesystem::path& path, std::string_view identity);

}  // namespace zandrel::engine
