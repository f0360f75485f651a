/*
 * Creates, hashes and reads back files over raw POSIX descriptors. Both writers take the same
 * path: create_file opens the target, write_all pushes the bytes out, and close_file reports a
 * late error; Fd closes the descriptor if something throws on the way. Both hash functions feed
 * one Sha256 object and end in its hex(). Failed system calls surface as std::system_error through
 * fail(), and OpenSSL failures as std::runtime_error.
 */
#include "support/test_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace zandrel::test {
namespace {

// The default err is evaluated at the call, so call this right after the system call that failed,
// before anything else can change errno.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int err = errno) {
    throw std::system_error(err, std::generic_category(), what + " " + path.string());
}

// Sole owner of a descriptor, with -1 meaning none. Moving goes through release(), so the source's
// destructor has nothing left to close.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// write() may accept fewer bytes than asked, so the loop advances by what was taken until nothing
// is left. Size 0 writes nothing.
void write_all(int fd, const char* data, size_t size, const std::filesystem::path& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before any byte was written; the same range is tried again.
            if (errno == EINTR) continue;
            fail("cannot write", path);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

Fd create_file(const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) fail("cannot create", path);
    return fd;
}

// Releases before closing so that ~Fd cannot close the number a second time. The destructor
// ignores close errors; this call is where a late write error becomes an exception.
void close_file(Fd& fd, const std::filesystem::path& path) {
    if (::close(fd.release()) != 0) fail("cannot close", path);
}

// splitmix64: fast, and good enough that no two blocks of a file look alike.
uint64_t next_random(uint64_t& state) {
    // The state moves by a fixed step and only the returned value is mixed, so the sequence
    // depends on the starting state alone. Unsigned wrap-around is part of the algorithm.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

class Sha256 {
public:
    Sha256() : ctx_(EVP_MD_CTX_new()) {
        if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1)
            throw std::runtime_error("EVP SHA-256 initialisation failed");
    }
    void update(const void* data, size_t size) {
        if (EVP_DigestUpdate(ctx_.get(), data, size) != 1) throw std::runtime_error("EVP_DigestUpdate failed");
    }
    // Finalises the digest, so call it once, after the last update().
    std::string hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx_.get(), digest, &length) != 1) throw std::runtime_error("EVP_DigestFinal_ex failed");
        static constexpr char digits[] = "0123456789abcdef";
        std::string out;
        out.reserve(length * 2);
        for (unsigned int i = 0; i < length; ++i) {
            // High half first: byte 0xAF gives "a", then "f".
            out += digits[digest[i] >> 4];
            out += digits[digest[i] & 0x0f];
        }
        return out;
    }

private:
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx_;
};

}  // namespace

TempDir::TempDir() {
    // mkdtemp overwrites the X characters in place, hence a mutable string whose final content is
    // the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp failed for", pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing, and the result is
    // ignored: a destructor must not throw.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path write_random_file(const std::filesystem::path& path, int64_t size, uint32_t seed) {
    if (size < 0) throw std::invalid_argument("write_random_file: negative size");
    Fd fd = create_file(path);
    // 4 MiB in 8-byte words: 524288 words.
    constexpr size_t block_words = (4u << 20) / sizeof(uint64_t);
    std::vector<uint64_t> block(block_words);
    uint64_t state = seed;
    auto left = static_cast<uint64_t>(size);
    while (left > 0) {
        const size_t bytes = static_cast<size_t>(std::min<uint64_t>(left, block_words * sizeof(uint64_t)));
        // Rounds up to whole words: 13 bytes left need 2 words, of which 13 of the 16 bytes are
        // written. Only the last block can be partial, so the word at a given offset is the same
        // for any size, which keeps shorter files prefixes of longer ones.
        const size_t words = (bytes + sizeof(uint64_t) - 1) / sizeof(uint64_t);
        for (size_t i = 0; i < words; ++i) block[i] = next_random(state);
        write_all(fd.get(), reinterpret_cast<const char*>(block.data()), bytes, path);
        left -= bytes;
    }
    close_file(fd, path);
    return path;
}

void write_file(const std::filesystem::path& path, std::string_view data) {
    Fd fd = create_file(path);
    write_all(fd.get(), data.data(), data.size(), path);
    close_file(fd, path);
}

std::string sha256_of(std::string_view data) {
    Sha256 sha;
    sha.update(data.data(), data.size());
    return sha.hex();
}

std::string sha256_of_file(const std::filesystem::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open", path);
    Sha256 sha;
    // Hashing in pieces of up to 1 MiB keeps memory use independent of the file's size.
    std::vector<char> buffer(1u << 20);
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path);
        }
        // Zero means end of file; a short read is not the end, so the loop goes on after one.
        if (n == 0) break;
        sha.update(buffer.data(), static_cast<size_t>(n));
    }
    return sha.hex();
}

std::string read_file(const std::filesystem::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open", path);
    std::string out;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", path);
        }
        if (n == 0) break;
        // Appends by count, so zero bytes in the file are kept.
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

}  // namespace zandrel::test
