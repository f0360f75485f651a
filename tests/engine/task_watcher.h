#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/downloads/download_task.h"
#include "support/wait.h"

namespace zandrel::test {

// Follows a task through its callbacks, the way its owner would, and waits for its thread to end.
class TaskWatcher {
public:
    // `also` runs after the watcher's own callbacks, outside its lock, on the thread that changed
    // the task: a state callback there can change the world between two steps of a run.
    explicit TaskWatcher(engine::DownloadTask& task, engine::DownloadTask::Callbacks also = {}) : task_(task) {
        task.set_callbacks({
            .progress = std::move(also.progress),
            .state =
                [this, then = std::move(also.state)](engine::DownloadState s, const std::string& message) {
                    {
                        std::lock_guard lock(mutex_);
                        states_.push_back(s);
                        messages_.push_back(message);
                        changed_.notify_all();
                    }
                    if (then) then(s, message);
                },
            .complete =
                [this, then = std::move(also.complete)](const core::Result<>& result) {
                    {
                        std::lock_guard lock(mutex_);
                        results_.push_back(result);
                    }
                    if (then) then(result);
                },
            .finished =
                [this, then = std::move(also.finished)] {
                    {
                        std::lock_guard lock(mutex_);
                        ++finished_;
                        changed_.notify_all();
                    }
                    if (then) then();
                },
            .checkpoint = std::move(also.checkpoint),
        });
    }

    // Waits until the task thread has ended `runs` times in all.
    bool wait_finished(int runs = 1, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return finished_ >= runs; });
    }

    // Waits until the task's record satisfies `done` (polled every 10 ms).
    template <typename Predicate>
    bool wait_until(Predicate done, std::chrono::seconds timeout = std::chrono::seconds(60)) {
        return eventually([&] { return done(task_); }, timeout);
    }

    std::vector<engine::DownloadState> states() const {
        std::lock_guard lock(mutex_);
        return states_;
    }
    std::vector<std::string> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<core::Result<>> results() const {
        std::lock_guard lock(mutex_);
        return results_;
    }

private:
    engine::DownloadTask& task_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<engine::DownloadState> states_;
    std::vector<std::string> messages_;
    std::vector<core::Result<>> results_;
    int finished_ = 0;
};

}  // namespace zandrel::test
