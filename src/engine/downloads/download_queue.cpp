// The queue, the worker's one-second tick, the statistics and the orderly end at quit.
#include <algorithm>
#include <chrono>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"
#include "engine/http/run_shares.h"
#include "engine/util/clock.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// How far a list file may lag behind a record that moved: what a crash can cost.
constexpr int64_t list_lag_ns = 2'000'000'000;

// The states whose list file a restart needs at once.
bool saved_at_once(DownloadState state) {
    switch (state) {
        case DownloadState::Downloading:
        case DownloadState::Paused:
        case DownloadState::Failed:
        case DownloadState::Completed:
        case DownloadState::Cancelled: return true;
        default: return false;
    }
}

}  // namespace

void DownloadManager::count_state_locked(DownloadState state, int32_t n) {
    if (state == DownloadState::Downloading) downloading_ += n;
    if (is_active(state)) active_ += n;
    if (state == DownloadState::Queued) queued_ += n;
    if (state == DownloadState::Pending) pending_ += n;
}

void DownloadManager::account_locked(Tracking& t, bool publish) {
    if (!t.listed) return;
    const DownloadState state = t.task->state();
    const int64_t bytes = t.task->downloaded();
    const int64_t speed = state == DownloadState::Downloading ? t.task->speed() : 0;
    bytes_sum_ += bytes - t.bytes;
    speed_sum_ += speed - t.speed;
    if (state != t.state) {
        count_state_locked(t.state, -1);
        count_state_locked(state, 1);
    }
    t.bytes = bytes;
    t.speed = speed;
    t.state = state;
    if (publish) publish_stats_locked();
}

void DownloadManager::publish_stats_locked() {
    stats.active.store(downloading_);
    stats.speed_total.store(speed_sum_);
    stats.downloaded_total.store(bytes_sum_);
}

void DownloadManager::forget_locked(Tracking& t) {
    // Counted as Cancelled, which nothing counts, and without bytes: its shares go.
    const int64_t bytes = t.bytes, speed = t.speed;
    bytes_sum_ -= bytes;
    speed_sum_ -= speed;
    t.bytes = t.speed = 0;
    count_state_locked(t.state, -1);
    t.state = DownloadState::Cancelled;
    publish_stats_locked();
    if (t.failing) {
        t.failing = false;
        if (--failing_ == 0 && on_list_trouble_) on_list_trouble_(to_utf8(lists_.dir()), {});
    }
    t.dirty_since = 0;
    t.listed = false;
}

void DownloadManager::update_stats() {
    std::lock_guard lock(mutex_);
    for (auto& [id, entry] : tasks_) account_locked(*entry.tracking, false);
    publish_stats_locked();
}

void DownloadManager::on_state(const TrackingPtr& tracking, DownloadState state) {
    bool write = false;
    {
        std::lock_guard lock(mutex_);
        if (!tracking->listed) return;
        const bool held_slot = is_active(tracking->state);
        account_locked(*tracking);
        // The queue's own moves are never saved: a restart makes a queued download pending anyway.
        if (!list_dir().empty() && state != DownloadState::Pending && state != DownloadState::Queued) {
            if (saved_at_once(state) && !quitting_) {
                write = true;
            } else {
                mark_dirty_locked(tracking);
            }
        }
        if (held_slot && !is_active(tracking->state)) process_queue();
    }
    if (write) save_now(tracking);
}

void DownloadManager::on_thread_end(const TrackingPtr& tracking) {
    bool write = false;
    {
        std::lock_guard lock(mutex_);
        if (!tracking->listed) return;
        account_locked(*tracking);
        // What the run's last steps changed (its last bytes, the files a cancel removed).
        write = !list_dir().empty() && !quitting_ &&
                (tracking->bytes != tracking->saved_bytes || tracking->state != tracking->saved_state);
    }
    if (write) save_now(tracking);
}

void DownloadManager::process_queue() {
    std::lock_guard lock(mutex_);
    if (quitting_) return;
    const int32_t limit = max_concurrent.load();
    int32_t count = active_;
    const bool running = queue_running.load();
    if (count >= limit || (queued_ == 0 && !(running && pending_ > 0))) return;
    for (const auto& task : order_) {
        if (count >= limit) break;
        const DownloadState state = task->state();
        if (state != DownloadState::Queued && !(state == DownloadState::Pending && running)) continue;
        (void)task->start();
        ++count;
    }
}

void DownloadManager::ensure_worker_locked() {
    if (worker_started_) return;
    worker_started_ = true;
    worker_ = std::thread([this] { worker_loop(); });
}

core::Result<> DownloadManager::queue_task(std::string_view id) {
    std::lock_guard lock(mutex_);
    const TaskPtr task = find_locked(id);
    if (!task) return core::fail(core::Kind::task_not_found);
    if (!task->change_state(DownloadState::Pending, DownloadState::Queued)) return {};
    ensure_worker_locked();
    process_queue();
    return {};
}

void DownloadManager::start_queue() {
    std::lock_guard lock(mutex_);
    queue_running = true;
    process_queue();
    ensure_worker_locked();
}

void DownloadManager::stop_queue() {
    std::vector<TaskPtr> downloading;
    {
        std::lock_guard lock(mutex_);
        queue_running = false;
        for (const auto& [id, entry] : tasks_) {
            if (entry.task->state() == DownloadState::Downloading) {
                downloading.push_back(entry.task);
            } else {
                (void)entry.task->change_state(DownloadState::Queued, DownloadState::Pending);
            }
        }
    }
    // Outside the lock: a pause saves the task's list file.
    for (const auto& task : downloading) (void)task->pause();
}

void DownloadManager::mark_dirty_locked(const TrackingPtr& tracking) {
    if (list_dir().empty() || !tracking->listed || tracking->dirty_since != 0) return;
    tracking->dirty_since = steady_nanos();
    dirty_.push_back(tracking);
    ensure_worker_locked();
}

std::chrono::steady_clock::time_point DownloadManager::save_lagging(bool retry) {
    const int64_t now = steady_nanos();
    int64_t next = std::numeric_limits<int64_t>::max();
    std::vector<ListCopy> copies;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(dirty_, [](const TrackingPtr& t) { return t->dirty_since == 0 || !t->listed; });
        for (const TrackingPtr& t : dirty_) {
            if (t->dirty_since == 0) continue;  // listed twice, copied already
            if (!quitting_ && (now - t->dirty_since >= list_lag_ns || (retry && t->failing))) {
                copies.push_back(copy_for_list_locked(t));
            } else {
                next = std::min(next, t->dirty_since + list_lag_ns);
            }
        }
    }
    write_list(copies);
    if (next == std::numeric_limits<int64_t>::max()) return std::chrono::steady_clock::time_point::max();
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(next));
}

void DownloadManager::worker_loop() {
    auto next_tick = std::chrono::steady_clock::now();
    for (;;) {
        if (stopping_) return;
        join_retired();
        const bool tick = std::chrono::steady_clock::now() >= next_tick;
        if (tick) {
            update_stats();
            process_queue();
            shares_->drop_stale_connections();
            next_tick = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        // Failed writes are tried again at every tick; lagging files when they fall due.
        const auto due = save_lagging(tick);
        std::unique_lock lock(wake_mutex_);
        wake_.wait_until(lock, std::min(next_tick, due), [this] { return stopping_.load() || work_; });
        work_ = false;
    }
}

void DownloadManager::shutdown() {
    quitting_ = true;
    queue_running = false;
    std::set<std::string, std::less<>> interrupted;
    for (const auto& task : list_tasks()) {
        (void)task->change_state(DownloadState::Queued, DownloadState::Pending);
        const bool running = is_active(task->state());
        task->stop();
        if (running && task->state() == DownloadState::Paused) interrupted.insert(task->id());
    }
    if (list_dir().empty()) return;
    // Only what the files do not hold yet: what the quit stopped, and what moved since its last write.
    std::vector<ListCopy> copies;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : tasks_) {
            Tracking& t = *entry.tracking;
            account_locked(t);
            const bool moved = t.dirty_since != 0 || t.failing || t.bytes != t.saved_bytes;
            if (interrupted.contains(id) || moved)
                copies.push_back(copy_for_list_locked(entry.tracking, interrupted.contains(id)));
        }
    }
    write_list(copies);
}

}  // namespace zandrel::engine
