// A download's progress, speed and remaining time, as the transfer publishes them and others read them.
#include <algorithm>

#include "engine/downloads/download_task.h"
#include "engine/util/clock.h"

namespace zandrel::engine {

void DownloadTask::update_progress() {
    int64_t sum = 0;
    {
        std::lock_guard lock(segment_mutex_);
        for (const Segment& s : info_.segments) sum += s.published;
    }
    info_.downloaded = sum;
    const int64_t now = steady_nanos();
    const int64_t elapsed = now - info_.speed_sampled_at;
    if (elapsed > 499'999'999) {
        speed_ = (sum - bytes_at_last_sample_) * 1000 / (elapsed / 1'000'000);
        bytes_at_last_sample_ = sum;
        info_.speed_sampled_at = now;
    }
    if (callbacks_.progress) callbacks_.progress();
}

int64_t DownloadTask::eta_ms() const {
    if (info_.state == DownloadState::Retrying) {
        // While a retry waits, what remains is the wait.
        const int64_t at = retry_at_.load();
        return at > 0 ? std::max<int64_t>((at - steady_nanos()) / 1'000'000, 0) : 0;
    }
    const int64_t rate = speed();
    const int64_t total = info_.total_size;
    if (rate <= 0 || total <= 0) return 0;
    const int64_t remaining = total - info_.downloaded;
    return remaining > 0 ? remaining * 1000 / rate : 0;
}

}  // namespace zandrel::engine
