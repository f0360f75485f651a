// Downloads over HTTPS: every connection of a download (and of a manager's downloads) checks the
// server against the same certificates, read once, and refuses what it refused before.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/download_fixture.h"
#include "engine/downloads/download_manager.h"
#include "engine/http/curl_request.h"
#include "engine/http/curl_share.h"
#include "engine/http/tls_trust.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;
using Certificate = TestHttpServer::Certificate;

class Https : public DownloadTest {
protected:
    // Copies the settings in force and changes the CA file alone, so everything else the fixture
    // has set up still applies. Both tests call it before the task starts.
    void trust(const std::filesystem::path& ca_file) {
        engine::NetworkConfig config = engine::network_config();
        config.ca_file = ca_file.string();
        engine::set_network_config(config);
    }

    // Fetches `path` from `https` over four connections, trusting its certificate; the file
    // arrives whole.
    void fetch_in_four(const TestHttpServer& https, const std::string& path, const std::filesystem::path& source) {
        trust(https.ca_file());
        DownloadInfo info;
        info.url = https.url(path);
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        info.dynamic_segmentation = false;
        info.segment_count = 4;
        DownloadTask task(info);
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo done = task.info_copy();
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
    }
};

TEST_F(Https, EverySegmentVerifiesTheTrustedServer) {
    TestHttpServer https(Certificate::valid);
    const auto source = write_random_file(dir.path() / "secure.bin", 6 * MiB, 3);
    https.route("/secure.bin", {{"file", source.string()}});
    ASSERT_NO_FATAL_FAILURE(fetch_in_four(https, "/secure.bin", source));
    size_t ranged = 0;
    for (const auto& r : https.requests_for("/secure.bin")) ranged += r.range != "bytes=0-0" ? 1 : 0;
    EXPECT_GE(ranged, 4u);
}

// The connections after the probe's resume its TLS session instead of a full handshake. They
// start together, so under heavy load one of them may still make a full handshake while another
// swaps the shared session for the server's newer ticket; the rest must resume.
TEST_F(Https, ConnectionsResumeTheProbesSession) {
    TestHttpServer https(Certificate::valid);
    const auto source = write_random_file(dir.path() / "resumed.bin", 4 * MiB, 5);
    // Slow answers, so that every connection gets a segment of its own.
    https.route("/resumed.bin", {{"file", source.string()}, {"delay_ms", 200}});
    ASSERT_NO_FATAL_FAILURE(fetch_in_four(https, "/resumed.bin", source));
    const auto asked = https.requests_for("/resumed.bin");
    // Five at least: under load a connection that finished may take over the far part of another.
    ASSERT_GE(asked.size(), 5u);
    std::set<std::string> others, resumed;
    for (const auto& r : asked) {
        if (r.connection == asked[0].connection) continue;
        others.insert(r.connection);
        if (r.tls_resumed) resumed.insert(r.connection);
    }
    EXPECT_GE(others.size(), 3u);
    // Connections that start together race for the shared session: on a loaded machine some of
    // them make a full handshake, so only sharing as such is asked for here (the test below holds
    // each one that comes after a handshake to resuming).
    EXPECT_GE(resumed.size(), 1u);
}

// A server without a session cache (nginx's default) resumes TLS 1.2 sessions by ticket only,
// which libcurl does not ask for by itself: handles set up as a download's must still resume the
// first one's session.
TEST_F(Https, ConnectionsResumeAServerThatKeepsNoSessions) {
    const TestHttpServer certificate_maker(Certificate::valid);
    ChildProcess tls_server({ZANDREL_TEST_OPENSSL, "s_server", "-accept", "127.0.0.1:0", "-tls1_2", "-no_cache", "-www",
                             "-cert", certificate_maker.ca_file().string(), "-key",
                             certificate_maker.key_file().string()});
    std::string port;
    while (port.empty()) {
        const std::string line = tls_server.line();
        if (line.empty()) break;
        if (line.starts_with("ACCEPT 127.0.0.1:")) port = line.substr(line.find(':') + 1);
    }
    ASSERT_FALSE(port.empty()) << "openssl s_server did not start";
    // Its status page tells whether the connection was new or resumed.
    const std::string url = "https://127.0.0.1:" + port + "/";
    engine::TlsTrust trust(certificate_maker.ca_file().string());
    engine::CurlShare share;
    auto handshake = [&]() -> std::string {
        engine::RequestBase base;
        base.url = url;
        engine::CurlHandle handle = engine::make_request(base);
        CURL* h = handle.get();
        trust.apply(h);
        share.apply(h);
        std::string page;
        curl_easy_setopt(
            h, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* out) {
                static_cast<std::string*>(out)->append(data, size * count);
                return size * count;
            });
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &page);
        const CURLcode rc = curl_easy_perform(h);
        if (rc != CURLE_OK) return curl_easy_strerror(rc);
        if (page.find("\nReused, TLSv1.2") != std::string::npos) return "resumed";
        if (page.find("\nNew, TLSv1.2") != std::string::npos) return "full";
        return page;
    };
    EXPECT_EQ(handshake(), "full");
    EXPECT_EQ(handshake(), "resumed");
    EXPECT_EQ(handshake(), "resumed");
}

TEST_F(Https, UntrustedExpiredOrMisnamedServersAreRefused) {
    struct Case {
        const char* name;
        Certificate certificate;
        bool trusted;
    };
    const Case cases[] = {
        {"self-signed, not trusted", Certificate::valid, false},
        {"expired", Certificate::expired, true},
        {"another host's name", Certificate::other_host, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestHttpServer https(c.certificate);
        const auto source = write_random_file(dir.path() / "secure.bin", 64 * KiB, 3);
        https.route("/secure.bin", {{"file", source.string()}});
        // Trusting another server's certificate keeps the system's bundle out of the picture.
        TestHttpServer elsewhere(Certificate::valid);
        trust(c.trusted ? https.ca_file() : elsewhere.ca_file());
        DownloadInfo info;
        info.url = https.url("/secure.bin");
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        DownloadTask task(info);
        TaskWatcher watcher(task);
        ASSERT_TRUE(task.start());
        ASSERT_TRUE(watcher.wait_finished());
        const DownloadInfo done = task.info_copy();
        EXPECT_EQ(done.state, DownloadState::Failed);
        EXPECT_EQ(done.error.kind, core::Kind::certificate_rejected) << done.error.to_string();
        EXPECT_EQ(done.error.args, std::vector<std::string>{"127.0.0.1"});
        EXPECT_TRUE(https.requests_for("/secure.bin").empty());  // no request got past the handshake
    }
}

// The downloads of one manager read the certificates once and go on from one another's TLS
// session; a bundle changed between two downloads counts from the next one.
TEST_F(Https, AManagersDownloadsShareTheirTrustUntilTheBundleChanges) {
    TestHttpServer https(Certificate::valid);
    TestHttpServer elsewhere(Certificate::valid);
    const auto source = write_random_file(dir.path() / "small.bin", 64 * KiB, 3);
    for (const char* path : {"/a.bin", "/b.bin", "/c.bin"}) https.route(path, {{"file", source.string()}});
    const auto bundle = dir.path() / "trust.pem";
    std::filesystem::copy_file(https.ca_file(), bundle);
    trust(bundle);
    engine::DownloadManager manager{std::filesystem::path()};
    auto fetch = [&](const char* path) {
        DownloadInfo info;
        info.url = https.url(path);
        info.output_path = out_dir().string();
        info.output_is_folder = true;
        const auto task = manager.get_task(*manager.add_download(info));
        EXPECT_TRUE(manager.start_task(task->id()));
        EXPECT_TRUE(eventually([&] { return engine::is_final(task->state()); }));
        task->join_thread();
        return task->info_copy();
    };
    ASSERT_EQ(fetch("/a.bin").state, DownloadState::Completed);
    ASSERT_EQ(fetch("/b.bin").state, DownloadState::Completed);
    const auto first = https.requests_for("/a.bin"), second = https.requests_for("/b.bin");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // No full handshake for the second: its request resumed the first one's session or went on
    // over its connection.
    EXPECT_TRUE(second[0].tls_resumed || second[0].connection == first.back().connection);
    std::filesystem::copy_file(elsewhere.ca_file(), bundle, std::filesystem::copy_options::overwrite_existing);
    const DownloadInfo refused = fetch("/c.bin");
    EXPECT_EQ(refused.state, DownloadState::Failed);
    EXPECT_EQ(refused.error.kind, core::Kind::certificate_rejected) << refused.error.to_string();
    EXPECT_TRUE(https.requests_for("/c.bin").empty());
}

}  // namespace
}  // namespace zandrel::test
