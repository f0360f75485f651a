/*
 * Turns dotted version text into a list of integers and orders two versions by comparing those
 * lists. Odd text is not an error: a piece without digits counts as 0 and a huge one is clamped to
 * the range of int.
 */
#include "engine/update/version_compare.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zandrel::engine {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Saturates instead of overflowing, so a hostile "99999999999" stays a large number.
int piece_value(std::string_view piece) {
    size_t i = 0;
    while (i < piece.size() && is_space(piece[i])) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    int64_t value = 0;
    // The cap after each digit keeps the next multiplication far inside int64_t; its extra one
    // above INT_MAX lets -2147483648 come out exactly.
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (piece[i] - '0'), int64_t{INT_MAX} + 1);
    if (negative) return static_cast<int>(std::max<int64_t>(-value, INT_MIN));
    return static_cast<int>(std::min<int64_t>(value, INT_MAX));
}

}  // namespace

std::vector<int> parse_version(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (start < text.size()) {
        const size_t dot = text.find('.', start);
        const size_t end = dot == std::string_view::npos ? text.size() : dot;
        parts.push_back(piece_value(text.substr(start, end - start)));
        // Skips the dot: "1..2" gives 1, 0, 2, while "1." stops here, as start then equals the
        // size.
        start = end + 1;
    }
    return parts;
}

bool is_newer_version(std::string_view candidate, std::string_view reference) {
    return std::ranges::lexicographical_compare(parse_version(reference), parse_version(candidate));
}

}  // namespace zandrel::engine
