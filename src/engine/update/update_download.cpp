/*
 * Fetches a file over HTTP while hashing it, and gives it its final name only once size and hash
 * match the manifest entry. libcurl hands each chunk to a write callback, which counts, hashes and
 * stores it through a context on the caller's stack; a progress callback polls the cancel flag.
 * The same SHA-256 helpers also hash a file that is already open.
 */
#include "engine/update/update_download.h"

#include <fcntl.h>
#include <unistd.h>

#include <curl/curl.h>
#include <openssl/evp.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <vector>

#include "core/error_codes.h"
#include "engine/update/hex.h"
#include "engine/update/update_request.h"
#include "platform/files.h"
#include "platform/unique_fd.h"

namespace zandrel::engine {

namespace {

struct DigestDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Digest = std::unique_ptr<EVP_MD_CTX, DigestDeleter>;

Digest new_sha256() {
    Digest ctx(EVP_MD_CTX_new());
    // A context that cannot be initialised is dropped, so callers have a single null test for both
    // failures.
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) ctx.reset();
    return ctx;
}

std::string finish_sha256(EVP_MD_CTX* ctx) {
    // The buffer has room for the largest digest and is then cut to the length written: 32 bytes
    // for SHA-256, which become 64 hex digits.
    std::vector<uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1) return {};
    digest.resize(length);
    return hex_encode(digest);
}

// Borrows the descriptor and the digest; download_verified owns both and must keep them alive
// until the transfer has ended.
struct DownloadContext {
    int fd = -1;
    EVP_MD_CTX* digest = nullptr;
    int64_t limit = 0;
    int64_t received = 0;
    bool failed = false;
};

// Refuses the chunk that takes the file past its manifest size, so a hostile server cannot fill the disk.
size_t write_update_chunk(char* data, size_t size, size_t count, void* context) {
    auto& ctx = *static_cast<DownloadContext*>(context);
    const size_t bytes = size * count;
    // With a limit of 1000 and 900 received, a chunk of 100 is taken and one of 101 gets 0, which
    // libcurl treats as a write error.
    if (static_cast<uint64_t>(bytes) > static_cast<uint64_t>(ctx.limit - ctx.received)) return 0;
    ctx.received += static_cast<int64_t>(bytes);
    if (EVP_DigestUpdate(ctx.digest, data, bytes) != 1 || !platform::write_all(ctx.fd, std::string_view(data, bytes))) {
        ctx.failed = true;
        return 0;
    }
    return bytes;
}

// A non-zero return makes libcurl abort the transfer, so a cancelled download ends as a failed
// one.
int abort_if_cancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

}  // namespace

core::Result<void> download_verified(const UpdateEntry& entry, const std::filesystem::path& destination,
                                     const std::atomic<bool>& cancel, const std::filesystem::path& ca_file) {
    std::error_code ec;
    // An error here is not looked at; without the folder, the open below fails and reports it.
    std::filesystem::create_directories(destination.parent_path(), ec);
    CurlHandle request = make_update_request(entry.url, ca_file);
    if (!request) return core::fail(core::Kind::cannot_create_request);
    Digest digest = new_sha256();
    if (!digest) return core::fail(core::Kind::update_file_unverified);

    // The suffix is appended to the file name itself, so both names share one folder and the final
    // rename replaces the destination in one step.
    std::filesystem::path partial = destination;
    partial += ".part";
    // A partial file left by an earlier run, or anything planted at its name, goes first: the
    // name itself is removed, never what a link there points at.
    if (::unlink(partial.c_str()) != 0 && errno != ENOENT) return core::fail(core::Kind::update_file_open_failed);
    platform::UniqueFd fd(::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd) return core::fail(core::Kind::update_file_open_failed);

    DownloadContext context{fd.get(), digest.get(), entry.size, 0, false};
    CURL* curl = request.get();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_update_chunk);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abort_if_cancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
    // libcurl leaves progress reporting off by default, and without this line the cancel callback
    // would not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // The order matters: a flag that is already set skips the request, and context.failed means
    // something only after the transfer has run.
    const bool transferred = !cancel && curl_easy_perform(curl) == CURLE_OK && !context.failed;
    // release() gives up ownership so that the descriptor is not closed twice; the result is kept
    // because a write error may show up only at close.
    const bool closed = ::close(fd.release()) == 0;
    const std::string hash = finish_sha256(digest.get());

    if (!transferred || !closed) {
        std::filesystem::remove(partial, ec);
        return core::fail(core::Kind::update_download_failed);
    }
    // An empty hash means the digest could not be finished; it is refused by itself, or it would
    // match an entry whose sha256 is empty.
    if (context.received != entry.size || hash.empty() || hash != entry.sha256) {
        std::filesystem::remove(partial, ec);
        return core::fail(core::Kind::update_file_unverified);
    }
    std::filesystem::rename(partial, destination, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return core::fail(core::Kind::update_file_write_failed);
    }
    return {};
}

std::string sha256_of_descriptor(int fd) {
    Digest digest = new_sha256();
    if (!digest) return {};
    std::vector<char> block(1 << 20);
    for (;;) {
        // Reading starts at the descriptor's current offset, so a caller that wants the whole file
        // passes one that has not been read from yet.
        const ssize_t n = platform::read_some(fd, block.data(), block.size());
        if (n < 0) return {};
        if (n == 0) break;
        if (EVP_DigestUpdate(digest.get(), block.data(), static_cast<size_t>(n)) != 1) return {};
    }
    return finish_sha256(digest.get());
}

}  // namespace zandrel::engine
