/*
 * Exercises connecting to Unix domain sockets against real listeners made by listen_at. Nobody
 * accepts: a connection counts as made once the kernel has queued it, so one thread can play both
 * sides. The tests cover a missing file, a live listener, a stale socket file and a full queue.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/local_socket.h"
#include "support/test_files.h"

namespace zandrel::platform {
namespace {

using namespace std::chrono_literals;

// Gives an empty UniqueFd when bind or listen fails, so callers assert on the result before using
// it.
UniqueFd listen_at(const std::filesystem::path& path, int backlog) {
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is never written, which keeps the path
    // NUL-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    if (::listen(fd.get(), backlog) != 0) return {};
    return fd;
}

TEST(LocalSocket, ConnectsOnlyWhereSomeoneListensAndKnowsThePeer) {
    test::TempDir dir;
    const auto path = dir.path() / "socket";
    EXPECT_FALSE(connect_local_socket(path, 0ms));  // no file at all
    EXPECT_FALSE(local_socket_answers(path));
    {
        // Closing the server at the end of this block does not unlink the file that bind made,
        // which sets up the stale case below.
        auto server = listen_at(path, 4);
        ASSERT_TRUE(server);
        EXPECT_TRUE(local_socket_answers(path));
        auto client = connect_local_socket(path, 0ms);
        ASSERT_TRUE(client);
        EXPECT_EQ(peer_uid(client.get()), ::getuid());
        EXPECT_TRUE(peer_is_current_user(client.get()));
        // The connection blocks again: a read waits instead of failing with EAGAIN.
        EXPECT_EQ(::fcntl(client.get(), F_GETFL) & O_NONBLOCK, 0);
    }
    // The file of a server that went away is still there, but nobody answers on it.
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(local_socket_answers(path));
    EXPECT_FALSE(peer_uid(-1));
}

TEST(LocalSocket, AFullBacklogIsWaitedForAndThenGivenUp) {
    test::TempDir dir;
    const auto path = dir.path() / "socket";
    auto server = listen_at(path, 0);
    ASSERT_TRUE(server);
    std::vector<UniqueFd> queued;
    for (int i = 0; i < 8; ++i) {  // fill the backlog: nobody accepts
        auto fd = connect_local_socket(path, 0ms);
        // Stops at the first refusal, because the kernel may queue a connection even with a
        // backlog of 0.
        if (!fd) break;
        queued.push_back(std::move(fd));
    }
    ASSERT_FALSE(connect_local_socket(path, 0ms));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(connect_local_socket(path, 200ms));
    // Only the lower bound is checked, since a busy machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);
}

}  // namespace
}  // namespace zandrel::platform
