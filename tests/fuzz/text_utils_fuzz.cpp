// The text helpers on any bytes: round trips hold and every UTF-8 they make is well-formed.
#include <curl/curl.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/http/response_file_name.h"
#include "engine/util/text_utils.h"

namespace {

using namespace zandrel::engine;

// Well-formedness is judged by valid_utf8 itself: text it hands back unchanged counts as
// well-formed, with no second decoder to compare against.
bool is_utf8(const std::string& text) { return valid_utf8(text) == text; }

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CURL* const handle = curl_easy_init();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string encoded = url_encode(text);
    require(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%") ==
            std::string::npos);
    require(url_decode(handle, encoded) == text);
    // Decoding may shorten text but not lengthen it: "%41" is three bytes and becomes the single
    // byte "A".
    require(url_decode(handle, text).size() <= text.size());

    const std::string trimmed = trim(text);
    require(text.find(trimmed) != std::string_view::npos && trim(trimmed) == trimmed);
    const std::string lower = to_lower(text);
    require(lower.size() == text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only the ASCII letters may change. Bytes from 0x80 up must pass through as they are, or
        // lowering would break multi-byte UTF-8.
        require(c >= 'A' && c <= 'Z' ? lower[i] == c - 'A' + 'a' : lower[i] == c);
    }

    const std::string valid = valid_utf8(text);
    require(is_utf8(valid) && valid.size() >= text.size() && valid.size() <= 2 * text.size());
    require(to_utf8(utf8_to_wide(valid)) == valid);
    require(is_utf8(to_utf8(utf8_to_wide(text))));
    // Only ill-formed bytes are escaped, so decoding gives back the very bytes.
    const std::string escaped = percent_encode_ill_formed(text);
    require(is_utf8(escaped) && escaped.size() <= 3 * text.size());
    // Text that already holds a '%' is left out, because decoding would also undo escapes that
    // were there before: "%41" would come back as "A".
    if (text.find('%') == std::string_view::npos) require(url_decode(handle, escaped) == text);
    const std::string latin = latin1_to_utf8(text);
    require(is_utf8(latin) && latin.size() >= text.size() && latin.size() <= 2 * text.size());

    // The raw bytes become UTF-16 units that may hold lone surrogates. An odd last byte is
    // dropped, so 5 bytes give 2 units. They are copied rather than cast because data need not be
    // aligned for char16_t.
    std::u16string wide(size / 2, u'\0');
    std::memcpy(wide.data(), data, wide.size() * 2);
    require(is_utf8(to_utf8(wide)));

    std::string stripped = valid;
    strip_bidi_controls(stripped);
    require(is_utf8(stripped));
    static constexpr std::array<std::string_view, 11> controls = {
        "\u200E", "\u200F", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069",
    };
    for (std::string_view control : controls) require(stripped.find(control) == std::string::npos);

    require(to_utf8(path_from_utf8(valid)) == valid);
    return 0;
}
