/*
 * Drives the test HTTP server through libcurl and checks what a client sees of it: statuses,
 * headers, ranges, cut transfers, redirects, the request log and TLS. A test sets up paths with
 * server.route(), runs transfers with fetch() and compares the Reply, which on_body and on_header
 * fill while curl runs. Bodies are compared with the bytes of the served file, so wrong offsets
 * show as well as wrong lengths.
 */
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/test_http_server.h"

namespace zandrel::test {
namespace {

using nlohmann::json;

// What fetch() varies per transfer. An empty range or method leaves curl's default in place. The
// range is written without a unit, as "10-19"; curl adds the "bytes=".
struct Request {
    std::string range{};
    std::vector<std::string> headers{};
    bool head = false;
    bool follow = false;
    std::string method{};
};

// rc and status are independent: a response cut halfway can have status 200 and still an error in
// rc, with the bytes that did arrive in body.
struct Reply {
    CURLcode rc = CURLE_OK;
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // lower-case names, of the last response
    std::string raw_headers;
    long new_connections = 0;
    std::string effective_url;

    // Expects a lower-case name. A missing header and an empty one both give "", so a test that
    // must tell them apart looks in headers itself.
    std::string header(const std::string& name) const {
        const auto it = headers.find(name);
        return it == headers.end() ? "" : it->second;
    }
};

// curl passes a block without a terminating null, hence the explicit length. Returning anything
// but the full count would make curl abort the transfer.
size_t on_body(char* data, size_t size, size_t count, void* out) {
    static_cast<Reply*>(out)->body.append(data, size * count);
    return size * count;
}

// curl calls this once for each header line, the status line and the closing blank line included.
size_t on_header(char* data, size_t size, size_t count, void* out) {
    auto* reply = static_cast<Reply*>(out);
    std::string line(data, size * count);
    reply->raw_headers += line;
    if (line.starts_with("HTTP/")) reply->headers.clear();  // a redirect's headers are not the final response's
    if (const auto colon = line.find(':'); colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        // For an empty value nothing but "\r\n" is left; the search then gives npos, npos + 1
        // wraps to 0, and the whole text is erased.
        value.erase(value.find_last_not_of("\r\n") + 1);
        // A repeated header overwrites the earlier one here; raw_headers still shows both.
        reply->headers[name] = value;
    }
    return size * count;
}

struct CurlFree {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using Curl = std::unique_ptr<CURL, CurlFree>;

// One transfer; `handle` lets a test reuse a connection across transfers.
Reply fetch(const TestHttpServer& server, const std::string& path, const Request& req = {}, CURL* handle = nullptr) {
    // Frees a handle made here on return; a handle passed in stays with the caller, with its
    // connection still open.
    Curl owned;
    if (!handle) {
        owned.reset(curl_easy_init());
        handle = owned.get();
    }
    Reply reply;
    curl_slist* headers = nullptr;
    for (const auto& h : req.headers) headers = curl_slist_append(headers, h.c_str());
    const std::string url = server.url(path);
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // Bypasses any proxy set in the environment, which could not be relied on to reach this local
    // server.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // Options stay on a reused handle, so range, method and flags are set even when empty: null or
    // 0 clears what the previous transfer left.
    curl_easy_setopt(handle, CURLOPT_RANGE, req.range.empty() ? nullptr : req.range.c_str());
    curl_easy_setopt(handle, CURLOPT_NOBODY, req.head ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, req.follow ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, req.method.empty() ? nullptr : req.method.c_str());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &reply);
    // Certificate checks stay on; the server's own CA file is what lets them pass.
    if (server.tls()) curl_easy_setopt(handle, CURLOPT_CAINFO, server.ca_file().c_str());
    reply.rc = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &reply.new_connections);
    char* effective = nullptr;
    curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective);
    // The string belongs to the handle, so it is copied before the handle can be freed.
    reply.effective_url = effective ? effective : "";
    // Detached before the list is freed, or a reused handle would keep a dangling pointer.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    return reply;
}

class HttpTestServerTest : public ::testing::Test {
protected:
    // A file whose every byte is telling: a misplaced offset shows in the comparison.
    void SetUp() override { data = read_file(write_random_file(dir.path() / "data.bin", 1000, 7)); }
    std::string file() const { return (dir.path() / "data.bin").string(); }

    // Members are destroyed in reverse order, so the server goes before the folder whose files it
    // serves.
    TempDir dir;
    TestHttpServer server;
    std::string data;
};

TEST_F(HttpTestServerTest, RangeModesAnswerAsConfigured) {
    struct Case {
        const char* ranges;
        std::string range;
        std::vector<std::string> headers;
        long status;
        size_t from, length;  // the expected body within the file
        const char* content_range;
    };
    // The file has 1000 bytes, so its last offset is 999. "990-" runs to the end and gives 10
    // bytes, "-5" means the last five, 995 to 999, and "995-5000" is clamped to the same five.
    // "1000-" starts just past the end and cannot be satisfied: 416. With If-Range, the range
    // holds only while the validator matches the route's ETag: "v1" gives 206, "v0" the whole file
    // with 200.
    const std::vector<Case> cases{
        {"yes", "10-19", {}, 206, 10, 10, "bytes 10-19/1000"},
        {"yes", "990-", {}, 206, 990, 10, "bytes 990-999/1000"},
        {"yes", "-5", {}, 206, 995, 5, "bytes 995-999/1000"},
        {"yes", "995-5000", {}, 206, 995, 5, "bytes 995-999/1000"},
        {"yes", "1000-", {}, 416, 0, 0, "bytes */1000"},
        {"yes", "", {}, 200, 0, 1000, ""},
        {"yes", "10-19", {"If-Range: \"v1\""}, 206, 10, 10, "bytes 10-19/1000"},
        {"yes", "10-19", {"If-Range: \"v0\""}, 200, 0, 1000, ""},
        {"ignore", "10-19", {}, 200, 0, 1000, ""},
        {"reject", "10-19", {}, 416, 0, 0, "bytes */1000"},
        {"reject", "", {}, 200, 0, 1000, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const std::string path = "/ranges/" + std::to_string(i);
        server.route(path, {{"file", file()}, {"ranges", c.ranges}, {"headers", {{"ETag", "\"v1\""}}}});
        const Reply r = fetch(server, path, {.range = c.range, .headers = c.headers});
        SCOPED_TRACE(std::string(c.ranges) + " range=" + c.range);
        EXPECT_EQ(r.rc, CURLE_OK);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.header("content-range"), c.content_range);
        // For a 416 only the status and Content-Range are checked; from and length mean nothing in
        // those rows.
        if (c.status != 416) {
            EXPECT_EQ(r.body, data.substr(c.from, c.length));
        }
    }
}

TEST_F(HttpTestServerTest, BodyArrivesWholeUnderEveryDeliveryOption) {
    const std::string text = "plain text, \xC3\xBCnicode too";
    // The two escaped bytes are one UTF-8 character, so a length counted in characters would come
    // out one short.
    const std::vector<std::pair<json, std::string>> cases{
        {{{"file", file()}}, data},
        {{{"file", file()}, {"rate", 20000}}, data},
        {{{"file", file()}, {"delay_ms", 50}}, data},
        {{{"file", file()}, {"content_length", false}}, data},
        {{{"file", file()}, {"drop_after", 100}, {"drop_count", 0}}, data},
        {{{"body", text}}, text},
    };
    for (const auto& [options, expected] : cases) {
        server.route("/whole", options);
        const Reply r = fetch(server, "/whole");
        SCOPED_TRACE(options.dump());
        EXPECT_EQ(r.rc, CURLE_OK);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, expected);
        // Without a Content-Length the close of the connection marks the end of the body, so
        // "Connection: close" must appear exactly when the length is absent.
        const bool sized = options.value("content_length", true);
        EXPECT_EQ(r.headers.contains("content-length"), sized);
        EXPECT_EQ(r.header("connection") == "close", !sized);
    }
}

TEST_F(HttpTestServerTest, DroppedResponseIsCutAndResumableThenHealsAfterDropCount) {
    // The first two responses are cut after 100 bytes each and the third is whole: bytes 0-99,
    // then 100-199, then 200-999, which together make the file's 1000.
    server.route("/drop", {{"file", file()}, {"drop_after", 100}, {"drop_count", 2}});

    const Reply cut = fetch(server, "/drop");
    EXPECT_EQ(cut.rc, CURLE_PARTIAL_FILE);
    EXPECT_EQ(cut.body, data.substr(0, 100));
    // The cut counts on the bytes of the body, whatever range it is of.
    const Reply cut_range = fetch(server, "/drop", {.range = "100-"});
    EXPECT_EQ(cut_range.rc, CURLE_PARTIAL_FILE);
    EXPECT_EQ(cut_range.body, data.substr(100, 100));

    const Reply rest = fetch(server, "/drop", {.range = "200-"});
    EXPECT_EQ(rest.rc, CURLE_OK);
    EXPECT_EQ(cut.body + cut_range.body + rest.body, data);

    // Unlimited by default; a reset is a receive error rather than an early end.
    server.route("/reset", {{"file", file()}, {"drop_after", 300}, {"drop_mode", "reset"}});
    // The second round shows that the cut does not wear off when no drop_count is given.
    for (int i = 0; i < 2; ++i) {
        const Reply r = fetch(server, "/reset");
        EXPECT_EQ(r.rc, CURLE_RECV_ERROR);
        // A reset can discard data the client has not read yet, so the body may be any prefix of
        // up to 300 bytes.
        EXPECT_LE(r.body.size(), 300u);
        EXPECT_EQ(r.body, data.substr(0, r.body.size()));
    }
}

TEST_F(HttpTestServerTest, AnnouncedTotalCanLie) {
    // 2000 bytes are announced but the file ends at 1000: the client gets all of it and still
    // reports a partial transfer. In a range answer the false total shows up after the slash,
    // while the ten bytes themselves are right.
    server.route("/more", {{"file", file()}, {"total", 2000}});
    const Reply more = fetch(server, "/more");
    EXPECT_EQ(more.header("content-length"), "2000");
    EXPECT_EQ(more.rc, CURLE_PARTIAL_FILE);
    EXPECT_EQ(more.body, data);
    const Reply more_range = fetch(server, "/more", {.range = "0-9"});
    EXPECT_EQ(more_range.header("content-range"), "bytes 0-9/2000");
    EXPECT_EQ(more_range.body, data.substr(0, 10));

    // The opposite lie goes unnoticed by curl: with 400 announced, the transfer counts as complete
    // after 400 of the 1000 bytes.
    server.route("/less", {{"file", file()}, {"total", 400}});
    const Reply less = fetch(server, "/less");
    EXPECT_EQ(less.rc, CURLE_OK);
    EXPECT_EQ(less.body, data.substr(0, 400));
}

TEST_F(HttpTestServerTest, StatusesRedirectsAndHeaders) {
    server.route("/broken", {{"status", 500}});
    server.route("/new", {{"body", "moved here"}});
    server.route("/old", {{"redirect", "/new"}, {"redirect_status", 301}});
    server.route("/ftp", {{"redirect", "ftp://127.0.0.1/x"}});
    // Raw UTF-8 in a header goes out unchanged, as some servers send it.
    const std::string disposition = "attachment; filename=\"na\xC3\xAFve.txt\"; filename*=UTF-8''na%C3%AFve.txt";
    server.route("/named", {{"body", "hello"},
                            {"headers", {{"Content-Disposition", disposition}, {"Content-Type", "text/plain"}}}});

    EXPECT_EQ(fetch(server, "/broken").status, 500);
    EXPECT_EQ(fetch(server, "/nothing-here").status, 404);

    const Reply moved = fetch(server, "/old");
    EXPECT_EQ(moved.status, 301);
    EXPECT_EQ(moved.header("location"), "/new");
    const Reply followed = fetch(server, "/old", {.follow = true});
    EXPECT_EQ(followed.body, "moved here");
    EXPECT_EQ(followed.effective_url, server.url("/new"));
    // Not followed, so curl never tries the ftp address; this checks that the server passes it on
    // as given, with 302 when no redirect_status is set.
    const Reply ftp = fetch(server, "/ftp");
    EXPECT_EQ(ftp.status, 302);
    EXPECT_EQ(ftp.header("location"), "ftp://127.0.0.1/x");

    // HEAD must announce the same headers as GET, the length of 5 included, but send no body.
    for (const bool head : {false, true}) {
        const Reply named = fetch(server, "/named", {.head = head});
        SCOPED_TRACE(head ? "HEAD" : "GET");
        EXPECT_EQ(named.rc, CURLE_OK);
        EXPECT_EQ(named.header("content-disposition"), disposition);
        EXPECT_EQ(named.header("content-length"), "5");
        // Given headers replace the defaults instead of doubling them.
        EXPECT_EQ(named.header("content-type"), "text/plain");
        // Searched in the raw text because the header map would hide a duplicate.
        EXPECT_EQ(named.raw_headers.find("application/octet-stream"), std::string::npos);
        EXPECT_EQ(named.body, head ? "" : "hello");
    }
}

TEST_F(HttpTestServerTest, LogRecordsEveryRoutedRequestInOrderUntilReset) {
    server.route("/log", {{"file", file()}});
    fetch(server, "/log?a=1&b=%20", {.range = "5-9", .headers = {"User-Agent: ZandrelTest/1.0", "X-Extra: one"}});
    fetch(server, "/log", {.head = true});
    // No route exists for this path, yet the request is expected in the log as the third entry.
    fetch(server, "/missing", {.method = "DELETE"});

    const auto all = server.requests();  // control requests, this one included, are not recorded
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].method, "GET");
    EXPECT_EQ(all[0].path, "/log?a=1&b=%20");
    EXPECT_EQ(all[0].range, "bytes=5-9");
    EXPECT_EQ(all[0].header("user-agent"), "ZandrelTest/1.0");
    // The names are looked up in either case: "user-agent" above finds "User-Agent".
    EXPECT_EQ(all[0].header("X-Extra"), "one");
    EXPECT_EQ(all[1].method, "HEAD");
    EXPECT_EQ(all[1].range, "");
    EXPECT_FALSE(all[1].has_header("range"));
    EXPECT_EQ(all[2].method, "DELETE");

    // Without a query the path matches requests with any query or none, here both; with a query it
    // must match in full, which leaves one.
    EXPECT_EQ(server.requests_for("/log").size(), 2u);
    EXPECT_EQ(server.requests_for("/log?a=1&b=%20").size(), 1u);

    server.reset();
    // reset() drops the routes along with the log, so the path that worked before now gives 404.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(fetch(server, "/log").status, 404);
}

TEST_F(HttpTestServerTest, KeepsConnectionsAliveAndServesInParallel) {
    server.route("/small", {{"body", "x"}});
    // The first curl_easy_init also runs curl's global setup if nothing has yet, so it is done
    // before the threads below start.
    Curl handle(curl_easy_init());
    EXPECT_EQ(fetch(server, "/small", {}, handle.get()).new_connections, 1);
    // Zero new connections means the one opened by the first transfer was still usable.
    EXPECT_EQ(fetch(server, "/small", {}, handle.get()).new_connections, 0);

    // Segments fetched at once, as a segmented download does, put together the file.
    const int64_t size = 32 << 20;
    const auto big = write_random_file(dir.path() / "big.bin", size, 42);
    server.route("/big", {{"file", big.string()}});
    constexpr int segments = 4;
    // Sized up front, so each thread writes its own element and no lock is needed; growing the
    // vector meanwhile would move the elements.
    std::vector<Reply> parts(segments);
    std::vector<std::thread> threads;
    for (int i = 0; i < segments; ++i) {
        // Range ends are inclusive, hence the - 1. With 33554432 bytes in 4 segments of 8388608,
        // segment 1 covers 8388608 to 16777215, and the last one ends at size - 1, taking up any
        // remainder of the division.
        const int64_t from = size / segments * i;
        const int64_t to = i == segments - 1 ? size - 1 : from + size / segments - 1;
        // i, from and to are captured by value because they change or go out of scope while the
        // thread runs.
        threads.emplace_back([&, i, from, to] {
            parts[i] = fetch(server, "/big", {.range = std::to_string(from) + "-" + std::to_string(to)});
        });
    }
    // The parts may be read only after every thread has finished.
    for (auto& t : threads) t.join();
    std::string joined;
    for (const auto& p : parts) {
        EXPECT_EQ(p.rc, CURLE_OK);
        EXPECT_EQ(p.status, 206);
        joined += p.body;
    }
    // Comparing hashes keeps a mismatch from printing 32 MiB of binary data.
    EXPECT_EQ(sha256_of(joined), sha256_of_file(big));
}

TEST(HttpTestServerTls, ServesHttpsWithItsOwnCertificate) {
    TempDir dir;
    const std::string data = read_file(write_random_file(dir.path() / "data.bin", 5000, 3));
    TestHttpServer server(true);
    ASSERT_TRUE(server.url("/").starts_with("https://127.0.0.1:"));
    server.route("/tls", {{"file", (dir.path() / "data.bin").string()}});
    server.route("/unsized", {{"body", "until close"}, {"content_length", false}});
    server.route("/cut", {{"file", (dir.path() / "data.bin").string()}, {"drop_after", 1000}});

    const Reply ranged = fetch(server, "/tls", {.range = "4000-"});
    EXPECT_EQ(ranged.rc, CURLE_OK);  // verified against the generated certificate
    EXPECT_EQ(ranged.status, 206);
    EXPECT_EQ(ranged.body, data.substr(4000));
    // A body delimited by the close arrives whole; a cut one is an error.
    const Reply unsized = fetch(server, "/unsized");
    EXPECT_EQ(unsized.rc, CURLE_OK);
    EXPECT_EQ(unsized.body, "until close");
    const Reply cut = fetch(server, "/cut");
    // Which error curl reports for the cut is left open, and so is how much arrived; whatever did
    // must be a prefix of the file.
    EXPECT_NE(cut.rc, CURLE_OK);
    EXPECT_EQ(cut.body, data.substr(0, cut.body.size()));
    EXPECT_EQ(server.requests_for("/tls").at(0).range, "bytes=4000-");
}

TEST(HttpTestServerLife, StopsWithItsOwner) {
    // Lives outside the block because the server can no longer be asked for its address once it is
    // gone.
    std::string address;
    {
        TestHttpServer server;
        server.route("/", {{"body", "up"}});
        address = server.url("/");
        EXPECT_EQ(fetch(server, "/").body, "up");
    }
    // Set up by hand, since fetch() needs a live server object.
    Curl h(curl_easy_init());
    curl_easy_setopt(h.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(h.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h.get(), CURLOPT_TIMEOUT, 10L);
    // A refused connection shows that nothing listens on the port any more; a server that accepted
    // but hung would end in a timeout instead.
    EXPECT_EQ(curl_easy_perform(h.get()), CURLE_COULDNT_CONNECT);
}

}  // namespace
}  // namespace zandrel::test
