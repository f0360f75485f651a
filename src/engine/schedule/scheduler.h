#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/error.h"

namespace zandrel::engine {

// The engine's job scheduler: a table of timed jobs checked once a second on its own thread.
// (The user's start/stop schedule of the desktop program is gui::ScheduleRunner.)
class Scheduler {
public:
    struct Job {
        std::string id;
        std::string name;
        int64_t next_run = 0;  // ticks
        int64_t interval = 0;  // seconds; below 1 runs once
        std::function<void()> action;
        bool enabled = true;
        int32_t max_runs = -1;  // -1 no limit
        int32_t run_count = 0;
        std::string last_error;
    };

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    core::Result<> start();
    void stop();

    // Adds or replaces the job with this id.
    void add_job(Job job);
    bool remove_job(const std::string& id);
    std::optional<Job> job(const std::string& id) const;  // a copy

    // One pass over the table at `now` (ticks): every due job runs once, and its next run is the
    // first time of its rhythm after `now`, however far the clock jumped.
    void run_due(int64_t now);

private:
    void run_loop();

    mutable std::mutex mutex_;
    std::map<std::string, Job> jobs_;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::mutex wake_mutex_;
    std::condition_variable wake_;
};

}  // namespace zandrel::engine
