/*
 * Checks the text helpers against fixed byte strings: percent-encoding, trimming, lower-casing,
 * UTF-8 and UTF-16 conversion, paths and bidirectional controls. An ill-formed sequence such as ED
 * A0 80 goes through three helpers that treat it differently: utf8_to_wide puts in U+FFFD,
 * valid_utf8 reads each stray byte as Latin-1, and percent_encode_ill_formed writes each as an
 * escape. The tests share no state, so their order does not matter.
 */
#include "engine/util/text_utils.h"

#include <gtest/gtest.h>

namespace zandrel::engine {
namespace {

TEST(UrlEncode, KeepsUnreservedAndEscapesTheRestUpperCase) {
    EXPECT_EQ(url_encode("a b/\xC3\xA7"), "a%20b%2F%C3%A7");
    EXPECT_EQ(url_encode("AZaz09-._~"), "AZaz09-._~");
    // The explicit length keeps the NUL in the string; built from the literal alone it would be
    // empty.
    EXPECT_EQ(url_encode(std::string("\0+", 2)), "%00%2B");
    EXPECT_EQ(url_encode(""), "");
}

TEST(TrimAndLower, AffectOnlyWhatTheyShould) {
    EXPECT_EQ(trim(" \t\r\n x y \n"), "x y");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(trim("\vx"), "\vx");  // only the four blanks count
    EXPECT_EQ(to_lower("ÀBC.MP3"), "Àbc.mp3");
}

TEST(Utf, RoundTripsAndReplacesInvalidSequences) {
    const std::string text = "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80";  // a ç € 😀
    const std::u16string wide = utf8_to_wide(text);
    // Ten bytes become five units, since U+1F600 lies outside the BMP and takes a surrogate pair.
    EXPECT_EQ(wide, u"a\u00E7\u20AC\U0001F600");
    EXPECT_EQ(to_utf8(wide), text);
    EXPECT_EQ(utf8_to_wide(""), u"");
    EXPECT_EQ(to_utf8(std::u16string_view()), "");

    struct Case {
        std::string input;
        std::u16string expected;
    };
    // E2 82 could begin a valid character, so the pair gives one U+FFFD; ED A0 can begin none, so
    // each byte gets its own.
    const Case invalid[] = {
        {"\xFF", u"\uFFFD"},
        {"a\xC3", u"a\uFFFD"},                              // truncated at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xE2\x82x", u"\uFFFDx"},                          // broken in the middle keeps the next byte
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
    };
    for (const auto& c : invalid) EXPECT_EQ(utf8_to_wide(c.input), c.expected);
    EXPECT_EQ(to_utf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");  // lone surrogate
}

TEST(Utf, ValidUtf8KeepsWellFormedTextAndReadsStrayBytesAsLatin1) {
    struct Case {
        std::string input, expected;
    };
    // A stray byte becomes the two bytes of its Latin-1 character: E9 gives C0 | E9 >> 6 = C3,
    // then 80 | E9 & 3F = A9.
    const Case cases[] = {
        {"", ""},
        {"a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"caf\xE9.txt", "caf\xC3\xA9.txt"},
        {"a\xC3", "a\xC3\x83"},                                    // truncated at the end
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // encoded surrogate
        {"\xE2\x82x\xC3\xA7", "\xC3\xA2\xC2\x82x\xC3\xA7"},        // broken, then valid again
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.input), c.expected) << c.input;
    EXPECT_EQ(latin1_to_utf8("caf\xE9 \xA3\xFF"), "caf\xC3\xA9 \xC2\xA3\xC3\xBF");
    EXPECT_EQ(latin1_to_utf8("\xC3\xA9"), "\xC3\x83\xC2\xA9");  // Latin-1 text is never read as UTF-8
}

TEST(Utf, AddressesKeepTheirIllFormedBytesPercentEncoded) {
    struct Case {
        std::string input, expected;
    };
    const Case cases[] = {
        {"http://h/caf\xC3\xA9", "http://h/caf\xC3\xA9"},
        {"http://h/caf\xE9?q=1", "http://h/caf%E9?q=1"},
        {"\xE2\x82x\xC3\xA7", "%E2%82x\xC3\xA7"},  // broken, then valid again
        {"\xED\xA0\x80", "%ED%A0%80"},             // encoded surrogate
        {"a%E9", "a%E9"},                          // escapes already there stay as they are
    };
    for (const auto& c : cases) EXPECT_EQ(percent_encode_ill_formed(c.input), c.expected) << c.input;
}

TEST(Paths, KeepUtf8BytesUnchanged) {
    const std::string name = "/tmp/na\xC3\xAFve/\xE2\x82\xAC.txt";
    // Holds where the native path type is a byte string, as on POSIX.
    EXPECT_EQ(path_from_utf8(name).native(), name);
    EXPECT_EQ(to_utf8(path_from_utf8(name)), name);
}

TEST(BidiControls, AllElevenAreRemoved) {
    std::string text = "a\u200Eb\u200Fc\u202Ad\u202Be\u202Cf\u202Dg\u202Eh\u2066i\u2067j\u2068k\u2069l";
    strip_bidi_controls(text);
    EXPECT_EQ(text, "abcdefghijkl");
    // U+202E shows what follows it from right to left, so this name would appear as
    // "invoiceexe.pdf" although it ends in ".exe".
    std::string spoof = "invoice\u202Efdp.exe";
    strip_bidi_controls(spoof);
    EXPECT_EQ(spoof, "invoicefdp.exe");
}

}  // namespace
}  // namespace zandrel::engine
