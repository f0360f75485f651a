/*
 * Turns the update server's answer into an UpdateInfo that its callers can act on. The answer is a
 * JSON envelope holding the payload as text beside its signature; the signature is checked over
 * exactly that text, and only then is the text parsed as JSON itself. Reading the entries tests
 * the types of their members, and a last step tests their values, so a wrong type and an unusable
 * value end in the same error.
 */
#include "engine/update/update_manifest.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <memory>
#include <optional>

#include "core/error_codes.h"
#include "engine/update/hex.h"
#include "engine/update/update_request.h"
#include "engine/util/logger.h"

namespace zandrel::engine {
namespace {

using nlohmann::json;

// 2147483648 bytes, itself still allowed by is_valid.
constexpr int64_t max_entry_size = int64_t{1} << 31;

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

core::Error list_invalid() { return core::error_of(core::Kind::update_list_invalid); }

// The string member `key`, or empty when missing; nullopt when present with another type.
std::optional<std::string> string_member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// A string member for the envelope, where anything but a string counts as empty.
std::string envelope_member(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Absent keys keep their defaults, and no value is judged here: a payload without "app" passes
// with an empty entry, which read_manifest then refuses.
core::Result<UpdateInfo> read_payload(const json& payload) {
    UpdateInfo info;
    // Pairs each key with the field it fills, so the three entries go through the same code.
    for (auto [key, entry] : {std::pair{"app", &info.app}, {"ytdlp", &info.ytdlp}, {"ytdlp_dir", &info.ytdlp_dir}}) {
        const auto it = payload.find(key);
        if (it == payload.end()) continue;
        auto read = update_entry_from_json(*it);
        if (!read) return std::unexpected(read.error());
        *entry = std::move(*read);
    }
    if (const auto it = payload.find("mandatory"); it != payload.end()) {
        // Only true and false are taken; a 1 or "true" refuses the whole list.
        if (!it->is_boolean()) return std::unexpected(list_invalid());
        info.mandatory = it->get<bool>();
    }
    auto notes = string_member(payload, "notes");
    if (!notes) return std::unexpected(list_invalid());
    info.notes = std::move(*notes);
    return info;
}

}  // namespace

bool UpdateEntry::is_valid() const {
    // The length is tested apart from the decoding, since hex_decode accepts any even number of
    // digits. An empty entry fails here.
    return sha256.size() == 64 && !hex_decode(sha256).empty() && url.size() >= 8 && url.starts_with("https://") &&
           !version.empty() && size >= 1 && size <= max_entry_size;
}

core::Result<UpdateEntry> update_entry_from_json(const json& value) {
    UpdateEntry entry;
    if (!value.is_object()) return entry;
    auto version = string_member(value, "version");
    auto url = string_member(value, "url");
    auto sha256 = string_member(value, "sha256");
    if (!version || !url || !sha256) return std::unexpected(list_invalid());
    entry.version = std::move(*version);
    entry.url = std::move(*url);
    entry.sha256 = std::move(*sha256);
    if (const auto it = value.find("size"); it != value.end()) {
        // An unsigned number above the int64 range is not a size this program can mean.
        if (it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX})
            return std::unexpected(list_invalid());
        // Unsigned numbers count as integers too, so the range test has to come first:
        // 9223372036854775808 would turn negative in the conversion below. A 1.5 or "10" is
        // refused here, while 0 or -1 is read and left for is_valid to refuse.
        if (!it->is_number_integer()) return std::unexpected(list_invalid());
        entry.size = it->get<int64_t>();
    }
    return entry;
}

bool verify_signature(std::string_view payload, std::string_view signature_hex, const UpdatePublicKey& key) {
    const auto signature = hex_decode(signature_hex);
    // 128 hex digits make the 64 bytes of an Ed25519 signature; malformed text decodes to nothing
    // and fails the same test.
    if (signature.size() != 64) return false;
    std::unique_ptr<EVP_PKEY, PkeyFree> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()));
    if (!pkey) return false;
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    if (!ctx) return false;
    // Pure Ed25519 hashes the message itself: no digest is named.
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
    // OpenSSL returns 1 only for a match and may return 0 or a negative number otherwise, so the
    // result must be compared with 1 and not just tested for non-zero.
    return EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                            reinterpret_cast<const unsigned char*>(payload.data()), payload.size()) == 1;
}

core::Result<UpdateInfo> check_for_update(const UpdateSource& source) {
    if (source.manifest_url.empty()) {
        ZLOG_WRN("This build has no update server (ZANDREL_UPDATE_MANIFEST_URL is empty)");
        return core::fail(core::Kind::update_server_unreachable);
    }
    CurlHandle request = make_update_request(source.manifest_url, source.ca_file);
    if (!request) return core::fail(core::Kind::cannot_create_request);
    std::string body;
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, append_manifest_body);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
    // The body is used only after a complete transfer. One that outgrows its limit is stopped by
    // the callback and so is reported as an unreachable server, not as an unreadable list.
    if (curl_easy_perform(request.get()) != CURLE_OK) return core::fail(core::Kind::update_server_unreachable);

    return read_manifest(body, source.public_key);
}

core::Result<UpdateInfo> read_manifest(std::string_view body, const UpdatePublicKey& key) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the next test.
    const json envelope = json::parse(body, nullptr, false);
    if (!envelope.is_object()) return core::fail(core::Kind::update_list_unreadable);
    const std::string payload_text = envelope_member(envelope, "payload");
    if (!verify_signature(payload_text, envelope_member(envelope, "signature"), key))
        return core::fail(core::Kind::update_signature_invalid);

    // Parses the very string that was verified; nothing else from the envelope reaches the result.
    const json payload = json::parse(payload_text, nullptr, false);
    if (!payload.is_object()) return core::fail(core::Kind::update_list_unreadable);
    auto info = read_payload(payload);
    if (!info) return info;
    // The folder entry may be left out, but once it has a url it must be as complete as the other
    // two.
    const bool dir_fine = info->ytdlp_dir.url.empty() || info->ytdlp_dir.is_valid();
    if (!info->app.is_valid() || !info->ytdlp.is_valid() || !dir_fine) return std::unexpected(list_invalid());
    return info;
}

}  // namespace zandrel::engine
