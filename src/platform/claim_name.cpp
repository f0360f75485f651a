#include "platform/claim_name.h"

#include <stdio.h>  // renameat2
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel::platform {

ClaimResult rename_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return ClaimResult::claimed;
    if (errno == EEXIST) return ClaimResult::taken;
    // Some file systems cannot rename without replacing; a hard link claims the name as surely.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return ClaimResult::failed;
    if (::link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? ClaimResult::taken : ClaimResult::failed;
    ::unlink(from.c_str());
    return ClaimResult::claimed;
}

}  // namespace zandrel::platform
