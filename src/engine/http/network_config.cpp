/*
 * Holds the one network configuration of the process behind a mutex. Setting it clamps the numbers
 * before the lock is taken, and reading it returns a copy, so a request keeps consistent settings
 * while another thread replaces them.
 */
#include "engine/http/network_config.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/util/text_utils.h"

namespace zandrel::engine {

namespace {

struct SharedConfig {
    std::mutex mutex;
    NetworkConfig value;
};

SharedConfig& shared() {
    static SharedConfig config;
    return config;
}

}  // namespace

void set_network_config(NetworkConfig config) {
    config.max_retries = std::clamp(config.max_retries, 0, 100);
    config.retry_delay = std::clamp(config.retry_delay, 1, 3600);
    config.connect_timeout = std::clamp(config.connect_timeout, 1, 300);
    config.read_timeout = std::clamp(config.read_timeout, 5, 600);
    // No lower bound is needed: the count is unsigned and 0 means automatic.
    config.connections = std::min(config.connections, max_segments);
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    s.value = std::move(config);
}

NetworkConfig network_config() {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    return s.value;
}

std::string proxy_url_with_credentials() {
    const NetworkConfig config = network_config();
    const std::string& proxy = config.proxy;
    const size_t sep = proxy.find("://");
    if (proxy.size() <= 2 || sep == std::string::npos || config.proxy_user.empty()) return proxy;
    return proxy.substr(0, sep + 3) + url_encode(config.proxy_user) + ":" + url_encode(config.proxy_password) + "@" +
           proxy.substr(sep + 3);
}

void ensure_curl_global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

}  // namespace zandrel::engine
