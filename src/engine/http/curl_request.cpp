/*
 * Turns a `RequestBase` into libcurl options, on a new handle or on one the caller already has.
 */
#include "engine/http/curl_request.h"

#include <curl/curl.h>

#include <string>

namespace zandrel::engine {

CurlHandle make_request(const RequestBase& base) {
    CurlHandle handle(curl_easy_init());
    if (handle) set_request_options(handle.get(), base);
    return handle;
}

void set_request_options(CURL* h, const RequestBase& base) {
    // libcurl copies string options, so the temporaries below may go.
    curl_easy_setopt(h, CURLOPT_URL, std::string(base.url).c_str());
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, base.max_redirects);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, base.protocols);
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, base.protocols);
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which is not safe in a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, base.connect_timeout);
    // Works with the next option: a transfer below 1 byte/s for `stall_timeout` seconds in a row
    // is ended with a timeout error.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, base.stall_timeout);
    if (const NetworkConfig* config = base.proxy) {
        // An empty proxy also keeps libcurl from picking one up from the environment behind the
        // user's back.
        curl_easy_setopt(h, CURLOPT_PROXY, config->proxy.c_str());
        // The password is set only along with a proxy and a user name, and may itself be empty.
        if (!config->proxy.empty() && !config->proxy_user.empty()) {
            curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, config->proxy_user.c_str());
            curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, config->proxy_password.c_str());
        }
    }
    // A `string_view` need not end in a zero byte, which libcurl expects, hence the copy.
    const std::string agent(base.user_agent.empty() ? engine_user_agent : base.user_agent);
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
}

}  // namespace zandrel::engine
