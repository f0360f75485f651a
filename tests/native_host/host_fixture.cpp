/*
 * Runs a small server on a local socket in the program's place and prepares the folders from which
 * a test starts its host process. The constructor listens before it starts the server thread,
 * which accepts a connection, reads its requests, records them and sends what the test's callback
 * returns. The mutex guards the connection count and the request list, which the test reads while
 * the server runs.
 */
#include "native_host/host_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "native_host/native_host.h"

namespace zandrel::test {

namespace {

// A peer that went away must not end the test with SIGPIPE.
void send_all(int fd, std::string_view bytes) {
    // send may take only part of the bytes, so the rest goes out in further rounds; a signal in
    // between just repeats the call.
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

}  // namespace

std::string frame(std::string_view body) {
    // A body of 300 bytes (0x012c) starts with 2c 01 00 00.
    const auto n = static_cast<uint32_t>(body.size());
    std::string out{static_cast<char>(n & 0xff), static_cast<char>(n >> 8 & 0xff), static_cast<char>(n >> 16 & 0xff),
                    static_cast<char>(n >> 24)};
    return out.append(body);
}

StandInServer::StandInServer(const std::filesystem::path& path, AnswerFor answer) : answer_(std::move(answer)) {
    listener_.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (!listener_ || ::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_.get(), 8) != 0) {
        throw std::runtime_error("cannot listen on " + path.string() + ": " + std::strerror(errno));
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    stop_read_.reset(fds[0]);
    stop_write_.reset(fds[1]);
    // Started last: the thread uses the listener, the stop pipe and the callback, so they must be
    // in place by then.
    thread_ = std::thread([this] { serve(); });
}

// The byte in the stop pipe wakes the thread from poll. It is never read, so a later readable()
// sees it too and both serving loops end, which lets join return.
StandInServer::~StandInServer() {
    (void)::write(stop_write_.get(), "x", 1);
    thread_.join();
}

int StandInServer::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

std::vector<StandInServer::Request> StandInServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool StandInServer::readable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stop_read_.get(), POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0) {
        if (errno != EINTR) return false;
    }
    // A stop wins over waiting data. A hang-up also sets revents, so a closed connection counts as
    // readable and read_message meets its end.
    return fds[1].revents == 0 && fds[0].revents != 0;
}

void StandInServer::serve() {
    while (readable(listener_.get())) {
        platform::UniqueFd connection(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!connection) continue;
        int number = 0;
        {
            std::lock_guard lock(mutex_);
            number = ++connections_;
        }
        serve_connection(connection.get(), number);
    }
}

void StandInServer::serve_connection(int fd, int connection) {
    while (readable(fd)) {
        auto request = native_host::read_message(fd);
        if (!request) return;
        {
            // Recorded before the answer goes out, so a test that has the reply also finds the
            // request in the list.
            std::lock_guard lock(mutex_);
            requests_.push_back({connection, *request});
        }
        const Answer answer = answer_(connection, *request);
        send_all(fd, answer.bytes);
        if (answer.close_after) return;
    }
}

HostTest::HostTest() {
    std::filesystem::create_directory(runtime());
    std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    std::filesystem::create_directory(host_folder());
    std::filesystem::copy_file(ZANDREL_NATIVE_HOST, host_folder() / "zandrel_native_host");
}

std::unique_ptr<ChildProcess> HostTest::start_host() const {
    return std::make_unique<ChildProcess>(std::vector<std::string>{(host_folder() / "zandrel_native_host").string()},
                                          std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", runtime().string()}},
                                          true);
}

void HostTest::send(ChildProcess& host, std::string_view body) {
    ASSERT_TRUE(native_host::write_message(host.input(), body));
}

std::optional<std::string> HostTest::reply(ChildProcess& host, std::chrono::milliseconds timeout) {
    pollfd fd{host.output(), POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
    return native_host::read_message(host.output());
}

std::string HostTest::ask(ChildProcess& host, std::string_view body) {
    send(host, body);
    // No reply and an empty reply look the same here; reply() tells them apart.
    return reply(host).value_or("");
}

}  // namespace zandrel::test
