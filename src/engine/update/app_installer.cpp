/*
 * Puts a new installer on disk and later starts it, in two steps that share only the file's path
 * and the manifest entry. The first returns the path of a downloaded, proved file; the second
 * relies on none of that and checks the file on disk again before running it, so both need the
 * same entry.
 */
#include "engine/update/app_installer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <system_error>

#include "core/error_codes.h"
#include "engine/update/update_download.h"
#include "platform/detached_process.h"
#include "platform/unique_fd.h"

namespace zandrel::engine {

std::vector<std::string> installer_switches() {
    return {"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/CLOSEAPPLICATIONS"};
}

core::Result<std::filesystem::path> download_app_update(const UpdateEntry& entry, const std::atomic<bool>& cancel,
                                                        const std::filesystem::path& updates,
                                                        const std::filesystem::path& ca_file) {
    const std::filesystem::path installer = updates / installer_file_name;
    std::error_code ec;
    // The result is ignored: with no older installer there is nothing to remove, and the download
    // goes ahead either way.
    std::filesystem::remove(installer, ec);
    if (auto downloaded = download_verified(entry, installer, cancel, ca_file); !downloaded)
        return std::unexpected(downloaded.error());
    return installer;
}

core::Result<void> launch_installer(const std::filesystem::path& installer, const UpdateEntry& entry) {
    platform::UniqueFd fd(::open(installer.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd) return core::fail(core::Kind::update_file_open_failed);
    struct stat opened {};
    // Type, size and hash all come through one descriptor, so they describe one file even if the
    // path is replaced meanwhile. A wrong size ends the test before anything is hashed.
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size != entry.size ||
        sha256_of_descriptor(fd.get()) != entry.sha256) {
        return core::fail(core::Kind::update_file_unverified);
    }
    // The execute bit goes on the file that was proved; the path must still name that file when it starts.
    struct stat named {};
    if (::fchmod(fd.get(), 0700) != 0 || ::lstat(installer.c_str(), &named) != 0 || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino) {
        return core::fail(core::Kind::update_start_failed);
    }
    std::vector<std::string> argv{installer.string()};
    for (auto& s : installer_switches()) argv.push_back(std::move(s));
    if (!platform::start_detached(argv, installer.parent_path())) return core::fail(core::Kind::update_start_failed);
    return {};
}

}  // namespace zandrel::engine
