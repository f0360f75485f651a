// The media run's private folder, and deleting what a media download made by identity.
#include "engine/media/media_work.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "engine/media/media_command.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/work_folder.h"

namespace zandrel::engine {

namespace {

// A work folder not held and unchanged this long is not one a run is just making.
constexpr auto abandoned_after = std::chrono::minutes(1);

bool lies_in(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

bool is_work_folder_name(const std::filesystem::path& path) {
    return path.filename().string().starts_with(media_work_prefix);
}

}  // namespace

std::optional<MediaWork> open_media_work(const std::vector<OwnedFile>& owned, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const OwnedFile& entry : owned) {
        const std::filesystem::path path = path_from_utf8(entry.path);
        if (!is_work_folder_name(path) || path.lexically_normal() != (folder / path.filename()).lexically_normal() ||
            !has_identity(path, entry.identity) || !std::filesystem::is_directory(path, ec)) {
            continue;
        }
        if (platform::UniqueFd held = platform::hold_work_folder(path)) {
            return MediaWork{path, entry.identity, std::move(held)};
        }
    }
    // A run killed between making its folder and saving the record that names it left the folder
    // empty and named by no one; one holding anything may still be a download's to go on in.
    platform::remove_abandoned_work_folders(folder, media_work_prefix, {}, abandoned_after);
    platform::WorkFolder made = platform::make_work_folder(folder, media_work_prefix);
    if (!made.held) return std::nullopt;
    std::string identity = identity_of(made.held.get());
    return MediaWork{std::move(made.path), std::move(identity), std::move(made.held)};
}

void remove_owned_media_files(const std::vector<OwnedFile>& files, const std::filesystem::path& own_folder) {
    std::vector<std::filesystem::path> work_folders;
    for (const OwnedFile& entry : files) {
        const std::filesystem::path path = path_from_utf8(entry.path);
        if (is_work_folder_name(path) && !entry.identity.empty()) work_folders.push_back(path);
    }
    size_t unproven = 0;
    for (const OwnedFile& entry : files) {
        const std::filesystem::path path = path_from_utf8(entry.path);
        if (entry.identity.empty()) {
            // What the tool named inside the work folder goes with it.
            if (std::ranges::none_of(work_folders, [&](const auto& work) { return lies_in(path, work); })) {
                std::error_code ec;
                if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
                    ++unproven;
            }
            continue;
        }
        if (!is_own_media_file(path, own_folder)) continue;
        if (!has_identity(path, entry.identity)) {
            if (!identity_of(path).empty())
                ZLOG_WRN("Kept a file that changed since the download made it: {}", entry.path);
            continue;
        }
        std::error_code ec;
        std::filesystem::remove_all(path, ec);  // links inside are removed, never followed
        if (ec) ZLOG_WRN("Cannot delete {}: {}", entry.path, ec.message());
    }
    if (unproven > 0) {
        ZLOG_WRN("Kept {} file(s) that an older version listed: nothing shows they are the download's own", unproven);
    }
}

}  // namespace zandrel::engine
