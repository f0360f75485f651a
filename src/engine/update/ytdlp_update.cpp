#include "engine/update/ytdlp_update.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "core/error_codes.h"
#include "engine/media/media_tools.h"
#include "engine/update/update_download.h"
#include "engine/update/version_compare.h"
#include "platform/child_process.h"
#include "platform/process_paths.h"

namespace zandrel::engine {

namespace fs = std::filesystem;

namespace {

// A listing larger than this is no yt-dlp folder.
constexpr size_t max_listing_size = 4 << 20;

fs::path find_on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::stringstream dirs{std::string(path)};
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        // Empty and relative entries would resolve against the working directory and could pick up
        // a program that happens to lie there.
        if (dir.empty() || dir[0] != '/') continue;
        const fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool safe_entry_name(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b/c" passes.
    for (const auto& part : fs::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

// Plain files and folders only: a link could point anywhere, a device or pipe has no business here.
bool holds_only_files_and_folders(const fs::path& target) {
    std::error_code ec;
    fs::recursive_directory_iterator it(target, fs::directory_options::none, ec);
    if (ec) return false;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return false;
        // symlink_status describes the link itself; following it would let a link to a plain file
        // pass as one.
        const auto status = it->symlink_status(ec);
        if (ec) return false;
        if (!fs::is_regular_file(status) && !fs::is_directory(status)) return false;
        // bsdtar unpacks tar too, whose hard links may name a file outside.
        if (fs::is_regular_file(status) && (fs::hard_link_count(it->path(), ec) != 1 || ec)) return false;
    }
    // A failed increment turns the iterator into the end one, so the loop just stops and this
    // check is what reports the error.
    return !ec;
}

// bsdtar run as root keeps an entry's set-id bits and write bits for others: nothing in the tools
// folder may run with other rights or be changed by another user.
bool strip_unsafe_modes(const fs::path& target) {
    constexpr fs::perms unsafe = fs::perms::set_uid | fs::perms::set_gid | fs::perms::sticky_bit |
                                 fs::perms::group_write | fs::perms::others_write;
    std::error_code ec;
    fs::recursive_directory_iterator it(target, fs::directory_options::none, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::perms mode = it->symlink_status(ec).permissions();
        if (ec) return false;
        if ((mode & unsafe) != fs::perms::none)
            fs::permissions(it->path(), mode & ~unsafe, fs::perm_options::replace, ec);
        if (ec) return false;
    }
    return !ec;
}

// The bytes of every file under `target`; none when the folder cannot be walked.
std::optional<uint64_t> unpacked_size(const fs::path& target) {
    std::error_code ec;
    uint64_t total = 0;
    fs::recursive_directory_iterator it(target, fs::directory_options::none, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code entry_ec;  // a file that went away since the folder was read counts for nothing
        if (!fs::is_regular_file(it->symlink_status(entry_ec))) continue;
        const auto size = it->file_size(entry_ec);
        if (!entry_ec) total += size;
    }
    // When the walk breaks off, the total covers only part of the tree, so it is not given out as
    // a size.
    if (ec) return std::nullopt;
    return total;
}

// u+rx, and writable by its owner alone: however the archive gave its mode, the user must be
// able to run the tool and nobody else to change it.
bool make_runnable(const fs::path& program) {
    std::error_code ec;
    const fs::perms mode = fs::symlink_status(program, ec).permissions();
    if (ec) return false;
    const fs::perms kept = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    // A mode of 0666 is masked to 0644 and then becomes 0744. The set-user-ID, set-group-ID and
    // sticky bits are not in the mask, so they fall away too.
    fs::permissions(program, (mode & kept) | fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace,
                    ec);
    return !ec;
}

// Best effort: errors are dropped, and a path that does not exist counts as done.
void remove_tree(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

}  // namespace

std::string read_text_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

bool extract_zip(const fs::path& archive, const fs::path& target, std::chrono::milliseconds time_limit,
                 uint64_t size_limit) {
    const fs::path bsdtar = find_on_path(unpack_program_name);
    if (bsdtar.empty()) return false;
    const platform::RunResult listing = platform::run_to_completion(
        {bsdtar.string(), "-tf", archive.string()},
        {.time_limit = time_limit, .capture_output = true, .output_cap = max_listing_size, .stop_beyond_cap = true});
    if (!listing.succeeded()) return false;
    std::stringstream names(listing.output);
    for (std::string name; std::getline(names, name);) {
        if (!safe_entry_name(name)) return false;
    }
    // Watched while it unpacks, so that an archive much larger inside than it says stops early;
    // a walk that meets a folder being written is no verdict yet.
    const auto not_too_large = [&] {
        const auto size = unpacked_size(target);
        return !size || *size <= size_limit;
    };
    // Run as root bsdtar would give each entry the owner the archive names: the files are ours.
    if (!platform::run_to_completion(
             {bsdtar.string(), "--no-same-owner", "-xf", archive.string(), "-C", target.string()},
             {.time_limit = time_limit, .keep_going = not_too_large})
             .succeeded())
        return false;
    const auto size = unpacked_size(target);
    return size && *size <= size_limit && holds_only_files_and_folders(target) && strip_unsafe_modes(target);
}

core::Result<bool> update_ytdlp(const UpdateEntry& entry, const std::atomic<bool>& cancel, const fs::path& tools,
                                const fs::path& ca_file, uint64_t size_limit) {
    if (entry.url.empty()) return false;
    const fs::path pending = tools / ytdlp_pending_folder_name;
    const std::string pending_version = read_text_file(pending / tool_version_file_name);
    const std::string current_version = read_text_file(tools / ytdlp_folder_name / tool_version_file_name);
    if (!is_newer_version(entry.version, current_version)) return false;
    if (!pending_version.empty() && !is_newer_version(entry.version, pending_version)) return false;

    const fs::path archive = tools / ytdlp_archive_name;
    if (auto downloaded = download_verified(entry, archive, cancel, ca_file); !downloaded)
        return std::unexpected(downloaded.error());
    remove_tree(pending);
    std::error_code ec;
    fs::create_directories(pending, ec);
    const bool unpacked = !ec && extract_zip(archive, pending, unpack_time_limit, size_limit);
    fs::remove(archive, ec);
    const fs::path program = pending / ytdlp_program_name;
    if (unpacked && fs::is_regular_file(fs::symlink_status(program, ec)) && make_runnable(program)) {
        const fs::path version = pending / tool_version_file_name;
        std::ofstream(version, std::ios::binary | std::ios::trunc) << entry.version;
        // Whatever the umask: like the rest of the folder, only the user may change it.
        fs::permissions(version,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace, ec);
        return true;
    }
    remove_tree(pending);
    return core::fail(core::Kind::ytdlp_update_unpack_failed);
}

bool apply_pending_ytdlp_update(const fs::path& tools) {
    const fs::path pending = tools / ytdlp_pending_folder_name;
    const fs::path current = tools / ytdlp_folder_name;
    const fs::path previous = tools / ytdlp_previous_folder_name;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(pending / ytdlp_program_name, ec)) || ec) return false;
    // A rename cannot replace a folder that still holds files, so anything left from an earlier
    // swap has to go before the current folder can take this name.
    remove_tree(previous);
    const auto current_status = fs::symlink_status(current, ec);
    // On a first install there is no current folder, so nothing is set aside and nothing has to be
    // put back on failure.
    const bool moved_current = !ec && fs::exists(current_status);
    if (moved_current) {
        fs::rename(current, previous, ec);
        if (ec) return false;
    }
    // Between the two renames no current folder exists, which is why no yt-dlp may be started
    // while this runs.
    fs::rename(pending, current, ec);
    if (ec) {
        if (moved_current) fs::rename(previous, current, ec);
        return false;
    }
    remove_tree(previous);
    return true;
}

}  // namespace zandrel::engine
