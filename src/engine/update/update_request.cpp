#include "engine/update/update_request.h"

#include "core/version.h"
#include "engine/http/network_config.h"

#include <curl/curl.h>

#include <string>

namespace zandrel::engine {

CurlHandle make_update_request(std::string_view url, const std::filesystem::path& ca_file) {
    ensure_curl_global_init();
    CurlHandle handle(curl_easy_init());
    if (!handle) return handle;
    CURL* curl = handle.get();
    static const std::string user_agent = std::string("Zandrel/") + core::version;
    curl_easy_setopt(curl, CURLOPT_URL, std::string(url).c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A redirect to plain http would let anyone on the path answer instead of the server.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, user_agent.c_str());
    if (!ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    return handle;
}

size_t append_manifest_body(char* data, size_t size, size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    const size_t bytes = size * count;
    if (bytes > max_manifest_size - text.size()) return 0;
    text.append(data, bytes);
    return bytes;
}

}  // namespace zandrel::engine
