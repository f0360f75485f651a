#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::test {

class TempDir;

// One request as the test server saw it.
struct RecordedRequest {
    std::string method;
    std::string path;                            // the full request target, query included
    std::map<std::string, std::string> headers;  // lower-case names; repeated headers joined with ", "
    std::string range;                           // the Range header, or ""
    std::string connection;                      // the client's address and port: one per connection
    bool tls_resumed = false;                    // its connection resumed an earlier TLS session

    std::string header(std::string_view lower_name) const;  // "" when absent
    bool has_header(std::string_view lower_name) const;
};

// The Python HTTP/1.1 server (tests/support/http_test_server.py) in a child process on
// 127.0.0.1, configured over HTTP. Route options are documented in that script.
class TestHttpServer {
public:
    TestHttpServer();
    // The certificate an HTTPS server shows, each made for this server and trusted through
    // ca_file(): one for 127.0.0.1, one that expired in 2020, one for another host name.
    enum class Certificate { valid, expired, other_host };

    // With `tls`, serves HTTPS with a self-signed certificate for 127.0.0.1 made for this server.
    explicit TestHttpServer(bool tls);
    explicit TestHttpServer(Certificate certificate);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    uint16_t port() const { return port_; }
    bool tls() const { return tls_; }
    // "http://127.0.0.1:<port><path>" ("https://" with TLS).
    std::string url(std::string_view path) const;
    // The certificate to trust (CURLOPT_CAINFO) with TLS; empty without.
    std::filesystem::path ca_file() const { return cert_; }
    // The private key of that certificate, for another server to show it; empty without TLS.
    std::filesystem::path key_file() const { return key_; }

    // Replaces the route for `path` (a path, or a full target with a query, which then wins
    // over the same path's route).
    void route(std::string_view path, const nlohmann::json& options);
    std::vector<RecordedRequest> requests() const;
    // Requests whose target is `path`; a `path` without '?' also matches its targets with a query.
    std::vector<RecordedRequest> requests_for(std::string_view path) const;
    // Forgets all routes and recorded requests.
    void reset();

private:
    void start();
    void make_certificate();
    void stop() noexcept;
    std::string control(const char* method, const std::string& target, const std::string& body) const;

    bool tls_ = false;
    Certificate certificate_ = Certificate::valid;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
    int stdin_fd_ = -1;  // its closing tells the server to go, should this process die first
    int stdout_fd_ = -1;
    std::unique_ptr<TempDir> cert_dir_;
    std::filesystem::path cert_;
    std::filesystem::path key_;
};

}  // namespace zandrel::test
