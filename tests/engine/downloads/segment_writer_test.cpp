#include "engine/downloads/segment_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "support/test_files.h"

namespace zandrel::test {
namespace {

using engine::SegmentWriter;
using namespace std::chrono_literals;

// Many callers at once, as the segments of one download: every byte lands at its offset, and a
// write that fails fails its own caller only.
TEST(SegmentWriter, CallersWritingAtOnceEachGetTheirOwnBytesAndResult) {
    constexpr int callers = 8;
    constexpr int pieces = 40;
    constexpr int64_t piece = 4096;
    const std::set<int64_t> failing = {3 * piece, (callers * pieces - 1) * piece};
    TempDir dir;
    const auto path = dir.path() / "file.bin";
    platform::UniqueFd file = platform::open_for_writing(path, true);
    ASSERT_TRUE(platform::set_file_size(file.get(), callers * pieces * piece));
    SegmentWriter writer(
        [&](const char* data, size_t size, int64_t offset) {
            return !failing.contains(offset) && platform::write_all_at(file.get(), data, size, offset);
        },
        nullptr);
    std::vector<std::vector<char>> results(callers, std::vector<char>(pieces));
    std::vector<std::thread> threads;
    for (int c = 0; c < callers; ++c) {
        threads.emplace_back([&, c] {
            for (int p = 0; p < pieces; ++p) {
                // Caller c owns pieces c*pieces ... ; each piece is filled with its own number.
                const int number = c * pieces + p;
                const std::string bytes(piece, static_cast<char>('A' + number % 26));
                results[c][p] = writer.write(bytes.data(), bytes.size(), number * piece);
            }
        });
    }
    for (auto& t : threads) t.join();
    file.reset();
    const std::string written = read_file(path);
    ASSERT_EQ(static_cast<int64_t>(written.size()), callers * pieces * piece);
    for (int number = 0; number < callers * pieces; ++number) {
        const int64_t offset = number * piece;
        const bool fails = failing.contains(offset);
        EXPECT_EQ(results[number / pieces][number % pieces] != 0, !fails) << "piece " << number;
        const char expected = fails ? '\0' : static_cast<char>('A' + number % 26);
        EXPECT_EQ(written.substr(offset, piece), std::string(piece, expected)) << "piece " << number;
    }
}

// A disk that stalls must not hold up a pause: callers still queued give up on the stop flag,
// while the one writing finishes; a caller that finds nobody writing still writes.
TEST(SegmentWriter, StopReleasesCallersQueuedBehindAStalledWrite) {
    std::atomic<bool> stop{false};
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls{0};
    SegmentWriter writer(
        [&](const char*, size_t, int64_t) {
            if (calls.fetch_add(1) == 0) {
                entered.set_value();
                released.wait();
            }
            return true;
        },
        &stop);
    const char byte = 'x';
    auto first = std::async(std::launch::async, [&] { return writer.write(&byte, 1, 0); });
    entered.get_future().wait();
    std::vector<std::future<bool>> queued;
    for (int i = 1; i <= 4; ++i) {
        queued.push_back(std::async(std::launch::async, [&, i] { return writer.write(&byte, 1, i); }));
    }
    std::this_thread::sleep_for(50ms);  // let them queue up
    stop = true;
    for (auto& q : queued) {
        ASSERT_EQ(q.wait_for(5s), std::future_status::ready);
        EXPECT_FALSE(q.get());
    }
    EXPECT_EQ(first.wait_for(0s), std::future_status::timeout);
    release.set_value();
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(writer.write(&byte, 1, 9));
    EXPECT_EQ(calls.load(), 2);
}

}  // namespace
}  // namespace zandrel::test
