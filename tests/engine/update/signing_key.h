#pragma once

#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/update/update_source.h"

namespace zandrel::test {

// A fresh Ed25519 key pair for one test: the tests sign what they serve, nothing is committed.
class SigningKey {
public:
    SigningKey();

    engine::UpdatePublicKey public_key() const;
    // The signature of `payload` as 128 lower-case hex digits.
    std::string sign(std::string_view payload) const;
    void write_private_pem(const std::filesystem::path& file) const;

private:
    struct Free {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    std::unique_ptr<EVP_PKEY, Free> key_;
};

}  // namespace zandrel::test
