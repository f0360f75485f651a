// HTTP requests of a download: the common handle options and the probe.
#include <curl/curl.h>

#include <charconv>

#include "core/error_codes.h"
#include "engine/downloads/download_task.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "engine/http/curl_request.h"
#include "engine/http/response_file_name.h"
#include "engine/http/network_config.h"
#include "engine/http/transfer_error.h"
#include "engine/http/tls_trust.h"
#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

int transfer_abort_check(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stop)->load(std::memory_order_relaxed) ? 1 : 0;
}

size_t discard_body(char*, size_t, size_t, void*) { return 0; }

}  // namespace

bool http_status_heals(long status, bool sent_credentials) {
    switch (status) {
        case 401:
        case 404:
        case 410: return false;
        case 403: return sent_credentials;
        default: return true;
    }
}

int64_t content_range_total(std::string_view value) {
    const size_t slash = value.rfind('/');
    if (slash == std::string_view::npos || slash + 1 >= value.size() || value[slash + 1] == '*') return -1;
    const std::string digits = trim(value.substr(slash + 1));
    int64_t total = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), total);
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return total;
}

std::string if_range_validator(const DownloadInfo& info) {
    // If-Range takes only a strong validator: a weak ETag would make every answer the whole file.
    if (!info.etag.empty() && !info.etag.starts_with("W/")) return info.etag;
    return info.last_modified;
}

std::string header_safe(std::string_view text) { return remove_chars(text, std::string_view("\r\n\0", 3)); }

std::string response_header(CURL* handle, const char* name) {
    curl_header* header = nullptr;
    if (curl_easy_header(handle, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK || header == nullptr ||
        header->value == nullptr)
        return {};
    return header->value;
}

CurlHandle DownloadTask::make_curl_handle() const {
    const NetworkConfig config = network_config();
    const std::string agent = header_safe(info.user_agent);
    CurlHandle handle = make_request({.url = effective_url.empty() ? info.url : effective_url,
                                      .connect_timeout = config.connect_timeout,
                                      .stall_timeout = config.read_timeout,
                                      .user_agent = agent,
                                      .proxy = &config});
    if (!handle) return handle;
    CURL* h = handle.get();
    if (!info.referer.empty()) curl_easy_setopt(h, CURLOPT_REFERER, header_safe(info.referer).c_str());
    if (!info.cookies.empty()) curl_easy_setopt(h, CURLOPT_COOKIE, header_safe(info.cookies).c_str());
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, transfer_abort_check);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop_requested);
    tls_trust().apply(h);
    return handle;
}

// The Authorization header of the record, or none when it has no value.
CurlHeaders authorization_headers(const DownloadInfo& info) {
    if (info.auth.empty()) return CurlHeaders();
    return CurlHeaders(curl_slist_append(nullptr, ("Authorization: " + header_safe(info.auth)).c_str()));
}

TlsTrust& DownloadTask::tls_trust() const {
    std::lock_guard lock(tls_mutex_);
    if (!tls_trust_) tls_trust_ = std::make_unique<TlsTrust>(network_config().ca_file);
    return *tls_trust_;
}

core::Result<> DownloadTask::read_file_info() {
    CurlHandle handle = make_curl_handle();
    if (!handle) return core::fail(core::Kind::cannot_create_request);
    CURL* h = handle.get();
    CurlHeaders headers = authorization_headers(info);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_RANGE, "0-0");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, discard_body);

    CURLcode rc = curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (rc == CURLE_HTTP_RETURNED_ERROR) {
        curl_easy_setopt(h, CURLOPT_RANGE, nullptr);
        rc = curl_easy_perform(h);
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        if (rc == CURLE_HTTP_RETURNED_ERROR) {
            if (!http_status_heals(status, !info.auth.empty())) auto_retry_allowed = false;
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
        effective_url = effective;
    }
    const bool ranged = status == 206;
    int64_t total = -1;
    if (ranged) {
        total = content_range_total(response_header(h, "Content-Range"));
    } else {
        curl_off_t length = -1;
        if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) total = length;
    }
    info.total_size = total;
    info.supports_range = ranged && total > 0;

    std::string name = info.suggested_filename.empty()
                           ? filename_from_response(h, effective_url.empty() ? info.url : effective_url)
                           : sanitize_server_filename(info.suggested_filename);
    {
        std::lock_guard lock(run_mutex);
        info.etag = response_header(h, "ETag");
        info.last_modified = response_header(h, "Last-Modified");
        info.content_type = response_header(h, "Content-Type");
    }
    detected_filename = fix_extension_from_content_type(name, info.content_type);
    return {};
}

core::Result<DownloadInfo> probe_file_info(DownloadInfo record) {
    ensure_curl_global_init();
    DownloadTask task(std::move(record));
    if (auto probed = task.read_file_info(); !probed) return std::unexpected(probed.error());
    DownloadInfo result = task.info_copy();
    result.suggested_filename = task.detected_filename;
    return result;
}

}  // namespace zandrel::engine
