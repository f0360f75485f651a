#include "engine/http/response_file_name.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace zandrel::engine {
namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
CurlHandle make_handle() { return CurlHandle(curl_easy_init(), curl_easy_cleanup); }

TEST(UrlDecode, UsesPercentEscapesOnly) {
    auto handle = make_handle();
    ASSERT_TRUE(handle);
    EXPECT_EQ(url_decode(handle.get(), "file%20x.bin"), "file x.bin");
    EXPECT_EQ(url_decode(handle.get(), "a+b"), "a+b");
    EXPECT_EQ(url_decode(handle.get(), "na%C3%AFve"), "na\xC3\xAFve");
    EXPECT_EQ(url_decode(handle.get(), "100%"), "100%");
    EXPECT_EQ(url_decode(handle.get(), "%zz"), "%zz");
    EXPECT_EQ(url_decode(handle.get(), "a%00b"), std::string("a\0b", 3));
    // Only the given bytes are read, even when none are given and more text follows them.
    EXPECT_EQ(url_decode(handle.get(), std::string_view("%41bc").substr(0, 0)), "");
    EXPECT_EQ(url_decode(handle.get(), std::string_view()), "");
}

TEST(FilenameFromDisposition, HeaderThenUrlThenFallback) {
    auto handle = make_handle();
    struct Case {
        std::string_view disposition, url, expected;
    };
    const Case cases[] = {
        {"attachment; filename*=UTF-8''na%C3%AFve.txt", "http://h/x", "na\xC3\xAFve.txt"},
        {"attachment; filename=\"a b.zip\"", "http://h/x", "a b.zip"},
        {"attachment; filename*=UTF-8''", "http://h/x.bin", "download"},
        {"attachment; filename*=UTF-8''%2E%2E%2Fsecret; filename=\"other\"", "http://h/x", "secret"},
        {"attachment; filename*=UTF-8''..%2F..%2Fevil.sh", "http://h/x", "evil.sh"},
        {"attachment; filename=\"q%20x.bin\"", "http://h/x", "q%20x.bin"},  // plain names are not decoded
        {"attachment; filename=  plain.txt ; size=3", "http://h/x", "plain.txt"},
        {"attachment; filename=\"\"", "http://h/dir/f.bin", "f.bin"},
        {"inline", "http://host/dir/file%20x.bin?q=1#frag", "file x.bin"},
        {"", "http://host", "download"},
        {"", "http://host/dir/", "download"},
        {"", "https://host/a%2F..%2Fb", "b"},
        {"", "", "download"},
        // A server's name is never hidden and never looks like our temporary file.
        {"attachment; filename=\".bashrc\"", "http://h/x", "bashrc"},
        {"attachment; filename*=UTF-8''..profile", "http://h/x", "profile"},
        {"", "http://h/dir/.hidden.tar", "hidden.tar"},
        {"attachment; filename=\"...\"", "http://h/x", "download"},
        {"attachment; filename=\"x.zandrelpart\"", "http://h/x", "x"},
        {"", "http://h/.zandrelpart", "download"},
        // Parameters are split outside quoted strings; a backslash escapes the next character.
        {"attachment; filename=\"a;b.txt\"", "http://h/x", "a;b.txt"},
        {"attachment; filename=\"say \\\"hi\\\"; ok.txt\"; size=1", "http://h/x", "say _hi_; ok.txt"},
        {"attachment; FILENAME=\"Upper.txt\"", "http://h/x", "Upper.txt"},
        {"attachment; xfilename=\"wrong\"; filename=\"right.txt\"", "http://h/x", "right.txt"},
        {"attachment; filename*=\"UTF-8''q%3Bd.txt\"", "http://h/x", "q;d.txt"},
        {"attachment; filename=\"open;ended.txt", "http://h/x", "open;ended.txt"},
        {"filename=typeless.txt", "http://h/x", "typeless.txt"},
        {"attachment; size; filename=\"after-a-bare-word.txt\"", "http://h/x", "after-a-bare-word.txt"},
        // Names are always UTF-8: filename*= by its charset, anything else by valid_utf8.
        {"attachment; filename*=ISO-8859-1''caf%E9.txt", "http://h/x", "caf\xC3\xA9.txt"},
        {"attachment; filename*=iso-8859-1'en'%A3%20rates.txt", "http://h/x", "\xC2\xA3 rates.txt"},
        {"attachment; filename*=ISO-8859-1''%C3%A9.txt", "http://h/x", "\xC3\x83\xC2\xA9.txt"},
        {"attachment; filename*=UTF-8''caf%E9.txt", "http://h/x", "caf\xC3\xA9.txt"},
        {"attachment; filename=\"r\xE9sum\xE9.txt\"", "http://h/x", "r\xC3\xA9sum\xC3\xA9.txt"},
        {"", "http://h/dir/na%EFve.bin", "na\xC3\xAFve.bin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filename_from_disposition(handle.get(), c.disposition, c.url), c.expected) << c.disposition << c.url;
}

}  // namespace
}  // namespace zandrel::engine
