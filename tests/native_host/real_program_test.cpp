// The host between a browser and the built program, offscreen in a private home.
#include <signal.h>

#include <gtest/gtest.h>

#include "core/version.h"
#include "native_host/host_fixture.h"
#include "platform/local_socket.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

TEST_F(HostTest, RelaysToTheRunningProgram) {
    TempDir home;
    write_file(home.path() / "config" / "Zandrel" / "Zandrel.conf", R"({"general/start_with_windows": false})");
    std::filesystem::create_directories(home.path() / "data");
    // The runtime folder is the one start_host() gives the host, so both use the same socket path.
    ChildProcess program({ZANDREL_PROGRAM, "--tray"}, {{"HOME", home.path().string()},
                                                       {"XDG_CONFIG_HOME", (home.path() / "config").string()},
                                                       {"XDG_DATA_HOME", (home.path() / "data").string()},
                                                       {"XDG_RUNTIME_DIR", runtime().string()},
                                                       {"QT_QPA_PLATFORM", "offscreen"}});
    // Without this wait the host could ask too early and give its own offline answer.
    ASSERT_TRUE(eventually([&] { return platform::local_socket_answers(socket_path()); }, 30s));

    auto host = start_host();
    // "running":true shows that the program answered, since the host alone says false.
    EXPECT_EQ(ask(*host, R"({"action":"ping"})"),
              std::string(R"({"running":true,"status":"ok","version":")") + core::version + "\"}");
    EXPECT_EQ(ask(*host, R"({"action":"get_downloads"})"), R"({"downloads":[]})");
    // With no action the name after the colon is empty. The error comes from the program; the host
    // alone would say that Zandrel is not running.
    EXPECT_EQ(ask(*host, R"({"url":"https://example.test/"})"), R"({"error":"Unknown action: "})");
    host->close_input();
    EXPECT_EQ(host->wait_for(10s), 0);

    // The host has ended by now and the program still runs; on SIGTERM it must exit with code 0.
    program.signal(SIGTERM);
    EXPECT_EQ(program.wait_for(10s), 0);
}

}  // namespace
}  // namespace zandrel::test
