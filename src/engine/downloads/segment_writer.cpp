#include "engine/downloads/segment_writer.h"

#include <algorithm>
#include <chrono>

namespace zandrel::engine {

namespace {
// How often a waiting caller looks at the stop flag, which is set without telling the writer.
constexpr auto stop_poll = std::chrono::milliseconds(50);
}  // namespace

bool SegmentWriter::write(const char* data, size_t size, int64_t offset) {
    Job job;
    job.data = data;
    job.size = size;
    job.offset = offset;
    std::unique_lock lock(mutex_);
    queue_.push_back(&job);
    for (;;) {
        if (job.done) return job.ok;
        if (!writing_) {
            write_queue(lock);
            continue;
        }
        // Only waiting is given up: bytes that can be written at once are kept for a resume.
        if (!job.taken && stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), &job));
            return false;
        }
        job.wake.wait_for(lock, stop_poll);
    }
}

void SegmentWriter::write_queue(std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    batch_.swap(queue_);
    for (Job* job : batch_) job->taken = true;
    lock.unlock();
    for (Job* job : batch_) job->ok = sink_(job->data, job->size, job->offset);
    lock.lock();
    // Waking only the callers concerned: a crowd of threads woken for nothing costs more than the
    // writes. The first caller still queued writes next.
    for (Job* job : batch_) {
        job->done = true;
        job->wake.notify_one();
    }
    batch_.clear();
    writing_ = false;
    if (!queue_.empty()) queue_.front()->wake.notify_one();
}

}  // namespace zandrel::engine
