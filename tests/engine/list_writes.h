#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/unique_fd.h"

namespace zandrel::test {

// Counts the list files written into a folder: every write ends with its twin renamed onto the file.
class ListWrites {
public:
    explicit ListWrites(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        fd_.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        // Both ends of each rename: events in a row that look alike would be merged into one.
        ::inotify_add_watch(fd_.get(), folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    // Writes of `name` (say "<id>.json") seen so far.
    int of(const std::string& name) {
        drain();
        return counts_[name];
    }

private:
    void drain() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(fd_.get(), buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_MOVED_TO) != 0) ++counts_[event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    platform::UniqueFd fd_;
    std::map<std::string, int> counts_;
};

}  // namespace zandrel::test
