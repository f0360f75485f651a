#include "engine/file_names.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "support/test_files.h"

namespace zandrel::engine {
namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
CurlHandle make_handle() { return CurlHandle(curl_easy_init(), curl_easy_cleanup); }

TEST(SanitizeFilename, MakesSafeNonEmptyNames) {
    struct Case {
        std::string_view input, expected;
    };
    const Case cases[] = {
        {"C:\\dir\\...", "download"},
        {"re:port?.txt. ", "re_port_.txt"},
        {"evil\u202Etxt.exe", "eviltxt.exe"},
        {"../../etc/passwd", "passwd"},
        {"..", "download"},
        {"", "download"},
        {"a<b>c\"d|e*f", "a_b_c_d_e_f"},
        {"tab\there\x01.bin", "tab_here_.bin"},
        {"na\xC3\xAFve.txt", "na\xC3\xAFve.txt"},
        {"dir/", "download"},
        {"caf\xE9\x80.txt", "caf\xC3\xA9\xC2\x80.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(sanitize_filename(c.input), c.expected) << c.input;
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

TEST(UniquePath, CountsUpToTheFirstFreeName) {
    test::TempDir dir;
    const auto report = dir.path() / "report.pdf";
    EXPECT_EQ(unique_path(report), report);
    std::ofstream(report) << "x";
    std::ofstream(dir.path() / "report (1).pdf") << "x";
    EXPECT_EQ(unique_path(report), dir.path() / "report (2).pdf");

    const auto plain = dir.path() / "README";
    std::ofstream(plain) << "x";
    EXPECT_EQ(unique_path(plain), dir.path() / "README (1)");

    // A dangling link still names something: writing through it would land elsewhere.
    const auto link = dir.path() / "link.bin";
    std::filesystem::create_symlink(dir.path() / "nowhere", link);
    EXPECT_EQ(unique_path(link), dir.path() / "link (1).bin");
}

TEST(ClaimUniquePath, TwoClaimsOfOneNameNeverMeet) {
    test::TempDir dir;
    const auto target = dir.path() / "clip.mp4";
    const auto first = claim_unique_path(target, ".part");
    const auto second = claim_unique_path(target, ".part");  // nothing at clip.mp4 yet, but it is claimed
    EXPECT_EQ(first, target);
    EXPECT_EQ(second, dir.path() / "clip (1).mp4");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "clip.mp4.part"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "clip (1).mp4.part"));
    // A folder that cannot hold the claim still yields a name; creating the file there reports the error.
    const auto nowhere = dir.path() / "missing" / "x.bin";
    EXPECT_EQ(claim_unique_path(nowhere, ".part"), nowhere);
}

}  // namespace
}  // namespace zandrel::engine
