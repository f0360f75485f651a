#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/error.h"
#include "engine/http/curl_connection.h"
#include "engine/http/curl_handle.h"
#include "engine/http/rate_limiter.h"
#include "engine/media/media_job.h"
#include "engine/record/download_info.h"

namespace zandrel::engine {

class CurlShare;
class RunShares;
class TlsTrust;
struct TrustedShare;

// The process-wide image hook: (finished file, target image format, remove background, the name the
// download was meant to have before it was made unique, empty when unknown) -> new path.
using ImageProcessor = std::function<core::Result<std::string>(const std::string& path, const std::string& image_format,
                                                               bool remove_background, const std::string& wanted_name)>;
void set_image_processor(ImageProcessor processor);
ImageProcessor image_processor();

// One download at run time: its record, the callbacks its owner follows it by, the flags that
// stop it, its own rate limiter and its thread. Others change it only through the public calls
// below (controls, speed limit, the queue's state moves, callbacks, restored media files) and read
// it only through its copies and accessors; a media run sees it as a MediaJob.
//
// Threads (docs/threads.md): the task thread changes the record while other threads read it. The record's numbers
// and flags that change during a run are atomics; its texts and `media_paths_` are written under
// `run_mutex_` and read by other threads through info_copy(), snapshot() and media_files(); the
// segment list is guarded by `segment_mutex_`. No callback is called while either mutex is held.
class DownloadTask : public MediaJob {
public:
    // How the owner follows the task. Each runs on the thread that changed the task: its own
    // thread, or the caller of a control such as pause() or cancel().
    struct Callbacks {
        std::function<void()> progress{};
        std::function<void(DownloadState, const std::string&)> state{};
        std::function<void(const core::Result<>&)> complete{};  // the run ended for good, or a cancel
        std::function<void()> finished{};                       // the task thread ends a run
        // The record must reach its list file now: the finished file is about to move without a
        // planned size, has been renamed or is about to be converted, and a kill during that must
        // find its bytes again. Runs on the task thread.
        std::function<void()> checkpoint{};
    };

    // `record` is a new download or one restored from its list file, plan and progress included.
    explicit DownloadTask(DownloadInfo record);
    DownloadTask(DownloadInfo record, Callbacks callbacks);
    ~DownloadTask();  // stops the run and waits for the thread; never call it on the task thread
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    // Replaces the callbacks and returns the ones it replaced, so that a caller can chain them.
    // Only while no run is going: the task's threads read them without a lock.
    Callbacks set_callbacks(Callbacks callbacks);
    // What the runs share with other downloads' runs. Only before the first start; without it
    // each run reads the certificates anew and shares only among its own connections.
    void use_shares(std::shared_ptr<RunShares> shares) { shares_ = std::move(shares); }

    core::Result<> start();    // never waits: a run still ending takes the next one on its thread
    core::Result<> pause();    // only while Downloading
    core::Result<> resume();   // only while Paused
    core::Result<> cancel();   // in every state; partial files go
    core::Result<> restart();  // fresh retry budget, then start
    void stop();               // shutdown: pause an active run and wait for its thread
    void join_thread();
    // The queue's moves (Pending to Queued and back): `to` only while the task is in `from`, and
    // published like every other change. False, and nothing changes, in any other state.
    bool change_state(DownloadState from, DownloadState to);
    // The one place a download's own limit changes: the record keeps it for the next run and the
    // list file, the limiter applies it to this run at once. 0 is none.
    void set_speed_limit(int64_t bytes_per_second);

    DownloadState state() const { return info_.state; }
    std::string id() const;
    // True when no task thread is left but, at most, one that only has to be joined: joining it
    // then never waits for a callback that is still running.
    bool thread_done() const { return thread_done_.load(std::memory_order_acquire); }
    // How many runs were started; a run too short for any poll to see still counts.
    uint64_t runs_started() const { return runs_started_.load(std::memory_order_acquire); }
    int64_t speed() const override { return speed_.load(std::memory_order_relaxed); }
    int64_t downloaded() const { return info_.downloaded.load(std::memory_order_relaxed); }
    // The rate the running transfer is held to now; set_speed_limit() changes it at once.
    int64_t applied_speed_limit() const { return limiter_.rate(); }
    int64_t eta_ms() const;
    std::vector<SegmentSnapshot> segments_snapshot() const;
    // The whole record with its segment plan: what a list file keeps.
    DownloadInfo info_copy() const override;
    // One consistent copy of the record without its segment plan (segments_snapshot() has that):
    // what a list, the bridge and a progress window show.
    DownloadInfo snapshot() const;
    // The files a media run wrote or named (paths), and with identities what a cancel may delete;
    // a restore gives back the saved ones.
    std::vector<std::string> media_files() const;
    std::vector<OwnedFile> owned_media_files() const override;
    void set_media_files(const std::vector<std::string>& files);  // without identities: never deleted
    void set_owned_media_files(std::vector<OwnedFile> files);

private:
    friend core::Result<DownloadInfo> probe_file_info(DownloadInfo record);

    // The task as a media run sees it, through MediaJob.
    // The run's own state changes: false, and nothing changes, once a pause, cancel or stop was
    // asked for, so that the run never overwrites the state that call set. The check and the
    // new state are one step under run_mutex_, as are a control's flags and its state.
    bool enter_state(DownloadState state, std::string_view message) override;
    bool enter_state(DownloadState state, const core::Error& failure);  // Failed or Retrying, with the reason
    const std::atomic<bool>& stop_flag() const override { return stop_requested_; }
    void begin_media_run() override;
    Progress media_progress() const override;
    void set_media_progress(Progress progress) override;
    void report_progress() override;
    std::string subtitle_lang() const override;
    void add_media_output(std::vector<std::filesystem::path> paths, std::optional<std::string> notice) override;
    void own_media_file(OwnedFile file) override;
    void forget_media_files_in(const std::filesystem::path& folder) override;
    void set_media_file(const std::string& path, int64_t size) override;
    void set_speed(int64_t bytes_per_second) override { speed_.store(bytes_per_second, std::memory_order_relaxed); }

    // The steps of a run.
    void thread_main();
    void run();
    core::Result<> read_file_info();
    core::Result<> detect_file_info();
    core::Result<> plan_segments();
    core::Result<> run_segments();
    core::Result<> post_process();
    void write_origin_attributes();
    void update_progress();
    // A connection for the run's requests: one kept open by an earlier run (with shares) or a new
    // one; it must be gone (or kept) before the next run begins.
    CurlConnection open_connection() const;
    // Keeps a connection the run is done with open for later runs (with shares; else it goes).
    void keep_connection(CurlConnection connection) const;
    TrustedShare& run_tls() const;  // the shares' or, without them, one per run
    CurlShare& run_share() const;   // run_tls()'s, shared by the run's handles
    void remove_partial_files();    // caller holds run_mutex_
    TlsTrust& tls_trust() const;    // run_tls()'s, shared by the run's handles
    // One request of `connection`, until its end or until `wanted` turns false or the run stops:
    // a pause, a cancel or a stop reaches it at once, whatever it waits for.
    CURLcode perform_request(CurlConnection& connection, const std::function<bool()>& wanted);
    void interrupt_waits();  // after a stop flag is set: connections and free connections look at it
    core::Result<> transfer_segments();
    // Runs the transfer's connections on the shares' threads (or threads of its own) and returns
    // once every one has ended; this thread publishes the progress meanwhile.
    void run_connections(size_t connections, class SegmentWriter& writer, class SegmentScheduler& scheduler,
                         std::vector<core::Result<>>& results, CurlConnection& first);
    // One connection: `connection` when it is given (the probe's, whose connection is open), else
    // a new one. On the task thread it also publishes the progress, as no one else is left to.
    void segment_worker(class SegmentWriter& writer, class SegmentScheduler& scheduler,
                        std::vector<core::Result<>>& results, CurlConnection connection, bool on_task_thread);
    core::Result<> download_segment(size_t index, struct SegmentTransfer& transfer);
    // The body of a segment's answer, as libcurl hands it over; `context` is its SegmentTransfer.
    static size_t receive_body(char* data, size_t size, size_t count, void* context);
    size_t write_callback(const char* data, size_t size, struct SegmentTransfer& transfer);
    void turn_down_answer(CURL* handle);  // sets ranges_refused_ or source_changed_ and wakes the others
    core::Result<> fail_permanently(core::Error error);
    void publish_state(DownloadState state);  // and no reason any more; caller holds run_mutex_
    void announce_state(DownloadState state, std::string_view message);  // callback and log, unlocked
    bool wait_for_retry(int64_t seconds);
    // True when the answer of `status` names the wait a busy server asks for; the longest one a
    // run was asked for is the wait before its next attempt.
    bool asked_to_wait(CURL* handle, long status);
    // The bytes of a plan whose every segment is complete; -1 without a plan or while one is not.
    int64_t completed_bytes() const;
    // True when an earlier run moved the finished file into place and ended before finishing it:
    // the file there is the one this download placed (its identity), with all its bytes.
    bool finished_file_in_place() const;
    // A kill between the move into place and the next save leaves a record that still names the
    // temporary file, its progress maybe seconds behind: the file of that identity under a name the
    // move tries, with the planned size, becomes the download's placed file with every byte.
    void take_back_moved_file();
    // True when the record's temporary file is there and is the one this download made.
    bool owns_temp_file() const;
    // True when the open file is the one the record names by identity (or it names none, as an
    // older list file): what was checked by name is what gets written.
    bool is_own_temp_file(int fd) const;
    // Whether the plan may go on in the record's temporary file: the one this download made, one
    // an older list file names without identity, or a new one claimed where it went missing
    // (`made_now`: its plan starts over).
    bool keep_temp_file(bool& made_now);
    // Moves the finished temporary file to the target or, when that is taken, to a free name.
    core::Result<> move_into_place();
    // The finished file now is `file`. No temporary file is left, and the one a list file would
    // expect beside the new name is not this download's, so none is named any more.
    void place_output(const std::filesystem::path& file);
    void checkpoint();

    DownloadInfo info_;
    Callbacks callbacks_;  // set while no run is going, read by the task's threads without a lock

    std::atomic<bool> stop_requested_{false};
    std::atomic<bool> paused_{false};
    int64_t bytes_at_last_sample_ = 0;  // task thread only
    std::string effective_url_;         // task thread only
    std::string detected_filename_;     // task thread only
    std::string wanted_filename_;       // task thread only: the file name before it was made unique
    std::atomic<bool> auto_retry_allowed_{true};

    mutable std::mutex run_mutex_;
    std::vector<OwnedFile> media_paths_;  // under run_mutex_
    mutable std::mutex segment_mutex_;

    RateLimiter limiter_;  // this download's own limit; changed through set_speed_limit()
    std::atomic<int64_t> speed_{0};
    std::atomic<bool> source_changed_{false};  // a segment saw another version of the file
    std::atomic<bool> ranges_refused_{false};  // a segment got the same version whole: no ranges past the probe
    std::atomic<int64_t> retry_after_{0};      // seconds the server asked this run to wait; 0 none
    std::atomic<int64_t> retry_at_{0};         // steady nanoseconds of the waiting retry's start; 0 none
    std::atomic<int> write_errno_{0};          // why the last write into the temporary file failed
    std::atomic<uint64_t> segment_ends_{0};    // wakes free connections waiting for work
    std::mutex free_mutex_;
    std::condition_variable free_wake_;
    std::atomic<bool> thread_done_{true};
    std::atomic<uint64_t> runs_started_{0};
    bool running_ = false;           // under run_mutex_
    bool cancel_requested_ = false;  // under run_mutex_
    bool rerun_ = false;             // under run_mutex_: a start came while the last run was ending
    std::mutex thread_mutex_;        // guards thread_; start() holds it so that starts never overlap
    std::thread thread_;
    std::mutex wake_mutex_;  // wakes the progress loop when the last segment ends
    std::condition_variable wake_;
    mutable std::mutex tls_mutex_;
    std::shared_ptr<RunShares> shares_;          // set before the first run
    mutable std::shared_ptr<TrustedShare> tls_;  // the run's, under tls_mutex_
    // The run's connections that wait for bytes, woken by a stop.
    CurlConnectionList live_connections_;
    // Task thread only: the probe's connection, which the transfer's first request goes on with.
    // Declared after the share, so that it goes first.
    CurlConnection probe_connection_;
};

// A new plan for the record's file: up to `max_segments` touching ranges of its `segment_count`,
// or one open range when the server takes no ranges or gave no size; nothing downloaded yet.
void cut_into_segments(DownloadInfo& record);

// The Authorization header of a record, or none when it carries no value.
CurlHeaders authorization_headers(const DownloadInfo& info);

// The probe for callers outside the manager: the record filled with what the server says.
core::Result<DownloadInfo> probe_file_info(DownloadInfo record);

// The value for If-Range that keeps a ranged request to the probed version of the file: the
// ETag when it is strong, else Last-Modified; empty when the server gave neither.
std::string if_range_validator(const DownloadInfo& info);

}  // namespace zandrel::engine
