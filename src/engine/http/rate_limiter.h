#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace zandrel::engine {

// A token bucket in bytes per second (0: no limit) holding at most one second of burst.
// Writers that overdraw it go into debt and each sleeps off its own share.
class RateLimiter {
public:
    RateLimiter();

    void set_rate(int64_t bytes_per_second);
    int64_t rate() const { return rate_.load(std::memory_order_relaxed); }

    // Charges `bytes` and sleeps until the bucket allows them, or until `stop` is set: then it
    // returns false within about 50 ms, and the debt stays for the bytes that come next.
    bool consume(int64_t bytes, const std::atomic<bool>* stop = nullptr);

    // The arithmetic of consume at steady-clock time `now_ns`: the microseconds to wait.
    int64_t charge(int64_t bytes, int64_t now_ns);
    void set_rate_at(int64_t bytes_per_second, int64_t now_ns);
    int64_t tokens() const;

private:
    mutable std::mutex mutex_;
    std::atomic<int64_t> rate_{0};  // also read without the lock for the unlimited fast path
    int64_t tokens_ = 0;
    int64_t last_ns_;
};

// The process-wide limiter every download's data passes after its own.
RateLimiter& global_rate_limiter();

}  // namespace zandrel::engine
