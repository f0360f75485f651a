// How the file is cut into ranges, and the parallel ranged transfer.
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <system_error>
#include <thread>

#include "core/error_codes.h"
#include "engine/downloads/download_task.h"
#include "engine/downloads/segment_scheduler.h"
#include "engine/downloads/segment_writer.h"
#include "engine/http/curl_connection.h"
#include "engine/http/http_headers.h"
#include "engine/http/network_config.h"
#include "engine/http/run_shares.h"
#include "engine/http/transfer_error.h"
#include "engine/util/clock.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

// One connection of a download: its handle, the segment it is receiving, and what it has taken
// of that segment. A connection that finishes its range asks the scheduler for the next free
// segment or the far part of the slowest remainder, so that no connection holds the download back.
struct SegmentTransfer {
    DownloadTask* task = nullptr;
    const std::atomic<bool>* task_stop = nullptr;
    Segment* segment = nullptr;
    SegmentWriter* writer = nullptr;
    CurlConnection* connection = nullptr;
    CURL* handle = nullptr;
    bool ranged = false;
    bool validated = false;  // the request carries If-Range
    bool checked_range = false;
    bool range_ignored = false;
    bool write_failed = false;
    bool reached_end = false;  // the segment ended before the answer did (it was split)
    ConnectionPace pace;       // what the scheduler sees of this connection
    // Received bytes not yet written: over TLS and HTTP/2 libcurl hands over 16 KiB at a time,
    // and writing such small pieces costs many times more per byte than writing large ones.
    // Larger pieces are written from libcurl's buffer as they come.
    std::vector<char> pending;
    int64_t flushed_at = 0;  // steady nanoseconds; slow transfers still show progress promptly
    // Set when the connection runs on the task thread: publishes the download's progress.
    std::function<void()> publish_progress;
    int64_t published_at = 0;  // steady nanoseconds
};

namespace {

constexpr int segment_attempts = 3;
// What a connection holds in memory: libcurl's receive buffer and the batch. Reads and writes of
// these sizes already cost little per byte; larger ones only cost memory, 32 times over.
constexpr long receive_buffer = 128 * 1024;
constexpr size_t write_batch = 256 * 1024;
// A piece at least this large is written as libcurl hands it over, without a copy.
constexpr size_t direct_write = 64 * 1024;
constexpr int64_t write_interval_ns = 200'000'000;
constexpr int64_t progress_interval_ns = 100'000'000;
// How often a free connection looks again for a remainder worth taking over.
constexpr auto free_connection_poll = std::chrono::milliseconds(100);

// Writes bytes at the segment's next offset; only written bytes count as downloaded, so a resume
// always starts right after what is on disk.
bool write_received(SegmentTransfer& transfer, const char* data, size_t size) {
    Segment& segment = *transfer.segment;
    const bool ok = transfer.writer->write(data, size, segment.start + segment.downloaded);
    if (ok) {
        segment.downloaded = segment.downloaded + static_cast<int64_t>(size);
        segment.published = segment.downloaded.load();
    } else {
        transfer.write_failed = true;
    }
    transfer.flushed_at = steady_nanos();
    return ok;
}

bool flush_pending(SegmentTransfer& transfer) {
    if (transfer.pending.empty()) return true;
    const bool ok = write_received(transfer, transfer.pending.data(), transfer.pending.size());
    transfer.pending.clear();
    return ok;
}

// The download's progress from a connection on the task thread, at most every interval.
void publish_now_and_then(SegmentTransfer& transfer) {
    if (!transfer.publish_progress) return;
    const int64_t now = steady_nanos();
    if (now - transfer.published_at < progress_interval_ns) return;
    transfer.published_at = now;
    transfer.publish_progress();
}

// libcurl's progress callback of a connection on the task thread: the stop check, and the
// progress while nothing arrives. While bytes arrive the body writer publishes it: libcurl reads
// on without calling this while its socket has data, for seconds under a speed limit.
int progress_on_task_thread(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<SegmentTransfer*>(context);
    if (transfer.task_stop->load(std::memory_order_relaxed)) return 1;
    publish_now_and_then(transfer);
    return 0;
}

}  // namespace

size_t DownloadTask::receive_body(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<SegmentTransfer*>(context);
    return transfer->task->write_callback(data, size * count, *transfer);
}

void cut_into_segments(DownloadInfo& record) {
    record.segments.clear();
    record.downloaded = 0;
    const int64_t total = record.total_size;
    if (total > 0 && record.supports_range) {
        // A count beyond the model's limit can only come from an edited list file.
        const int64_t n = std::clamp<int64_t>(record.segment_count, 1, max_segments);
        const int64_t chunk = std::max<int64_t>(total / n, 1);
        int64_t start = 0;
        for (int64_t i = 0; i < n && start < total; ++i) {
            Segment s;
            s.index = static_cast<int32_t>(i);
            s.start = start;
            s.end = (i == n - 1) ? total - 1 : std::min(start + chunk - 1, total - 1);
            s.length = s.end - s.start + 1;
            record.segments.push_back(s);
            start = s.end + 1;
        }
    } else {
        Segment s;
        s.index = 0;
        s.start = 0;
        s.end = -1;
        s.length = total;
        record.segments.push_back(s);
    }
    record.segment_count = static_cast<uint32_t>(record.segments.size());
}

core::Result<> DownloadTask::plan_segments() {
    std::lock_guard lock(segment_mutex_);
    cut_into_segments(info_);
    return {};
}

core::Result<> DownloadTask::run_segments() {
    if (!enter_state(DownloadState::Downloading, state_text::downloading)) {
        return core::fail(core::Kind::cancelled);
    }
    if (info_.started_at == 0) info_.started_at = now_ticks();
    info_.speed_sampled_at = steady_nanos();
    bytes_at_last_sample_ = info_.downloaded;

    core::Result<> result = transfer_segments();
    if (!result && ranges_refused_ && !stop_requested_) {
        // The probe's range was honoured but the others are not: one connection from the first
        // byte still gets the file, where failing would throw the bytes away for nothing.
        ZLOG_WRN("Task {}: the server sends the whole file to ranged requests; continuing over one connection", id());
        info_.supports_range = false;
        (void)plan_segments();
        result = transfer_segments();
    }
    if (!result) return result;
    if (info_.total_size > 0 && info_.total_size != info_.downloaded) {
        return core::fail(core::Kind::size_mismatch);
    }
    if (auto moved = move_into_place(); !moved) return moved;
    info_.total_size = info_.downloaded.load();
    speed_ = 0;
    if (callbacks_.progress) callbacks_.progress();
    return {};
}

core::Result<> DownloadTask::transfer_segments() {
    source_changed_ = false;
    ranges_refused_ = false;
    const bool ranged = info_.supports_range;
    const std::filesystem::path temp = path_from_utf8(info_.temp_path);
    // Emptied only once it is known to be ours.
    platform::UniqueFd file = platform::open_for_writing(temp, false);
    auto cannot_create = [&] { return core::fail(core::Kind::cannot_create_temp_file, {info_.temp_path}); };
    // Something else put there since the check: the server's bytes would go into another file.
    const bool link_there = !file && errno == ELOOP;
    if (link_there || (file && !is_own_temp_file(file.get()))) {
        ZLOG_WRN("Task {}: {} was replaced; nothing is written to it", id(), info_.temp_path);
        return core::fail(core::Kind::temp_file_not_own, {info_.temp_path});
    }
    if (!file) return cannot_create();
    // Without ranges every run starts from byte 0, unless the bytes are all there already.
    if (!ranged && completed_bytes() < 0 && !platform::set_file_size(file.get(), 0)) return cannot_create();
    if (info_.total_size > 0 && !platform::set_file_size(file.get(), info_.total_size)) return cannot_create();

    SegmentScheduler scheduler(info_.segments, segment_mutex_, ranged && info_.total_size > 0);
    size_t pending = 0;
    {
        std::lock_guard lock(segment_mutex_);
        for (const Segment& s : info_.segments) {
            if (!s.complete) ++pending;
        }
    }
    const size_t connections = std::min<size_t>(pending, std::clamp<uint32_t>(info_.segment_count, 1, max_segments));
    std::vector<core::Result<>> results(info_.segments.capacity());
    write_errno_ = 0;
    SegmentWriter writer(
        [this, fd = file.get()](const char* data, size_t size, int64_t offset) {
            errno = 0;
            if (platform::write_all_at(fd, data, size, offset)) return true;
            write_errno_ = errno;
            return false;
        },
        &stop_requested_);
    // The first connection goes on with the probe's handle and its open connection. A single one
    // runs on this thread: a small file costs one connection and no thread of its own. With more,
    // this thread publishes the progress, which a connection held back by a speed limit cannot.
    CurlConnection first = std::move(probe_connection_);
    if (connections == 1) {
        segment_worker(writer, scheduler, results, std::move(first), true);
    } else if (connections > 1) {
        run_connections(connections, writer, scheduler, results, first);
    }
    update_progress();
    file.reset();

    if (stop_requested_) return core::fail(core::Kind::cancelled);
    if (source_changed_) {
        // The bytes on disk belong to two versions: none of them is worth keeping.
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        {
            std::lock_guard lock(segment_mutex_);
            info_.segments.clear();
            info_.downloaded = 0;
        }
        ZLOG_WRN("Task {}: the file changed on the server; its partial data is discarded", id());
        return core::fail(core::Kind::file_changed_on_server);
    }
    // The first error in file order, as the pieces lie in the file.
    std::vector<std::pair<int64_t, size_t>> order;
    {
        std::lock_guard lock(segment_mutex_);
        for (size_t i = 0; i < info_.segments.size(); ++i) order.emplace_back(info_.segments[i].start, i);
    }
    std::ranges::sort(order);
    for (const auto& [start, i] : order) {
        if (!results[i]) return results[i];
    }
    return {};
}

void DownloadTask::run_connections(size_t connections, SegmentWriter& writer, SegmentScheduler& scheduler,
                                   std::vector<core::Result<>>& results, CurlConnection& first) {
    size_t remaining = connections;  // under wake_mutex_
    // Only references into this frame: the job keeps nothing of it once it has said it is done,
    // and its connection has been kept or closed by then.
    auto job = [this, &results, &remaining, &writer, &scheduler, &first](bool first_slot) {
        segment_worker(writer, scheduler, results, first_slot ? std::move(first) : CurlConnection(), false);
        std::lock_guard lock(wake_mutex_);
        if (--remaining == 0) wake_.notify_all();
    };
    WorkerThreads* pool = shares_ ? &shares_->connection_threads() : nullptr;
    std::vector<std::thread> own;  // without a pool, or when it cannot start one
    own.reserve(connections);
    size_t not_started = 0;
    for (size_t slot = 0; slot < connections; ++slot) {
        const bool first_slot = slot == 0;
        if (pool && pool->run([job, first_slot] { job(first_slot); })) continue;
        try {
            own.emplace_back(job, first_slot);
        } catch (const std::system_error&) {
            // The other connections take its segments over.
            ++not_started;
        }
    }
    bool here = false;
    {
        std::unique_lock lock(wake_mutex_);
        remaining -= not_started;
        here = remaining == 0;  // not a thread to be had: one connection on this thread
        if (not_started > 0 && !here) {
            ZLOG_WRN("Task {}: {} of its connections could not be started; the others take their parts over", id(),
                     not_started);
        }
        while (!here && remaining != 0) {
            wake_.wait_for(lock, std::chrono::milliseconds(100), [&] { return remaining == 0; });
            lock.unlock();
            update_progress();
            lock.lock();
        }
    }
    if (here) segment_worker(writer, scheduler, results, std::move(first), true);
    for (auto& thread : own) thread.join();
    keep_connection(std::move(first));  // still here when its connection could not be started
}

void DownloadTask::segment_worker(SegmentWriter& writer, SegmentScheduler& scheduler,
                                  std::vector<core::Result<>>& results, CurlConnection connection,
                                  bool on_task_thread) {
    if (!connection) connection = open_connection();
    // Kept open for later runs once this connection ends, after what its options name is gone.
    struct KeepConnection {
        const DownloadTask& task;
        CurlConnection& connection;
        ~KeepConnection() { task.keep_connection(std::move(connection)); }
    } keep{*this, connection};
    CurlHeaders headers = authorization_headers(info_);
    const std::string validator = info_.supports_range ? if_range_validator(info_) : std::string();
    if (!validator.empty()) {
        headers.reset(curl_slist_append(headers.release(), ("If-Range: " + header_safe(validator)).c_str()));
    }
    SegmentTransfer transfer;
    transfer.task = this;
    transfer.task_stop = &stop_requested_;
    transfer.writer = &writer;
    transfer.connection = &connection;
    transfer.handle = connection.handle();
    // A split that leaves this connection's segment nothing more to receive ends its request at once.
    transfer.pace.wake = [&connection] { connection.wake(); };
    transfer.ranged = info_.supports_range;
    transfer.validated = !validator.empty();
    if (connection) {
        CURL* h = connection.handle();
        // A handle that made the probe asks the address it ended at, as a new one would.
        if (!effective_url_.empty()) curl_easy_setopt(h, CURLOPT_URL, effective_url_.c_str());
        curl_easy_setopt(h, CURLOPT_RANGE, nullptr);
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receive_body);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(h, CURLOPT_BUFFERSIZE, receive_buffer);
        if (on_task_thread) {
            transfer.publish_progress = [this] { update_progress(); };
            curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progress_on_task_thread);
            curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
        }
    }
    // One handle for every piece this connection takes: its connection and TLS session carry over.
    for (;;) {
        bool later = false;
        const uint64_t ends_seen = segment_ends_.load();
        const bool stopping = stop_requested_ || source_changed_ || ranges_refused_;
        const std::optional<size_t> index = scheduler.next(transfer.pace, later, steady_nanos(), stopping);
        if (!index && later) {
            // A remainder may become worth taking over once its pace is known; the end of any
            // segment may also leave nothing to wait for.
            std::unique_lock lock(free_mutex_);
            free_wake_.wait_for(lock, free_connection_poll,
                                [&] { return segment_ends_.load() != ends_seen || stop_requested_.load(); });
            continue;
        }
        if (!index) return;
        transfer.segment = &info_.segments[*index];  // room for every split was made: it stays put
        core::Result<> result = connection ? download_segment(*index, transfer)
                                           : core::fail(core::Kind::cannot_create_request);
        scheduler.release(*index);
        transfer.segment = nullptr;
        {
            std::lock_guard lock(free_mutex_);
            ++segment_ends_;
        }
        free_wake_.notify_all();
        const bool ok = result.has_value();
        results[*index] = std::move(result);
        if (!ok) return;  // this connection ends; the others finish what they have
    }
}

core::Result<> DownloadTask::download_segment(size_t index, SegmentTransfer& transfer) {
    CURL* h = transfer.handle;
    Segment& segment = info_.segments[index];
    const int64_t began = steady_nanos();
    const int64_t had_at_start = segment.downloaded;
    auto finished = [&] {
        segment.complete = true;
        const int64_t elapsed = std::max<int64_t>(steady_nanos() - began, 1);
        transfer.pace.last_rate = (segment.downloaded - had_at_start) * 1'000'000'000 / elapsed;
        return core::Result<>{};
    };

    int fruitless = 0;  // attempts in a row that added no byte
    for (int attempt = 1;; ++attempt) {
        int64_t length = 0;
        {
            std::lock_guard lock(segment_mutex_);
            length = segment.length;
            if (transfer.ranged) {
                // A segment that already holds all its bytes (saved before its flag was) needs no request.
                if (length > 0 && segment.downloaded >= length) return finished();
                const std::string range = fmt::format("{}-{}", segment.start + segment.downloaded, segment.end);
                curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());
            }
            SegmentScheduler::begin_request(transfer.pace, segment.downloaded, steady_nanos());
        }
        if (!transfer.ranged) {
            segment.downloaded = 0;
            segment.published = 0;
            SegmentScheduler::begin_request(transfer.pace, 0, steady_nanos());
        }
        transfer.checked_range = false;
        transfer.reached_end = false;
        const int64_t had = segment.downloaded;
        const CURLcode perform_rc = perform_request(*transfer.connection, [&] {
            if (source_changed_.load(std::memory_order_relaxed) || ranges_refused_.load(std::memory_order_relaxed)) {
                return false;
            }
            // Split off up to the bytes already taken: nothing more of this answer is wanted.
            return !SegmentScheduler::full(transfer.pace, segment, transfer.reached_end);
        });
        const bool flushed = flush_pending(transfer);
        {
            std::lock_guard lock(segment_mutex_);
            length = segment.length;
        }
        const CURLcode rc = flushed ? perform_rc : CURLE_WRITE_ERROR;
        CURLcode outcome = rc;
        if (flushed && transfer.reached_end && segment.downloaded == length) return finished();
        if (rc == CURLE_OK) {
            if (length <= 0 || length == segment.downloaded) return finished();
            outcome = CURLE_PARTIAL_FILE;
        }
        if (stop_requested_) return core::fail(core::Kind::cancelled);
        if (source_changed_) return core::fail(core::Kind::file_changed_on_server);
        if (transfer.write_failed) {
            const int why = write_errno_;
            if (why == ENOSPC || why == EDQUOT) return core::fail(core::Kind::disk_full, {info_.temp_path});
            return core::fail(core::Kind::cannot_write_to_disk);
        }
        if (ranges_refused_ || transfer.range_ignored) {
            return core::fail(core::Kind::range_ignored);
        }
        long status = 0;
        if (outcome == CURLE_HTTP_RETURNED_ERROR) curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        const bool heals = status == 0 || http_status_heals(status, !info_.auth.empty());
        if (!heals) auto_retry_allowed_ = false;
        // A busy server that says when to come back gets its wait before the next run.
        const bool wait_asked = status > 0 && asked_to_wait(h, status);
        // A server may end every answer early; only attempts that bring nothing use up the budget.
        fruitless = segment.downloaded > had ? 0 : fruitless + 1;
        if (heals && !wait_asked && fruitless < segment_attempts && transfer.ranged) {
            ZLOG_WRN("Segment {} retry {}: {}", segment.index, attempt, curl_easy_strerror(outcome));
            continue;
        }
        segment.failed = true;
        constexpr int32_t code = core::code::transfer_failed;
        constexpr std::string_view where = core::detail_name::download_segment;
        return std::unexpected(status > 0 ? http_status_error(status, code, where)
                                          : transfer_error(h, outcome, network_config().proxy, code, where));
    }
}

// An answer whose bytes cannot join the plan: when it carries no validator that differs from the
// probed version's, the server just does not serve ranges past the probe and the file is fetched
// over one connection from the first byte; another version starts over.
void DownloadTask::turn_down_answer(CURL* handle) {
    auto differs = [](const std::string& served, const std::string& probed) {
        return !served.empty() && !probed.empty() && served != probed;
    };
    const bool same_version = !differs(response_header(handle, "ETag"), info_.etag) &&
                              !differs(response_header(handle, "Last-Modified"), info_.last_modified);
    if (same_version) {
        ranges_refused_ = true;
    } else {
        source_changed_ = true;
    }
    live_connections_.wake_all();  // the others' answers are no longer wanted either
}

size_t DownloadTask::write_callback(const char* data, size_t n, SegmentTransfer& transfer) {
    if (stop_requested_.load(std::memory_order_relaxed) || source_changed_.load(std::memory_order_relaxed) ||
        ranges_refused_.load(std::memory_order_relaxed))
        return 0;
    Segment& segment = *transfer.segment;
    if (transfer.ranged && !transfer.checked_range) {
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        const std::string content_range = status == 206 ? response_header(transfer.handle, "Content-Range") : "";
        const int64_t total = content_range_total(content_range);
        if (status == 200 && transfer.validated) {
            // A whole file in answer to If-Range: another version of the file, whose bytes must
            // not join those of the version the plan was made for, unless it is the same one.
            turn_down_answer(transfer.handle);
            return 0;
        }
        if (status == 206 && total > 0 && total != info_.total_size) {
            source_changed_ = true;
            live_connections_.wake_all();
            return 0;
        }
        if (status != 206) {
            transfer.range_ignored = true;
            return 0;
        }
        // A 206 for other bytes than those asked for would be written to the wrong place. Its
        // version decides as for a whole-file answer: the same one is fetched over one
        // connection from the first byte, another one starts over.
        const int64_t expected = segment.start + segment.downloaded + static_cast<int64_t>(transfer.pending.size());
        if (content_range_start(content_range) != expected) {
            turn_down_answer(transfer.handle);
            return 0;
        }
        transfer.checked_range = true;
    }
    const int64_t take = SegmentScheduler::take(transfer.pace, segment, static_cast<int64_t>(n), transfer.reached_end);
    if (take > 0) {
        const auto size = static_cast<size_t>(take);
        if (transfer.pending.size() + size > write_batch && !flush_pending(transfer)) return 0;
        if (transfer.pending.empty() && size >= direct_write) {
            if (!write_received(transfer, data, size)) return 0;
        } else {
            if (transfer.pending.capacity() < write_batch) transfer.pending.reserve(write_batch);
            transfer.pending.insert(transfer.pending.end(), data, data + take);
            if (steady_nanos() - transfer.flushed_at > write_interval_ns && !flush_pending(transfer)) return 0;
        }
        if (!limiter_.consume(take, &stop_requested_) || !global_rate_limiter().consume(take, &stop_requested_))
            return 0;
        publish_now_and_then(transfer);
    }
    // Bytes past a split belong to another connection: this answer ends here.
    if (transfer.reached_end && take < static_cast<int64_t>(n)) return 0;
    return n;
}

}  // namespace zandrel::engine
