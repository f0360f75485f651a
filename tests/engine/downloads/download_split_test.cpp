// A connection that finishes its range takes over part of a slower one's, so that one slow
// connection does not hold the whole download back; every byte still comes from one answer.
#include <gtest/gtest.h>

#include "engine/download_fixture.h"
#include "engine/downloads/list_files.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

class SplitSegments : public DownloadTest {
protected:
    DownloadInfo four_connections(const std::string& path) const {
        DownloadInfo info = record_for(path);
        info.dynamic_segmentation = false;
        info.segment_count = 4;
        return info;
    }
};

// The pieces of a plan lie side by side from the first byte to the last.
void expect_covers(const std::vector<engine::SegmentSnapshot>& pieces, int64_t total) {
    int64_t next = 0;
    for (const auto& p : pieces) {
        EXPECT_EQ(p.start, next);
        next += p.length;
    }
    EXPECT_EQ(next, total);
}

TEST_F(SplitSegments, FreeConnectionsTakeOverTheSlowRemainder) {
    // The first range crawls; the others come at full speed and finish long before it would.
    const auto source = serve("/slow-start.bin", 8 * MiB,
                              {{"slow_start", 0}, {"slow_rate", 96 * KiB}, {"headers", {{"ETag", "\"v1\""}}}});
    DownloadTask task(four_connections("/slow-start.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo done = task.info_copy();
    ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
    EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));

    const auto pieces = task.segments_snapshot();
    EXPECT_GT(pieces.size(), 4u);  // the slow range was split
    expect_covers(pieces, 8 * MiB);
    for (const auto& p : pieces) EXPECT_TRUE(p.complete);
    // The first connection kept only the near part of its range.
    EXPECT_LT(pieces[0].length, 2 * MiB);
    const auto requests = transfers("/slow-start.bin");
    for (const auto& r : requests) EXPECT_EQ(r.header("if-range"), "\"v1\"") << r.range;
    EXPECT_GT(requests.size(), 4u);
}

TEST_F(SplitSegments, SlowConnectionGivenNothingMoreEndsAtOnce) {
    // The first range's answer stops after 4 KiB and holds its connection, and the stall timeout
    // is far beyond the test's wait: the file is only finished when a free connection takes
    // everything past those bytes and the held connection ends without waiting for more. So few
    // bytes make the held one's pace so low beside the others' that its share rounds to nothing
    // even when a loaded machine slows the others down, and the others' pace makes them free only
    // well after the held one has had its bytes: one judged before its first byte would keep 64 KiB.
    engine::NetworkConfig config;
    config.max_retries = 0;
    config.read_timeout = 600;
    engine::set_network_config(config);
    const auto source = serve(
        "/held-start.bin", 8 * MiB,
        {{"rate", 2 * MiB}, {"stall_start", 0}, {"stall_after", 4 * KiB}, {"headers", {{"ETag", "\"v1\""}}}});
    DownloadTask task(four_connections("/held-start.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo done = task.info_copy();
    ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
    EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
    const auto states = watcher.states();
    EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), 0);

    const auto pieces = task.segments_snapshot();
    expect_covers(pieces, 8 * MiB);
    for (const auto& p : pieces) EXPECT_TRUE(p.complete);
    EXPECT_EQ(pieces[0].length, 4 * KiB);  // it kept only what it had
    int taken_over = 0;
    for (const auto& r : transfers("/held-start.bin")) {
        if (r.range == fmt::format("bytes={}-{}", 4 * KiB, 2 * MiB - 1)) ++taken_over;
    }
    EXPECT_EQ(taken_over, 1);
}

TEST_F(SplitSegments, SplitPlanSavedMidwayResumesByteExact) {
    // Everything slow, the first range slowest: the download is still running after a split.
    const auto source = serve("/split.bin", 8 * MiB, {{"rate", 512 * KiB}, {"slow_start", 0}, {"slow_rate", 32 * KiB}});
    DownloadTask first(four_connections("/split.bin"));
    TaskWatcher watcher(first);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(eventually([&] { return first.segments_snapshot().size() > 4; }, std::chrono::seconds(60)));
    ASSERT_TRUE(first.pause());
    ASSERT_TRUE(watcher.wait_finished());
    first.join_thread();

    // What a list file keeps of it, read back as a restart reads it.
    const DownloadInfo paused = first.info_copy();
    const auto saved_pieces = first.segments_snapshot();
    expect_covers(saved_pieces, 8 * MiB);
    const std::string list = (dir.path() / "list.json").string();
    write_file(list, engine::list_file_text(paused, saved_pieces, {}));
    auto entry = engine::read_list_file(list);
    ASSERT_TRUE(entry) << entry.error().to_string();
    ASSERT_EQ(entry->info.segments.size(), saved_pieces.size());

    server.route("/split.bin", {{"file", source.string()}});  // full speed now
    const size_t before = transfers("/split.bin").size();
    DownloadTask second(entry->info);
    TaskWatcher resumed(second);
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(resumed.wait_finished());
    const DownloadInfo done = second.info_copy();
    ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
    EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));

    // No finished piece was asked for again, and each unfinished one went on from its own bytes.
    const auto all = transfers("/split.bin");
    std::set<std::string> asked;
    for (size_t i = before; i < all.size(); ++i) asked.insert(all[i].range);
    for (const auto& p : saved_pieces) {
        if (p.complete) continue;
        const int64_t from = p.start + p.downloaded;
        bool found = false;
        for (const auto& r : asked) found = found || r.starts_with(fmt::format("bytes={}-", from));
        EXPECT_TRUE(found) << "piece at " << p.start;
    }
    for (const auto& r : asked) {
        for (const auto& p : saved_pieces) {
            if (p.complete) {
                EXPECT_NE(r, fmt::format("bytes={}-{}", p.start, p.start + p.length - 1));
            }
        }
    }
}

TEST_F(SplitSegments, ListFileOfTheFormerPlanStillResumes) {
    // Two fixed halves as earlier programs saved them: the first complete, the second begun.
    const auto source = serve("/older.bin", 1 * MiB);
    const DownloadInfo info = resumable("/older.bin", source);
    const std::string list = (dir.path() / "older.json").string();
    write_file(list, R"({"version":1,"id":"00000000-0000-4000-8000-000000000001","url":")" + info.url +
                         R"(","output_path":")" + info.output_path + R"(","temp_path":")" + info.temp_path +
                         R"(","total_size":1048576,"downloaded":525288,"supports_range":true,"segment_count":2,)"
                         R"("dynamic_segmentation":false,"state":)" +
                         std::to_string(static_cast<int>(DownloadState::Paused)) +
                         R"(,"segments":[)"
                         R"({"start":0,"total":524288,"downloaded":524288,"complete":true},)"
                         R"({"start":524288,"total":524288,"downloaded":1000,"complete":false}]})");
    auto entry = engine::read_list_file(list);
    ASSERT_TRUE(entry) << entry.error().to_string();
    DownloadTask task(entry->info);
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    ASSERT_EQ(task.state(), DownloadState::Completed) << task.info_copy().error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
    const auto fetched = transfers("/older.bin");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].range, fmt::format("bytes={}-{}", 512 * KiB + 1000, 1 * MiB - 1));
}

TEST_F(SplitSegments, WholeFileAnswersToRangesFallBackToOneConnection) {
    struct Case {
        const char* name;
        nlohmann::json headers;  // what every answer carries
        bool falls_back;
    };
    const Case cases[] = {
        {"same ETag", {{"ETag", "\"v1\""}}, true},
        {"same date", {{"Last-Modified", "Mon, 01 Jan 2024 00:00:00 GMT"}}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server honours the probe's first byte and nothing after it.
        const std::string path = "/probe-only" + std::to_string(n++) + ".bin";
        const auto source = serve(path, 6 * MiB, {{"ranges", "probe"}, {"headers", c.headers}});
        DownloadTask task(four_connections(path));
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo done = task.info_copy();
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
        EXPECT_FALSE(done.supports_range);
        const auto fetched = transfers(path);
        // One request asked for the whole file. Not necessarily the last one logged: a ranged
        // request given up at once as the others turned down may reach the server's log later.
        EXPECT_EQ(std::ranges::count_if(fetched, [](const auto& r) { return r.range.empty(); }), 1);
        const auto states = watcher.states();
        EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), 0);
    }
}

}  // namespace
}  // namespace zandrel::test
