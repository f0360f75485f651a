#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <fstream>
#include <set>

#include "core/error_codes.h"
#include "engine/download_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

// Cutting works on the record alone, without network or disk. Each segment gets total / count
// bytes and the last one also takes the remainder.
TEST(PlanSegments, CutsTheFileIntoTouchingRanges) {
    struct Case {
        int64_t total;
        bool ranged;
        uint32_t count;
        // Both bounds are inclusive. An end of -1 marks a segment read until the answer ends, used
        // when the server takes no ranges or the size is unknown.
        std::vector<std::pair<int64_t, int64_t>> expected;  // start, end
    };
    // For 10 bytes in 4 segments the share is 10 / 4 = 2, so the first three hold 2 bytes each and
    // the last holds 2 + 2 = 4, from 6 to 9. A count above the number of bytes is lowered to it,
    // since no segment may be empty, and a count of 0 is taken as 1.
    const Case cases[] = {
        {10, true, 4, {{0, 1}, {2, 3}, {4, 5}, {6, 9}}},
        {3, true, 4, {{0, 0}, {1, 1}, {2, 2}}},
        {10, true, 0, {{0, 9}}},
        {100, true, 1, {{0, 99}}},
        {7, true, 40, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {10, false, 4, {{0, -1}}},
        {-1, true, 4, {{0, -1}}},
    };
    for (const auto& c : cases) {
        DownloadInfo info;
        info.total_size = c.total;
        info.supports_range = c.ranged;
        info.segment_count = c.count;
        // Stale progress, to show that a new plan starts counting from zero.
        info.downloaded = 5;
        engine::cut_into_segments(info);
        ASSERT_EQ(info.segments.size(), c.expected.size()) << c.total << "/" << c.count;
        // The count in the record is overwritten with the number really cut: 40 asked for on 7
        // bytes becomes 7.
        EXPECT_EQ(info.segment_count, c.expected.size());
        EXPECT_EQ(info.downloaded, 0);
        for (size_t i = 0; i < info.segments.size(); ++i) {
            const auto& seg = info.segments[i];
            EXPECT_EQ(seg.index, static_cast<int32_t>(i));
            EXPECT_EQ(seg.start, c.expected[i].first);
            EXPECT_EQ(seg.end, c.expected[i].second);
            // An open segment carries the total as its length: 10 where only ranges are missing,
            // -1 where the size itself is unknown.
            EXPECT_EQ(seg.length, seg.end < 0 ? c.total : seg.end - seg.start + 1);
        }
    }
    // Even a kept count far beyond the limit yields at most 32 segments.
    DownloadInfo big;
    big.total_size = 1000;
    big.supports_range = true;
    big.segment_count = 500;
    engine::cut_into_segments(big);
    EXPECT_EQ(big.segments.size(), 32u);
    // With 1000 / 32 = 31 bytes a share, the last segment starts at 31 * 31 = 961 and runs to 999,
    // so the limit on the count loses no bytes at the end.
    EXPECT_EQ(big.segments.back().end, 999);
}

class SegmentCount : public DownloadTest {};

TEST_F(SegmentCount, FollowsSizeOrConfiguredConnections) {
    struct Case {
        int64_t size;
        uint32_t connections;
        const char* ranges;
        uint32_t expected;
    };
    const Case cases[] = {
        {500 * KiB, 0, "yes", 1},  {5 * MiB, 0, "yes", 4},     {50 * MiB, 0, "yes", 8},
        {500 * MiB, 0, "yes", 16}, {2048 * MiB, 0, "yes", 32}, {5 * MiB, 6, "yes", 6},
        {500 * KiB, 6, "yes", 6},  {5 * MiB, 0, "ignore", 1},  {5 * MiB, 6, "reject", 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        set_config(0, c.connections);
        // Sparse sources: the probe reads one byte, so size costs nothing.
        const auto file = dir.path() / "sparse" / std::to_string(n);
        std::filesystem::create_directories(file.parent_path());
        { std::ofstream(file).close(); }
        std::filesystem::resize_file(file, c.size);
        const std::string path = "/size" + std::to_string(n++) + ".bin";
        server.route(path, {{"file", file.string()}, {"ranges", c.ranges}});
        // The count the probe led to, read as the transfer begins, which the pause then ends.
        DownloadTask task(record_for(path));
        uint32_t count = 0;
        TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                                if (state != DownloadState::Downloading) return;
                                count = task.snapshot().segment_count;
                                (void)task.pause();
                            }});
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished()) << c.size;
        ASSERT_EQ(task.state(), DownloadState::Paused) << task.snapshot().error.to_string();
        EXPECT_EQ(count, c.expected) << c.size << " " << c.ranges << " " << c.connections;
    }
}

class Transfer : public DownloadTest {};

TEST_F(Transfer, FilesArriveByteIdentical) {
    struct Case {
        const char* name;
        int64_t size;
        const char* ranges;
        uint32_t connections;
        size_t expected_segments;
        size_t data_requests;  // the refused probe asks a second time without a range
    };
    const Case cases[] = {
        {"one.bin", 300 * KiB, "yes", 0, 1, 1},        {"four.bin", 5 * MiB, "yes", 0, 4, 4},
        {"many.bin", 3 * MiB + 17, "yes", 32, 32, 32}, {"plain.bin", 3 * MiB, "ignore", 0, 1, 1},
        {"refused.bin", 2 * MiB, "reject", 0, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_config(0, c.connections);
        const std::string path = std::string("/") + c.name;
        const auto source = serve(path, c.size, {{"ranges", c.ranges}});
        DownloadTask task(record_for(path));
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo info = task.info_copy();
        ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
        EXPECT_TRUE(info.error.empty()) << info.error.to_string();  // a state is no failure
        EXPECT_EQ(info.output_path, (out_dir() / c.name).string());
        EXPECT_EQ(info.suggested_filename, c.name);
        EXPECT_EQ(info.total_size, c.size);
        EXPECT_EQ(info.downloaded, c.size);
        EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
        EXPECT_FALSE(std::filesystem::exists(info.output_path + ".zandrelpart"));
        EXPECT_EQ(info.segments.size(), c.expected_segments);
        const auto fetched = transfers(path);
        EXPECT_EQ(fetched.size(), c.data_requests);
        // Ranged requests cover the file exactly once.
        if (std::string_view(c.ranges) == "yes") {
            std::set<std::string> ranges;
            for (const auto& r : fetched) ranges.insert(r.range);
            EXPECT_EQ(ranges.size(), c.expected_segments);
        }
        ASSERT_EQ(watcher.results().size(), 1u);
        EXPECT_TRUE(watcher.results()[0].has_value());
    }
}

TEST_F(Transfer, UnknownSizeDownloadsIntoOneSegment) {
    const auto source = serve("/stream", 700 * KiB, {{"ranges", "ignore"}, {"content_length", false}});
    DownloadTask task(record_for("/stream"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo info = task.info_copy();
    ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
    EXPECT_EQ(info.total_size, 700 * KiB);
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
}

TEST_F(Transfer, PauseThenResumeContinuesEachSegmentWhereItStopped) {
    set_config(0, 4);
    // Throttled so the pause lands mid-transfer; the last quarter arrives quickly for variety.
    const auto source = serve("/big.bin", 4 * MiB, {{"rate", 400 * KiB}});
    DownloadTask task(record_for("/big.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.downloaded() > 1 * MiB; }));
    ASSERT_TRUE(task.pause());
    ASSERT_TRUE(watcher.wait_finished());
    EXPECT_EQ(task.state(), DownloadState::Paused);
    EXPECT_TRUE(task.info_copy().error.empty());
    EXPECT_TRUE(watcher.results().empty());  // a pause ends the run quietly

    const auto paused_at = task.segments_snapshot();
    const std::string temp = task.info_copy().temp_path;
    ASSERT_TRUE(std::filesystem::exists(temp));
    EXPECT_EQ(std::filesystem::file_size(temp), static_cast<uintmax_t>(4 * MiB));
    const size_t before = transfers("/big.bin").size();

    server.route("/big.bin", {{"file", source.string()}});  // full speed for the rest
    ASSERT_TRUE(task.resume());
    ASSERT_TRUE(watcher.wait_finished(2));
    const DownloadInfo info = task.info_copy();
    ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));

    const auto all = transfers("/big.bin");
    std::set<std::string> resumed;
    for (size_t i = before; i < all.size(); ++i) resumed.insert(all[i].range);
    std::set<std::string> expected;
    for (const auto& s : paused_at) {
        if (!s.complete) expected.insert(fmt::format("bytes={}-{}", s.start + s.downloaded, s.start + s.length - 1));
    }
    EXPECT_EQ(resumed, expected);
    // No probe on resume: the plan was kept.
    EXPECT_EQ(server.requests_for("/big.bin").size() - all.size(), 1u);
}

// The probe's connection carries the transfer's first request: a small file costs one
// connection, a file in four segments at most four.
TEST_F(Transfer, TheProbesConnectionCarriesTheFirstSegment) {
    const struct {
        int64_t size;
        uint32_t connections;
    } cases[] = {{16 * KiB, 1}, {4 * MiB, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        set_config(0, c.connections);
        const std::string path = fmt::format("/kept-{}.bin", c.size);
        const auto source = serve(path, c.size);
        DownloadTask task(record_for(path));
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo info = task.info_copy();
        ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
        EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
        const auto asked = server.requests_for(path);
        std::set<std::string> connections;
        for (const auto& r : asked) connections.insert(r.connection);
        EXPECT_EQ(asked.size(), c.connections + 1u);  // the probe and one request per segment
        // A connection that ends its segment before the others have begun takes the next one.
        EXPECT_LE(connections.size(), c.connections);
        ASSERT_FALSE(asked.empty());
        // With several connections the probe's may start last and find every segment taken, so only
        // the count above holds there.
        if (c.connections == 1) {
            EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                                    [&](const RecordedRequest& r) { return r.connection == asked[0].connection; }),
                      2);
        }
    }
}

TEST_F(Transfer, DroppedConnectionsAreRecoveredBySegmentRetries) {
    set_config(0, 4);
    const auto source = serve("/flaky.bin", 2 * MiB, {{"drop_after", 100 * KiB}, {"drop_count", 3}});
    DownloadTask task(record_for("/flaky.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo info = task.info_copy();
    ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
    EXPECT_EQ(info.retry_count, 0);
    EXPECT_EQ(transfers("/flaky.bin").size(), 4u + 3u);  // each dropped segment asked once more
}

TEST_F(Transfer, RangesCutShortCompleteAsLongAsEachAttemptAddsBytes) {
    set_config(0, 2);
    // Every answer ends after 300 KiB: each 1 MiB segment needs four requests.
    const auto source = serve("/short.bin", 2 * MiB, {{"drop_after", 300 * KiB}});
    DownloadTask task(record_for("/short.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const DownloadInfo info = task.info_copy();
    ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
    EXPECT_EQ(transfers("/short.bin").size(), 2u * 4u);
}

TEST_F(Transfer, PersistentFailureIsRetriedWithBackOffThenFails) {
    set_config(2, 2);
    const auto source = serve("/broken.bin", 2 * MiB);
    DownloadTask task(record_for("/broken.bin"));
    // After the probe every answer breaks off before its first byte.
    TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                            if (state == DownloadState::Downloading)
                                server.route("/broken.bin", {{"file", source.string()}, {"drop_after", 0}});
                        }});
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const DownloadInfo info = task.info_copy();
    ASSERT_EQ(info.state, DownloadState::Failed);
    EXPECT_EQ(info.retry_count, 2);
    EXPECT_EQ(info.error.detail, "download_segment") << info.error.to_string();
    const auto states = watcher.states();
    EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), 2);
    EXPECT_GE(seconds, 3.0);  // waits of 1 s and 2 s
    ASSERT_EQ(watcher.results().size(), 1u);
    EXPECT_EQ(watcher.results()[0].error().code, core::code::transfer_failed);
    // Three runs of two segments, three attempts each.
    EXPECT_EQ(transfers("/broken.bin").size(), 3u * 2u * 3u);
}

TEST_F(Transfer, SegmentAnsweredWithoutItsRangeFailsAtOnce) {
    const auto source = serve("/switch.bin", 2 * MiB);
    DownloadTask task(record_for("/switch.bin"));
    // The probe took ranges; the transfer's requests get the whole file.
    TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                            if (state == DownloadState::Downloading)
                                server.route("/switch.bin", {{"file", source.string()}, {"ranges", "ignore"}});
                        }});
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const auto results = watcher.results();
    ASSERT_EQ(results.size(), 1u);
    const auto& result = results[0];
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::code::range_ignored);
    EXPECT_EQ(result.error().to_string(), "Server ignored range request");
    EXPECT_EQ(transfers("/switch.bin").size(), task.segments_snapshot().size());  // no retries
}

// Whatever took the temporary file's place after it was checked (a link to someone else's file,
// another name of it, another file moved there) is refused before a byte is written: the
// download fails, counts nothing and leaves every file as it was.
TEST_F(Transfer, AReplacedTemporaryFileIsRefusedAndNeverWrittenThrough) {
    serve("/swap.bin", 2 * MiB, {{"ranges", "ignore"}, {"content_length", false}});
    const auto victim = dir.path() / "victim.txt";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& temp)> replace;
    } cases[] = {
        {"a link to a file",
         [&](const auto& temp) {
             std::filesystem::remove(temp);
             std::filesystem::create_symlink(victim, temp);
         }},
        {"a link to a full device",
         [](const auto& temp) {
             std::filesystem::remove(temp);
             std::filesystem::create_symlink("/dev/full", temp);
         }},
        {"another name of a file",
         [&](const auto& temp) {
             std::filesystem::remove(temp);
             std::filesystem::create_hard_link(victim, temp);
         }},
        // Made while the temporary file is still there, so that it cannot get the freed inode.
        {"another file moved there",
         [&](const auto& temp) {
             write_file(dir.path() / "moved.txt", "theirs");
             std::filesystem::rename(dir.path() / "moved.txt", temp);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(out_dir());
        write_file(victim, "theirs");
        DownloadTask task(record_for("/swap.bin"));
        std::string temp;
        TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                                if (state != DownloadState::Downloading) return;
                                temp = task.snapshot().temp_path;
                                c.replace(temp);
                            }});
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const auto results = watcher.results();
        ASSERT_EQ(results.size(), 1u);
        const auto& result = results[0];
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, core::Kind::temp_file_not_own);
        EXPECT_EQ(result.error().args, std::vector<std::string>{temp});
        EXPECT_EQ(task.downloaded(), 0);
        EXPECT_EQ(read_file(victim), "theirs");
        EXPECT_TRUE(std::filesystem::symlink_status(temp).type() != std::filesystem::file_type::not_found);
        if (!std::filesystem::is_symlink(temp)) {
            EXPECT_EQ(read_file(temp), "theirs");
        }
    }
}

TEST_F(Transfer, CancelRemovesTheTemporaryFile) {
    serve("/slow.bin", 2 * MiB, {{"rate", 200 * KiB}});
    DownloadTask task(record_for("/slow.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.downloaded() > 100 * KiB; }));
    const std::string temp = task.info_copy().temp_path;
    ASSERT_TRUE(std::filesystem::exists(temp));
    ASSERT_TRUE(task.cancel());
    EXPECT_EQ(task.state(), DownloadState::Cancelled);
    ASSERT_TRUE(watcher.wait_finished());
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_TRUE(task.segments_snapshot().empty());
    EXPECT_EQ(task.state(), DownloadState::Cancelled);
    ASSERT_EQ(watcher.results().size(), 1u);
    EXPECT_EQ(watcher.results()[0].error().code, core::code::cancelled);
}

TEST_F(Transfer, StartWhileActiveAndPauseOutsideDownloadingChangeNothing) {
    // The delayed answer holds the task in Detecting long enough for the calls below to meet it
    // there.
    serve("/late.bin", 200 * KiB, {{"delay_ms", 800}});
    DownloadTask task(record_for("/late.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.state() == DownloadState::Detecting; }));
    // A second start succeeds without beginning a second run; the request count at the end would
    // show one.
    EXPECT_TRUE(task.start());
    auto paused = task.pause();
    // A refused pause leaves the run alone: it still ends as Completed.
    ASSERT_FALSE(paused);
    EXPECT_EQ(paused.error().to_string(), "Not downloading");
    EXPECT_EQ(task.resume().error().to_string(), "Not paused");
    ASSERT_TRUE(watcher.wait_finished());
    EXPECT_EQ(task.state(), DownloadState::Completed);
    EXPECT_EQ(server.requests_for("/late.bin").size(), 2u);  // one probe, one transfer
}

// A missing or forbidden file fails at once with its status; a busy or failing server is asked again.
TEST_F(Transfer, ProbeStatusDecidesWhetherTheDownloadIsRetried) {
    set_config(1);
    const struct {
        int status;
        const char* auth;
        bool retried;
        core::Kind kind;
    } cases[] = {
        {404, "", false, core::Kind::http_not_found},
        {410, "", false, core::Kind::http_not_found},
        {401, "", false, core::Kind::http_login_required},
        {403, "", false, core::Kind::http_forbidden},
        {403, "Basic dTpw", true, core::Kind::http_forbidden},
        {408, "", true, core::Kind::http_busy},
        {429, "", true, core::Kind::http_busy},
        {503, "", true, core::Kind::http_busy},
        {418, "", true, core::Kind::http_refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const std::string path = fmt::format("/status-{}-{}.bin", c.status, c.retried);
        server.route(path, {{"status", c.status}});
        DownloadInfo record = record_for(path);
        record.auth = c.auth;
        DownloadTask task(record);
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo info = task.info_copy();
        EXPECT_EQ(info.state, DownloadState::Failed);
        EXPECT_EQ(info.error.code, core::code::server_unreachable);
        EXPECT_EQ(info.error.kind, c.kind);
        EXPECT_EQ(info.error.args, std::vector<std::string>{std::to_string(c.status)});
        EXPECT_EQ(info.error.detail, "read_file_info");
        const auto states = watcher.states();
        EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), c.retried ? 1 : 0);
        EXPECT_EQ(info.retry_count, c.retried ? 1 : 0);
        // Each probe asks with a range and without.
        EXPECT_EQ(server.requests_for(path).size(), c.retried ? 4u : 2u);
    }
}

// The same for a file that goes missing in the middle of its transfer: no more requests for it,
// while a busy server gets its segment attempts and the download its retry.
TEST_F(Transfer, SegmentStatusDecidesWhetherTheDownloadIsRetried) {
    set_config(1, 2);
    for (const auto& [status, retried] : {std::pair{404, false}, std::pair{503, true}}) {
        SCOPED_TRACE(status);
        const std::string path = fmt::format("/going-{}.bin", status);
        serve(path, 2 * MiB);
        DownloadTask task(record_for(path));
        // Gone or failing once the probe has seen it.
        TaskWatcher watcher(task, {.state = [&, status = status](DownloadState state, const std::string&) {
                                if (state == DownloadState::Downloading) server.route(path, {{"status", status}});
                            }});
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo info = task.info_copy();
        EXPECT_EQ(info.state, DownloadState::Failed);
        EXPECT_EQ(info.error.code, core::code::transfer_failed);
        EXPECT_EQ(info.error.kind, status == 404 ? core::Kind::http_not_found : core::Kind::http_busy);
        EXPECT_EQ(info.error.args, std::vector<std::string>{std::to_string(status)});
        EXPECT_EQ(info.error.detail, "download_segment");
        EXPECT_EQ(info.retry_count, retried ? 1 : 0);
        // Two segments: asked for once each, or three attempts each in each of two runs.
        EXPECT_EQ(transfers(path).size(), retried ? 2u * 3u * 2u : 2u);
    }
}

// A busy server that names its wait, in seconds or as a date, is asked again after that wait
// instead of the configured one, and only then; the wait shows as the time left and is one retry.
TEST_F(Transfer, BusyServerIsAskedAgainAfterTheWaitItNames) {
    engine::NetworkConfig config;
    config.retry_delay = 600;  // a run that waited this instead could not end within the test
    config.max_retries = 3;
    engine::set_network_config(config);
    auto http_date = [](int seconds_ahead) {
        const std::time_t when = std::time(nullptr) + seconds_ahead;
        std::tm parts{};
        gmtime_r(&when, &parts);
        char text[64];
        std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
        return std::string(text);
    };
    const struct {
        const char* name;
        int status;
        std::string retry_after;
        bool in_transfer;  // the segment's request is answered so, not the probe's
        double least_seconds;
        int64_t most_eta_ms;
    } cases[] = {
        {"probe, seconds", 503, "2", false, 1.9, 2000},
        {"probe, date", 429, http_date(3), false, 1.0, 3000},
        {"segment, seconds", 503, "2", true, 1.9, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = fmt::format("/busy-{}-{}.bin", c.status, c.in_transfer);
        const nlohmann::json busy = {
            {"status", c.status}, {"status_count", 1}, {"headers", {{"Retry-After", c.retry_after}}}};
        const auto source = serve(path, 256 * KiB, c.in_transfer ? nlohmann::json::object() : busy);
        DownloadTask task(record_for(path));
        TaskWatcher watcher(
            task, {.state = [&](DownloadState state, const std::string&) {
                if (c.in_transfer && state == DownloadState::Downloading && task.snapshot().retry_count == 0) {
                    nlohmann::json options = busy;
                    options["file"] = source.string();
                    server.route(path, options);
                }
            }});
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.eta_ms() > 0; }));
        EXPECT_EQ(task.state(), DownloadState::Retrying);
        EXPECT_LE(task.eta_ms(), c.most_eta_ms);
        ASSERT_TRUE(watcher.wait_finished());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const DownloadInfo info = task.info_copy();
        ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
        EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
        EXPECT_EQ(info.retry_count, 1);
        EXPECT_GE(seconds, c.least_seconds);
        // Not asked again before the wait: a probe and a transfer, one of them answered busy, and
        // the one request the next run needs.
        EXPECT_EQ(server.requests_for(path).size(), 3u);
    }
}

// A ranged answer that starts elsewhere than asked is not written; the same version of the file
// is fetched over one connection in the same run, another version starts over.
TEST_F(Transfer, RangeAnsweredFromTheWrongStart) {
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "another version" : "the same version");
        const std::string path = fmt::format("/shifted-{}.bin", changed);
        // A weak tag sends no If-Range, so only the answer's own tag can tell the versions apart.
        const auto source = serve(path, 2 * MiB, {{"headers", {{"ETag", "W/\"1\""}}}});
        set_config(0, 4);
        DownloadTask task(record_for(path));
        TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                                if (state != DownloadState::Downloading) return;
                                server.route(path, {{"file", source.string()},
                                                    {"range_shift", 1000},
                                                    {"headers", {{"ETag", changed ? "W/\"2\"" : "W/\"1\""}}}});
                            }});
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo info = task.info_copy();
        if (changed) {
            EXPECT_EQ(info.state, DownloadState::Failed);
            EXPECT_EQ(info.error.kind, core::Kind::file_changed_on_server);
            EXPECT_FALSE(std::filesystem::exists(info.temp_path));
            continue;
        }
        ASSERT_EQ(info.state, DownloadState::Completed) << info.error.to_string();
        EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
        EXPECT_EQ(info.retry_count, 0);
        EXPECT_FALSE(info.supports_range);
        const auto asked = transfers(path);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back().range, "");  // the last request took the whole file
    }
}

TEST_F(Transfer, StopDuringRetryWaitEndsQuicklyAndResumeKeepsTheCount) {
    engine::NetworkConfig config;
    config.retry_delay = 600;  // a stop that waited the pause out could not end within the bound below
    config.max_retries = 3;
    engine::set_network_config(config);
    server.route("/busy.bin", {{"status", 503}});
    DownloadTask task(record_for("/busy.bin"));
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_until([](DownloadTask& t) { return t.state() == DownloadState::Retrying; }));
    EXPECT_EQ(task.info_copy().error.kind, core::Kind::http_busy);
    const auto asked = std::chrono::steady_clock::now();
    task.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(60));  // the wait checks every 100 ms
    EXPECT_EQ(task.state(), DownloadState::Paused);
    EXPECT_EQ(task.snapshot().retry_count, 1);
}

TEST_F(Transfer, RestoredPlanSkipsTheProbeAndResumesSegments) {
    const auto source = serve("/restored.bin", 1 * MiB);
    // A record as a saved list file gives it back: plan, progress and the temporary file.
    DownloadInfo info = record_for("/restored.bin");
    info.output_path = (out_dir() / "restored.bin").string();
    info.output_is_folder = false;
    info.temp_path = info.output_path + ".zandrelpart";
    info.total_size = 1 * MiB;
    info.supports_range = true;
    info.dynamic_segmentation = false;
    info.segment_count = 2;
    const std::string bytes = read_file(source);
    std::filesystem::create_directories(out_dir());
    std::string partial(bytes.size(), '\0');
    partial.replace(0, 512 * KiB, bytes.substr(0, 512 * KiB));        // first segment complete
    partial.replace(512 * KiB, 1000, bytes.substr(512 * KiB, 1000));  // second one begun
    write_file(info.temp_path, partial);
    info.segments = resumed_two_segment_plan(512 * KiB, 1000);
    info.state = DownloadState::Paused;
    DownloadTask task(info);
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    ASSERT_EQ(task.state(), DownloadState::Completed) << task.info_copy().error.to_string();
    EXPECT_EQ(sha256_of_file(info.output_path), sha256_of_file(source));
    const auto requests = server.requests_for("/restored.bin");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].range, fmt::format("bytes={}-{}", 512 * KiB + 1000, 1 * MiB - 1));
}

}  // namespace
}  // namespace zandrel::test
