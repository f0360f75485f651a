/*
 * Serves update manifests from a local HTTPS server and checks which ones check_for_update
 * accepts, and with which error it refuses the others. A manifest has two layers: an outer JSON
 * object with a payload string and a signature, and inside the string a second JSON document with
 * the entries. The tests break one layer at a time, from connection and size through signature to
 * the payload's fields, and keep the rest valid, so each expected error points to one cause. The
 * last test checks the rules for a single entry without a server.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>

#include "core/error_codes.h"
#include "core/version.h"
#include "engine/update/signing_key.h"
#include "engine/update/update_manifest.h"
#include "engine/update/update_request.h"
#include "support/test_http_server.h"

namespace zandrel::test {
namespace {

using engine::UpdateEntry;
using engine::UpdateInfo;
using nlohmann::json;
namespace code = core::code;

// It has the form of a SHA-256 digest but belongs to no file. That is enough here, because reading
// a manifest does not download what its entries name.
const std::string hash_a(64, 'a');

json entry(const std::string& version, const std::string& url, int64_t size) {
    return {{"version", version}, {"url", url}, {"sha256", hash_a}, {"size", size}};
}

// The valid starting point that the tests below change one member at a time. The three sizes
// differ, so a mixed-up entry would show, and the notes hold non-ASCII text to prove that it
// survives both JSON layers.
json good_payload() {
    return {{"app", entry("1.1.0", "https://127.0.0.1/Zandrel_Guncelleme.exe", 1000)},
            {"ytdlp", entry("2026.12.01", "https://127.0.0.1/yt-dlp.exe", 2000)},
            {"ytdlp_dir", entry("2026.12.01", "https://127.0.0.1/yt-dlp.zip", 3000)},
            {"mandatory", true},
            {"notes", "Yenilikler: hız ↑"}};
}

// The payload goes in as a string and not as a nested object. Escaping and parsing give back the
// same bytes, so the signature can cover the exact text, spaces and member order included.
std::string envelope(const std::string& payload, const std::string& signature) {
    return json{{"payload", payload}, {"signature", signature}}.dump();
}

// An HTTPS server with a certificate made for this run, serving manifests signed by a fresh key.
class UpdateManifest : public ::testing::Test {
protected:
    TestHttpServer server{true};
    SigningKey key;

    // Address, key and CA file all belong to this fixture, so a source from here fails only
    // because of what the server answers.
    engine::UpdateSource source(const std::string& path = "/guncelleme/latest.json") const {
        return {server.url(path), key.public_key(), server.ca_file()};
    }
    std::string signed_manifest(const std::string& payload) const { return envelope(payload, key.sign(payload)); }
    // Loops call this again for the same path and rely on the newest body being the one served.
    void serve(const std::string& body, const std::string& path = "/guncelleme/latest.json") {
        server.route(path, {{"body", body}});
    }
    // A failed ASSERT returns from this helper only, so error() is not touched on a result that
    // holds a value, and a calling loop goes on with its next case.
    void expect_error(const core::Result<UpdateInfo>& result, int32_t error_code, std::string_view message) {
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error().code, error_code);
        EXPECT_EQ(result.error().message, message);
    }
};

TEST_F(UpdateManifest, AcceptsAManifestSignedByTheKey) {
    serve(signed_manifest(good_payload().dump()));
    const auto info = engine::check_for_update(source());
    ASSERT_TRUE(info.has_value()) << info.error().to_string();
    EXPECT_EQ(info->app.version, "1.1.0");
    EXPECT_EQ(info->app.url, "https://127.0.0.1/Zandrel_Guncelleme.exe");
    EXPECT_EQ(info->app.sha256, hash_a);
    EXPECT_EQ(info->app.size, 1000);
    EXPECT_EQ(info->ytdlp.size, 2000);
    EXPECT_EQ(info->ytdlp_dir.url, "https://127.0.0.1/yt-dlp.zip");
    EXPECT_TRUE(info->mandatory);
    EXPECT_EQ(info->notes, "Yenilikler: hız ↑");
    // One check makes exactly one request, and it carries the program's name and version.
    const auto requests = server.requests_for("/guncelleme/latest.json");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("user-agent"), std::string("Zandrel/") + core::version);
}

TEST_F(UpdateManifest, RefusesASignatureThatDoesNotProveThePayload) {
    const std::string payload = good_payload().dump();
    // The same signature bytes in another spelling: only lower-case digits are taken.
    std::string capitals = key.sign(payload);
    std::ranges::transform(capitals, capitals.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Indented by two spaces, this is the same JSON value as `payload` but different bytes, so the
    // signature of the compact text does not fit it.
    const std::string reformatted = good_payload().dump(2);
    std::string flipped = key.sign(payload);
    // The digit at index 10 is sure to change: '0' becomes '1', and anything else becomes '0'.
    flipped[10] = flipped[10] == '0' ? '1' : '0';
    const SigningKey other;
    struct Case {
        const char* name;
        std::string body;
    };
    // The cut to 126 digits leaves 63 whole bytes where an Ed25519 signature has 64. A missing or
    // wrongly typed member gives the same error as a signature that does not fit, as long as the
    // outer text is a JSON object.
    const Case cases[] = {
        {"capital hex digits", envelope(payload, capitals)},
        {"payload re-formatted after signing", envelope(reformatted, key.sign(payload))},
        {"another key", envelope(payload, other.sign(payload))},
        {"one bit changed", envelope(payload, flipped)},
        {"signature cut short", envelope(payload, key.sign(payload).substr(0, 126))},
        {"no signature", json{{"payload", payload}}.dump()},
        {"signature not a string", json{{"payload", payload}, {"signature", 5}}.dump()},
        {"no payload", json{{"signature", key.sign(payload)}}.dump()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serve(c.body);
        expect_error(engine::check_for_update(source()), code::processing_failed,
                     core::kind_entry(core::Kind::update_signature_invalid).sentence);
    }
}

TEST_F(UpdateManifest, ReadsAtMost64KiB) {
    const std::string manifest = signed_manifest(good_payload().dump());
    // This also guards the subtraction below, which is unsigned and would wrap to a huge count if
    // the manifest were already over the limit.
    ASSERT_LT(manifest.size(), engine::max_manifest_size);
    // White space after the object keeps it valid JSON of any length.
    const std::string exact = manifest + std::string(engine::max_manifest_size - manifest.size(), ' ');
    // Exactly at the limit is still accepted.
    serve(exact);
    const auto info = engine::check_for_update(source());
    EXPECT_TRUE(info.has_value()) << info.error().to_string();

    // One byte over, with the same JSON content, so length is the only reason to refuse. It is
    // reported as an unreachable server, not as an unreadable list.
    serve(exact + " ");
    expect_error(engine::check_for_update(source()), code::server_unreachable,
                 core::kind_entry(core::Kind::update_server_unreachable).sentence);
    // Without a length announced the cap still holds while the body arrives.
    server.route("/guncelleme/latest.json", {{"body", exact + " "}, {"content_length", false}});
    expect_error(engine::check_for_update(source()), code::server_unreachable,
                 core::kind_entry(core::Kind::update_server_unreachable).sentence);
}

TEST_F(UpdateManifest, FollowsRedirectsOnlyOverHttps) {
    // Both servers offer this same valid manifest, so the outcome depends only on how it is
    // reached.
    const std::string manifest = signed_manifest(good_payload().dump());
    TestHttpServer plain;
    plain.route("/latest.json", {{"body", manifest}});
    serve(manifest, "/moved.json");
    server.route("/to-https.json", {{"redirect", server.url("/moved.json")}});
    server.route("/to-http.json", {{"redirect", plain.url("/latest.json")}, {"redirect_status", 301}});

    const auto followed = engine::check_for_update(source("/to-https.json"));
    EXPECT_TRUE(followed.has_value()) << followed.error().to_string();
    expect_error(engine::check_for_update(source("/to-http.json")), code::server_unreachable,
                 core::kind_entry(core::Kind::update_server_unreachable).sentence);
    // The empty request log shows that the redirect was refused before anything was sent over
    // plain http, and not after the answer came back.
    EXPECT_TRUE(plain.requests().empty());
    // Nor is plain http taken as the manifest's own address.
    expect_error(engine::check_for_update({plain.url("/latest.json"), key.public_key(), {}}), code::server_unreachable,
                 core::kind_entry(core::Kind::update_server_unreachable).sentence);
    EXPECT_TRUE(plain.requests().empty());
}

TEST_F(UpdateManifest, RefusesAnUntrustedCertificateAnErrorStatusAndNoAddress) {
    serve(signed_manifest(good_payload().dump()));
    // Its CA file is valid but vouches for a different server.
    TestHttpServer stranger(true);
    struct Case {
        const char* name;
        engine::UpdateSource source;
    };
    // An empty CA path leaves only the system's certificates, which do not know this server.
    const Case cases[] = {
        {"system certificates only", {server.url("/guncelleme/latest.json"), key.public_key(), {}}},
        {"another server's certificate", {server.url("/guncelleme/latest.json"), key.public_key(), stranger.ca_file()}},
        {"a build without an update server", {"", key.public_key(), server.ca_file()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_error(engine::check_for_update(c.source), code::server_unreachable,
                     core::kind_entry(core::Kind::update_server_unreachable).sentence);
    }
    // The body is a correctly signed manifest, so only the 404 status can be the reason for the
    // refusal.
    server.route("/missing.json", {{"status", 404}, {"body", signed_manifest(good_payload().dump())}});
    expect_error(engine::check_for_update(source("/missing.json")), code::server_unreachable,
                 core::kind_entry(core::Kind::update_server_unreachable).sentence);
}

TEST_F(UpdateManifest, RefusesWhatIsNotAJsonObject) {
    struct Case {
        const char* name;
        std::string body;
    };
    // The first three fail as the outer document. The last two carry a good signature, so they get
    // past that check and fail when the payload itself is parsed.
    const Case cases[] = {
        {"not JSON", "<html>hello</html>"},
        {"an array", "[1, 2]"},
        {"empty", ""},
        {"signed payload not JSON", signed_manifest("app=1.1.0")},
        {"signed payload an array", signed_manifest("[]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        serve(c.body);
        expect_error(engine::check_for_update(source()), code::processing_failed,
                     core::kind_entry(core::Kind::update_list_unreadable).sentence);
    }
}

TEST_F(UpdateManifest, AcceptsOnlyAPayloadWithValidEntries) {
    struct Case {
        const char* name;
        json payload;
        bool accepted;
    };
    // Assigning through a JSON key replaces the member or adds it. Each call starts from a fresh
    // payload, so cases do not affect one another.
    auto with = [](const char* member, json value) {
        json p = good_payload();
        p[member] = std::move(value);
        return p;
    };
    auto without = [](std::initializer_list<const char*> keys) {
        json p = good_payload();
        for (const char* name : keys) p.erase(name);
        return p;
    };
    // Bends one member of an otherwise valid entry, so a refusal can be put down to that member.
    auto entry_with = [](const char* member, json value) {
        json e = entry("1.1.0", "https://127.0.0.1/Zandrel_Guncelleme.exe", 1000);
        e[member] = std::move(value);
        return e;
    };
    // "ytdlp_dir" is optional: absent or not an object, it is passed over. Once it is an object
    // with a url it must be valid like the others, so size 0 refuses the whole manifest.
    // UINT64_MAX does not fit a signed 64-bit size; converted, it would become -1.
    const Case cases[] = {
        {"complete", good_payload(), true},
        {"no ytdlp_dir", without({"ytdlp_dir"}), true},
        {"ytdlp_dir not an object", with("ytdlp_dir", "none"), true},
        {"no mandatory, no notes", without({"mandatory", "notes"}), true},
        {"ytdlp_dir with a url and size 0", with("ytdlp_dir", entry("1", "https://127.0.0.1/d.zip", 0)), false},
        {"no app", without({"app"}), false},
        {"no ytdlp", without({"ytdlp"}), false},
        {"app not an object", with("app", json::array()), false},
        {"app size as a string", with("app", entry_with("size", "1000")), false},
        {"app size as a fraction", with("app", entry_with("size", 1000.5)), false},
        {"app size beyond 64 bits", with("app", entry_with("size", UINT64_MAX)), false},
        {"app version as a number", with("app", entry_with("version", 1)), false},
        {"ytdlp_dir url as a number, no size", with("ytdlp_dir", json{{"url", 5}}), false},
        {"app over http", with("app", entry_with("url", "http://127.0.0.1/a.exe")), false},
        {"notes as a number", with("notes", 5), false},
        {"mandatory as a string", with("mandatory", "true"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is signed after its change, so the refused ones fail for their content and
        // not for their signature.
        serve(signed_manifest(c.payload.dump()));
        const auto info = engine::check_for_update(source());
        if (c.accepted) {
            EXPECT_TRUE(info.has_value()) << info.error().to_string();
        } else {
            expect_error(info, code::processing_failed, core::kind_entry(core::Kind::update_list_invalid).sentence);
        }
    }
}

// Checks the entry rules directly through is_valid(), with no manifest or transfer involved.
TEST(UpdateEntryValidity, NeedsVersionHttpsAddressLowerCaseHashAndBoundedSize) {
    const std::string url = "https://a.b/f";
    struct Case {
        const char* name;
        UpdateEntry entry;
        bool valid;
    };
    const Case cases[] = {
        {"complete", {"1.0", url, hash_a, 1}, true},
        {"largest size", {"1.0", url, hash_a, int64_t{1} << 31}, true},
        {"shortest address", {"1", "https://", hash_a, 5}, true},
        {"size 2^31 + 1", {"1.0", url, hash_a, (int64_t{1} << 31) + 1}, false},
        {"size 0", {"1.0", url, hash_a, 0}, false},
        {"negative size", {"1.0", url, hash_a, -1}, false},
        {"no version", {"", url, hash_a, 1}, false},
        {"capital hash", {"1.0", url, std::string(64, 'A'), 1}, false},
        {"hash too short", {"1.0", url, std::string(62, 'a'), 1}, false},
        {"hash too long", {"1.0", url, std::string(66, 'a'), 1}, false},
        {"hash not hex", {"1.0", url, std::string(63, 'a') + "g", 1}, false},
        {"plain http", {"1.0", "http://a.b/f", hash_a, 1}, false},
        {"scheme in capitals", {"1.0", "HTTPS://a.b/f", hash_a, 1}, false},
        {"no address", {"1.0", "", hash_a, 1}, false},
        {"https in the middle", {"1.0", " https://a.b", hash_a, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.entry.is_valid(), c.valid);
    }
}

}  // namespace
}  // namespace zandrel::test
