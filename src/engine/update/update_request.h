#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/http/curl_handle.h"

namespace zandrel::engine {

inline constexpr size_t max_manifest_size = 65536;

// An easy handle for the update server: https only (redirects too, at most 5), failing on an HTTP
// error status, 20 s to connect, given up below 1 byte/s for 60 s. `ca_file` replaces the system's
// certificates when not empty. Empty when libcurl cannot make a handle.
CurlHandle make_update_request(std::string_view url, const std::filesystem::path& ca_file = {});

// libcurl write callback into the std::string at `body`; refuses the chunk that would take the
// body past max_manifest_size, which ends the transfer.
size_t append_manifest_body(char* data, size_t size, size_t count, void* body);

}  // namespace zandrel::engine
