#pragma once

#include <QByteArray>

#include <filesystem>
#include <optional>

// The protection of the stored proxy password for the current user: AES-256-GCM under a random
// key kept in a file of the user's own (the Linux stand-in for Windows data protection).
namespace zandrel::gui::proxy_password {

// The key file inside the key folder: exactly 32 random bytes, mode 0600, owned by the user.
inline constexpr const char* keyFileName = "proxy.key";

// The protected form of `clear`: version byte 1, 12-byte random nonce, ciphertext, 16-byte tag.
// Creates the key file in `keyDir` on first use. Empty when the key cannot be created or read, or
// the key file is unsafe (open to group or others, another user's, not 32 bytes).
std::optional<QByteArray> protect(const QByteArray& clear, const std::filesystem::path& keyDir);

// The clear bytes of a protected value; the caller wipes them after use. Empty when the value was
// not made with this folder's key, was changed, or the key is missing or unsafe. Never creates a key.
std::optional<QByteArray> unprotect(const QByteArray& protectedValue, const std::filesystem::path& keyDir);

}  // namespace zandrel::gui::proxy_password
