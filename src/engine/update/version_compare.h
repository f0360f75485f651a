#pragma once

#include <string_view>
#include <vector>

namespace zandrel::engine {

// The numbers of a dotted version: each piece read as a decimal integer as atoi does (no digits
// gives 0), a '.' at the end adds nothing, so "1.0.9" is 1, 0, 9 and "2.1b" is 2, 1.
std::vector<int> parse_version(std::string_view text);

// Whether `candidate` is strictly greater than `reference`, compared number by number; when one is
// a beginning of the other, the longer is greater.
bool is_newer_version(std::string_view candidate, std::string_view reference);

}  // namespace zandrel::engine
