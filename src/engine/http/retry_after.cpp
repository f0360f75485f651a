/*
 * Turns a Retry-After header value into a bounded wait: plain digits count as seconds, other text
 * is read as a date and measured against the caller's `now`.
 */
#include "engine/http/retry_after.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/util/text_utils.h"

namespace zandrel::engine {

bool status_may_ask_to_wait(long status) { return status == 429 || status == 503; }

std::optional<int64_t> retry_after_seconds(std::string_view value, std::time_t now) {
    const std::string text = trim(value);
    if (text.empty()) return std::nullopt;
    int64_t seconds = -1;
    if (std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // More digits than fit are still a long wait.
        if (ec == std::errc::result_out_of_range) seconds = max_retry_after_seconds;
        else if (ec != std::errc() || end != text.data() + text.size())
            return std::nullopt;
    } else {
        // curl_getdate reads up to a NUL, which the trimmed copy has and a view need not have.
        const std::time_t when = curl_getdate(text.c_str(), nullptr);
        if (when == -1) return std::nullopt;
        seconds = static_cast<int64_t>(when) - static_cast<int64_t>(now);
    }
    // "0" gives 1, "120" stays 120, "86400" becomes 3600, and a date 30 seconds past gives -30 and
    // so 1.
    return std::clamp<int64_t>(seconds, 1, max_retry_after_seconds);
}

}  // namespace zandrel::engine
