/*
 * Checks that WorkerThreads takes idle threads again, lets them end after the idle time given to
 * its constructor, and on destruction waits for running jobs. HeldJobs keeps jobs blocked, so that
 * a test decides how many run at once and sees on which threads.
 */
#include "engine/util/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "support/wait.h"

namespace zandrel::test {
namespace {

using engine::WorkerThreads;
using namespace std::chrono_literals;

// Jobs that wait until released, each noting the thread it ran on.
class HeldJobs {
public:
    // The job keeps a pointer to this object, which must therefore outlive each job handed out.
    std::function<void()> job() {
        return [this] {
            std::unique_lock lock(mutex_);
            ids_.insert(std::this_thread::get_id());
            ++started_;
            // Waiting gives up the mutex, so other jobs can start meanwhile. released_ is never
            // reset, so a job that starts after release() does not block.
            wake_.wait(lock, [this] { return released_; });
            ++ended_;
        };
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }
    int started() {
        std::lock_guard lock(mutex_);
        return started_;
    }
    int ended() {
        std::lock_guard lock(mutex_);
        return ended_;
    }
    std::set<std::thread::id> ids() {
        std::lock_guard lock(mutex_);
        return ids_;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::set<std::thread::id> ids_;
    int started_ = 0;
    int ended_ = 0;
    bool released_ = false;
};

TEST(WorkerThreads, ThreadsAreTakenAgainThenEndOnceIdle) {
    WorkerThreads pool(300ms);
    HeldJobs first;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pool.run(first.job()));
    ASSERT_TRUE(eventually([&] { return first.started() == 3; }));  // each on a thread of its own
    EXPECT_EQ(first.ids().size(), 3u);
    first.release();
    // Without this wait a thread might still be finishing its job, and the next run() could start
    // a fourth one.
    ASSERT_TRUE(eventually([&] { return pool.idle() == 3; }));

    // The next jobs run on the same threads, none on a new one.
    HeldJobs again;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(pool.run(again.job()));
    ASSERT_TRUE(eventually([&] { return again.started() == 3; }));
    EXPECT_EQ(again.ids(), first.ids());
    EXPECT_EQ(pool.threads(), 3u);
    again.release();

    // Idle threads end; a job after that gets a new one.
    ASSERT_TRUE(eventually([&] { return pool.threads() == 0; }));
    std::atomic<bool> ran{false};
    ASSERT_TRUE(pool.run([&] { ran = true; }));
    EXPECT_TRUE(eventually([&] { return ran.load(); }));
}

TEST(WorkerThreads, DestructionWaitsForTheJobsStillRunning) {
    // Declared outside the pool's scope, because jobs still add to it while the pool is being
    // destroyed.
    std::atomic<int> done{0};
    {
        // The long idle time keeps threads counted even if their 50 ms jobs have ended before the
        // check below.
        WorkerThreads pool(30s);
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(pool.run([&] {
                std::this_thread::sleep_for(50ms);
                ++done;
            }));
        }
        ASSERT_TRUE(eventually([&] { return pool.threads() == 4; }));
    }
    EXPECT_EQ(done.load(), 4);
}

}  // namespace
}  // namespace zandrel::test
