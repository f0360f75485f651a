#include "engine/http/run_shares.h"

#include <curl/curl.h>

#include <algorithm>
#include <iterator>

#include "engine/util/clock.h"

namespace zandrel::engine {

namespace {
constexpr size_t max_idle_connections = 16;
// Many servers close an idle connection after 5 to 75 seconds; libcurl finds a closed one and
// connects anew, so this only bounds the sockets held open while nothing runs.
constexpr int64_t max_idle_ns = 30'000'000'000;
}  // namespace

CurlConnection IdleConnections::take() {
    std::lock_guard lock(mutex_);
    if (idle_.empty()) return {};
    CurlConnection connection = std::move(idle_.back().connection);
    idle_.pop_back();
    return connection;
}

void IdleConnections::keep(CurlConnection connection) {
    if (!connection) return;
    curl_easy_reset(connection.handle());
    std::vector<Idle> dropped;  // closed outside the lock
    std::lock_guard lock(mutex_);
    if (idle_.size() >= max_idle_connections) {
        dropped.push_back(std::move(idle_.front()));
        idle_.erase(idle_.begin());
    }
    idle_.push_back({std::move(connection), steady_nanos()});
}

void IdleConnections::drop_stale() {
    std::vector<Idle> dropped;
    {
        std::lock_guard lock(mutex_);
        const int64_t oldest = steady_nanos() - max_idle_ns;
        const auto fresh = std::ranges::find_if(idle_, [&](const Idle& idle) { return idle.since >= oldest; });
        std::move(idle_.begin(), fresh, std::back_inserter(dropped));
        idle_.erase(idle_.begin(), fresh);
    }
}

// As long as an idle connection: a thread kept costs little more than the socket.
RunShares::RunShares()
    : threads_(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(max_idle_ns))) {}

std::shared_ptr<TrustedShare> RunShares::current(const std::string& ca_file) {
    std::lock_guard lock(mutex_);
    if (!current_ || current_->trust.ca_file() != ca_file || !current_->trust.current()) {
        current_ = std::make_shared<TrustedShare>(ca_file);
    }
    return current_;
}

void RunShares::drop_stale_connections() {
    std::shared_ptr<TrustedShare> shared;
    {
        std::lock_guard lock(mutex_);
        shared = current_;
    }
    if (shared) shared->idle.drop_stale();
}

}  // namespace zandrel::engine
