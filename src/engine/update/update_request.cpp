/*
 * Prepares the libcurl handle that manifest and file downloads share, and collects a manifest in
 * memory; each caller sets its own write callback on the handle before performing it.
 */
#include "engine/update/update_request.h"

#include <curl/curl.h>

#include <string>

#include "core/version.h"
#include "engine/http/curl_request.h"
#include "engine/http/network_config.h"

namespace zandrel::engine {

CurlHandle make_update_request(std::string_view url, const std::filesystem::path& ca_file) {
    ensure_curl_global_init();
    static const std::string user_agent = std::string("Zandrel/") + core::version;
    // A redirect to plain http would let anyone on the path answer instead of the server.
    CurlHandle handle = make_request({.url = url, .protocols = "https", .max_redirects = 5, .user_agent = user_agent});
    if (!handle) return handle;
    CURL* curl = handle.get();
    if (!ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    return handle;
}

size_t append_manifest_body(char* data, size_t size, size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    const size_t bytes = size * count;
    // The text never grows past the limit, so the subtraction cannot wrap. With 65000 bytes held,
    // 536 more still fit and 537 are refused.
    if (bytes > max_manifest_size - text.size()) return 0;
    text.append(data, bytes);
    return bytes;
}

}  // namespace zandrel::engine
