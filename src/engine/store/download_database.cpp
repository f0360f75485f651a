#include "engine/store/download_database.h"

#include <sqlite3.h>

#include "core/error_codes.h"

namespace zandrel::engine {

// sqlite3_close refuses with SQLITE_BUSY while a prepared statement is left, so each statement
// must be finalized before the connection goes.
void DownloadDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

namespace {

// Run at every open. IF NOT EXISTS leaves an existing table as it is, so a column added here does
// not reach files that already have the table.
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS downloads ("
    "id TEXT PRIMARY KEY,"
    "url TEXT NOT NULL,"
    "referer TEXT,"
    "output_path TEXT,"
    "filename TEXT,"
    "total_size INTEGER DEFAULT -1,"
    "downloaded INTEGER DEFAULT 0,"
    "priority INTEGER DEFAULT 0,"
    "state INTEGER DEFAULT 0,"
    "added_at INTEGER NOT NULL,"
    "started_at INTEGER,"
    "completed_at INTEGER,"
    "error_message TEXT,"
    "retry_count INTEGER DEFAULT 0,"
    "etag TEXT,"
    "last_modified TEXT,"
    "content_type TEXT,"
    "user_agent TEXT,"
    "cookies TEXT,"
    "auth_header TEXT,"
    "speed_limit INTEGER DEFAULT 0,"
    "segment_count INTEGER DEFAULT 1,"
    "supports_range INTEGER DEFAULT 0,"
    "chunked INTEGER DEFAULT 0"
    ");"
    "CREATE INDEX IF NOT EXISTS idx_downloads_state ON downloads(state);"
    "CREATE INDEX IF NOT EXISTS idx_downloads_priority ON downloads(priority DESC, added_at ASC);";

// Call it before any other SQLite call on the connection, since that may replace the message.
core::Result<> sqlite_error(sqlite3* db) {
    const char* text = db != nullptr ? sqlite3_errmsg(db) : nullptr;
    if (text == nullptr || text[0] == '\0') return core::fail(core::Kind::database_error);
    return core::fail(core::Kind::database_failed, {text});
}

}  // namespace

DownloadDatabase::~DownloadDatabase() {
    std::lock_guard lock(mutex_);
    db_.reset();
}

core::Result<> DownloadDatabase::open(const std::string& path) {
    std::lock_guard lock(mutex_);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    std::unique_ptr<sqlite3, Closer> opened(raw);  // closed on failure too
    if (rc != SQLITE_OK) {
        const std::string text = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return core::fail(core::Kind::database_open_failed, {text});
    }
    // Replaces an earlier connection only now, so a failed connect leaves that one in use.
    db_ = std::move(opened);
    for (const char* pragma : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;", "PRAGMA cache_size=-32768;",
                               "PRAGMA temp_store=MEMORY;"}) {
        (void)exec_locked(pragma);
    }
    // A file that is no database fails here, not at the open above.
    if (auto made = exec_locked(schema); !made) {
        // Only an error with SQLite's text is turned into an open failure; database_error has no
        // text to carry over and passes unchanged.
        if (made.error().kind != core::Kind::database_failed) return made;
        return core::fail(core::Kind::database_open_failed, made.error().args);
    }
    return {};
}

core::Result<> DownloadDatabase::exec(const std::string& sql) {
    std::lock_guard lock(mutex_);
    return exec_locked(sql);
}

// The caller holds the mutex.
core::Result<> DownloadDatabase::exec_locked(const std::string& sql) {
    if (!db_) return core::fail(core::Kind::database_error);
    char* message = nullptr;
    const int rc = sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return {};
    if (message == nullptr || message[0] == '\0') {
        sqlite3_free(message);
        return core::fail(core::Kind::database_error);
    }
    // Copied first, because sqlite3_free releases the buffer.
    const std::string text = message;
    sqlite3_free(message);
    return core::fail(core::Kind::database_failed, {text});
}

// An id with no row also succeeds and calls on_change, as a DELETE that matches nothing still ends
// in SQLITE_DONE.
core::Result<> DownloadDatabase::remove(std::string_view id) {
    if (auto removed = remove_locked(id); !removed) return removed;
    // Outside the lock, so that the receiver may use the database again.
    if (on_change) on_change();
    return {};
}

core::Result<> DownloadDatabase::remove_locked(std::string_view id) {
    std::lock_guard lock(mutex_);
    if (!db_) return core::fail(core::Kind::database_error);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "DELETE FROM downloads WHERE id = ?;", -1, &raw, nullptr) != SQLITE_OK) {
        return sqlite_error(db_.get());
    }
    // Declared after the lock, so it is finalized while the mutex is still held.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    // The length is passed because a string_view need not end in a null byte.
    sqlite3_bind_text(raw, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_DONE) return sqlite_error(db_.get());
    return {};
}

}  // namespace zandrel::engine
