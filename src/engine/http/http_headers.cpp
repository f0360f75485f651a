/*
 * Helpers that read response headers and statuses and clean header text. The range parsers return
 * -1 for whatever they cannot read, so 0 remains a valid answer.
 */
#include "engine/http/http_headers.h"

#include <curl/curl.h>

#include <charconv>

#include "engine/util/text_utils.h"

namespace zandrel::engine {

std::string response_header(CURL* handle, const char* name) {
    curl_header* header = nullptr;
    // Index 0 is the first header of that name, and -1 selects the last request, so after
    // redirects the final response is read.
    if (curl_easy_header(handle, name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK || header == nullptr ||
        header->value == nullptr)
        return {};
    return header->value;
}

bool http_status_heals(long status, bool sent_credentials) {
    switch (status) {
        case 401:
        case 404:
        case 410: return false;
        // A 403 gives true only if credentials went along with the request.
        case 403: return sent_credentials;
        default: return true;
    }
}

int64_t content_range_total(std::string_view value) {
    const size_t slash = value.rfind('/');
    if (slash == std::string_view::npos || slash + 1 >= value.size() || value[slash + 1] == '*') return -1;
    const std::string digits = trim(value.substr(slash + 1));
    int64_t total = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), total);
    // Trailing characters and a number too large for 64 bits are refused as well.
    if (ec != std::errc() || end != digits.data() + digits.size() || total < 0) return -1;
    return total;
}

int64_t content_range_start(std::string_view value) {
    const size_t space = value.find(' ');
    if (space == std::string_view::npos) return -1;
    const std::string_view rest = value.substr(space + 1);
    if (rest.starts_with('-')) return -1;  // from_chars would read a sign
    int64_t start = -1;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), start);
    if (ec != std::errc() || end == rest.data() + rest.size() || *end != '-') return -1;
    return start;
}

// The explicit length 3 is needed: without it the set would end before its zero byte.
std::string header_safe(std::string_view text) { return remove_chars(text, std::string_view("\r\n\0", 3)); }

}  // namespace zandrel::engine
