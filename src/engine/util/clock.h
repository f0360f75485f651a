#pragma once

#include <chrono>
#include <cstdint>

namespace zandrel::engine {

// Wall-clock times in memory are 100-nanosecond ticks since 1970-01-01 UTC; files keep seconds.
inline constexpr int64_t ticks_per_second = 10'000'000;

inline int64_t now_ticks() {
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, ticks_per_second>>>(system_clock::now().time_since_epoch())
        .count();
}

inline constexpr int64_t ticks_to_seconds(int64_t ticks) { return ticks / ticks_per_second; }
inline constexpr int64_t seconds_to_ticks(int64_t seconds) { return seconds * ticks_per_second; }

// Monotonic time for speed samples and back-off, in nanoseconds.
inline int64_t steady_nanos() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zandrel::engine
