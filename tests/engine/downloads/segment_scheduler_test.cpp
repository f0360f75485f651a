#include "engine/downloads/segment_scheduler.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

namespace zandrel::engine {
namespace {

constexpr int64_t MiB = 1024 * 1024;
constexpr int64_t second = 1'000'000'000;

std::vector<Segment> plan_of(std::initializer_list<std::pair<int64_t, int64_t>> ranges) {
    std::vector<Segment> plan;
    for (const auto& [start, end] : ranges) {
        Segment s;
        s.index = static_cast<int32_t>(plan.size());
        s.start = start;
        s.end = end;
        s.length = end - start + 1;
        plan.push_back(s);
    }
    return plan;
}

// A connection `received` bytes into its segment, at `rate` bytes per second for the last second.
void pace(ConnectionPace& connection, int64_t received, int64_t rate, int64_t now) {
    connection.received = received;
    connection.request_bytes = rate;
    connection.request_began = now - second;
}

TEST(SegmentScheduler, FreeSegmentsGoOnceInPlanOrderAndCompleteOnesNever) {
    std::mutex mutex;
    std::vector<Segment> plan = plan_of({{0, 99}, {100, 199}, {200, 299}});
    plan[1].complete = true;
    plan[2].downloaded = 40;
    SegmentScheduler scheduler(plan, mutex, true);
    ConnectionPace a, b, c;
    bool later = true;
    EXPECT_EQ(scheduler.next(a, later, 0, false), 0u);
    EXPECT_EQ(scheduler.next(b, later, 0, false), 2u);
    EXPECT_EQ(b.received, 40);  // a resumed segment counts what it has
    EXPECT_EQ(scheduler.next(c, later, 0, false), std::nullopt);
    EXPECT_FALSE(later);  // remainders too small to split: nothing to wait for
    scheduler.release(0);
    EXPECT_EQ(scheduler.next(c, later, 0, false), std::nullopt);  // a released segment is not handed out again
    EXPECT_GE(plan.capacity(), 128u);                             // room for every split, made at the start
}

// The free connection takes the far part of the remainder that would take longest; the slower
// the other connection is next to the free one's own pace, the less it keeps. A share too small
// to wait for is given away whole, and its connection is woken to end its request.
TEST(SegmentScheduler, SplitsTheSlowestRemainderByPace) {
    const struct {
        const char* name;
        int64_t own_rate;  // the free connection's last pace; 0 unknown
        int64_t received;  // by the slow connection, at 1 MiB/s
        int64_t kept;      // of what the slow connection has left
    } cases[] = {
        {"own pace unknown: halves", 0, 1 * MiB, 7 * MiB / 2},
        {"three times faster: keeps a quarter", 3 * MiB, 1 * MiB, 7 * MiB / 4},
        {"a thousand times faster: keeps nothing", 1000 * MiB, 1 * MiB, 0},
        {"nothing received: keeps the least", 1000 * MiB, 0, SegmentScheduler::min_kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::vector<Segment> plan = plan_of({{0, 8 * MiB - 1}, {8 * MiB, 16 * MiB - 1}});
        SegmentScheduler scheduler(plan, mutex, true);
        ConnectionPace slow, fast, free;
        int wakes = 0;
        slow.wake = [&wakes] { ++wakes; };
        bool later = false;
        const int64_t now = 10 * second;
        ASSERT_EQ(scheduler.next(slow, later, 0, false), 0u);
        ASSERT_EQ(scheduler.next(fast, later, 0, false), 1u);
        pace(slow, c.received, 1 * MiB, now);  // 7 MiB or more left at 1 MiB/s
        pace(fast, 4 * MiB, 4 * MiB, now);     // 4 MiB left at 4 MiB/s: 1 s
        free.last_rate = c.own_rate;
        ASSERT_EQ(scheduler.next(free, later, now, false), 2u);
        EXPECT_FALSE(later);
        ASSERT_EQ(plan.size(), 3u);
        EXPECT_EQ(plan[0].length, c.received + c.kept);
        EXPECT_EQ(plan[2].start, plan[0].end + 1);
        EXPECT_EQ(plan[2].end, 8 * MiB - 1);
        EXPECT_EQ(plan[2].index, 2);
        EXPECT_EQ(plan[1].length, 8 * MiB);  // the fast one is left alone
        // The slow connection takes no byte past its new end.
        bool reached_end = false;
        EXPECT_EQ(SegmentScheduler::full(slow, plan[0], reached_end), c.kept == 0);
        EXPECT_EQ(SegmentScheduler::take(slow, plan[0], 8 * MiB, reached_end), c.kept);
        EXPECT_TRUE(reached_end);
        EXPECT_EQ(wakes, c.kept == 0 ? 1 : 0);
    }
}

TEST(SegmentScheduler, LeavesRemaindersThatAreNotWorthANewRequest) {
    const struct {
        const char* name;
        bool may_split;
        bool stopping;
        int64_t received;  // of the one 8 MiB segment held
        int64_t rate;      // its pace
        int64_t since;     // how long its request has run
        bool later;        // whether the free connection should look again
    } cases[] = {
        {"no ranges or no size", false, false, 1 * MiB, 1 * MiB, second, false},
        {"stopping", true, true, 1 * MiB, 1 * MiB, second, false},
        {"pace not known yet", true, false, 1 * MiB, 1 * MiB, SegmentScheduler::rate_settle_ns - 1, true},
        {"due within a second", true, false, 1 * MiB, 8 * MiB, second, true},
        {"too little left to give away", true, false, 8 * MiB - SegmentScheduler::min_piece + 1, 1 * MiB, second,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mutex mutex;
        std::vector<Segment> plan = plan_of({{0, 8 * MiB - 1}});
        SegmentScheduler scheduler(plan, mutex, c.may_split);
        ConnectionPace busy, free;
        bool later = !c.later;
        ASSERT_EQ(scheduler.next(busy, later, 0, false), 0u);
        const int64_t now = 100 * second;
        busy.received = c.received;
        busy.request_bytes = c.rate * c.since / second;
        busy.request_began = now - c.since;
        EXPECT_EQ(scheduler.next(free, later, now, c.stopping), std::nullopt);
        EXPECT_EQ(later, c.later);
        EXPECT_EQ(plan.size(), 1u);
        EXPECT_EQ(plan[0].length, 8 * MiB);
    }
}

TEST(SegmentScheduler, TakeCountsOnlyTheSegmentsOwnBytes) {
    std::vector<Segment> plan = plan_of({{0, 99}});
    Segment open;  // unknown length: everything belongs to it
    ConnectionPace connection;
    bool reached_end = true;
    EXPECT_EQ(SegmentScheduler::take(connection, open, 500, reached_end), 500);
    EXPECT_FALSE(reached_end);
    SegmentScheduler::begin_request(connection, 60, 0);
    EXPECT_EQ(SegmentScheduler::take(connection, plan[0], 30, reached_end), 30);
    EXPECT_FALSE(reached_end);
    EXPECT_EQ(SegmentScheduler::take(connection, plan[0], 30, reached_end), 10);
    EXPECT_TRUE(reached_end);
    EXPECT_EQ(SegmentScheduler::take(connection, plan[0], 30, reached_end), 0);
    EXPECT_EQ(connection.request_bytes, 40);
}

}  // namespace
}  // namespace zandrel::engine
