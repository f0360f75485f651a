#include "engine/downloads/download_manager.h"

#include <algorithm>

#include "core/error_codes.h"
#include "engine/http/run_shares.h"
#include "engine/util/clock.h"
#include "engine/util/logger.h"

namespace zandrel::engine {

namespace {
core::Result<> task_not_found() { return core::fail(core::Kind::task_not_found); }
}  // namespace

DownloadManager::DownloadManager(std::filesystem::path data_dir)
    : data_dir_(std::move(data_dir)), lists_(list_dir()), shares_(std::make_shared<RunShares>()) {}

DownloadManager::~DownloadManager() {
    stopping_ = true;
    queue_running = false;
    {
        std::lock_guard lock(wake_mutex_);
        wake_.notify_all();
    }
    if (worker_.joinable()) worker_.join();
    // Tasks die outside the lock: their destruction joins threads whose last callbacks lock it.
    std::map<std::string, Entry, std::less<>> doomed;
    std::vector<TaskPtr> retired, ordered;
    {
        std::lock_guard lock(mutex_);
        doomed.swap(tasks_);
        retired.swap(retired_);
        ordered.swap(order_);
    }
    ordered.clear();
    doomed.clear();
    retired.clear();
}

// An empty data folder must give an empty path, which callers take as "keep no files"; joining it
// with "list" would name a folder in the working directory.
std::filesystem::path DownloadManager::list_dir() const { return data_dir_.empty() ? data_dir_ : data_dir_ / "list"; }

DownloadManager::TaskPtr DownloadManager::find_locked(std::string_view id) const {
    auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.task;
}

DownloadManager::TrackingPtr DownloadManager::tracking_locked(std::string_view id) const {
    auto it = tasks_.find(id);
    return it == tasks_.end() ? nullptr : it->second.tracking;
}

DownloadTask::Callbacks DownloadManager::callbacks_for(const TrackingPtr& tracking) {
    auto account = [this, tracking] {
        std::lock_guard lock(mutex_);
        account_locked(*tracking);
    };
    return {
        .progress =
            [this, tracking] {
                std::lock_guard lock(mutex_);
                account_locked(*tracking);
                if (tracking->bytes != tracking->saved_bytes) mark_dirty_locked(tracking);
            },
        .state = [this, tracking](DownloadState state, const std::string&) { on_state(tracking, state); },
        .complete = [account](const core::Result<>&) { account(); },
        .finished = [this, tracking] { on_thread_end(tracking); },
        .checkpoint = [this, tracking] { save_now(tracking); },
    };
}

core::Result<std::string> DownloadManager::add_download(const DownloadInfo& info, core::Result<>* saved) {
    return add_task(info, true, saved);
}

void DownloadManager::set_task_callbacks(TaskCallback added, TaskCallback removed) {
    std::lock_guard lock(mutex_);
    on_task_added_ = std::move(added);
    on_task_removed_ = std::move(removed);
}

void DownloadManager::set_list_trouble_callback(ListTroubleCallback callback) {
    std::lock_guard lock(mutex_);
    on_list_trouble_ = std::move(callback);
}

core::Result<DownloadManager::TrackingPtr> DownloadManager::insert_locked(DownloadInfo info, bool log) {
    if (info.id.empty()) info.id = make_download_id();
    // The id names the list file: one the program would not give could name any path.
    if (!is_download_id(info.id)) return core::fail(core::Kind::invalid_task_id);
    if (tasks_.contains(info.id)) return core::fail(core::Kind::task_id_exists);
    if (info.created_at == 0) info.created_at = now_ticks();
    auto tracking = std::make_shared<Tracking>();
    tracking->id = info.id;
    auto task = std::make_shared<DownloadTask>(std::move(info), callbacks_for(tracking));
    task->use_shares(shares_);
    tracking->task = task.get();
    tracking->listed = true;
    tracking->state = DownloadState::Cancelled;  // counted nowhere yet
    account_locked(*tracking);
    tracking->saved_bytes = tracking->bytes;
    tracking->saved_state = tracking->state;
    tasks_.emplace(tracking->id, Entry{task, tracking});
    order_.push_back(task);
    stats.task_count.fetch_add(1);
    if (log) ZLOG_INF("Added download: {} ({})", tracking->id, task->snapshot().url);
    if (on_task_added_) on_task_added_(tracking->id);
    return tracking;
}

core::Result<std::string> DownloadManager::add_task(DownloadInfo info, bool log, core::Result<>* saved) {
    std::vector<ListCopy> copy;
    std::string id;
    {
        std::lock_guard lock(mutex_);
        auto tracking = insert_locked(std::move(info), log);
        if (!tracking) return std::unexpected(tracking.error());
        id = (*tracking)->id;
        if (!list_dir().empty()) copy.push_back(copy_for_list_locked(*tracking));
        if (queue_running) process_queue();
    }
    core::Result<> written;
    if (!copy.empty()) written = write_list(copy.front());
    if (saved != nullptr) *saved = written;
    return id;
}

core::Result<> DownloadManager::cancel_task(std::string_view id) {
    const TaskPtr task = get_task(id);
    if (!task) return task_not_found();
    // Outside the lock: the cancel's final state saves the task's list file.
    return task->cancel();
}

core::Result<> DownloadManager::pause_task(std::string_view id) {
    const TaskPtr task = get_task(id);
    if (!task) return task_not_found();
    // Outside the lock, as a cancel: the pause saves the task's list file.
    return task->pause();
}

core::Result<> DownloadManager::resume_task(std::string_view id) {
    std::lock_guard lock(mutex_);
    const TaskPtr task = find_locked(id);
    if (!task) return task_not_found();
    return task->resume();
}

core::Result<> DownloadManager::retry_task(std::string_view id) {
    std::lock_guard lock(mutex_);
    const TaskPtr task = find_locked(id);
    if (!task) return task_not_found();
    return task->restart();
}

core::Result<> DownloadManager::start_task(std::string_view id) {
    std::lock_guard lock(mutex_);
    const TaskPtr task = find_locked(id);
    if (!task) return task_not_found();
    // Starting a task that already runs counts as success. Otherwise the start goes ahead without
    // a look at max_concurrent: with a limit of 4 and 4 active tasks, a fifth is still asked to
    // start.
    if (is_active(task->state())) return {};
    auto result = task->start();
    if (result) process_queue();
    return result;
}

core::Result<> DownloadManager::remove_task(std::string_view id) {
    const std::string key(id);
    TaskPtr task;
    uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        task = find_locked(id);
        if (!task) return task_not_found();
        const auto it = tasks_.find(id);
        forget_locked(*it->second.tracking);
        tasks_.erase(it);
        order_.erase(std::find(order_.begin(), order_.end(), task));
        stats.task_count.fetch_sub(1);
        if (on_task_removed_) on_task_removed_(key);
        // After every copy of the task: none of them can bring its file back.
        ticket = lists_.ticket();
    }
    // Out of the table first, so that the cancel's save finds nothing to write.
    const DownloadState state = task->state();
    if (state != DownloadState::Completed && state != DownloadState::Cancelled) (void)task->cancel();
    if (!list_dir().empty()) lists_.remove(key, ticket);
    retire(std::move(task));
    process_queue();  // its slot is free
    return {};
}

void DownloadManager::retire(TaskPtr task) {
    {
        std::lock_guard lock(mutex_);
        retired_.push_back(std::move(task));
        ensure_worker_locked();
    }
    wake_worker();
}

void DownloadManager::wake_worker() {
    {
        std::lock_guard lock(wake_mutex_);
        // Set under the mutex the worker waits with, so a wake sent while it is busy is still seen
        // when it next checks its condition.
        work_ = true;
    }
    wake_.notify_all();
}

void DownloadManager::join_retired() {
    std::vector<TaskPtr> retired;
    {
        std::lock_guard lock(mutex_);
        retired.swap(retired_);
    }
    // Joined with mutex_ free, since the last callbacks of these threads lock it and would
    // otherwise never finish.
    for (const TaskPtr& task : retired) task->join_thread();
}

void DownloadManager::clear_completed() {
    for (const auto& task : tasks_in_state(DownloadState::Completed)) (void)remove_task(task->id());
}

void DownloadManager::clear_failed() {
    std::vector<std::string> ids;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [id, entry] : tasks_) {
            const DownloadState s = entry.task->state();
            if (s == DownloadState::Failed || s == DownloadState::Cancelled) ids.push_back(id);
        }
    }
    for (const auto& id : ids) (void)remove_task(id);
}

void DownloadManager::pause_all() {
    for (const auto& task : tasks_in_state(DownloadState::Downloading)) (void)task->pause();
}

void DownloadManager::resume_all() {
    std::vector<std::string> ids;
    for (const auto& task : tasks_in_state(DownloadState::Paused)) ids.push_back(task->id());
    for (const auto& id : ids) (void)resume_task(id);
}

std::vector<std::shared_ptr<DownloadTask>> DownloadManager::list_tasks() const {
    std::lock_guard lock(mutex_);
    return order_;
}

std::shared_ptr<DownloadTask> DownloadManager::get_task(std::string_view id) const {
    std::lock_guard lock(mutex_);
    return find_locked(id);
}

std::vector<std::shared_ptr<DownloadTask>> DownloadManager::tasks_in_state(DownloadState state) const {
    std::lock_guard lock(mutex_);
    std::vector<TaskPtr> out;
    for (const auto& [id, entry] : tasks_) {
        if (entry.task->state() == state) out.push_back(entry.task);
    }
    return out;
}

}  // namespace zandrel::engine
