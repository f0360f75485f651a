#include "platform/process_paths.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

namespace zandrel::platform {

std::filesystem::path executable_dir() {
    // readlink does not say whether it truncated: grow the buffer until the link fits with room to spare.
    std::vector<char> buffer(1040);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n <= 0) return {};
        if (static_cast<size_t>(n) < buffer.size()) {
            return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(n))).parent_path();
        }
        if (buffer.size() >= (1u << 20)) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::filesystem::path tools_dir(const std::filesystem::path& program_dir) { return program_dir / "tools"; }

std::filesystem::path tools_dir() {
    const std::filesystem::path program = executable_dir();
    return program.empty() ? program : tools_dir(program);
}

PrivateTempFile make_private_temp_file(std::string_view prefix) {
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec);
    if (ec || dir.empty()) return {};
    std::string pattern = (dir / std::string(prefix)).string() + "XXXXXX";
    // mkostemp creates the file with mode 0600 and O_EXCL, whatever the umask allows beyond that.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return {};
    return {std::filesystem::path(pattern), UniqueFd(fd)};
}

}  // namespace zandrel::platform
