/*
 * Tells whether another process of the same user has a microphone or camera open, by reading the
 * proc tree. capture_device_in_use picks the processes, holds_device follows the links in a
 * process's fd folder, and is_capture_node judges a link's target by its text alone. What cannot
 * be read counts as not holding the device.
 */
#include "platform/capture_devices.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <system_error>

namespace zandrel::platform {
namespace {

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// /dev/snd/pcmC<card>D<device>c; the same node with a trailing 'p' is playback.
bool is_sound_capture(std::string_view target) {
    constexpr std::string_view prefix = "/dev/snd/pcmC";
    if (!target.starts_with(prefix) || !target.ends_with('c')) return false;
    // The text ends in 'c' and the prefix does not, so the length cannot wrap. For
    // /dev/snd/pcmC0D3c it is 17 - 13 - 1 = 3, which leaves 0D3, and the split at D gives 0 and 3.
    const std::string_view rest = target.substr(prefix.size(), target.size() - prefix.size() - 1);
    const auto d = rest.find('D');
    return d != std::string_view::npos && all_digits(rest.substr(0, d)) && all_digits(rest.substr(d + 1));
}

bool is_video_node(std::string_view target) {
    constexpr std::string_view prefix = "/dev/video";
    return target.starts_with(prefix) && all_digits(target.substr(prefix.size()));
}

bool holds_device(const std::filesystem::path& fd_dir, CaptureDevice device) {
    std::error_code ec;
    std::filesystem::directory_iterator it(fd_dir, ec);
    if (ec) return false;  // another user's process, or one that just ended
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        // A descriptor can be closed between the listing and this call; the error then skips this
        // one link, and the next increment sets ec afresh.
        const auto target = std::filesystem::read_symlink(it->path(), ec);
        if (!ec && is_capture_node(device, target.string())) return true;
    }
    return false;
}

}  // namespace

bool is_capture_node(CaptureDevice device, const std::string& target) {
    return device == CaptureDevice::Microphone ? is_sound_capture(target) : is_video_node(target);
}

bool capture_device_in_use(CaptureDevice device, const std::filesystem::path& proc_root, pid_t own_pid) {
    if (own_pid < 0) own_pid = getpid();
    const std::string own = std::to_string(own_pid);
    const uid_t uid = getuid();
    std::error_code ec;
    std::filesystem::directory_iterator it(proc_root, ec);
    if (ec) return false;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        const std::string name = it->path().filename().string();
        if (!all_digits(name) || name == own) continue;
        struct stat info {};
        // The owner of the process's folder stands for its user; stat also fails for a process
        // that has just ended.
        if (stat(it->path().c_str(), &info) != 0 || info.st_uid != uid) continue;
        if (holds_device(it->path() / "fd", device)) return true;
    }
    return false;
}

}  // namespace zandrel::platform
