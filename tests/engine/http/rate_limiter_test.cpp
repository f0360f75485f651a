#include "engine/http/rate_limiter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zandrel::engine {
namespace {

constexpr int64_t second = 1'000'000'000;  // nanoseconds

TEST(RateLimiter, OverdrawingAFullBucketWaitsForTheDebt) {
    RateLimiter limiter;
    limiter.set_rate_at(1'000'000, 0);
    EXPECT_EQ(limiter.charge(0, 1 * second), 0);
    EXPECT_EQ(limiter.tokens(), 1'000'000);
    EXPECT_EQ(limiter.charge(2'000'000, 1 * second), 1'000'000);  // one second, in microseconds
    EXPECT_EQ(limiter.tokens(), -1'000'000);
}

TEST(RateLimiter, BurstNeverExceedsOneSecond) {
    RateLimiter limiter;
    limiter.set_rate_at(250'000, 0);
    EXPECT_EQ(limiter.charge(0, 60 * second), 0);
    EXPECT_EQ(limiter.tokens(), 250'000);
    // Each writer waits for its own share of a shared debt.
    EXPECT_EQ(limiter.charge(500'000, 60 * second), 1'000'000);
    EXPECT_EQ(limiter.charge(250'000, 60 * second), 2'000'000);
    // Half a second later half a second's worth of debt is paid.
    EXPECT_EQ(limiter.charge(0, 60 * second + second / 2), 1'500'000);
}

TEST(RateLimiter, RateChangesKeepOrEmptyTheBucket) {
    RateLimiter limiter;
    limiter.set_rate_at(500'000, 0);
    limiter.charge(0, 2 * second);
    ASSERT_EQ(limiter.tokens(), 500'000);
    limiter.set_rate_at(200'000, 2 * second);
    EXPECT_EQ(limiter.tokens(), 200'000);
    limiter.set_rate_at(200'000, 3 * second);  // unchanged: nothing happens
    EXPECT_EQ(limiter.tokens(), 200'000);
    limiter.set_rate_at(0, 3 * second);
    EXPECT_EQ(limiter.tokens(), 0);
    EXPECT_EQ(limiter.charge(1'000'000'000, 3 * second), 0);  // no limit: never waits
    limiter.set_rate_at(100, 4 * second);
    EXPECT_EQ(limiter.tokens(), 0);
    // The refill counts from the rate change, not from before it.
    EXPECT_EQ(limiter.charge(100, 4 * second + second / 2), 500'000);
}

TEST(RateLimiter, UnlimitedConsumeReturnsAtOnce) {
    RateLimiter limiter;
    limiter.consume(1LL << 40);  // would sleep for ages if it were charged
    EXPECT_EQ(limiter.rate(), 0);
}

TEST(RateLimiter, StopEndsTheWaitAndTheDebtStays) {
    using namespace std::chrono;
    RateLimiter limiter;
    limiter.set_rate(1000);
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(milliseconds(200));
        stop = true;
    });
    const auto began = steady_clock::now();
    EXPECT_FALSE(limiter.consume(1'000'000, &stop));      // 1000 s of debt
    EXPECT_LT(steady_clock::now() - began, seconds(60));  // only a wait that ignored the stop gets here
    stopper.join();
    // The bytes did arrive: whoever comes next still pays for them.
    EXPECT_LT(limiter.tokens(), -990'000);
}

TEST(RateLimiter, UnstoppedWaitLastsForTheWholeDebt) {
    using namespace std::chrono;
    RateLimiter limiter;
    limiter.set_rate(1'000'000);
    std::atomic<bool> stop{false};
    const auto began = steady_clock::now();
    EXPECT_TRUE(limiter.consume(300'000, &stop));
    EXPECT_GE(steady_clock::now() - began, milliseconds(290));
}

}  // namespace
}  // namespace zandrel::engine
