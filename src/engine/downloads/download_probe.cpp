// HTTP requests of a download: the common handle options, the probe, and where the file goes.
#include <curl/curl.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/error_codes.h"
#include "engine/downloads/download_task.h"
#include "engine/http/curl_request.h"
#include "engine/http/curl_share.h"
#include "engine/http/http_headers.h"
#include "engine/http/network_config.h"
#include "engine/http/response_file_name.h"
#include "engine/http/retry_after.h"
#include "engine/http/tls_trust.h"
#include "engine/http/transfer_error.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

// A non-zero result makes curl end the transfer. The pointer arrives as void*, so what is set as
// XFERINFODATA must be exactly a std::atomic<bool>. Relaxed order is enough because the flag
// announces no other data.
int transfer_abort_check(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stop)->load(std::memory_order_relaxed) ? 1 : 0;
}

// The probe's answer is one byte, or the start of a whole file: a few bytes are taken, so that
// a complete short answer keeps its connection open for the transfer, and more end the request.
constexpr size_t probe_body_limit = 1024;

size_t discard_body(char*, size_t size, size_t count, void* taken) {
    size_t& total = *static_cast<size_t*>(taken);
    total += size * count;
    return total <= probe_body_limit ? size * count : 0;
}

constexpr int64_t KiB = 1024;
constexpr int64_t MiB = 1024 * KiB;
constexpr int64_t GiB = 1024 * MiB;

uint32_t segments_for_size(int64_t total) {
    if (total < 1 * MiB) return 1;
    if (total < 10 * MiB) return 4;
    if (total < 100 * MiB) return 8;
    if (total < 1 * GiB) return 16;
    return 32;
}

}  // namespace

std::string if_range_validator(const DownloadInfo& info) {
    // If-Range takes only a strong validator: a weak ETag would make every answer the whole file.
    if (!info.etag.empty() && !info.etag.starts_with("W/")) return info.etag;
    return info.last_modified;
}

bool DownloadTask::asked_to_wait(CURL* handle, long status) {
    if (!status_may_ask_to_wait(status)) return false;
    const std::optional<int64_t> seconds = retry_after_seconds(response_header(handle, "Retry-After"),
                                                               std::time(nullptr));
    if (!seconds) return false;
    int64_t longest = retry_after_.load();
    while (longest < *seconds && !retry_after_.compare_exchange_weak(longest, *seconds)) {
    }
    return true;
}

CurlHandle DownloadTask::make_curl_handle() const {
    const NetworkConfig config = network_config();
    const std::string agent = header_safe(info_.user_agent);
    CurlHandle handle = make_request({.url = effective_url_.empty() ? info_.url : effective_url_,
                                      .connect_timeout = config.connect_timeout,
                                      .stall_timeout = config.read_timeout,
                                      .user_agent = agent,
                                      .proxy = &config});
    if (!handle) return handle;
    CURL* h = handle.get();
    if (!info_.referer.empty()) curl_easy_setopt(h, CURLOPT_REFERER, header_safe(info_.referer).c_str());
    if (!info_.cookies.empty()) curl_easy_setopt(h, CURLOPT_COOKIE, header_safe(info_.cookies).c_str());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, transfer_abort_check);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop_requested_);
    tls_trust().apply(h);
    run_share().apply(h);
    return handle;
}

// The Authorization header of the record, or none when it has no value.
CurlHeaders authorization_headers(const DownloadInfo& info) {
    if (info.auth.empty()) return CurlHeaders();
    return CurlHeaders(curl_slist_append(nullptr, ("Authorization: " + header_safe(info.auth)).c_str()));
}

CURLcode DownloadTask::perform_request(CurlConnection& connection, const std::function<bool()>& wanted) {
    const CurlConnectionList::Entry listed(live_connections_, connection);
    return connection.perform([&] { return !stop_requested_.load(std::memory_order_relaxed) && wanted(); });
}

void DownloadTask::interrupt_waits() {
    live_connections_.wake_all();
    {
        // A free connection between its look at the flags and its wait still gets the notice.
        std::lock_guard lock(free_mutex_);
    }
    free_wake_.notify_all();
}

TlsTrust& DownloadTask::tls_trust() const {
    std::lock_guard lock(tls_mutex_);
    // Built at first use and then shared by the task's handles, under the lock because several
    // threads may ask at once. A ca_file changed later is not picked up by this task.
    if (!tls_trust_) tls_trust_ = std::make_unique<TlsTrust>(network_config().ca_file);
    return *tls_trust_;
}

CurlShare& DownloadTask::run_share() const {
    std::lock_guard lock(tls_mutex_);
    if (!share_) share_ = std::make_unique<CurlShare>();
    return *share_;
}

core::Result<> DownloadTask::read_file_info() {
    CurlConnection connection(make_curl_handle());
    if (!connection) return core::fail(core::Kind::cannot_create_request);
    CURL* h = connection.handle();
    CurlHeaders headers = authorization_headers(info_);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_RANGE, "0-0");
    size_t body_taken = 0;
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body_taken);

    auto always = [] { return true; };
    CURLcode rc = perform_request(connection, always);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (rc == CURLE_HTTP_RETURNED_ERROR) {
        // A busy server that says when to come back is not asked again before then.
        if (!asked_to_wait(h, status)) {
            curl_easy_setopt(h, CURLOPT_RANGE, nullptr);
            rc = perform_request(connection, always);
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            if (rc == CURLE_HTTP_RETURNED_ERROR) (void)asked_to_wait(h, status);
        }
        if (rc == CURLE_HTTP_RETURNED_ERROR) {
            if (!http_status_heals(status, !info_.auth.empty())) auto_retry_allowed_ = false;
            return std::unexpected(
                http_status_error(status, core::code::server_unreachable, core::detail_name::read_file_info));
        }
    }
    if (rc != CURLE_OK && rc != CURLE_WRITE_ERROR) {
        return std::unexpected(transfer_error(h, rc, network_config().proxy, core::code::server_unreachable,
                                              core::detail_name::read_file_info));
    }

    char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr) {
        effective_url_ = effective;
    }
    const bool ranged = status == 206;
    int64_t total = -1;
    if (ranged) {
        total = content_range_total(response_header(h, "Content-Range"));
    } else {
        curl_off_t length = -1;
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) total = length;
    }
    info_.total_size = total;
    info_.supports_range = ranged && total > 0;

    std::string name = info_.suggested_filename.empty()
                           ? filename_from_response(h, effective_url_.empty() ? info_.url : effective_url_)
                           : sanitize_server_filename(info_.suggested_filename);
    {
        std::lock_guard lock(run_mutex_);
        info_.etag = response_header(h, "ETag");
        info_.last_modified = response_header(h, "Last-Modified");
        info_.content_type = response_header(h, "Content-Type");
    }
    detected_filename_ = fix_extension_from_content_type(name, info_.content_type);
    // Its options are the transfer's but for the header list, which goes with this call.
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, nullptr);
    probe_connection_ = std::move(connection);
    return {};
}

core::Result<> DownloadTask::detect_file_info() {
    if (!enter_state(DownloadState::Detecting, state_text::detecting)) {
        return core::fail(core::Kind::cancelled);
    }
    if (auto probed = read_file_info(); !probed) return probed;

    const std::string output = info_.output_path;
    std::filesystem::path target = path_from_utf8(output);
    std::error_code ec;
    const bool names_folder = info_.output_is_folder || output.empty() || std::filesystem::is_directory(target, ec);
    if (names_folder) {
        if (info_.sort_by_type && !output.empty()) {
            const std::string folder = category_folder(detected_filename_);
            if (!folder.empty()) target /= folder;
        }
        // A failure shows up when the temporary file cannot be created.
        if (!output.empty()) std::filesystem::create_directories(target, ec);
        target /= path_from_utf8(detected_filename_);
    }
    // A converted image is named after this, not after the free name the download itself got.
    wanted_filename_ = to_utf8(target.filename());
    // The temporary file an earlier run of this download made goes on; any other name is claimed,
    // which keeps a download that starts at the same moment off it.
    const bool own_temp = !names_folder && owns_temp_file() && info_.temp_path == temp_file_path(output);
    if (!own_temp) target = claim_unique_path(target, temp_file_suffix);
    {
        std::lock_guard lock(run_mutex_);
        info_.suggested_filename = to_utf8(target.filename());
        info_.output_path = to_utf8(target);
        info_.output_is_folder = false;
        info_.temp_path = temp_file_path(info_.output_path);
        if (!own_temp) info_.temp_identity = identity_of(path_from_utf8(info_.temp_path));
    }

    if (!info_.supports_range) {
        info_.segment_count = 1;
    } else if (info_.dynamic_segmentation) {
        const uint32_t configured = network_config().connections;
        info_.segment_count = configured > 0 ? configured : segments_for_size(info_.total_size);
    }
    ZLOG_INF("Detected: {} bytes, segments: {}, range: {}", info_.total_size.load(), info_.segment_count.load(),
             info_.supports_range ? "yes" : "no");
    return {};
}

core::Result<DownloadInfo> probe_file_info(DownloadInfo record) {
    ensure_curl_global_init();
    DownloadTask task(std::move(record));
    if (auto probed = task.read_file_info(); !probed) return std::unexpected(probed.error());
    DownloadInfo result = task.info_copy();
    result.suggested_filename = task.detected_filename_;
    return result;
}

}  // namespace zandrel::engine
