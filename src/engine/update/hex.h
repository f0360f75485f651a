#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::engine {

// Two lower-case hex digits per byte, high half first. Anything else (capitals included), an odd
// length or an empty text gives an empty result: signatures and hashes have one spelling only.
std::vector<uint8_t> hex_decode(std::string_view text);

std::string hex_encode(const std::vector<uint8_t>& bytes);

}  // namespace zandrel::engine
