// The queue, the worker's one-second tick, the statistics pass and the orderly end at quit.
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "core/error_codes.h"
#include "engine/downloads/download_manager.h"

namespace zandrel::engine {

void DownloadManager::update_stats() {
    std::lock_guard lock(mutex_);
    int32_t active = 0;
    int64_t speed = 0;
    int64_t bytes = 0;
    for (const auto& task : order_) {
        if (task->state() == DownloadState::Downloading) {
            ++active;
            speed += task->speed();
        }
        bytes += task->downloaded();
    }
    stats.active.store(active);
    stats.speed_total.store(speed);
    stats.downloaded_total.store(bytes);
}

void DownloadManager::process_queue() {
    std::lock_guard lock(mutex_);
    const int32_t limit = max_concurrent.load();
    int32_t count = 0;
    for (const auto& task : order_) {
        if (is_active(task->state())) ++count;
    }
    const bool running = queue_running.load();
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
    std::lock_guard lock(mutex_);
    queue_running = false;
    for (const auto& [id, task] : tasks_) {
        const DownloadState state = task->state();
        if (state == DownloadState::Downloading) {
            (void)task->pause();
        } else {
            (void)task->change_state(DownloadState::Queued, DownloadState::Pending);
        }
    }
}

void DownloadManager::worker_loop() {
    auto next_tick = std::chrono::steady_clock::now();
    for (uint64_t tick = 1;;) {
        if (stopping_) return;
        join_retired();
        if (std::chrono::steady_clock::now() >= next_tick) {
            update_stats();
            process_queue();
            if (tick % 10 == 0 && !list_dir().empty()) {
                std::vector<ListCopy> copies;
                {
                    std::lock_guard lock(mutex_);
                    for (const auto& [id, task] : tasks_) {
                        if (task->state() == DownloadState::Downloading) copies.push_back(copy_for_list_locked(*task));
                    }
                }
                write_list(copies);
            }
            ++tick;
            next_tick = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        }
        std::unique_lock lock(wake_mutex_);
        wake_.wait_until(lock, next_tick, [this] { return stopping_.load() || work_; });
        work_ = false;
    }
}

void DownloadManager::shutdown() {
    queue_running = false;
    std::set<std::string, std::less<>> interrupted;
    for (const auto& task : list_tasks()) {
        (void)task->change_state(DownloadState::Queued, DownloadState::Pending);
        const bool running = is_active(task->state());
        task->stop();
        if (running && task->state() == DownloadState::Paused) interrupted.insert(task->id());
    }
    if (list_dir().empty()) return;
    std::vector<ListCopy> copies;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, task] : tasks_) copies.push_back(copy_for_list_locked(*task, interrupted.contains(id)));
    }
    write_list(copies);
}

}  // namespace zandrel::engine
