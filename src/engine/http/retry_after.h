#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace zandrel::engine {

// The longest wait a server may ask for: a longer one is cut to this, so that a download never
// sits for hours on one answer.
inline constexpr int64_t max_retry_after_seconds = 3600;

// Whether a status comes with a wait worth honouring: too many requests, or a busy server.
bool status_may_ask_to_wait(long status);

// The seconds a Retry-After value asks to wait at `now`: delay-seconds or an HTTP date, at least
// 1 (a date in the past or 0 still waits a second) and at most max_retry_after_seconds; none when
// the value is neither.
std::optional<int64_t> retry_after_seconds(std::string_view value, std::time_t now);

}  // namespace zandrel::engine
