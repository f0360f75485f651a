#pragma once

#include <string>
#include <string_view>

typedef void CURL;

namespace zandrel::engine {

// libcurl's unescaping ("%XX" only; "+" stays); the input unchanged when unescaping fails.
std::string url_decode(CURL* handle, std::string_view text);

// The file name of the handle's last response: Content-Disposition (filename*= decoded by its
// charset, then filename=), else the last path component of `effective_url`, else "download".
// Always sanitized as a server's name (sanitize_server_filename).
std::string filename_from_response(CURL* handle, std::string_view effective_url);

// The name rules of filename_from_response on an already read header value.
std::string filename_from_disposition(CURL* handle, std::string_view disposition, std::string_view effective_url);

}  // namespace zandrel::engine
