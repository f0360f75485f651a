#pragma once

#include <string_view>

#include "engine/http/curl_handle.h"
#include "engine/http/network_config.h"

namespace zandrel::engine {

// What the program's own requests send as their user agent when they carry none of their own.
inline constexpr std::string_view engine_user_agent = "Zandrel/1.0";

// The options every request of the program shares; each caller adds its own on top.
struct RequestBase {
    std::string_view url;
    const char* protocols = "http,https";  // for the request and for every redirect
    long max_redirects = 10;
    long connect_timeout = 20;             // seconds
    long stall_timeout = 60;               // seconds below 1 byte/s before the transfer is given up
    std::string_view user_agent;           // empty: engine_user_agent
    const NetworkConfig* proxy = nullptr;  // the settings' proxy; none leaves it to libcurl
};

// A new easy handle that follows redirects, fails on an HTTP error status and never raises
// signals, with the options of `base`. Empty when libcurl cannot make a handle.
CurlHandle make_request(const RequestBase& base);
// The same options on a handle made before (one kept with its options reset, say).
void set_request_options(CURL* handle, const RequestBase& base);

}  // namespace zandrel::engine
