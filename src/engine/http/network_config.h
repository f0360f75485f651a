#pragma once

#include <cstdint>
#include <string>

namespace zandrel::engine {

// Process-wide network settings; the shell pushes them in, every request takes a fresh copy.
struct NetworkConfig {
    int32_t max_retries = 3;       // 0..100
    int32_t retry_delay = 5;       // seconds, 1..3600
    int32_t connect_timeout = 20;  // seconds, 1..300
    int32_t read_timeout = 60;     // seconds, 5..600
    uint32_t connections = 0;      // segments per download, 0 automatic, at most 32
    std::string proxy;             // scheme://host:port, empty for none
    std::string proxy_user;
    std::string proxy_password;
    std::string ca_file;  // certificates to trust instead of the system's; empty for those (tests, benchmarks)
};

inline constexpr uint32_t max_segments = 32;
// Pieces a plan may hold once free connections have taken over parts of slow ones.
inline constexpr uint32_t max_pieces = 128;

// Clamps every number into its range and stores the whole value.
void set_network_config(NetworkConfig config);
NetworkConfig network_config();

// The proxy with url-encoded credentials embedded (for yt-dlp); the proxy unchanged without a user.
std::string proxy_url_with_credentials();

// libcurl's global initialisation, exactly once per process, whichever thread comes first.
void ensure_curl_global_init();

}  // namespace zandrel::engine
