#pragma once

#include <chrono>
#include <thread>

namespace zandrel::test {

// Checks `done()` until it holds or `timeout` has passed, running `pause()` between two checks.
// One last check follows the deadline, so a slow machine cannot turn a late success into a failure.
template <typename Done, typename Pause>
bool eventually(Done&& done, std::chrono::milliseconds timeout, Pause&& pause) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        pause();
    }
    return done();
}

// The same, sleeping 10 ms between checks.
template <typename Done>
bool eventually(Done&& done, std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return eventually(done, timeout, [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
}

}  // namespace zandrel::test
