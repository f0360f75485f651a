#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zandrel::engine {

using UpdatePublicKey = std::array<uint8_t, 32>;  // raw Ed25519 public key

// Where the manifest comes from and who may sign it. The program uses the built-in values; tests
// point it at their own server, key and certificate.
struct UpdateSource {
    std::string manifest_url;
    UpdatePublicKey public_key{};
    std::filesystem::path ca_file;  // certificates to trust instead of the system's; empty for those

    // A build configured without an address has nowhere to look for updates.
    bool has_server() const { return !manifest_url.empty(); }
};

// The address and key this build was configured with (ZANDREL_UPDATE_MANIFEST_URL and
// ZANDREL_UPDATE_PUBLIC_KEY), the system's certificates.
UpdateSource default_update_source();

}  // namespace zandrel::engine
