#include "engine/util/worker_threads.h"

#include <system_error>

namespace zandrel::engine {

WorkerThreads::WorkerThreads(std::chrono::milliseconds idle_time, size_t max_idle)
    : idle_time_(idle_time), max_idle_(max_idle) {}

WorkerThreads::~WorkerThreads() {
    std::list<std::thread> all;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        ended_.clear();
        all.splice(all.end(), threads_);
    }
    wake_.notify_all();
    // A thread running a job ends once the job returns; none touches this object after its end.
    for (std::thread& thread : all) thread.join();
}

bool WorkerThreads::run(std::function<void()> job) {
    join_ended();
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    if (idle_ > 0) {
        --idle_;
        jobs_.push_back(std::move(job));
        wake_.notify_one();
        return true;
    }
    auto self = threads_.emplace(threads_.end());
    try {
        // The first job goes straight to the new thread: no idle thread can take it in between.
        *self = std::thread([this, self, first = std::move(job)]() mutable {
            first();
            first = nullptr;
            thread_main(self);
        });
    } catch (const std::system_error&) {
        threads_.erase(self);
        return false;
    }
    return true;
}

void WorkerThreads::thread_main(std::list<std::thread>::iterator self) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_) return;
        if (idle_ >= max_idle_) break;
        ++idle_;
        wake_.wait_for(lock, idle_time_, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            if (stopping_) return;
            --idle_;
            break;
        }
        // run() took this thread off the idle count when it queued the job.
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
    ended_.push_back(self);  // joined by the next run() or the destructor
}

void WorkerThreads::join_ended() {
    std::list<std::thread> ended;
    {
        std::lock_guard lock(mutex_);
        for (auto it : ended_) ended.splice(ended.end(), threads_, it);
        ended_.clear();
    }
    for (std::thread& thread : ended) thread.join();
}

size_t WorkerThreads::threads() const {
    std::lock_guard lock(mutex_);
    return threads_.size() - ended_.size();
}

size_t WorkerThreads::idle() const {
    std::lock_guard lock(mutex_);
    return idle_;
}

}  // namespace zandrel::engine
