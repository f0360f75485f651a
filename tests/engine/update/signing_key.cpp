/*
 * Makes an Ed25519 key with OpenSSL and gives out its raw public half, hex signatures and a
 * private PEM file, so a test can act as the publisher. Failing OpenSSL calls become
 * std::runtime_error.
 */
#include "engine/update/signing_key.h"

#include <openssl/pem.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "engine/update/hex.h"

namespace zandrel::test {

SigningKey::SigningKey() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {
    if (!key_) throw std::runtime_error("cannot make an Ed25519 key");
}

engine::UpdatePublicKey SigningKey::public_key() const {
    engine::UpdatePublicKey raw{};
    size_t size = raw.size();
    // The size goes in as the buffer's capacity and comes back as the bytes written.
    if (EVP_PKEY_get_raw_public_key(key_.get(), raw.data(), &size) != 1 || size != raw.size())
        throw std::runtime_error("cannot read the Ed25519 public key");
    return raw;
}

std::string SigningKey::sign(std::string_view payload) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::vector<uint8_t> signature(64);
    size_t size = signature.size();
    // Ed25519 does its own hashing: the digest stays null and the whole message goes in with one
    // call.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), signature.data(), &size, reinterpret_cast<const unsigned char*>(payload.data()),
                       payload.size()) != 1 ||
        size != 64)
        throw std::runtime_error("cannot sign");
    return engine::hex_encode(signature);
}

void SigningKey::write_private_pem(const std::filesystem::path& file) const {
    // unique_ptr skips fclose for a null handle. The null cipher writes the key without a
    // passphrase, so its reader is not prompted.
    std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "w"), std::fclose);
    if (!out || PEM_write_PrivateKey(out.get(), key_.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zandrel::test
