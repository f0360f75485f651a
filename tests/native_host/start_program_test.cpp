// The host starting the program: a stand-in `zandrel` beside the host's copy notes how it was
// started and, when asked, opens the bridge socket late, as a starting program does.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "native_host/host_fixture.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const std::string cannot_reach = R"({"error":"Cannot reach Zandrel"})";

class StartProgram : public HostTest {
protected:
    ~StartProgram() override {
        for (const auto& start : starts()) ::kill(start["pid"].get<pid_t>(), SIGKILL);
    }
    std::filesystem::path program() const { return host_folder() / "zandrel"; }
    void install_stand_in(std::string_view mode) const {
        std::filesystem::copy_file(ZANDREL_STAND_IN_PROGRAM, program());
        write_file(host_folder() / "mode", mode);
    }
    // One entry per start of the stand-in.
    std::vector<json> starts() const {
        std::vector<json> out;
        std::ifstream in(host_folder() / "starts.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
        return out;
    }
};

TEST_F(StartProgram, OpenManagerStartsTheProgramDetachedAndRelaysItsReply) {
    install_stand_in("listen");
    // Not close-on-exec, as a browser may leave a descriptor to the host: the program must not get it.
    const int stray = ::open("/dev/null", O_RDONLY);
    auto host = start_host();
    ::close(stray);

    // Actions that do not need the program never start it.
    EXPECT_EQ(ask(*host, R"({"action":"get_downloads"})"), R"({"downloads":[]})");
    EXPECT_EQ(ask(*host, R"({"action":"ping"})"), R"({"running":false,"status":"ok"})");
    EXPECT_TRUE(starts().empty());

    EXPECT_EQ(ask(*host, R"({"action":"open_manager"})"), R"({"status":"opened"})");
    const auto started = starts();
    ASSERT_EQ(started.size(), 1u);
    const json& start = started[0];
    EXPECT_EQ(start["argv"], json::array({program().string()}));
    EXPECT_EQ(start["cwd"], host_folder().string());
    EXPECT_EQ(start["session_leader"], true);
    EXPECT_EQ(start["streams"], json::array({"/dev/null", "/dev/null", "/dev/null"}));
    EXPECT_EQ(start["other_fds"], json::array());
    EXPECT_EQ(start["sigchld_ignored"], false);
    EXPECT_EQ(read_file(host_folder() / "requests"), "{\"action\":\"open_manager\"}\n");
}

TEST_F(StartProgram, AProgramThatNeverListensCannotBeReachedAndKeepsRunning) {
    install_stand_in("silent");
    auto host = start_host();
    EXPECT_EQ(ask(*host, R"({"action":"add_download","url":"https://example.test/f.zip"})"), cannot_reach);
    const auto started = starts();
    ASSERT_EQ(started.size(), 1u);  // no pipe after the start: no second attempt
    EXPECT_EQ(::kill(started[0]["pid"].get<pid_t>(), 0), 0);
    EXPECT_TRUE(host->running());
}

TEST_F(StartProgram, AProgramThatCannotStartCannotBeReachedAtOnce) {
    const struct {
        const char* name;
        bool file;
    } cases[] = {{"no program file", false}, {"a file that cannot be run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) {
            write_file(program(), "#!/bin/sh\nexit 0\n");
            std::filesystem::permissions(program(),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        }
        auto host = start_host();
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(ask(*host, R"({"action":"get_media_formats","url":"https://example.test/v"})"), cannot_reach);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);  // no waiting for a program that did not start
    }
}

}  // namespace
}  // namespace zandrel::test
