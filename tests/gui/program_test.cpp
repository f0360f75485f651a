// The built program as a user starts it: real processes, offscreen, in a private home.
#include <signal.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <thread>

#include "core/version.h"
#include "platform/unique_fd.h"

#include "support/child_process.h"
#include "support/test_files.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* sub : {"config", "data", "runtime"}) std::filesystem::create_directories(home.path() / sub);
        std::filesystem::permissions(home.path() / "runtime", std::filesystem::perms::owner_all);
    }
    std::map<std::string, std::string> environment() const {
        return {{"HOME", home.path().string()},
                {"XDG_CONFIG_HOME", (home.path() / "config").string()},
                {"XDG_DATA_HOME", (home.path() / "data").string()},
                {"XDG_RUNTIME_DIR", (home.path() / "runtime").string()},
                {"QT_QPA_PLATFORM", "offscreen"}};
    }
    std::unique_ptr<ChildProcess> start(std::vector<std::string> args = {}) {
        args.insert(args.begin(), ZANDREL_PROGRAM);
        return std::make_unique<ChildProcess>(args, environment());
    }
    std::filesystem::path data() const { return home.path() / "data" / "Zandrel" / "Zandrel"; }
    std::string log() const {
        std::error_code ec;
        return std::filesystem::exists(data() / "zandrel.log", ec) ? read_file(data() / "zandrel.log") : "";
    }
    // Waits until the log holds `count` lines with `text`.
    bool logged(const std::string& text, int count = 1, std::chrono::seconds timeout = 20s) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            const std::string text_now = log();
            int n = 0;
            for (size_t at = text_now.find(text); at != std::string::npos; at = text_now.find(text, at + 1)) ++n;
            if (n >= count) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    TempDir home;
};

TEST_F(Program, OneInstanceRunsAndASecondStartExitsWithZero) {
    auto first = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads")) << log();

    auto tray_again = start({"--tray"});
    EXPECT_EQ(tray_again->wait_for(3s), 0);
    auto plain_again = start();
    EXPECT_EQ(plain_again->wait_for(5s), 0);  // asks the first one to show its window
    auto tray_late = start({"x", "--tray"});  // --tray counts in any position
    EXPECT_EQ(tray_late->wait_for(3s), 0);
    EXPECT_TRUE(first->running());
    EXPECT_EQ(log().find("Restored 0 downloads", log().find("Restored 0 downloads") + 1), std::string::npos);

    // A killed instance leaves its marker behind; the next start must still become the instance.
    first->signal(SIGKILL);
    first->wait();
    auto after_crash = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads", 2));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(after_crash->running());

    after_crash->signal(SIGTERM);  // the session ending quits in order
    EXPECT_EQ(after_crash->wait_for(10s), 0);
    EXPECT_TRUE(std::filesystem::exists(data() / "downloads.db"));
}

// One request on the running program's socket, blocking; the reply's body, or empty.
std::string ask_program(const std::filesystem::path& socket_path, const std::string& body) {
    platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    const uint32_t n = static_cast<uint32_t>(body.size());  // little-endian machine
    std::string out(reinterpret_cast<const char*>(&n), 4);
    out += body;
    if (::send(fd.get(), out.data(), out.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(out.size())) return {};
    std::string in;
    char chunk[4096];
    while (in.size() < 4 || in.size() < 4 + *reinterpret_cast<const uint32_t*>(in.data())) {
        const ssize_t got = ::recv(fd.get(), chunk, sizeof chunk, 0);
        if (got <= 0) return {};
        in.append(chunk, static_cast<size_t>(got));
    }
    return in.substr(4);
}

TEST_F(Program, AnswersTheBrowserOnItsSocket) {
    auto program = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads"));
    const auto socket_path = home.path() / "runtime" / "ZandrelBridge";
    std::string reply;
    for (int i = 0; i < 200 && reply.empty(); ++i) {
        reply = ask_program(socket_path, R"({"action":"ping"})");
        if (reply.empty()) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(reply, std::string(R"({"running":true,"status":"ok","version":")") + core::version + "\"}");
    // The main window notes that the extension has reached the program.
    const auto config = home.path() / "config" / "Zandrel" / "Zandrel.conf";
    for (int i = 0; i < 200 && read_file(config).find("extension_connected") == std::string::npos; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_NE(read_file(config).find("\"browser/extension_connected\": true"), std::string::npos) << read_file(config);
    program->signal(SIGTERM);
    EXPECT_EQ(program->wait_for(10s), 0);
    EXPECT_FALSE(std::filesystem::exists(socket_path));  // nothing left behind by an orderly end
}

TEST_F(Program, StartsWithTheSessionByDefault) {
    auto program = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads"));
    const auto entry = home.path() / "config" / "autostart" / "zandrel.desktop";
    for (int i = 0; i < 200 && !std::filesystem::exists(entry); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(read_file(entry).find(std::string("Exec=\"") + ZANDREL_PROGRAM + "\" --tray\n"), std::string::npos);
    program->signal(SIGTERM);
    EXPECT_EQ(program->wait_for(10s), 0);

    write_file(home.path() / "config" / "Zandrel" / "Zandrel.conf", R"({"general/start_with_windows": false})");
    auto again = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads", 2));
    for (int i = 0; i < 200 && std::filesystem::exists(entry); ++i) std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(std::filesystem::exists(entry));
    again->signal(SIGTERM);
    EXPECT_EQ(again->wait_for(10s), 0);
}

TEST_F(Program, UnusableDatabaseEndsWithExitCodeOne) {
    std::filesystem::create_directories(data() / "downloads.db");  // a folder where the file should be
    auto program = start({"--tray"});
    ASSERT_TRUE(logged("Restored 0 downloads"));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(program->running());  // the critical message waits for the user
    program->signal(SIGTERM);
    EXPECT_EQ(program->wait_for(10s), 1);
}

}  // namespace
}  // namespace zandrel::test
