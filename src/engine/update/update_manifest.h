#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/error.h"
#include "engine/update/update_source.h"

namespace zandrel::engine {

// One file the manifest names, proved later by its exact size and SHA-256.
struct UpdateEntry {
    std::string version;
    std::string url;
    std::string sha256;  // 64 lower-case hex digits
    int64_t size = 0;

    // A version, an https:// address, a well-formed hash and a size of 1 byte to 2 GiB.
    bool is_valid() const;
};

struct UpdateInfo {
    UpdateEntry app;        // the program's installer
    UpdateEntry ytdlp;      // required by the manifest, not used by the program
    UpdateEntry ytdlp_dir;  // the packed yt-dlp folder; an empty url means none offered
    bool mandatory = false;
    std::string notes;
};

// Fetches the manifest from `source`, checks its Ed25519 signature with the source's key and
// reads the signed payload. Errors: 5001 no request, 1001 no address or the transfer failed (TLS, a redirect
// off https, an HTTP error, more than 64 KiB, too slow), 5004 unreadable, badly signed or invalid.
core::Result<UpdateInfo> check_for_update(const UpdateSource& source = default_update_source());

// The manifest `body` as it arrived: its signature checked with `key`, then its payload read.
// Errors: 5004 unreadable, badly signed or invalid.
core::Result<UpdateInfo> read_manifest(std::string_view body, const UpdatePublicKey& key);

// Whether `signature_hex` (128 lower-case hex digits) is the pure Ed25519 signature of `payload`.
bool verify_signature(std::string_view payload, std::string_view signature_hex, const UpdatePublicKey& key);

// An entry from a JSON value; any value but an object gives the empty entry. A member of the wrong
// type (a "size" that is not an integer, say) is an error, as the payload then means something else
// than its signer may have checked.
core::Result<UpdateEntry> update_entry_from_json(const nlohmann::json& value);

}  // namespace zandrel::engine
