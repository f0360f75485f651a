#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/error.h"

namespace zandrel::engine {

// The error of a server's HTTP error status, worded by what the status means.
core::Error http_status_error(long status, int32_t code, std::string_view detail);

// The error of a transfer that libcurl ended with `result`, worded for the server the handle last
// asked or, when it is the proxy that could not be reached, for `proxy` (empty: none in use).
// `code` says where it happened: the probe or a segment.
core::Error transfer_error(CURL* handle, CURLcode result, std::string_view proxy, int32_t code,
                           std::string_view detail);
// The same for a failure met with `host`.
core::Error transfer_error(const std::string& host, CURLcode result, std::string_view proxy, int32_t code,
                           std::string_view detail);

// The host of an address ("example.com"), or the address itself when it has none.
std::string address_host(std::string_view url);
// A proxy setting as a user knows it: "host:port".
std::string proxy_address(std::string_view proxy);

}  // namespace zandrel::engine
