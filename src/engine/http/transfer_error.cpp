/*
 * Sorts HTTP statuses and libcurl result codes into the program's error kinds and finds the server
 * or proxy each message names. The overload that takes a handle only looks up the host of its last
 * request and passes on to the one that takes a host, which holds the whole mapping. Host and port
 * are read with libcurl's own URL parser; an address it cannot read stands in the message as
 * given.
 */
#include "engine/http/transfer_error.h"

#include <memory>

#include "core/error_codes.h"

namespace zandrel::engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of an address, or empty when it has none or is not one.
std::string url_part(std::string_view text, CURLUPart part, unsigned int flags) {
    // The parser handle is freed on every way out of the function.
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), flags) != CURLUE_OK) return {};
    char* value = nullptr;
    if (curl_url_get(url.get(), part, &value, 0) != CURLUE_OK || value == nullptr) return {};
    std::string out = value;
    // The part is libcurl's allocation, so it is copied first and then released with curl_free.
    curl_free(value);
    return out;
}

std::string last_host(CURL* handle) {
    char* effective = nullptr;
    // The effective URL is the one last requested: after a redirect from a.example to b.example
    // the error names b.example. The string belongs to the handle and is not freed here.
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective) != CURLE_OK || effective == nullptr) return {};
    return address_host(effective);
}

}  // namespace

std::string address_host(std::string_view url) {
    std::string host = url_part(url, CURLUPART_HOST, 0);
    return host.empty() ? std::string(url) : host;
}

std::string proxy_address(std::string_view proxy) {
    // A proxy may be given without its scheme, as libcurl takes it.
    const unsigned int flags = CURLU_GUESS_SCHEME | CURLU_DEFAULT_PORT;
    const std::string host = url_part(proxy, CURLUPART_HOST, flags);
    const std::string port = url_part(proxy, CURLUPART_PORT, flags);
    if (host.empty()) return std::string(proxy);
    return port.empty() ? host : host + ":" + port;
}

core::Error http_status_error(long status, int32_t code, std::string_view detail) {
    // Kept for a status that no branch below claims, such as 400 or 416.
    core::Kind kind = core::Kind::http_refused;
    if (status == 404 || status == 410) {
        kind = core::Kind::http_not_found;
    } else if (status == 401) {
        kind = core::Kind::http_login_required;
    } else if (status == 403) {
        kind = core::Kind::http_forbidden;
    } else if (status == 408 || status == 429 || status >= 500) {
        kind = core::Kind::http_busy;
    }
    return core::error_of(kind, {std::to_string(status)}, detail, code);
}

core::Error transfer_error(CURL* handle, CURLcode result, std::string_view proxy, int32_t code,
                           std::string_view detail) {
    return transfer_error(last_host(handle), result, proxy, code, detail);
}

core::Error transfer_error(const std::string& host, CURLcode result, std::string_view proxy, int32_t code,
                           std::string_view detail) {
    using core::Kind;
    const auto of = [&](Kind kind) { return core::error_of(kind, {host}, detail, code); };
    // The proxy setting is parsed only when a proxy error is really built.
    const auto of_proxy = [&](Kind kind) { return core::error_of(kind, {proxy_address(proxy)}, detail, code); };
    switch (result) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return core::error_of(Kind::unsupported_address, {}, detail, code);
        case CURLE_COULDNT_RESOLVE_PROXY: return of_proxy(Kind::proxy_not_found);
        case CURLE_COULDNT_RESOLVE_HOST: return of(Kind::host_not_found);
        // Through a proxy the program connects only to the proxy; the proxy reaches the server.
        case CURLE_COULDNT_CONNECT: return proxy.empty() ? of(Kind::cannot_connect) : of_proxy(Kind::proxy_unreachable);
        case CURLE_PROXY: return of_proxy(Kind::proxy_unreachable);
        case CURLE_OPERATION_TIMEDOUT: return of(Kind::timed_out);
        case CURLE_SSL_CONNECT_ERROR: return of(Kind::secure_connection_failed);
        case CURLE_PEER_FAILED_VERIFICATION: return of(Kind::certificate_rejected);
        case CURLE_PARTIAL_FILE: return of(Kind::transfer_cut_short);
        case CURLE_TOO_MANY_REDIRECTS: return of(Kind::too_many_redirects);
        case CURLE_GOT_NOTHING: return of(Kind::empty_reply);
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return of(Kind::connection_lost);
        // The remaining codes share one kind, so libcurl's text for the code goes along to tell
        // them apart.
        default: return core::error_of(Kind::transfer_failed, {host, curl_easy_strerror(result)}, detail, code);
    }
}

}  // namespace zandrel::engine
