#include "engine/schedule/scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/util/clock.h"
#include "engine/util/logger.h"
#include "support/test_files.h"

namespace zandrel::test {
namespace {

using engine::Scheduler;
// Turns seconds into ticks for next_run and run_due. A job's interval is given in plain seconds
// and must not be multiplied by it.
constexpr int64_t s = engine::ticks_per_second;

Scheduler::Job job(std::string id, int64_t next, int64_t interval, std::function<void()> action,
                   int32_t max_runs = -1) {
    Scheduler::Job j;
    j.id = std::move(id);
    j.next_run = next;
    j.interval = interval;
    j.action = std::move(action);
    j.max_runs = max_runs;
    return j;
}

TEST(Scheduler, RunRulesOfTheTable) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    scheduler.add_job(job("once", 10 * s, 0, [&] { ran.push_back("once"); }));
    scheduler.add_job(job(
        "three", 10 * s, 1, [&] { ran.push_back("three"); }, 3));
    scheduler.add_job(job("later", 100 * s, 5, [&] { ran.push_back("later"); }));
    Scheduler::Job off = job("off", 0, 1, [&] { ran.push_back("off"); });
    off.enabled = false;
    scheduler.add_job(off);

    // Behind by several intervals: one run for all of them, then one per interval until used up.
    for (int pass = 0; pass < 5; ++pass) scheduler.run_due(20 * s);
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "three"}));
    EXPECT_EQ(scheduler.job("three")->next_run, 21 * s);
    for (int64_t now = 21; now <= 30; ++now) scheduler.run_due(now * s);
    EXPECT_EQ(ran, (std::vector<std::string>{"once", "three", "three", "three"}));
    EXPECT_FALSE(scheduler.job("once")->enabled);
    EXPECT_EQ(scheduler.job("once")->run_count, 1);
    EXPECT_EQ(scheduler.job("three")->run_count, 3);
    scheduler.run_due(100 * s);
    EXPECT_EQ(ran.back(), "later");
    EXPECT_EQ(scheduler.job("later")->next_run, 105 * s);
}

// The wall clock the scheduler reads jumps while it runs: a job runs at most once per due time,
// and its rhythm goes on from the time the clock then shows.
TEST(Scheduler, AClockJumpNeverMakesABurst) {
    Scheduler scheduler;
    int runs = 0;
    const int64_t start = 1'000'000 * s;
    scheduler.add_job(job("minute", start, 60, [&] { ++runs; }));
    int64_t clock = start;
    const auto tick = [&](int64_t seconds) {
        for (int64_t i = 0; i < seconds; ++i) scheduler.run_due(clock += s);
    };
    scheduler.run_due(clock);
    EXPECT_EQ(runs, 1);

    clock += 10 * 60 * s;  // set forward by ten minutes
    tick(10);
    EXPECT_EQ(runs, 2);
    tick(60);
    EXPECT_EQ(runs, 3);
    EXPECT_LE(scheduler.job("minute")->next_run - clock, 60 * s);

    clock -= 60 * 60 * s;  // set back by an hour: the next run is a minute away, not an hour
    tick(61);
    EXPECT_EQ(runs, 4);
    tick(60);
    EXPECT_EQ(runs, 5);

    // A job that has never run keeps its own first time, however far ahead.
    scheduler.add_job(job("tomorrow", clock + 86400 * s, 60, [&] { ++runs; }));
    tick(2);
    EXPECT_EQ(scheduler.job("tomorrow")->next_run, clock - 2 * s + 86400 * s);
}

TEST(Scheduler, FailingJobKeepsItsTimeAndIsLogged) {
    TempDir dir;
    // The logger is shared by the whole process, so its file and console setting are put back at
    // the end for later tests.
    auto& logger = engine::Logger::instance();
    logger.console = false;
    logger.open((dir.path() / "zandrel.log").string());
    Scheduler scheduler;
    int calls = 0;
    scheduler.add_job(job("bad", 5 * s, 60, [&] {
        ++calls;
        throw std::runtime_error("disk full");
    }));
    // A job without an action must be recorded as failed, with an error text, instead of ending
    // the pass.
    scheduler.add_job(job("empty", 5 * s, 60, nullptr));
    scheduler.run_due(6 * s);
    scheduler.run_due(7 * s);
    // A failure neither counts as a run nor moves next_run. The job stays due at 5 seconds and
    // runs in both passes, despite its interval of 60.
    EXPECT_EQ(calls, 2);
    const auto bad = scheduler.job("bad");
    EXPECT_EQ(bad->run_count, 0);
    EXPECT_EQ(bad->next_run, 5 * s);
    EXPECT_EQ(bad->last_error, "disk full");
    EXPECT_FALSE(scheduler.job("empty")->last_error.empty());
    logger.close();
    logger.console = true;
    const std::string text = read_file(dir.path() / "zandrel.log");
    EXPECT_NE(text.find("[ERR] "), std::string::npos);
    EXPECT_NE(text.find("Job bad failed: disk full"), std::string::npos) << text;
}

TEST(Scheduler, ThreadTicksAndStops) {
    Scheduler never_started;
    never_started.stop();  // returns at once

    Scheduler scheduler;
    std::atomic<int> runs{0};
    // A job may change the table from its own action.
    scheduler.add_job(job("tick", 0, 0, [&] {
        ++runs;
        // This call arrives while "tick" is still running on the scheduler's thread, so the table
        // must accept changes during an action.
        scheduler.add_job(job("added", 0, 0, [&] { ++runs; }));
    }));
    ASSERT_TRUE(scheduler.start());
    ASSERT_TRUE(scheduler.start());  // one thread only
    for (int i = 0; i < 300 && runs < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    scheduler.stop();
    // Read after stop, when no further run can start. Both jobs have interval 0 and run once each,
    // so 2 is exact.
    EXPECT_EQ(runs, 2);
    scheduler.stop();
}

}  // namespace
}  // namespace zandrel::test
