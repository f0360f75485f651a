/*
 * Drives one download from start to finish on a thread of its own, while other threads steer it
 * through control calls. A control sets flags and the new state together under run_mutex_,
 * releases the lock, wakes waiting connections and then announces the change. The task thread
 * loops over runs: each checks or makes the segment plan, transfers, finishes the file, and
 * retries failures within a budget. Its state changes go through enter_state(), which refuses once
 * a stop was asked for, so the control's state stands. A start that arrives while a run is ending
 * is handed to the same thread through rerun_.
 */
#include "engine/downloads/download_task.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "core/error_codes.h"
#include "engine/http/curl_share.h"
#include "engine/http/network_config.h"
#include "engine/http/tls_trust.h"
#include "engine/media/media_command.h"
#include "engine/media/media_run.h"
#include "engine/media/media_work.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

DownloadTask::DownloadTask(DownloadInfo record) : info_(std::move(record)) {}

DownloadTask::DownloadTask(DownloadInfo record, Callbacks callbacks)
    : info_(std::move(record)), callbacks_(std::move(callbacks)) {}

// Unlike stop(), this neither changes the state nor calls the state callback; it only drops a
// queued rerun, raises the stop flag and waits.
DownloadTask::~DownloadTask() {
    {
        std::lock_guard lock(run_mutex_);
        rerun_ = false;
        stop_requested_ = true;
    }
    interrupt_waits();
    join_thread();
}

core::Result<> DownloadTask::start() {
    std::lock_guard thread_lock(thread_mutex_);
    const DownloadState current = info_.state;
    // A finished download keeps its file; downloading it again is a new download.
    if (is_active(current) || current == DownloadState::Completed) return {};
    constexpr std::string_view starting = state_text::starting;
    bool spawn = false;
    {
        // Deciding who takes the run and setting the flags are one step with the thread's own last
        // check in thread_main(), so a start is neither lost nor run twice.
        std::lock_guard lock(run_mutex_);
        // A thread that has not yet looked for a next run takes this one on when its run ends,
        // so that no caller ever waits for a run to end.
        spawn = !thread_.joinable() || thread_done_;
        if (spawn) {
            running_ = true;
            cancel_requested_ = false;
            stop_requested_ = false;
            paused_ = false;
        } else {
            // The stop flags stay as they are here: the ending run still needs them to be refused
            // by enter_state(), or it could overwrite Connecting. thread_main() clears them before
            // the next run.
            rerun_ = true;
        }
        publish_state(DownloadState::Connecting);
        // Only a first start fills these in; a resumed or restarted download keeps its id and
        // creation time.
        if (info_.id.empty()) info_.id = make_download_id();
        if (info_.created_at == 0) info_.created_at = now_ticks();
    }
    runs_started_.fetch_add(1, std::memory_order_acq_rel);
    // Announced before a new thread exists, so its owner hears Connecting ahead of anything that
    // thread reports.
    announce_state(DownloadState::Connecting, starting);
    if (spawn) {
        if (thread_.joinable()) thread_.join();  // done: it only returns
        thread_done_ = false;
        thread_ = std::thread([this] { thread_main(); });
    }
    return {};
}

core::Result<> DownloadTask::pause() {
    constexpr std::string_view message = state_text::paused_by_user;
    {
        std::lock_guard lock(run_mutex_);
        if (info_.state != DownloadState::Downloading) {
            return core::fail(core::Kind::not_downloading);
        }
        paused_ = true;
        stop_requested_ = true;
        publish_state(DownloadState::Paused);
    }
    // Comes after the flag is set and the lock released: a woken connection must find
    // stop_requested_ already true, or it would go back to waiting.
    interrupt_waits();
    announce_state(DownloadState::Paused, message);
    return {};
}

// The plan and progress stay in the record during a pause, so an ordinary start continues from
// them.
core::Result<> DownloadTask::resume() {
    if (info_.state != DownloadState::Paused) return core::fail(core::Kind::not_paused);
    return start();
}

core::Result<> DownloadTask::cancel() {
    constexpr std::string_view message = state_text::cancelled_by_user;
    {
        std::lock_guard lock(run_mutex_);
        stop_requested_ = true;
        rerun_ = false;
        // A completed download changes state but keeps its file, since neither removal path is
        // taken.
        if (info_.state != DownloadState::Completed) {
            cancel_requested_ = true;
            // With a run still going the files may be in use, so removal is left to thread_main(),
            // which sees cancel_requested_ after run() returns.
            if (!running_) remove_partial_files();
        }
        publish_state(DownloadState::Cancelled);
    }
    interrupt_waits();
    announce_state(DownloadState::Cancelled, message);
    // The stopped run returns without calling `complete`, so the cancellation is reported from
    // here, on the caller's thread.
    if (callbacks_.complete) callbacks_.complete(core::fail(core::Kind::cancelled));
    return {};
}

core::Result<> DownloadTask::restart() {
    info_.retry_count = 0;
    auto_retry_allowed_ = true;
    return start();
}

// Must not be called on the task thread, which would then join itself. A run already past its
// active states gets no stop flag and is simply waited for.
void DownloadTask::stop() {
    constexpr std::string_view message = state_text::paused;
    bool pause_now = false;
    {
        std::lock_guard lock(run_mutex_);
        rerun_ = false;
        if (is_active(info_.state)) {
            paused_ = true;
            stop_requested_ = true;
            pause_now = true;
            publish_state(DownloadState::Paused);
        }
    }
    interrupt_waits();
    if (pause_now) announce_state(DownloadState::Paused, message);
    join_thread();
}

DownloadTask::Callbacks DownloadTask::set_callbacks(Callbacks callbacks) {
    return std::exchange(callbacks_, std::move(callbacks));
}

void DownloadTask::join_thread() {
    std::lock_guard thread_lock(thread_mutex_);
    if (thread_.joinable()) thread_.join();
}

std::string DownloadTask::id() const {
    std::lock_guard lock(run_mutex_);
    return info_.id;
}

bool DownloadTask::change_state(DownloadState from, DownloadState to) {
    {
        std::lock_guard lock(run_mutex_);
        if (info_.state != from) return false;
        publish_state(to);
    }
    announce_state(to, {});
    return true;
}

// Record and limiter change under one lock; otherwise a run starting between the two could read
// the old limit and apply it after the new one.
void DownloadTask::set_speed_limit(int64_t bytes_per_second) {
    std::lock_guard lock(run_mutex_);
    info_.speed_limit = bytes_per_second;
    limiter_.set_rate(bytes_per_second);
}

bool DownloadTask::enter_state(DownloadState state, std::string_view message) {
    {
        std::lock_guard lock(run_mutex_);
        if (paused_ || stop_requested_) return false;
        publish_state(state);
    }
    announce_state(state, message);
    return true;
}

// Sets state and reason in one locked step, without publish_state(), which would erase the reason.
bool DownloadTask::enter_state(DownloadState state, const core::Error& failure) {
    {
        std::lock_guard lock(run_mutex_);
        if (paused_ || stop_requested_) return false;
        info_.state = state;
        info_.error = failure;
    }
    announce_state(state, failure.to_string());
    return true;
}

void DownloadTask::publish_state(DownloadState state) {
    info_.state = state;
    info_.error = {};  // only a failure or a retry has a reason
}

// Call it with run_mutex_ released: id() locks that mutex, which is not recursive, and the
// callback may call back into the task.
void DownloadTask::announce_state(DownloadState state, std::string_view message) {
    const std::string text(message);
    if (callbacks_.state) callbacks_.state(state, text);
    ZLOG_INF("Task {} state: {} - {}", id(), static_cast<int>(state), text);
}

std::vector<SegmentSnapshot> DownloadTask::segments_snapshot() const {
    std::lock_guard lock(segment_mutex_);
    std::vector<SegmentSnapshot> out;
    out.reserve(info_.segments.size());
    for (const Segment& s : info_.segments) out.push_back(snapshot_of(s));
    // In file order: pieces taken over from slow connections come after the others in the plan.
    std::ranges::stable_sort(out, {}, &SegmentSnapshot::start);
    return out;
}

DownloadInfo DownloadTask::info_copy() const {
    // Takes both mutexes together without deadlock, so texts and segment plan in the copy belong
    // to the same moment.
    std::scoped_lock lock(run_mutex_, segment_mutex_);
    return info_;
}

DownloadInfo DownloadTask::snapshot() const {
    std::lock_guard lock(run_mutex_);
    return copy_without_segments(info_);
}

std::vector<std::string> DownloadTask::media_files() const {
    std::lock_guard lock(run_mutex_);
    std::vector<std::string> out;
    out.reserve(media_paths_.size());
    for (const auto& file : media_paths_) out.push_back(file.path);
    return out;
}

void DownloadTask::set_media_files(const std::vector<std::string>& files) {
    std::vector<OwnedFile> owned;
    for (const auto& f : files) owned.push_back({f, {}});
    set_owned_media_files(std::move(owned));
}

void DownloadTask::set_owned_media_files(std::vector<OwnedFile> files) {
    std::lock_guard lock(run_mutex_);
    media_paths_ = std::move(files);
}

// The order at a run's end matters: partial files go before `finished` is called, and the thread
// counts as done only after that callback has returned.
void DownloadTask::thread_main() {
    for (;;) {
        run();
        {
            // What the run's handles shared is not kept for a download that may never run again.
            std::lock_guard lock(tls_mutex_);
            share_.reset();
        }
        {
            std::lock_guard lock(run_mutex_);
            running_ = false;
            // When a start follows a cancel before the run has ended, the flag is still set here:
            // files and plan are removed first, and the next run begins with no segments.
            if (cancel_requested_) remove_partial_files();
        }
        if (callbacks_.finished) callbacks_.finished();
        std::lock_guard lock(run_mutex_);
        // Checked under the same lock as start(): either start() set rerun_ before this and the
        // loop goes on, or it finds thread_done_ true and creates a thread.
        if (!rerun_) {
            thread_done_ = true;
            return;
        }
        // A start came while this run was ending: the next run goes on this thread.
        rerun_ = false;
        running_ = true;
        cancel_requested_ = false;
        stop_requested_ = false;
        paused_ = false;
    }
}

// Sleeps in steps of 100 ms, so a stop is noticed within about one step however long the wait.
// Returns false when stopped.
bool DownloadTask::wait_for_retry(int64_t seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    retry_at_ = steady_nanos() + seconds * 1'000'000'000;
    while (std::chrono::steady_clock::now() < until) {
        if (stop_requested_) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    retry_at_ = 0;
    return !stop_requested_;
}

void DownloadTask::run() {
    ensure_curl_global_init();
    probe_connection_ = {};
    {
        // Each run reads the certificates anew, so a changed bundle counts from the next run.
        std::lock_guard lock(tls_mutex_);
        tls_trust_.reset();
        share_.reset();
    }
    {
        std::lock_guard lock(run_mutex_);  // with set_speed_limit: the limiter follows the record
        limiter_.set_rate(info_.speed_limit);
    }
    for (;;) {
        core::Result<> result;
        // Cleared for each attempt, so a wait the server named earlier does not carry over to a
        // later failure.
        retry_after_ = 0;
        const bool media = !info_.media_format.empty();
        if (media) {
            result = run_media_download(*this);
        } else {
            bool unplanned;
            {
                std::lock_guard lock(segment_mutex_);
                unplanned = info_.segments.empty() || info_.temp_path.empty();
            }
            // Must come before the next check, which can only recognise a moved file once the
            // record names it as placed.
            take_back_moved_file();
            if (finished_file_in_place()) {
                // Only the finishing steps are left: nothing is downloaded again.
                if (!enter_state(DownloadState::Downloading, state_text::downloading)) {
                    result = core::fail(core::Kind::cancelled);
                }
            } else {
                bool made_now = false;  // the temporary file was gone and is claimed anew
                // A plan whose temporary file cannot be kept is treated like no plan: the server
                // is asked again and new segments are cut.
                if (!unplanned && !keep_temp_file(made_now)) unplanned = true;
                if (unplanned) {
                    result = detect_file_info();
                    if (result) result = plan_segments();
                } else {
                    // A plan is only worth keeping with the temporary file it describes, a finished
                    // one only with all its bytes.
                    const int64_t size = platform::regular_file_size(path_from_utf8(info_.temp_path));
                    const int64_t finished = completed_bytes();
                    // With ranges the file must have its full size even while incomplete: 600
                    // bytes on disk for a total of 1000 means a new plan. Without ranges a shorter
                    // file is accepted, unless every segment is complete and the sum differs.
                    // completed_bytes() gives -1 for an unfinished plan, which skips that last
                    // test.
                    if (made_now || size < 0 || (info_.supports_range && size != info_.total_size) ||
                        (finished >= 0 && size != finished)) {
                        result = plan_segments();
                    }
                }
                if (result) result = run_segments();
                probe_connection_ = {};  // unused when the transfer never began
            }
            if (result) result = post_process();
        }

        // Whatever the result, even success, the control that stopped the run has already set the
        // state and announced it.
        if (paused_ || stop_requested_) return;

        if (result) {
            write_origin_attributes();
            info_.completed_at = now_ticks();
            // A pause or cancel can still arrive after the check above; then this returns false
            // and `complete` is not called with success.
            if (!enter_state(DownloadState::Completed, state_text::complete)) return;
            if (callbacks_.complete) callbacks_.complete(result);
            return;
        }

        const NetworkConfig config = network_config();
        // With max_retries 3, failures that find retry_count at 0, 1 and 2 are retried, and the
        // fourth finds 3 and is final. Media runs are not retried here.
        const bool final_failure = media || !auto_retry_allowed_ || info_.retry_count >= config.max_retries;
        if (!final_failure) {
            const int32_t count = info_.retry_count.fetch_add(1) + 1;
            // The server's own wait, when it named one, counts as one retry like any other.
            const int64_t asked = retry_after_.load();
            // The delay grows with the count: a retry_delay of 5 gives 5, 10, then 15 seconds. A
            // server's wait of 30 replaces it and is not multiplied.
            const int64_t wait = asked > 0 ? asked : static_cast<int64_t>(config.retry_delay) * count;
            if (asked > 0) ZLOG_INF("Task {}: the server asks to wait {} s before the next attempt", id(), asked);
            if (!enter_state(DownloadState::Retrying, result.error())) return;
            if (!wait_for_retry(wait)) return;
            // The next attempt checks plan and temporary file again from the top, so it can go on
            // with segments already transferred.
            continue;
        }
        if (!enter_state(DownloadState::Failed, result.error())) return;
        if (callbacks_.complete) callbacks_.complete(result);
        return;
    }
}

bool DownloadTask::keep_temp_file(bool& made_now) {
    const std::filesystem::path temp = path_from_utf8(info_.temp_path);
    if (identity_of(temp).empty()) {
        // Gone: the plan starts over in a file claimed under the same name.
        if (platform::create_new_file(temp) != platform::CreateResult::created) return false;
        made_now = true;
        std::lock_guard lock(run_mutex_);
        // The new file's identity replaces the lost one, so later ownership checks accept it.
        info_.temp_identity = identity_of(temp);
        return true;
    }
    if (!info_.temp_identity.empty()) return owns_temp_file();
    // A list file of an older version names no identity: its file is resumed, never deleted, and
    // only while it can be one this program made, not a link to another file.
    std::error_code ec;
    // symlink_status() does not follow links, and a count of 1 rules out a second hard link. On an
    // error neither test passes, so the file is not resumed.
    return std::filesystem::symlink_status(temp, ec).type() == std::filesystem::file_type::regular &&
           std::filesystem::hard_link_count(temp, ec) == 1;
}

void DownloadTask::remove_partial_files() {
    const std::filesystem::path temp = path_from_utf8(info_.temp_path);
    if (owns_temp_file()) {
        std::error_code ec;
        // The identity is forgotten only when the file is really gone; after a failed delete the
        // record can still recognise it as its own.
        if (std::filesystem::remove(temp, ec)) info_.temp_identity.clear();
    } else if (!info_.temp_path.empty() && !identity_of(temp).empty()) {
        ZLOG_WRN("Kept {}: nothing shows it is the temporary file this download made", info_.temp_path);
    }
    remove_owned_media_files(media_paths_, media_files_folder(info_));
    media_paths_.clear();
    // Taken while the caller holds run_mutex_, so code holding segment_mutex_ must not then lock
    // run_mutex_ on its own.
    std::lock_guard lock(segment_mutex_);
    // The plan goes even when the file was kept, so a later start probes and plans from zero.
    info_.segments.clear();
    info_.downloaded = 0;
}

}  // namespace zandrel::engine
