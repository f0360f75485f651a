#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace zandrel::engine {

// Threads kept between jobs, so that short jobs (a connection of a download) do not each pay for a
// thread's start and end. A thread that has had no job for the idle time ends; the destructor
// waits for the jobs running and ends every thread.
class WorkerThreads {
public:
    explicit WorkerThreads(std::chrono::milliseconds idle_time, size_t max_idle = 64);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs the job on an idle thread or on a new one; false when no thread could be started (the
    // job is then dropped without having run). The job is destroyed on its thread right after it
    // returns, before that thread takes another one.
    bool run(std::function<void()> job);

    size_t threads() const;  // alive, running a job or idle
    size_t idle() const;     // waiting for a job

private:
    void thread_main(std::list<std::thread>::iterator self);
    void join_ended();

    const std::chrono::milliseconds idle_time_;
    const size_t max_idle_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;               // under mutex_, each promised to one idle thread
    size_t idle_ = 0;                                      // under mutex_: threads waiting and not yet promised a job
    bool stopping_ = false;                                // under mutex_
    std::list<std::thread> threads_;                       // under mutex_
    std::vector<std::list<std::thread>::iterator> ended_;  // under mutex_: returned, not yet joined
};

}  // namespace zandrel::engine
