#include "gui/platform/ProxyPassword.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/unique_fd.h"

namespace zandrel::gui::proxy_password {

namespace {

constexpr unsigned char formatVersion = 1;
constexpr int keySize = 32;
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr qsizetype overhead = 1 + nonceSize + tagSize;
constexpr qsizetype maxClearSize = 1 << 20;  // keeps every length well inside OpenSSL's int

// Wiped when it goes out of scope, whatever the path out.
struct Key {
    std::array<unsigned char, keySize> bytes{};
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

// The key's bytes as the text the file helpers write; a view, so no copy is left to wipe.
std::string_view keyText(const Key& key) { return {reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()}; }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Group or other access of any kind is refused: write access would let another user plant a key
// whose value they know.
bool readKey(int fd, Key& key) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) return false;
    if (st.st_size != keySize) return false;
    if (!platform::read_exactly(fd, key.bytes.data(), key.bytes.size())) return false;
    unsigned char extra = 0;
    return ::read(fd, &extra, 1) == 0;
}

bool loadKey(const std::filesystem::path& keyDir, Key& key) {
    if (keyDir.empty()) return false;
    platform::UniqueFd fd(::open((keyDir / keyFileName).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    return fd && readKey(fd.get(), key);
}

void syncFolder(const std::filesystem::path& dir) {
    platform::UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) ::fsync(fd.get());
}

bool loadOrCreateKey(const std::filesystem::path& keyDir, Key& key) {
    if (keyDir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(keyDir, ec);
    const std::filesystem::path path = keyDir / keyFileName;
    // O_EXCL makes the creation the one atomic claim: a key that exists is never replaced, so a
    // value protected earlier stays readable.
    platform::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd) return errno == EEXIST && loadKey(keyDir, key);
    // The umask may have taken owner bits away; the key must be exactly 0600.
    const bool written = ::fchmod(fd.get(), 0600) == 0 && RAND_bytes(key.bytes.data(), keySize) == 1 &&
                         platform::write_all(fd.get(), keyText(key)) && ::fsync(fd.get()) == 0;
    fd.reset();
    if (!written) {
        // A partial file would be refused for ever; removing it lets the next save try again.
        ::unlink(path.c_str());
        return false;
    }
    syncFolder(keyDir);
    return true;
}

std::optional<QByteArray> seal(const QByteArray& clear, const Key& key) {
    if (clear.size() > maxClearSize) return std::nullopt;
    QByteArray out(overhead + clear.size(), Qt::Uninitialized);
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    bytes[0] = formatVersion;
    unsigned char* nonce = bytes + 1;
    unsigned char* cipher = nonce + nonceSize;
    unsigned char* tag = cipher + clear.size();
    if (RAND_bytes(nonce, nonceSize) != 1) return std::nullopt;

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0;
    // The version byte is authenticated too, so it cannot be changed without detection.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes.data(), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes, 1) != 1) {
        return std::nullopt;
    }
    if (!clear.isEmpty() &&
        EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(clear.constData()),
                          static_cast<int>(clear.size())) != 1) {
        return std::nullopt;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), tag, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag) != 1) {
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> openSealed(const QByteArray& value, const Key& key) {
    if (value.size() < overhead || value.size() > overhead + maxClearSize) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.constData());
    if (bytes[0] != formatVersion) return std::nullopt;
    const unsigned char* nonce = bytes + 1;
    const unsigned char* cipher = nonce + nonceSize;
    const qsizetype cipherSize = value.size() - overhead;
    std::array<unsigned char, tagSize> tag{};
    std::copy_n(cipher + cipherSize, tagSize, tag.begin());

    QByteArray clear(cipherSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(clear.data());
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.bytes.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes, 1) == 1;
    if (ok && cipherSize > 0) {
        ok = EVP_DecryptUpdate(ctx.get(), out, &len, cipher, static_cast<int>(cipherSize)) == 1;
    }
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1;
    unsigned char tail[16];
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), tail, &len) > 0;
    if (!ok) {
        // Unauthenticated output is never handed out.
        OPENSSL_cleanse(clear.data(), static_cast<size_t>(clear.size()));
        return std::nullopt;
    }
    return clear;
}

}  // namespace

std::optional<QByteArray> protect(const QByteArray& clear, const std::filesystem::path& keyDir) {
    Key key;
    if (!loadOrCreateKey(keyDir, key)) return std::nullopt;
    return seal(clear, key);
}

std::optional<QByteArray> unprotect(const QByteArray& protectedValue, const std::filesystem::path& keyDir) {
    if (protectedValue.size() < overhead) return std::nullopt;
    Key key;
    if (!loadKey(keyDir, key)) return std::nullopt;
    return openSealed(protectedValue, key);
}

}  // namespace zandrel::gui::proxy_password
