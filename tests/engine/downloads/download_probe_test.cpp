/*
 * Runs engine::probe_file_info, and twice a whole DownloadTask, against the fixture's local HTTP
 * server and checks what is learned before a transfer begins. A test registers a path with serve()
 * or server.route(), probes a record made for that path, and compares the returned record or the
 * error. Routes have to exist before the probe, and the server's log of requests shows how many
 * were made and with which headers. The two tests that run a task also cover the step from the
 * probe to the transfer.
 */
#include <gtest/gtest.h>

#include "core/error_codes.h"
#include "engine/download_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

class Probe : public DownloadTest {};

TEST_F(Probe, LearnsSizeRangeSupportAndHeaders) {
    struct Case {
        const char* path;
        nlohmann::json options;
        int64_t total;
        bool ranged;
    };
    const Case cases[] = {
        {"/ranged.bin",
         {{"ranges", "yes"}, {"headers", {{"ETag", "\"abc\""}, {"Last-Modified", "Tue, 01 Dec 2026 10:00:00 GMT"}}}},
         1048576,
         true},
        {"/plain.bin", {{"ranges", "ignore"}}, 1048576, false},
        {"/refused.bin", {{"ranges", "reject"}}, 1048576, false},
        {"/star.bin", {{"headers", {{"Content-Range", "bytes 0-0/*"}}}}, -1, false},
        {"/nolength.bin", {{"ranges", "ignore"}, {"content_length", false}}, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        serve(c.path, 1048576, c.options);
        auto probed = engine::probe_file_info(record_for(c.path));
        ASSERT_TRUE(probed) << probed.error().to_string();
        EXPECT_EQ(probed->total_size, c.total);
        EXPECT_EQ(probed->supports_range, c.ranged);
        EXPECT_EQ(probed->content_type, "application/octet-stream");
        EXPECT_EQ(probed->suggested_filename, std::string(c.path).substr(1));
    }
    // The routes from the loop are still registered, so /ranged.bin can be probed again for its
    // validators. The ETag keeps its quotes, as they are part of the value.
    auto tagged = engine::probe_file_info(record_for("/ranged.bin"));
    ASSERT_TRUE(tagged);
    EXPECT_EQ(tagged->etag, "\"abc\"");
    EXPECT_EQ(tagged->last_modified, "Tue, 01 Dec 2026 10:00:00 GMT");
}

TEST_F(Probe, ReadsNoMoreThanTheFirstBytes) {
    // With ranges ignored the server answers with the whole body, so the probe itself has to break
    // off. In 40 s at this rate at most 2560 KiB could arrive, less than a third of the file, yet
    // the full size must be reported.
    serve("/whole.bin", 8 * MiB, {{"ranges", "ignore"}, {"rate", 64 * KiB}});
    const auto started = std::chrono::steady_clock::now();
    auto probed = engine::probe_file_info(record_for("/whole.bin"));
    ASSERT_TRUE(probed);
    // At 64 KiB/s the whole body would take 128 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(40));
    EXPECT_EQ(probed->total_size, 8 * MiB);
}

TEST_F(Probe, NamesTheFileFromHeadersOrAddress) {
    struct Case {
        const char* path;
        nlohmann::json headers;
        std::string suggested;
        std::string expected;
    };
    // A name from Content-Disposition is decoded and cut to its last path component, so
    // "../../../etc/cron.d/x" becomes "x". Without that header the last part of the address is
    // used, and an extension that does not fit the content type is kept with the right one
    // appended: "page.php" becomes "page.php.png". A name already in the record wins over the
    // server's, but is cleaned too: the part after the last slash or backslash is "chosen:1.bin",
    // and its colon turns into an underscore.
    const Case cases[] = {
        {"/d1", {{"Content-Disposition", "attachment; filename*=UTF-8''na%C3%AFve.txt"}}, "", "na\xC3\xAFve.txt"},
        {"/d2", {{"Content-Disposition", "attachment; filename=\"a b.zip\""}}, "", "a b.zip"},
        {"/d3", {{"Content-Disposition", "attachment; filename=../../../etc/cron.d/x"}}, "", "x"},
        {"/dir/file%20x.bin", nlohmann::json::object(), "", "file x.bin"},
        {"/img", {{"Content-Type", "image/jpeg"}}, "", "img.jpg"},
        {"/page.php", {{"Content-Type", "image/png; charset=binary"}}, "", "page.php.png"},
        {"/d4", {{"Content-Disposition", "attachment; filename=server.bin"}}, "mine/..\\chosen:1.bin", "chosen_1.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        serve(c.path, 100, {{"headers", c.headers}});
        DownloadInfo info = record_for(c.path);
        info.suggested_filename = c.suggested;
        auto probed = engine::probe_file_info(info);
        ASSERT_TRUE(probed);
        EXPECT_EQ(probed->suggested_filename, c.expected);
    }
}

TEST_F(Probe, FailuresCarryTheProbeDetail) {
    server.route("/moved", {{"redirect", "ftp://127.0.0.1/file.bin"}});
    struct Case {
        std::string url;
        std::string expected;
    };
    // The three fail at different points: in the server's answer, at the target of a redirect, and
    // before any connection exists.
    const Case cases[] = {
        {server.url("/nothing-here"), "[read_file_info] The server has no such file (HTTP 404)"},
        {server.url("/moved"), "[read_file_info] The address is not an http or https link"},
        {"http://127.0.0.1:1/closed", "[read_file_info] Could not connect to the server 127.0.0.1"},
    };
    for (const auto& c : cases) {
        DownloadInfo info;
        info.url = c.url;
        auto result = engine::probe_file_info(info);
        ASSERT_FALSE(result) << c.url;
        // The code is the same for every failed probe; only the kind and the text tell the causes
        // apart. The bracketed prefix in the text is the error's detail.
        EXPECT_EQ(result.error().code, core::code::server_unreachable);
        EXPECT_EQ(result.error().to_string(), c.expected);
    }
}

TEST_F(Probe, UntrustedCertificateIsRefused) {
    // A second server, speaking TLS with a certificate the engine has no reason to accept. The
    // file is really there, so only the certificate can make the probe fail.
    TestHttpServer https(true);
    write_file(dir.path() / "secure.bin", "secret bytes");
    https.route("/secure.bin", {{"file", (dir.path() / "secure.bin").string()}});
    DownloadInfo info;
    info.url = https.url("/secure.bin");
    auto result = engine::probe_file_info(info);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().code, core::code::server_unreachable);
    EXPECT_EQ(result.error().detail, "read_file_info");
    EXPECT_EQ(result.error().kind, core::Kind::certificate_rejected) << result.error().message;
}

// Through a proxy the program reaches only the proxy: a dead one is named, not the server.
TEST_F(Probe, ADeadProxyIsNamedInsteadOfTheServer) {
    // The file is served and reachable directly, so a probe that bypassed the proxy would succeed
    // and fail this test.
    serve("/through.bin", 1 * KiB);
    // A proxy may be given with or without its scheme; the message names host and port alike for
    // both.
    for (const char* proxy : {"http://127.0.0.1:9", "127.0.0.1:9"}) {
        engine::NetworkConfig config;
        config.proxy = proxy;
        engine::set_network_config(config);
        auto result = engine::probe_file_info(record_for("/through.bin"));
        ASSERT_FALSE(result) << proxy;
        EXPECT_EQ(result.error().kind, core::Kind::proxy_unreachable) << result.error().to_string();
        EXPECT_EQ(result.error().message, "Could not connect to the proxy 127.0.0.1:9");
    }
}

TEST_F(Probe, RedirectsAreFollowedAndTheTargetServesTheTransfer) {
    const auto source = serve("/real/file.bin", 300 * KiB);
    server.route("/short", {{"redirect", "/real/file.bin"}});
    DownloadTask task(record_for("/short"));
    // Attached before start(), so that the end of a quick download cannot come before the watcher.
    TaskWatcher watcher(task);
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    ASSERT_EQ(task.state(), DownloadState::Completed) << task.info_copy().error.to_string();
    EXPECT_EQ(sha256_of_file(task.info_copy().output_path), sha256_of_file(source));
    EXPECT_EQ(server.requests_for("/short").size(), 1u);  // only the probe went the long way
    EXPECT_EQ(transfers("/real/file.bin").size(), 1u);
}

TEST_F(Probe, IdentificationHeadersAreSentAndCannotBeInjected) {
    serve("/who.bin", 64 * KiB);
    // This plain probe becomes requests[0] and shows the defaults: the program's own user agent
    // and none of the optional headers.
    ASSERT_TRUE(engine::probe_file_info(record_for("/who.bin")));
    DownloadInfo info = record_for("/who.bin");
    // Each value tries to open a header line of its own. Only the CR and LF are dropped, so
    // "Agent/2\r\nX-Injected: 1" is sent as the single value "Agent/2X-Injected: 1".
    info.user_agent = "Agent/2\r\nX-Injected: 1";
    info.referer = "http://ref.test/page\nX-Injected: 2";
    info.cookies = "a=1; b=2\r\nX-Injected: 3";
    info.auth = "Bearer token\r\nX-Injected: 4";
    DownloadTask dressed(info);
    TaskWatcher watcher(dressed);
    ASSERT_TRUE(dressed.start());
    ASSERT_TRUE(watcher.wait_finished());
    ASSERT_EQ(dressed.state(), DownloadState::Completed);

    const auto requests = server.requests_for("/who.bin");
    // The plain probe, then the dressed task's probe and its single transfer. The checks below
    // rely on this order.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("user-agent"), "Zandrel/1.0");
    EXPECT_FALSE(requests[0].has_header("authorization"));
    EXPECT_FALSE(requests[0].has_header("referer"));
    EXPECT_FALSE(requests[0].has_header("cookie"));
    for (size_t i = 1; i < requests.size(); ++i) {  // the probe and the transfer alike
        EXPECT_EQ(requests[i].header("user-agent"), "Agent/2X-Injected: 1");
        EXPECT_EQ(requests[i].header("referer"), "http://ref.test/pageX-Injected: 2");
        EXPECT_EQ(requests[i].header("cookie"), "a=1; b=2X-Injected: 3");
        EXPECT_EQ(requests[i].header("authorization"), "Bearer tokenX-Injected: 4");
        EXPECT_FALSE(requests[i].has_header("x-injected"));
    }
}

TEST_F(Probe, ProbeFileInfoReturnsTheFilledRecord) {
    serve("/asset", 5000, {{"ranges", "ignore"}, {"headers", {{"Content-Type", "video/mp4"}}}});
    auto probed = engine::probe_file_info(record_for("/asset"));
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->total_size, 5000);
    EXPECT_FALSE(probed->supports_range);
    EXPECT_EQ(probed->content_type, "video/mp4");
    EXPECT_EQ(probed->suggested_filename, "asset.mp4");
    // Probing starts no download: the record comes back filled in but still Pending.
    EXPECT_EQ(probed->state, DownloadState::Pending);

    auto missing = engine::probe_file_info(record_for("/gone"));
    ASSERT_FALSE(missing);
    // The kind keeps the exact cause, which the shared code server_unreachable does not tell.
    EXPECT_EQ(missing.error().kind, core::Kind::http_not_found);
}

}  // namespace
}  // namespace zandrel::test
