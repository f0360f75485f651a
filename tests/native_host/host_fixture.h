#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/unique_fd.h"
#include "support/child_process.h"
#include "support/test_files.h"

namespace zandrel::test {

// `body` as one frame: its length as 4 bytes little-endian, then the body.
std::string frame(std::string_view body);

// Plays the running program on the bridge socket: a thread that accepts one connection at a
// time and answers each request as `answer` says.
class StandInServer {
public:
    struct Answer {
        std::string bytes;         // written as they are (use frame() for a whole reply)
        bool close_after = false;  // then the connection is closed
    };
    using AnswerFor = std::function<Answer(int connection, const std::string& request)>;
    struct Request {
        int connection;  // counted from 1 in the order of acceptance
        std::string body;
    };

    StandInServer(const std::filesystem::path& path, AnswerFor answer);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    int connections() const;
    std::vector<Request> requests() const;

private:
    void serve();
    void serve_connection(int fd, int connection);
    // Waits until `fd` is readable or the server is stopped; false then.
    bool readable(int fd) const;

    platform::UniqueFd listener_;
    platform::UniqueFd stop_read_;
    platform::UniqueFd stop_write_;
    AnswerFor answer_;
    mutable std::mutex mutex_;
    int connections_ = 0;
    std::vector<Request> requests_;
    std::thread thread_;
};

// Every test gets its own private runtime folder, so the bridge socket is its own, and its own
// copy of the built host in a folder of its own: a host that wrongly starts the program finds
// only what the test put beside it, never the built program.
class HostTest : public ::testing::Test {
protected:
    HostTest();
    std::filesystem::path runtime() const { return dir_.path() / "runtime"; }
    std::filesystem::path socket_path() const { return runtime() / "ZandrelBridge"; }
    std::filesystem::path host_folder() const { return dir_.path() / "host"; }

    // Starts the host copy with this test's runtime folder.
    std::unique_ptr<ChildProcess> start_host() const;

    static void send(ChildProcess& host, std::string_view body);
    // One frame from the host's output; nothing at its end or when none came within `timeout`.
    static std::optional<std::string> reply(ChildProcess& host,
                                            std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // Sends one message and returns the reply (empty when none came).
    static std::string ask(ChildProcess& host, std::string_view body);

private:
    TempDir dir_;
};

}  // namespace zandrel::test
