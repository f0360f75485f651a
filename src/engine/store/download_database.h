#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "core/error.h"

struct sqlite3;  // sqlite3.h stays with the code that uses it

namespace zandrel::engine {

// The download database downloads.db: opened and given its schema at start-up; afterwards rows
// are only ever deleted by download id.
class DownloadDatabase {
public:
    DownloadDatabase() = default;
    ~DownloadDatabase();
    DownloadDatabase(const DownloadDatabase&) = delete;
    DownloadDatabase& operator=(const DownloadDatabase&) = delete;

    core::Result<> open(const std::string& path);
    core::Result<> exec(const std::string& sql);
    core::Result<> remove(std::string_view id);

    std::function<void()> on_change;  // after each successful delete

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    core::Result<> exec_locked(const std::string& sql);
    core::Result<> remove_locked(std::string_view id);

    std::unique_ptr<sqlite3, Closer> db_;
    std::mutex mutex_;
};

}  // namespace zandrel::engine
