/*
 * Exercises the download queue's SQLite store on real files in a temporary folder: the schema it
 * creates, deletion by id, and the errors that come back when opening a file or running SQL fails.
 * What was stored is read through query_text, which opens its own read-only connection, so those
 * checks see the file itself and not the state of the object under test.
 */
#include "engine/store/download_database.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "core/error_codes.h"
#include "support/test_files.h"

namespace zandrel::test {
namespace {

using engine::DownloadDatabase;

// Reads one text value with a separate connection, as another program would.
std::string query_text(const std::filesystem::path& db, const char* sql) {
    // Return codes are not looked at here: a failed open or query leaves the text empty or cut
    // short, which then fails the caller's comparison.
    sqlite3* raw = nullptr;
    sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::string out;
    // The callback runs once per row and takes the first column only. Rows 'a' and 'b' give
    // "a;b;", and an SQL NULL gives "NULL;".
    sqlite3_exec(
        raw, sql,
        [](void* data, int, char** values, char**) {
            *static_cast<std::string*>(data) += values[0] ? values[0] : "NULL";
            *static_cast<std::string*>(data) += ";";
            // Any other value would make sqlite3_exec stop after this row.
            return 0;
        },
        &out, nullptr);
    sqlite3_close(raw);
    return out;
}

TEST(DownloadDatabase, CreatesTheSchemaInWalModeAndDeletesById) {
    TempDir dir;
    const auto db = dir.path() / "downloads.db";
    {
        // The inner scope ends this object's life before the file is inspected and opened again
        // below.
        DownloadDatabase queue;
        ASSERT_TRUE(queue.open(db.string()));
        ASSERT_TRUE(
            queue.exec("INSERT INTO downloads (id, url, added_at) VALUES ('a', 'http://h/a', 1),"
                       " ('b', 'http://h/b', 2);"));
        int changes = 0;
        queue.on_change = [&] { ++changes; };
        EXPECT_TRUE(queue.remove("a"));
        EXPECT_TRUE(queue.remove("no such id"));                     // no row is no error
        EXPECT_TRUE(queue.remove("x'); DROP TABLE downloads; --"));  // bound, never spliced into SQL
        // Three removals give three notifications, so on_change also fires when the id matched no
        // row.
        EXPECT_EQ(changes, 3);
    }
    // WAL mode is recorded in the database file, so a fresh connection still reports it.
    EXPECT_EQ(query_text(db, "PRAGMA journal_mode;"), "wal;");
    EXPECT_EQ(query_text(db, "SELECT id FROM downloads ORDER BY id;"), "b;");
    EXPECT_EQ(query_text(db, "SELECT name FROM sqlite_master WHERE type='index' AND name LIKE 'idx_%' ORDER BY name;"),
              "idx_downloads_priority;idx_downloads_state;");
    // The names come in table order, so adding, renaming or moving a column changes this text.
    EXPECT_EQ(query_text(db, "SELECT group_concat(name) FROM pragma_table_info('downloads');"),
              "id,url,referer,output_path,filename,total_size,downloaded,priority,state,added_at,started_at,"
              "completed_at,error_message,retry_count,etag,last_modified,content_type,user_agent,cookies,"
              "auth_header,speed_limit,segment_count,supports_range,chunked;");

    DownloadDatabase again;  // an existing database opens unchanged
    ASSERT_TRUE(again.open(db.string()));
    EXPECT_EQ(query_text(db, "SELECT id FROM downloads;"), "b;");
}

TEST(DownloadDatabase, FailuresCarryCode5004AndSqliteText) {
    TempDir dir;
    // 4096 bytes of 'x' lack the SQLite file header, which is what the message below reports.
    write_file(dir.path() / "not.db", std::string(4096, 'x'));
    DownloadDatabase damaged;
    auto opened = damaged.open((dir.path() / "not.db").string());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().code, core::code::processing_failed);
    // The database's own words come with a sentence of the program's, in the user's language.
    EXPECT_EQ(opened.error().kind, core::Kind::database_open_failed);
    EXPECT_EQ(opened.error().message, "Cannot open the download database: file is not a database");

    DownloadDatabase nowhere;
    // SQLite can create a missing file but not its missing folders.
    auto missing = nowhere.open((dir.path() / "no" / "such" / "folder" / "x.db").string());
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, core::code::processing_failed);
    EXPECT_TRUE(missing.error().message.starts_with("Cannot open the download database: ")) << missing.error().message;

    DownloadDatabase fine;
    ASSERT_TRUE(fine.open((dir.path() / "ok.db").string()));
    auto bad = fine.exec("SELEC nonsense;");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().code, core::code::processing_failed);
    EXPECT_EQ(bad.error().kind, core::Kind::database_failed);
    EXPECT_NE(bad.error().message.find("syntax error"), std::string::npos);

    DownloadDatabase closed;
    EXPECT_FALSE(closed.remove("a"));  // never opened: an error, not a crash
}

}  // namespace
}  // namespace zandrel::test
