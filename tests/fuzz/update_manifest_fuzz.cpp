// The manifest comes from the network and is hostile until proved. Any body is refused or gives
// entries the updater may act on; a payload that carries a good signature (signed here with a key
// made for the run) is read the same way: refused, or every entry it hands on is valid.
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/update/update_manifest.h"

namespace {

using namespace zandrel::engine;

struct Signer {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    UpdatePublicKey public_key() const {
        UpdatePublicKey out{};
        size_t length = out.size();
        if (EVP_PKEY_get_raw_public_key(key, out.data(), &length) != 1) std::abort();
        return out;
    }
    std::string sign(std::string_view payload) const {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        unsigned char signature[64];
        size_t length = sizeof signature;
        if (EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) != 1 ||
            EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char*>(payload.data()),
                           payload.size()) != 1)
            std::abort();
        EVP_MD_CTX_free(ctx);
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (size_t i = 0; i < length; ++i) {
            hex += digits[signature[i] >> 4];
            hex += digits[signature[i] & 15];
        }
        return hex;
    }
};

void check(const zandrel::core::Result<UpdateInfo>& info) {
    if (!info) return;
    if (!info->app.is_valid() || !info->ytdlp.is_valid()) std::abort();
    if (!info->ytdlp_dir.url.empty() && !info->ytdlp_dir.is_valid()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Signer signer;
    static const UpdatePublicKey key = signer.public_key();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    check(read_manifest(input, key));
    const std::string payload(input);
    const std::string envelope = nlohmann::json{{"payload", payload}, {"signature", signer.sign(payload)}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    check(read_manifest(envelope, key));
    return 0;
}
