/*
 * Makes temporary folders that are marked as in use by a flock, and deletes those whose lock is
 * free. The lock belongs to the open descriptor, so the system drops it once the last copy is
 * closed. The sweep tests name, owner, age, lock and contents in that order before it deletes
 * anything.
 */
#include "platform/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace zandrel::platform {

namespace {

// mkdtemp replaces six trailing X characters, so making and recognising a name share this length.
constexpr size_t random_part = 6;

// With the prefix "job-", "job-a1B2c3" passes, while "job-a1B2c" is too short and "job-a1B2c_" has
// a wrong character.
bool named_like_ours(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + random_part || !name.starts_with(prefix)) return false;
    return std::ranges::all_of(name.substr(prefix.size()),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The names in the open folder when every entry is a file or link of our own naming; none otherwise.
bool own_entries(int dir_fd, std::initializer_list<std::string_view> own_names, std::vector<std::string>& names) {
    // fdopendir takes over its descriptor and closedir closes it, so it gets a duplicate. The
    // caller's `dir_fd` stays open, and the lock with it.
    const int listing_fd = ::dup(dir_fd);
    if (listing_fd < 0) return false;
    DIR* listing = ::fdopendir(listing_fd);
    if (listing == nullptr) {
        ::close(listing_fd);
        return false;
    }
    bool ours = true;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        const bool plain = ::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                           (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
        const bool known = std::ranges::any_of(own_names, [&](std::string_view own) { return name.starts_with(own); });
        if (!plain || !known) {
            ours = false;
            break;
        }
        names.emplace_back(name);
    }
    ::closedir(listing);
    return ours;
}

}  // namespace

UniqueFd hold_work_folder(const std::filesystem::path& dir) {
    // O_NOFOLLOW refuses a link in place of the folder. O_CLOEXEC keeps programs started later
    // from inheriting the descriptor and holding the lock after this process has ended.
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd && ::flock(fd.get(), LOCK_EX) != 0) fd.reset();
    return fd;
}

WorkFolder make_work_folder(const std::filesystem::path& parent, std::string_view prefix) {
    // mkdtemp writes the final name into this string, which must therefore be writable.
    std::string name = (parent / prefix).string() + std::string(random_part, 'X');
    if (::mkdtemp(name.data()) == nullptr) return {};
    WorkFolder folder{name, hold_work_folder(name)};
    if (!folder.held) {
        ::rmdir(name.c_str());
        return {};
    }
    return folder;
}

void remove_abandoned_work_folders(const std::filesystem::path& parent, std::string_view prefix,
                                   std::initializer_list<std::string_view> own_names, std::chrono::seconds min_age) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!named_like_ours(name, prefix)) continue;
        UniqueFd dir(::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st {};
        if (!dir || ::fstat(dir.get(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        // A folder just made is not locked yet: only one left alone for a while can be abandoned.
        if (std::time(nullptr) - st.st_mtime < min_age.count()) continue;
        // LOCK_NB skips a folder in use instead of waiting for it. Once taken, the lock is kept
        // until `dir` goes at the end of this round, after the deletion.
        if (::flock(dir.get(), LOCK_EX | LOCK_NB) != 0) continue;
        std::vector<std::string> names;
        if (!own_entries(dir.get(), own_names, names)) continue;
        // Names are resolved against the open folder, not its path, and a link is removed without
        // touching its target. The rmdir that follows fails on a folder that is not empty, so an
        // entry added after the listing keeps it in place.
        for (const std::string& entry : names) ::unlinkat(dir.get(), entry.c_str(), 0);
        ::rmdir(it->path().c_str());
    }
}

}  // namespace zandrel::platform
