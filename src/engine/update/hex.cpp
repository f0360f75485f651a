/*
 * Converts between bytes and lower-case hex text. Decoding is all or nothing: one bad character
 * discards the whole result, so callers tell failure by an empty vector.
 */
#include "engine/update/hex.h"

namespace zandrel::engine {
namespace {

// Gives 0 to 15, or -1 for a character that is no lower-case hex digit: 'a' gives 10, 'A' gives
// -1.
int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::vector<uint8_t> hex_decode(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return {};
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = digit_value(text[i]);
        const int low = digit_value(text[i + 1]);
        if (high < 0 || low < 0) return {};
        // "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string hex_encode(const std::vector<uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // The high four bits come first, so 31 becomes "1f", the inverse of hex_decode.
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0f]);
    }
    return text;
}

}  // namespace zandrel::engine
