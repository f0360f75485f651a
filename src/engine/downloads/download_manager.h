#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "core/error.h"
#include "engine/downloads/download_task.h"
#include "engine/downloads/list_files.h"
#include "engine/record/download_info.h"

namespace zandrel::engine {

// Owns every download of the program, keyed by id, with the queue, the worker thread and the
// list files through which downloads survive a restart.
//
// A list file is written when a restart needs it: at the add, when a transfer begins (its plan and
// temporary file are claimed then), when a download is paused, fails, completes or is cancelled,
// before its finished file moves, when its thread ends with numbers the file does not hold, and at
// quit; any other change (progress, connecting, retrying) reaches it within two seconds. A write
// that fails is tried again at every tick until it succeeds.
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

    // The new download's id. `saved`, when given, tells whether its list file holds it yet: when
    // not, the download exists but a crash now would lose it (the write is retried at every tick).
    core::Result<std::string> add_download(const DownloadInfo& info, core::Result<>* saved = nullptr);
    core::Result<std::string> add_task(DownloadInfo info, bool log, core::Result<>* saved = nullptr);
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
    // Told when list files start failing to be written (the folder and the system's reason) and
    // again, with an empty reason, once every download's file is written again; not for each
    // failure in between. Runs under the manager's lock on the thread that wrote.
    using ListTroubleCallback = std::function<void(const std::string& folder, std::error_code reason)>;
    void set_list_trouble_callback(ListTroubleCallback callback);

    void restore();   // start-up: reads the list folder back
    void shutdown();  // quit: stops every task and saves every download
    // Start-up, once the engine is set up: goes on with the downloads that were running when the
    // program last ended (restore brought them back paused).
    void resume_interrupted();

    std::filesystem::path list_dir() const;
    // Copies the task's record and writes its list file; a failure is also logged and the write
    // is tried again at the next tick.
    core::Result<> save_task(const DownloadTask& task);
    void save_task_by_id(const std::string& id);
    // Counts every task anew; between two passes the statistics follow each task's changes.
    void update_stats();
    void process_queue();

    GlobalStats stats;
    std::atomic<int64_t> global_speed_limit{0};
    std::atomic<int32_t> max_concurrent{4};
    std::atomic<bool> queue_running{false};

private:
    using TaskPtr = std::shared_ptr<DownloadTask>;

    // What the manager keeps beside one task, under its mutex: the task's share of the statistics
    // and of the queue's slots, and how far its list file lags behind the record. The task's
    // callbacks hold it, so it outlives the task's removal.
    struct Tracking {
        std::string id;
        const DownloadTask* task = nullptr;            // owns the callbacks that hold this
        bool listed = false;                           // in the table: a removed task counts no more
        int64_t bytes = 0;                             // its share of downloaded_total
        int64_t speed = 0;                             // of speed_total: 0 unless Downloading
        DownloadState state = DownloadState::Pending;  // as counted in active_ and the queue's counts
        // The list file: the record's numbers as last copied for it, and since when (steady
        // nanoseconds) it lags behind; 0 while it holds the record.
        int64_t saved_bytes = -1;
        DownloadState saved_state = DownloadState::Pending;
        int64_t dirty_since = 0;
        bool failing = false;  // its last write failed: tried again at every tick
    };
    using TrackingPtr = std::shared_ptr<Tracking>;
    struct Entry {
        TaskPtr task;
        TrackingPtr tracking;
    };

    // A task's list-file text, copied under the lock and written after it is released, so that
    // no caller waits for the disk.
    struct ListCopy {
        std::string id;
        uint64_t ticket = 0;
        std::string text;
        TrackingPtr tracking;  // told how the write went
    };
    // `interrupted`: stopped by the quit only, so it is saved as running and resumes at the next
    // start; a program that does not resume restores it paused, as any running download.
    ListCopy copy_for_list_locked(const TrackingPtr& tracking, bool interrupted = false);
    TrackingPtr tracking_locked(std::string_view id) const;
    void write_list(const std::vector<ListCopy>& copies);
    core::Result<> write_list(const ListCopy& copy);
    void note_written_locked(const TrackingPtr& tracking, const std::error_code& failure);
    void save_now(const TrackingPtr& tracking);
    // The task's record moved: its list file follows within two seconds.
    void mark_dirty_locked(const TrackingPtr& tracking);
    // Writes the records that lag two seconds or more, and with `retry` those whose last write
    // failed; returns when the next lagging record falls due.
    std::chrono::steady_clock::time_point save_lagging(bool retry);

    // Adds `n` to the counts `state` is in (Cancelled is in none).
    void count_state_locked(DownloadState state, int32_t n);
    // Brings the task's share of the statistics and slots up to date.
    void account_locked(Tracking& tracking, bool publish = true);
    void publish_stats_locked();
    void forget_locked(Tracking& tracking);  // a removal: its shares go
    void on_state(const TrackingPtr& tracking, DownloadState state);
    void on_thread_end(const TrackingPtr& tracking);

    // Puts a new task into the table; the caller writes its list file when it needs one.
    core::Result<TrackingPtr> insert_locked(DownloadInfo info, bool log);
    TaskPtr find_locked(std::string_view id) const;
    DownloadTask::Callbacks callbacks_for(const TrackingPtr& tracking);  // how the manager follows a task
    // Hands a removed, stopped task to the worker, which waits for its thread's end; the caller
    // never does.
    void retire(TaskPtr task);
    void join_retired();  // worker only
    void wake_worker();
    void ensure_worker_locked();
    void worker_loop();

    mutable std::recursive_mutex mutex_;
    std::map<std::string, Entry, std::less<>> tasks_;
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
    std::shared_ptr<RunShares> shares_;  // what every task's runs share
    // Running sums behind `stats` and the queue pass, under mutex_.
    int64_t bytes_sum_ = 0;
    int64_t speed_sum_ = 0;
    int32_t downloading_ = 0;  // tasks in Downloading
    int32_t active_ = 0;       // tasks in a state that holds a slot
    int32_t queued_ = 0;
    int32_t pending_ = 0;
    std::vector<TrackingPtr> dirty_;  // tasks whose list file lags, under mutex_
    int32_t failing_ = 0;             // tasks whose last list write failed
    ListTroubleCallback on_list_trouble_;
    std::atomic<bool> quitting_{false};     // shutdown: the queue starts nothing, the quit saves
    std::vector<std::string> interrupted_;  // restored paused, were running; start-up thread only
    TaskCallback on_task_added_;
    TaskCallback on_task_removed_;
};

}  // namespace zandrel::engine
