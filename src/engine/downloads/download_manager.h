#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/error.h"
#include "engine/record/download_info.h"
#include "engine/downloads/download_task.h"
#include "engine/downloads/list_files.h"

namespace zandrel::engine {

// Owns every download of the program, keyed by id, with the queue, the worker thread and the
// list files through which downloads survive a restart.
//
// Locking (docs/threads.md has every thread and the whole lock order): one recursive mutex guards
// the table and may be re-entered by the manager's own nested calls and by task callbacks; it comes
// before any lock of a task. Nothing waits under it for the disk or for another thread's end: list
// files are copied under the mutex and written after it is released, a start never waits for the
// previous run (that run's thread takes the next one on), and a removed task is stopped by the
// caller and joined by the worker.
class DownloadManager {
public:
    // Written with atomic stores, read without the lock.
    struct GlobalStats {
        std::atomic<int32_t> active{0};  // tasks in Downloading
        std::atomic<int32_t> task_count{0};
        std::atomic<int64_t> downloaded_total{0};
        std::atomic<int64_t> speed_total{0};  // of the Downloading tasks
    };

    // `data_dir` is the program's data folder; empty keeps every download in memory only.
    explicit DownloadManager(std::filesystem::path data_dir);
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    core::Result<std::string> add_download(const DownloadInfo& info);
    core::Result<std::string> add_task(DownloadInfo info, bool log);
    core::Result<> cancel_task(std::string_view id);
    core::Result<> pause_task(std::string_view id);
    core::Result<> resume_task(std::string_view id);
    core::Result<> retry_task(std::string_view id);
    core::Result<> start_task(std::string_view id);
    core::Result<> queue_task(std::string_view id);
    core::Result<> remove_task(std::string_view id);
    void clear_completed();
    void clear_failed();
    void pause_all();
    void resume_all();
    void start_queue();
    void stop_queue();

    std::vector<std::shared_ptr<DownloadTask>> list_tasks() const;  // in the order of adding
    std::shared_ptr<DownloadTask> get_task(std::string_view id) const;
    std::vector<std::shared_ptr<DownloadTask>> tasks_in_state(DownloadState state) const;  // in id order

    using TaskCallback = std::function<void(const std::string&)>;
    // Installs or, with empty functions, clears the notifications of added and removed tasks. They
    // run under the manager's lock, so once this returns the old ones run no more.
    void set_task_callbacks(TaskCallback added, TaskCallback removed);

    void restore();   // start-up: reads the list folder back
    void shutdown();  // quit: stops every task and saves every download
    // Start-up, once the engine is set up: goes on with the downloads that were running when the
    // program last ended (restore brought them back paused).
    void resume_interrupted();

    std::filesystem::path list_dir() const;
    // Copies the task's record and writes its list file; a failure is also logged.
    core::Result<> save_task(const DownloadTask& task);
    void save_task_by_id(const std::string& id);
    void update_stats();
    void process_queue();

    GlobalStats stats;
    std::atomic<int64_t> global_speed_limit{0};
    std::atomic<int32_t> max_concurrent{4};
    std::atomic<bool> queue_running{false};

private:
    using TaskPtr = std::shared_ptr<DownloadTask>;

    // A task's list-file text, copied under the lock and written after it is released, so that
    // no caller waits for the disk.
    struct ListCopy {
        std::string id;
        uint64_t ticket = 0;
        std::string text;
    };
    // `interrupted`: stopped by the quit only, so it is saved as running and resumes at the next
    // start; a program that does not resume restores it paused, as any running download.
    ListCopy copy_for_list_locked(const DownloadTask& task, bool interrupted = false);
    void write_list(const std::vector<ListCopy>& copies);
    core::Result<> write_list(const ListCopy& copy);

    TaskPtr find_locked(std::string_view id) const;
    DownloadTask::Callbacks callbacks_for(const std::string& id);  // how the manager follows a task
    // Hands a removed, stopped task to the worker, which waits for its thread's end; the caller
    // never does.
    void retire(TaskPtr task);
    void join_retired();  // worker only
    void wake_worker();
    void ensure_worker_locked();
    void worker_loop();

    mutable std::recursive_mutex mutex_;
    std::map<std::string, TaskPtr, std::less<>> tasks_;
    std::vector<TaskPtr> order_;  // the tasks of tasks_ in the order of adding
    std::atomic<bool> stopping_{false};
    std::thread worker_;
    bool worker_started_ = false;
    std::vector<TaskPtr> retired_;  // removed, their threads not yet joined
    std::mutex wake_mutex_;
    std::condition_variable wake_;
    bool work_ = false;  // under wake_mutex_: retired tasks wait for the worker
    std::filesystem::path data_dir_;
    ListFolder lists_;
    std::vector<std::string> interrupted_;  // restored paused, were running; start-up thread only
    TaskCallback on_task_added_;
    TaskCallback on_task_removed_;
};

}  // namespace zandrel::engine
