#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace zandrel::engine {

// Lets the receiving threads of one download write into its file one at a time. Threads that
// write one file at once spend their time spinning on the file system's lock of it, so a caller
// queues its bytes instead: when nobody is writing it writes the whole queue, its own bytes and
// those of the callers waiting, else it waits until its bytes are written. Bytes are written
// straight from the callers' buffers, which they keep until then: the queue holds at most one
// batch per caller and copies nothing, and a waiting caller is the backpressure that slows its
// connection down to the disk's pace.
class SegmentWriter {
public:
    // Writes `size` bytes at file offset `offset`; false on failure.
    using Sink = std::function<bool(const char* data, size_t size, int64_t offset)>;

    // A caller whose bytes are still queued gives up once `stop` is set.
    SegmentWriter(Sink sink, const std::atomic<bool>* stop) : sink_(std::move(sink)), stop_(stop) {}

    // True once the bytes are written; false when writing them failed, or when `stop` was set
    // before they were taken for writing.
    bool write(const char* data, size_t size, int64_t offset);

private:
    struct Job {
        const char* data = nullptr;
        size_t size = 0;
        int64_t offset = 0;
        bool taken = false;
        bool done = false;
        bool ok = false;
        std::condition_variable wake;  // done, or this caller's turn to write the queue
    };
    void write_queue(std::unique_lock<std::mutex>& lock);

    const Sink sink_;
    const std::atomic<bool>* stop_;
    std::mutex mutex_;
    std::vector<Job*> queue_;  // under mutex_
    std::vector<Job*> batch_;  // only the caller that is writing
    bool writing_ = false;     // under mutex_
};

}  // namespace zandrel::engine
