/*
 * Converts text between UTF-8, UTF-16 and Latin-1, and cleans or escapes it byte by byte. The
 * readers of UTF-8 share one path: for_each_sequence walks the text with decode_utf8 and hands
 * each piece to one of two callbacks, so they agree on what is ill-formed and differ only in what
 * they put in its place. The append functions do the encoding for the converters. No function
 * keeps state between calls, and ill-formed input is replaced or escaped, not reported.
 */
#include "engine/util/text_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zandrel::engine {

namespace {

constexpr char16_t replacement = u'\uFFFD';

bool is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Expects a code point up to 0x10FFFF that is not a surrogate, which decode_utf8 guarantees.
// U+1F600 leaves 0xF600 after the subtraction and becomes D83D DE00.
void append_utf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Each further byte carries six bits, the lead byte the rest: U+00E9 becomes C3 A9 and U+20AC
// becomes E2 82 AC. The value is not checked, so callers must not pass surrogates.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The defaults describe one ill-formed byte, which is what decode_utf8 returns for a byte that
// cannot start a sequence. The length is at least 1 in every result; for_each_sequence needs that
// to move on.
struct Decoded {
    char32_t code_point = 0;
    size_t length = 1;  // of the sequence, or of its maximal subpart when ill-formed
    bool ok = false;
};

// The UTF-8 sequence at `i`. Allowed ranges of the second byte follow the Unicode table of
// well-formed sequences.
Decoded decode_utf8(std::string_view text, size_t i) {
    // i must lie inside the text.
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, true};
    int extra = 0;
    // Limits for the second byte only; later bytes use the full 80 to BF.
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only spell ASCII in two bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        // Below A0 the three bytes would encode a value that fits in two.
        if (lead == 0xE0) lo = 0xA0;
        // Above 9F the result would be a surrogate, D800 to DFFF.
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        // Below 90 the value would fit in three bytes.
        if (lead == 0xF0) lo = 0x90;
        // Above 8F the value would pass 0x10FFFF, the last code point.
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return {};
    }
    size_t j = i + 1;
    for (int k = 0; k < extra; ++k, ++j) {
        // The text ends inside the sequence; the bytes read so far form one ill-formed piece.
        if (j >= text.size()) return {0, j - i, false};
        const auto c = static_cast<unsigned char>(text[j]);
        // The length leaves out the offending byte, so it is decoded again as a possible lead. In
        // E2 82 41 the first two bytes are ill-formed and the "A" survives.
        if (c < (k == 0 ? lo : 0x80) || c > (k == 0 ? hi : 0xBF)) return {0, j - i, false};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, j - i, true};
}

// Hands each well-formed sequence of the text to `valid`, and each ill-formed one (its maximal
// subpart) to `ill_formed`, in order.
template <typename Valid, typename IllFormed>
void for_each_sequence(std::string_view text, Valid valid, IllFormed ill_formed) {
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode_utf8(text, i);
        if (d.ok) {
            valid(d, text.substr(i, d.length));
        } else {
            ill_formed(text.substr(i, d.length));
        }
        i += d.length;
    }
}

}  // namespace

std::string url_encode(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    // The byte must be unsigned: a negative char would be formatted with a minus sign. "é" gives
    // "%C3%A9".
    for (unsigned char c : text) {
        if (is_unreserved(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out += fmt::format("%{:02X}", c);
        }
    }
    return out;
}

std::string trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Empty or all-blank text ends here, so the search from the back is sure to find something.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// Ignores the locale, and since bytes from 0x80 up never match, UTF-8 text stays intact.
std::string to_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::u16string utf8_to_wide(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    // An ill-formed sequence is replaced by one U+FFFD per maximal subpart.
    for_each_sequence(
        text, [&](const Decoded& d, std::string_view) { append_utf16(out, d.code_point); },
        [&](std::string_view) { out.push_back(replacement); });
    return out;
}

// A "%" already in the text is valid ASCII and stays, so existing escapes are not encoded twice:
// "%20" followed by the byte E9 gives "%20%E9".
std::string percent_encode_ill_formed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for_each_sequence(
        text, [&](const Decoded&, std::string_view bytes) { out.append(bytes); },
        [&](std::string_view bytes) {
            for (const unsigned char c : bytes) out += fmt::format("%{:02X}", c);
        });
    return out;
}

// Well-formed text comes back unchanged, so a second call does no harm. A lone byte E9 becomes
// "é", stored as C3 A9, so the result can be longer than the input.
std::string valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for_each_sequence(
        text, [&](const Decoded&, std::string_view bytes) { out.append(bytes); },
        [&](std::string_view bytes) { out += latin1_to_utf8(bytes); });
    return out;
}

std::string latin1_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) append_utf8(out, c);
    return out;
}

std::string to_utf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Reverses append_utf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            append_utf8(out, cp);
            // The low half is already used; without this step it would be read again as a lone
            // surrogate.
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            append_utf8(out, replacement);
        } else {
            append_utf8(out, c);
        }
    }
    return out;
}

std::string to_utf8(const std::filesystem::path& path) { return path.string(); }

std::filesystem::path path_from_utf8(std::string_view text) { return std::filesystem::path(std::string(text)); }

namespace {

// Entries must lie between 0x800 and 0xFFFF, because strip_bidi_controls builds exactly three
// bytes for each.
constexpr std::array<char32_t, 11> bidi_controls = {
    0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069,
};

}  // namespace

bool is_bidi_control(char32_t c) { return std::ranges::find(bidi_controls, c) != bidi_controls.end(); }

// Expects well-formed UTF-8. There a lead byte cannot occur inside another character, so a match
// is always a whole control character.
void strip_bidi_controls(std::string& text) {
    for (const char32_t c : bidi_controls) {
        // Each of them is three bytes in UTF-8.
        const std::array<char, 3> bytes = {static_cast<char>(0xE0 | (c >> 12)),
                                           static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                                           static_cast<char>(0x80 | (c & 0x3F))};
        const std::string_view control(bytes.data(), bytes.size());
        // The search resumes at the same position, since the erase has moved the next bytes there;
        // two controls in a row are both found.
        for (size_t pos = text.find(control); pos != std::string::npos; pos = text.find(control, pos)) {
            text.erase(pos, control.size());
        }
    }
}

// Works on bytes, so chars should be ASCII: a longer character in it would remove its bytes from
// other characters as well.
std::string remove_chars(std::string_view text, std::string_view chars) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (chars.find(c) == std::string_view::npos) out.push_back(c);
    }
    return out;
}

}  // namespace zandrel::engine
