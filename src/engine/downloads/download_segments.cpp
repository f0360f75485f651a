// Where the file goes, how it is cut into ranges, and the parallel ranged transfer.
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/error_codes.h"
#include "engine/util/clock.h"
#include "engine/downloads/download_task.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/http/network_config.h"
#include "engine/downloads/segment_writer.h"
#include "engine/util/text_utils.h"
#include "platform/files.h"

namespace zandrel::engine {

// The state of one segment's transfer, shared with libcurl's body writer.
struct SegmentTransfer {
    DownloadTask* task = nullptr;
    Segment* segment = nullptr;
    SegmentWriter* writer = nullptr;
    CURL* handle = nullptr;
    bool ranged = false;
    bool validated = false;  // the request carries If-Range
    bool checked_range = false;
    bool range_ignored = false;
    bool write_failed = false;
    // Received bytes not yet written: libcurl hands over 16 KiB at a time, and writing such small
    // pieces costs many times more per byte than writing large ones.
    std::vector<char> pending;
    int64_t flushed_at = 0;  // steady nanoseconds; slow transfers still show progress promptly
};

namespace {

constexpr int64_t KiB = 1024;
constexpr int64_t MiB = 1024 * KiB;
constexpr int64_t GiB = 1024 * MiB;
constexpr int segment_attempts = 3;
constexpr long receive_buffer = 256 * 1024;  // fewer, larger reads from the socket
constexpr size_t write_batch = 1024 * 1024;
constexpr int64_t write_interval_ns = 200'000'000;

uint32_t segments_for_size(int64_t total) {
    if (total < 1 * MiB) return 1;
    if (total < 10 * MiB) return 4;
    if (total < 100 * MiB) return 8;
    if (total < 1 * GiB) return 16;
    return 32;
}

// Writes the batched bytes at the segment's next offset; only written bytes count as downloaded,
// so a resume always starts right after what is on disk.
bool flush_pending(SegmentTransfer& transfer) {
    if (transfer.pending.empty()) return true;
    Segment& segment = *transfer.segment;
    const bool ok = transfer.writer->write(transfer.pending.data(), transfer.pending.size(),
                                           segment.start + segment.downloaded);
    if (ok) {
        segment.downloaded = segment.downloaded + static_cast<int64_t>(transfer.pending.size());
        segment.published = segment.downloaded.load();
    } else {
        transfer.write_failed = true;
    }
    transfer.pending.clear();
    transfer.flushed_at = steady_nanos();
    return ok;
}

size_t segment_write_callback(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<SegmentTransfer*>(context);
    return transfer->task->write_callback(data, size * count, *transfer);
}

// The first byte a 206 answer carries, from "bytes a-b/total"; -1 when unreadable.
int64_t content_range_start(std::string_view value) {
    const size_t space = value.find(' ');
    if (space == std::string_view::npos) return -1;
    const std::string_view rest = value.substr(space + 1);
    int64_t start = -1;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), start);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != '-') return -1;
    return start;
}

}  // namespace

core::Result<> DownloadTask::detect_file_info() {
    if (!enter_state(DownloadState::Detecting, state_text::detecting)) {
        return core::make_error(core::code::cancelled, core::msg::cancelled);
    }
    if (auto probed = read_file_info(); !probed) return probed;

    const std::string output = info.output_path;
    std::filesystem::path target = path_from_utf8(output);
    std::error_code ec;
    const bool names_folder = output.empty() || output.back() == '/' || output.back() == '\\' ||
                              std::filesystem::is_directory(target, ec);
    if (names_folder) {
        if (info.sort_by_type && !output.empty()) {
            const std::string folder = category_folder(detected_filename);
            if (!folder.empty()) target /= folder;
        }
        // A failure shows up when the temporary file cannot be created.
        if (!output.empty()) std::filesystem::create_directories(target, ec);
        target /= path_from_utf8(detected_filename);
    }
    // Claiming the temporary file keeps a download that starts at the same moment off this name.
    target = claim_unique_path(target, ".zandrelpart");
    {
        std::lock_guard lock(run_mutex);
        info.suggested_filename = to_utf8(target.filename());
        info.output_path = to_utf8(target);
        info.temp_path = info.output_path + ".zandrelpart";
    }

    if (!info.supports_range) {
        info.segment_count = 1;
    } else if (info.dynamic_segmentation) {
        const uint32_t configured = network_config().connections;
        info.segment_count = configured > 0 ? configured : segments_for_size(info.total_size);
    }
    ZLOG_INF("Detected: {} bytes, segments: {}, range: {}", info.total_size.load(), info.segment_count.load(),
             info.supports_range ? "yes" : "no");
    return {};
}

core::Result<> DownloadTask::plan_segments() {
    std::lock_guard lock(segment_mutex);
    info.segments.clear();
    info.downloaded = 0;
    const int64_t total = info.total_size;
    if (total > 0 && info.supports_range) {
        // A count beyond the model's limit can only come from an edited list file.
        const int64_t n = std::clamp<int64_t>(info.segment_count, 1, max_segments);
        const int64_t chunk = std::max<int64_t>(total / n, 1);
        int64_t start = 0;
        for (int64_t i = 0; i < n && start < total; ++i) {
            Segment s;
            s.index = static_cast<int32_t>(i);
            s.start = start;
            s.end = (i == n - 1) ? total - 1 : std::min(start + chunk - 1, total - 1);
            s.length = s.end - s.start + 1;
            info.segments.push_back(s);
            start = s.end + 1;
        }
    } else {
        Segment s;
        s.index = 0;
        s.start = 0;
        s.end = -1;
        s.length = total;
        info.segments.push_back(s);
    }
    info.segment_count = static_cast<uint32_t>(info.segments.size());
    return {};
}

core::Result<> DownloadTask::run_segments() {
    if (!enter_state(DownloadState::Downloading, state_text::downloading)) {
        return core::make_error(core::code::cancelled, core::msg::cancelled);
    }
    source_changed_ = false;
    if (info.started_at == 0) info.started_at = now_ticks();
    info.speed_sampled_at = steady_nanos();
    bytes_at_last_sample = info.downloaded;

    const bool ranged = info.supports_range;
    const std::filesystem::path temp = path_from_utf8(info.temp_path);
    platform::UniqueFd file = platform::open_for_writing(temp, !ranged);
    auto cannot_create = [&] {
        return core::make_error(core::code::cannot_read,
                                std::string(core::msg::cannot_create_temp_file) + info.temp_path);
    };
    if (!file) return cannot_create();
    if (info.total_size > 0 && !platform::set_file_size(file.get(), info.total_size)) return cannot_create();

    std::vector<size_t> pending;
    for (size_t i = 0; i < info.segments.size(); ++i) {
        if (!info.segments[i].complete) pending.push_back(i);
    }
    std::vector<core::Result<>> results(pending.size());
    std::atomic<size_t> remaining{pending.size()};
    SegmentWriter writer([fd = file.get()](const char* data, size_t size,
                                           int64_t offset) { return platform::write_all_at(fd, data, size, offset); },
                         &stop_requested);
    std::vector<std::thread> workers;
    workers.reserve(pending.size());
    for (size_t slot = 0; slot < pending.size(); ++slot) {
        workers.emplace_back([this, &results, &remaining, &pending, &writer, slot] {
            results[slot] = download_segment(pending[slot], writer);
            if (remaining.fetch_sub(1) == 1) {
                std::lock_guard lock(wake_mutex_);
                wake_.notify_all();
            }
        });
    }
    {
        std::unique_lock lock(wake_mutex_);
        while (remaining.load() != 0) {
            wake_.wait_for(lock, std::chrono::milliseconds(100), [&] { return remaining.load() == 0; });
            lock.unlock();
            update_progress();
            lock.lock();
        }
    }
    for (auto& w : workers) w.join();
    update_progress();
    file.reset();

    if (stop_requested) return core::make_error(core::code::cancelled, core::msg::cancelled);
    if (source_changed_) {
        // The bytes on disk belong to two versions: none of them is worth keeping.
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        {
            std::lock_guard lock(segment_mutex);
            info.segments.clear();
            info.downloaded = 0;
        }
        ZLOG_WRN("Task {}: the file changed on the server; its partial data is discarded", id());
        return core::make_error(core::code::transfer_failed, core::msg::file_changed_on_server);
    }
    for (const auto& r : results) {
        if (!r) return r;
    }
    if (info.total_size > 0 && info.total_size != info.downloaded) {
        return core::make_error(core::code::size_mismatch, core::msg::size_mismatch);
    }
    if (!platform::replace_file(temp, path_from_utf8(info.output_path))) {
        return core::make_error(core::code::cannot_write, core::msg::cannot_move_finished_file);
    }
    info.total_size = info.downloaded.load();
    speed_ = 0;
    if (on_progress) on_progress();
    return {};
}

core::Result<> DownloadTask::download_segment(size_t index, SegmentWriter& writer) {
    CurlHandle handle = make_curl_handle();
    if (!handle) return core::make_error(core::code::cannot_create_request, core::msg::cannot_create_request);
    CURL* h = handle.get();
    CurlHeaders headers = authorization_headers(info);
    const std::string validator = info.supports_range ? if_range_validator(info) : std::string();
    if (!validator.empty()) {
        headers.reset(curl_slist_append(headers.release(), ("If-Range: " + header_safe(validator)).c_str()));
    }
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    Segment& segment = info.segments[index];
    SegmentTransfer transfer;
    transfer.task = this;
    transfer.segment = &segment;
    transfer.writer = &writer;
    transfer.handle = h;
    transfer.ranged = info.supports_range;
    transfer.validated = !validator.empty();
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, segment_write_callback);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, receive_buffer);

    int fruitless = 0;  // attempts in a row that added no byte
    for (int attempt = 1;; ++attempt) {
        if (transfer.ranged) {
            // A segment that already holds all its bytes (saved before its flag was) needs no request.
            if (segment.length > 0 && segment.downloaded >= segment.length) {
                segment.complete = true;
                return {};
            }
            const std::string range = fmt::format("{}-{}", segment.start + segment.downloaded, segment.end);
            curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());
        } else {
            segment.downloaded = 0;
            segment.published = 0;
        }
        transfer.checked_range = false;
        const int64_t had = segment.downloaded;
        const CURLcode perform_rc = curl_easy_perform(h);
        const bool flushed = flush_pending(transfer);
        const CURLcode rc = flushed ? perform_rc : CURLE_WRITE_ERROR;
        CURLcode outcome = rc;
        if (rc == CURLE_OK) {
            if (segment.length <= 0 || segment.length == segment.downloaded) {
                segment.complete = true;
                return {};
            }
            outcome = CURLE_PARTIAL_FILE;
        }
        if (stop_requested) return core::make_error(core::code::cancelled, core::msg::cancelled);
        if (source_changed_) return core::make_error(core::code::transfer_failed, core::msg::file_changed_on_server);
        if (transfer.write_failed) return core::make_error(core::code::cannot_write, core::msg::cannot_write_to_disk);
        if (transfer.range_ignored) return core::make_error(core::code::range_ignored, core::msg::range_ignored);
        long status = 0;
        if (outcome == CURLE_HTTP_RETURNED_ERROR) curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        const bool heals = status == 0 || http_status_heals(status, !info.auth.empty());
        if (!heals) auto_retry_allowed = false;
        // A server may end every answer early; only attempts that bring nothing use up the budget.
        fruitless = segment.downloaded > had ? 0 : fruitless + 1;
        if (heals && fruitless < segment_attempts && transfer.ranged) {
            ZLOG_WRN("Segment {} retry {}: {}", segment.index, attempt, curl_easy_strerror(outcome));
            continue;
        }
        segment.failed = true;
        const std::string message = status > 0 ? fmt::format(fmt::runtime(core::msg::http_status_format), status)
                                               : std::string(curl_easy_strerror(outcome));
        return core::make_error(core::code::transfer_failed, message, core::detail_name::download_segment);
    }
}

size_t DownloadTask::write_callback(const char* data, size_t n, SegmentTransfer& transfer) {
    if (stop_requested.load(std::memory_order_relaxed) || source_changed_.load(std::memory_order_relaxed)) return 0;
    Segment& segment = *transfer.segment;
    if (transfer.ranged && !transfer.checked_range) {
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        const std::string content_range = status == 206 ? response_header(transfer.handle, "Content-Range") : "";
        const int64_t total = content_range_total(content_range);
        // A whole file in answer to If-Range, or another size, is another version of the file:
        // its bytes must not join those of the version the plan was made for.
        if ((status == 200 && transfer.validated) || (status == 206 && total > 0 && total != info.total_size)) {
            source_changed_ = true;
            return 0;
        }
        // A 206 for other bytes than those asked for would be written to the wrong place.
        const int64_t expected = segment.start + segment.downloaded + static_cast<int64_t>(transfer.pending.size());
        if (status != 206 || content_range_start(content_range) != expected) {
            transfer.range_ignored = true;
            return 0;
        }
        transfer.checked_range = true;
    }
    const int64_t received = segment.downloaded + static_cast<int64_t>(transfer.pending.size());
    int64_t take = static_cast<int64_t>(n);
    if (segment.length > 0) take = std::clamp<int64_t>(segment.length - received, 0, take);
    if (take > 0) {
        if (transfer.pending.size() + static_cast<size_t>(take) > write_batch && !flush_pending(transfer)) return 0;
        if (transfer.pending.capacity() < write_batch) transfer.pending.reserve(write_batch);
        transfer.pending.insert(transfer.pending.end(), data, data + take);
        if (steady_nanos() - transfer.flushed_at > write_interval_ns && !flush_pending(transfer)) return 0;
        if (!limiter.consume(take, &stop_requested) || !global_rate_limiter().consume(take, &stop_requested)) return 0;
    }
    return n;
}

void DownloadTask::update_progress() {
    int64_t sum = 0;
    for (const Segment& s : info.segments) sum += s.published;
    info.downloaded = sum;
    const int64_t now = steady_nanos();
    const int64_t elapsed = now - info.speed_sampled_at;
    if (elapsed > 499'999'999) {
        speed_ = (sum - bytes_at_last_sample) * 1000 / (elapsed / 1'000'000);
        bytes_at_last_sample = sum;
        info.speed_sampled_at = now;
    }
    if (on_progress) on_progress();
}

int64_t DownloadTask::eta_ms() const {
    const int64_t rate = speed();
    const int64_t total = info.total_size;
    if (rate <= 0 || total <= 0) return 0;
    const int64_t remaining = total - info.downloaded;
    return remaining > 0 ? remaining * 1000 / rate : 0;
}

}  // namespace zandrel::engine
