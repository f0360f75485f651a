// A file that changes on the server between the requests of one download never ends as a mix of
// two versions: the ranges are asked for under the validators the plan was made with.
#include <gtest/gtest.h>

#include "engine/download_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

constexpr const char* monday = "Mon, 01 Jan 2024 00:00:00 GMT";
constexpr const char* tuesday = "Tue, 02 Jan 2024 00:00:00 GMT";

class SourceChange : public DownloadTest {};

TEST_F(SourceChange, ResumedRangesAreAskedForUnderTheSavedValidators) {
    struct Case {
        const char* name;
        const char* saved_etag;
        const char* saved_modified;
        nlohmann::json served_headers;  // of the version the server has now
        int64_t served_size;
        bool changed;
        const char* if_range;  // sent with the resumed range; "" for none
    };
    const Case cases[] = {
        {"same ETag", "\"v1\"", "", {{"ETag", "\"v1\""}}, 1 * MiB, false, "\"v1\""},
        {"new ETag, same size", "\"v1\"", "", {{"ETag", "\"v2\""}}, 1 * MiB, true, "\"v1\""},
        {"same date", "", monday, {{"Last-Modified", monday}}, 1 * MiB, false, monday},
        {"new date", "", monday, {{"Last-Modified", tuesday}}, 1 * MiB, true, monday},
        {"weak ETag gives way to the date",
         "W/\"v1\"",
         monday,
         {{"ETag", "W/\"v1\""}, {"Last-Modified", tuesday}},
         1 * MiB,
         true,
         monday},
        {"grown, no validators", "", "", nlohmann::json::object(), 1 * MiB + 300 * KiB, true, ""},
    };
    set_config(1);  // a changed file is fetched again from the start, within the retry budget
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/changing" + std::to_string(n++) + ".bin";
        const auto old_version = write_random_file(dir.path() / "old" / path.substr(1), 1 * MiB, 1);
        const auto served = serve(path, c.served_size, {{"headers", c.served_headers}}, c.changed ? 2 : 1);
        DownloadInfo info = resumable(path, old_version);
        info.etag = c.saved_etag;
        info.last_modified = c.saved_modified;
        DownloadTask task(info);
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo done = task.info_copy();
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(served));
        EXPECT_EQ(done.output_path, info.output_path);
        EXPECT_EQ(done.total_size, c.served_size);

        const auto fetched = transfers(path);
        ASSERT_FALSE(fetched.empty());
        EXPECT_EQ(fetched[0].range, fmt::format("bytes={}-{}", 512 * KiB + 1000, 1 * MiB - 1));
        EXPECT_EQ(fetched[0].header("if-range"), c.if_range);
        const auto states = watcher.states();
        EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), c.changed ? 1 : 0);
        if (c.changed) {
            const auto messages = watcher.messages();
            EXPECT_NE(std::find(messages.begin(), messages.end(), "The file changed on the server"), messages.end());
        } else {
            EXPECT_EQ(fetched.size(), 1u);
        }
    }
}

TEST_F(SourceChange, ChangeWithoutRetriesLeftFailsAndStartsAfreshOnRestart) {
    const auto old_version = write_random_file(dir.path() / "old.bin", 1 * MiB, 1);
    const auto served = serve("/gone.bin", 1 * MiB, {{"headers", {{"ETag", "\"v2\""}}}}, 2);
    DownloadInfo info = resumable("/gone.bin", old_version);
    info.etag = "\"v1\"";
    DownloadTask task(info);
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    EXPECT_EQ(task.state(), DownloadState::Failed);
    EXPECT_EQ(task.info_copy().error.kind, core::Kind::file_changed_on_server);
    EXPECT_FALSE(std::filesystem::exists(info.output_path));
    EXPECT_FALSE(std::filesystem::exists(info.temp_path));
    // Nothing of the old version is kept: a restart probes again and fetches the whole new file.
    ASSERT_TRUE(task.restart());
    ASSERT_TRUE(watcher.wait_finished(2));
    ASSERT_EQ(task.state(), DownloadState::Completed) << task.info_copy().error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(served));
}

}  // namespace
}  // namespace zandrel::test
