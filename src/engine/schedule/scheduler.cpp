#include "engine/schedule/scheduler.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/util/clock.h"
#include "engine/util/logger.h"

namespace zandrel::engine {

Scheduler::~Scheduler() { stop(); }

core::Result<> Scheduler::start() {
    // exchange lets a second start return without creating another thread while one is running.
    if (running_.exchange(true)) return {};
    thread_ = std::thread([this] { run_loop(); });
    return {};
}

void Scheduler::stop() {
    if (!running_.exchange(false)) return;
    {
        // Taking wake_mutex_ after the flag is cleared closes the gap between the loop's check of
        // the flag and its sleep; without it the notification could be missed and stop would wait
        // out the second.
        std::lock_guard lock(wake_mutex_);
        wake_.notify_all();
    }
    // Waits for a running action to end, so stop must not be called from an action on the
    // scheduler's thread.
    if (thread_.joinable()) thread_.join();
}

void Scheduler::add_job(Job job) {
    std::lock_guard lock(mutex_);
    const std::string id = job.id;
    jobs_.insert_or_assign(id, std::move(job));
}

bool Scheduler::remove_job(const std::string& id) {
    std::lock_guard lock(mutex_);
    return jobs_.erase(id) > 0;
}

std::optional<Scheduler::Job> Scheduler::job(const std::string& id) const {
    std::lock_guard lock(mutex_);
    const auto it = jobs_.find(id);
    if (it == jobs_.end()) return std::nullopt;
    return it->second;
}

namespace {

// The first time of the job's own rhythm after `now`: after the clock jumped forward the job runs
// once for everything it missed, not once per missed interval.
int64_t next_due_after(int64_t due, int64_t interval, int64_t now) {
    if (due > now) return due;
    return due + ((now - due) / interval + 1) * interval;
}

}  // namespace

void Scheduler::run_due(int64_t now) {
    std::vector<Job> due;
    {
        std::lock_guard lock(mutex_);
        for (auto& [id, job] : jobs_) {
            // A job that has run is never more than one interval ahead unless the clock went back:
            // it then waits one interval from now, not the time the clock lost.
            const int64_t interval = job.interval * ticks_per_second;
            if (job.run_count > 0 && job.interval >= 1 && job.next_run > now + interval) job.next_run = now + interval;
            if (job.enabled && job.next_run <= now && (job.max_runs == -1 || job.run_count < job.max_runs)) {
                due.push_back(job);
            }
        }
    }
    for (const Job& job : due) {
        std::string failure;
        try {
            if (!job.action) throw std::runtime_error("the job has no action");
            job.action();
        } catch (const std::exception& e) {
            failure = e.what();
            if (failure.empty()) failure = "unknown error";
        } catch (...) {
            failure = "unknown error";
        }
        std::lock_guard lock(mutex_);
        const auto it = jobs_.find(job.id);
        if (it == jobs_.end()) continue;
        Job& live = it->second;
        if (failure.empty()) {
            ++live.run_count;
            live.last_error.clear();
            if (live.interval < 1) {
                live.enabled = false;
            } else {
                live.next_run = next_due_after(live.next_run, live.interval * ticks_per_second, now);
            }
        } else {
            live.last_error = failure;
            ZLOG_ERR("Job {} failed: {}", job.id, failure);
        }
    }
}

void Scheduler::run_loop() {
    while (running_) {
        run_due(now_ticks());
        std::unique_lock lock(wake_mutex_);
        wake_.wait_for(lock, std::chrono::seconds(1), [this] { return !running_.load(); });
    }
}

}  // namespace zandrel::engine
