/*
 * Slows callers to a byte rate by letting the token balance go negative and turning the debt into
 * sleep. The bucket is refilled and charged under the mutex, but the sleep happens outside it, so
 * waiting callers do not block others from charging.
 */
#include "engine/http/rate_limiter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/util/clock.h"

namespace zandrel::engine {

RateLimiter::RateLimiter() : last_ns_(steady_nanos()) {}

void RateLimiter::set_rate(int64_t bytes_per_second) { set_rate_at(bytes_per_second, steady_nanos()); }

void RateLimiter::set_rate_at(int64_t bytes_per_second, int64_t now_ns) {
    std::lock_guard lock(mutex_);
    const int64_t current = rate_.load(std::memory_order_relaxed);
    if (bytes_per_second == current) return;
    // Between two limits the balance carries over, debt included, but is capped at the new rate:
    // 800 tokens become 500 when 1000 drops to 500. Switching a limit on or off starts from zero.
    tokens_ = (current != 0 && bytes_per_second != 0) ? std::min(bytes_per_second, tokens_) : 0;
    rate_.store(bytes_per_second, std::memory_order_relaxed);
    last_ns_ = now_ns;
}

int64_t RateLimiter::tokens() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}

int64_t RateLimiter::charge(int64_t bytes, int64_t now_ns) {
    std::lock_guard lock(mutex_);
    const int64_t rate = rate_.load(std::memory_order_relaxed);
    if (rate == 0) return 0;
    // Callers read the clock before they get the lock, so now_ns may lie before last_ns_; that
    // counts as no time.
    const int64_t elapsed_us = std::max<int64_t>(0, (now_ns - last_ns_) / 1000);
    last_ns_ = now_ns;
    // 128-bit product: rate x one second of microseconds overflows 64 bits only for absurd rates,
    // but the bucket must never wrap.
    const __int128 refill = static_cast<__int128>(rate) * std::min<int64_t>(elapsed_us, 1'000'000) / 1'000'000;
    tokens_ = static_cast<int64_t>(std::min<__int128>(tokens_ + refill, rate));
    tokens_ -= bytes;
    if (tokens_ >= 0) return 0;
    // At rate 1000 with no tokens, 1500 bytes after half a second refill 500, leave -1000 and wait
    // 1,000,000 microseconds.
    return static_cast<int64_t>(static_cast<__int128>(-tokens_) * 1'000'000 / rate);
}

bool RateLimiter::consume(int64_t bytes, const std::atomic<bool>* stop) {
    if (rate_.load(std::memory_order_relaxed) == 0) return true;
    const int64_t wait_us = charge(bytes, steady_nanos());
    if (wait_us <= 0) return true;
    using namespace std::chrono;
    // The debt of many segments at a low rate adds up to minutes; a stop must not wait it out.
    constexpr auto slice = milliseconds(50);
    const auto now = steady_clock::now();
    const auto max_wait = duration_cast<microseconds>(steady_clock::time_point::max() - now);
    // The cap keeps a huge wait from overflowing the time point.
    const auto until = now + microseconds(std::min<int64_t>(wait_us, max_wait.count()));
    for (;;) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) return false;
        const auto next = steady_clock::now();
        if (next >= until) return true;
        std::this_thread::sleep_until(until - next > slice ? next + slice : until);
    }
}

RateLimiter& global_rate_limiter() {
    static RateLimiter limiter;
    return limiter;
}

}  // namespace zandrel::engine
