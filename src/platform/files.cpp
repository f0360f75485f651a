/*
 * Wraps Linux file calls for opening, reading, writing, moving and identifying files, and turns
 * errno into enums, booleans or empty optionals. The helpers that promise a full transfer loop
 * over interrupted and partial calls. A move tries a rename that refuses a taken name, then a hard
 * link where the file system lacks such a rename, and a copy beside the target when the two names
 * lie on different file systems. Several results are derived from errno, so no other call may come
 * between the failing one and its check.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

namespace zandrel::platform {

namespace {
constexpr size_t max_write = size_t{1} << 30;
}

// With O_APPEND the kernel places each write at the current end of the file, so writers sharing it
// need not agree on offsets.
UniqueFd open_append_shared(const std::filesystem::path& path) {
    return UniqueFd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
}

UniqueFd open_for_writing(const std::filesystem::path& path, bool truncate) {
    return UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0644));
}

CreateResult create_new_file(const std::filesystem::path& path) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd) return CreateResult::created;
    return errno == EEXIST ? CreateResult::exists : CreateResult::failed;
}

UniqueFd open_for_reading(const std::filesystem::path& path) {
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

SmallFileRead read_small_regular_file(const std::filesystem::path& path, size_t max_size, std::string& out) {
    out.clear();
    // Checked before opening, as opening some devices already acts; checked again on the
    // descriptor, as the name may have changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return SmallFileRead::cannot_open;
    if (!S_ISREG(st.st_mode)) return SmallFileRead::not_regular;
    // The name may have become a FIFO or a terminal since the stat: O_NONBLOCK keeps the open from
    // waiting for a writer, O_NOCTTY keeps a terminal from becoming the controlling one.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) return SmallFileRead::cannot_open;
    if (::fstat(fd.get(), &st) != 0) return SmallFileRead::cannot_open;
    if (!S_ISREG(st.st_mode)) return SmallFileRead::not_regular;
    if (static_cast<uint64_t>(st.st_size) > max_size) return SmallFileRead::too_large;
    // Read to its end, not to the size seen: the file may have grown since.
    out.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    for (;;) {
        // The spare byte tells a full buffer from the end of the file. A 10-byte file gets 11
        // bytes of room, so a read of 10 is followed by one that returns 0. If it has grown to
        // fill all 11, a `max_size` of 10 gives too_large, while 100 enlarges the buffer to 22 and
        // reads on.
        if (got == out.size()) {
            if (got > max_size) return SmallFileRead::too_large;
            out.resize(std::min(out.size() * 2, max_size + 1));
        }
        const ssize_t n = read_some(fd.get(), out.data() + got, out.size() - got);
        if (n < 0) return SmallFileRead::cannot_open;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    // Cuts off the unused room. Returns from inside the loop skip this, so `out` holds the file's
    // content only when the result is `read`.
    out.resize(got);
    return SmallFileRead::read;
}

ssize_t read_some(int fd, void* buffer, size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

// A size of 0 succeeds without reading. After a false return the buffer may be partly filled and
// the descriptor has moved past those bytes.
bool read_exactly(int fd, void* buffer, size_t size) {
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = read_some(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data: if 4 of 10 bytes went out, the next round sends
        // the remaining 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Uses pwrite, so the descriptor's own position is neither used nor moved. The descriptor must not
// be one opened with O_APPEND, because Linux then appends and ignores the offset.
bool write_all_at(int fd, const char* data, size_t size, int64_t offset) {
    while (size > 0) {
        // For example, 2.5 GiB goes out as 1, 1 and 0.5 GiB when every call writes its full piece;
        // a shorter write just leaves more for the next round.
        const size_t piece = size < max_write ? size : max_write;
        ssize_t n = ::pwrite(fd, data, piece, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

// Reads by offset and leaves the descriptor's position alone. A file shorter than `size` is no
// failure: the count returned is then its length.
int64_t read_head(int fd, char* buffer, size_t size) {
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, buffer + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(got);
}

void start_writeback(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

bool set_file_size(int fd, int64_t size) {
    int rc;
    do {
        rc = ::ftruncate(fd, static_cast<off_t>(size));
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

int64_t regular_file_size(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

namespace {

// rename(2) that never replaces: 0, or -1 with errno (EEXIST when `to` is taken).
int rename_without_replacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    // Other errors go back with errno intact; move_without_replacing relies on seeing EXDEV here
    // to switch to copying.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // Some file systems (and old kernels) cannot rename without replacing; a hard link claims
    // the name just as atomically.
    if (::link(from, to) != 0) return -1;
    ::unlink(from);
    return 0;
}

// Must be called straight after the failed call, while errno is still that call's.
MoveResult move_result_of_errno() { return errno == EEXIST ? MoveResult::exists : MoveResult::failed; }

// Builds the copy under a temporary name in the target's own folder, so that the last step is a
// rename within one file system and `to` never shows a partly copied file. `from` is deleted only
// after the name is claimed.
MoveResult copy_into_twin(const std::filesystem::path& from, const std::filesystem::path& to) {
    UniqueFd in = open_for_reading(from);
    if (!in) return MoveResult::failed;
    std::string twin_name = (to.parent_path() / ("." + to.filename().string() + ".XXXXXX")).string();
    UniqueFd out(::mkostemp(twin_name.data(), O_CLOEXEC));
    if (!out) return MoveResult::failed;
    // Taken after mkostemp, which replaces the X's in `twin_name` with the characters it chose.
    const std::filesystem::path twin = twin_name;
    auto fail = [&](MoveResult result) {
        std::error_code ec;
        std::filesystem::remove(twin, ec);
        return result;
    };
    ::fchmod(out.get(), 0644);
    std::string buffer(1 << 20, '\0');
    for (;;) {
        const ssize_t n = read_some(in.get(), buffer.data(), buffer.size());
        if (n < 0) return fail(MoveResult::failed);
        if (n == 0) break;
        if (!write_all(out.get(), std::string_view(buffer.data(), static_cast<size_t>(n)))) {
            return fail(MoveResult::failed);
        }
    }
    // The bytes must be on the disk before the source is deleted, or a power cut could lose both
    // copies.
    if (::fsync(out.get()) != 0) return fail(MoveResult::failed);
    out.reset();
    // The argument is evaluated before `fail` runs, so the result comes from the rename's errno
    // and not from removing the twin.
    if (rename_without_replacing(twin.c_str(), to.c_str()) != 0) return fail(move_result_of_errno());
    ::unlink(from.c_str());
    return MoveResult::moved;
}

}  // namespace

MoveResult move_without_replacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (rename_without_replacing(from.c_str(), to.c_str()) == 0) return MoveResult::moved;
    if (errno != EXDEV) return move_result_of_errno();
    // A copy is costly: none for a name that is visibly taken already.
    struct stat st {};
    // lstat also finds a dangling link. This is only a shortcut: the name can still be taken
    // during the copy, and the rename in copy_into_twin decides.
    if (::lstat(to.c_str(), &st) == 0) return MoveResult::exists;
    return copy_into_twin(from, to);
}

ExchangeResult exchange_files(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return ExchangeResult::exchanged;
    switch (errno) {
        case ENOENT: return ExchangeResult::missing;
        case EINVAL:
        case ENOSYS:
        case EOPNOTSUPP: return ExchangeResult::unsupported;
        default: return ExchangeResult::failed;
    }
}

// Existing attributes are overwritten. If only the referrer cannot be stored, the result is false
// but the origin stays recorded.
bool set_origin_attributes(const std::filesystem::path& file, std::string_view origin_url,
                           std::string_view referrer_url) {
    if (::setxattr(file.c_str(), "user.xdg.origin.url", origin_url.data(), origin_url.size(), 0) != 0) return false;
    if (!referrer_url.empty() &&
        ::setxattr(file.c_str(), "user.xdg.referrer.url", referrer_url.data(), referrer_url.size(), 0) != 0)
        return false;
    return true;
}

bool is_terminal(int fd) { return ::isatty(fd) == 1; }

std::optional<FileIdentity> file_identity(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

std::optional<FileStamp> file_stamp(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Joins seconds and nanoseconds into one number: 2 s and 5 ns give 2,000,000,005.
    auto nanos = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return FileStamp{{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)},
                     static_cast<int64_t>(st.st_size),
                     nanos(st.st_mtim),
                     nanos(st.st_ctim)};
}

// Asks the open descriptor, so the answer stays the same when the file's name is moved or reused.
std::optional<FileIdentity> file_identity(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

}  // namespace zandrel::platform
