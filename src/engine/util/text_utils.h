#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zandrel::engine {

// Percent-encodes every byte except ASCII letters, digits and "-._~" (upper-case hex).
std::string url_encode(std::string_view text);

// Without leading and trailing " \t\r\n".
std::string trim(std::string_view text);
// ASCII letters lower-cased, every other byte unchanged.
std::string to_lower(std::string_view text);

// UTF-8 to UTF-16 and back; invalid sequences become U+FFFD.
std::u16string utf8_to_wide(std::string_view text);
std::string to_utf8(std::u16string_view text);
inline std::string to_utf8(const std::u16string& text) { return to_utf8(std::u16string_view(text)); }
std::string to_utf8(const std::filesystem::path& path);
// The text as well-formed UTF-8: valid sequences stay, every other byte is read as Latin-1, as
// servers that send raw bytes mostly mean it.
std::string valid_utf8(std::string_view text);
// Each byte as the code point of the same value.
std::string latin1_to_utf8(std::string_view text);
// Valid UTF-8 sequences stay; every byte of an ill-formed one is percent-encoded ("%E9"), which
// keeps an address meaning the same bytes to a server.
std::string percent_encode_ill_formed(std::string_view text);
// A file-system path from UTF-8 text (the bytes are taken unchanged on Linux).
std::filesystem::path path_from_utf8(std::string_view text);

// The Unicode direction-control characters that can disguise a file's real extension.
bool is_bidi_control(char32_t c);
// Removes them from UTF-8 text.
void strip_bidi_controls(std::string& text);
// The text without any byte of `chars`.
std::string remove_chars(std::string_view text, std::string_view chars);

}  // namespace zandrel::engine
