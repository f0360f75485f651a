#pragma once

#include <cstdint>
#include <string>
#include <string_view>

typedef void CURL;

namespace zandrel::engine {

// The response header of the handle's last request, or empty.
std::string response_header(CURL* handle, const char* name);

// Whether an HTTP error status may go away by asking again later: a missing or forbidden file
// (404, 410, 401, and 403 to a request without credentials) stays so, a busy or failing server
// (408, 429, 5xx) may answer the next time.
bool http_status_heals(long status, bool sent_credentials);

// The total of a Content-Range value ("bytes a-b/total"); -1 when it is unknown or unreadable.
int64_t content_range_total(std::string_view value);

// The first byte of a Content-Range value ("bytes a-b/total"); -1 when unreadable.
int64_t content_range_start(std::string_view value);

// Removes CR and LF so that a text can never start a header of its own, and NUL, which would
// cut it short.
std::string header_safe(std::string_view text);

}  // namespace zandrel::engine
