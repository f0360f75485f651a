// From a real browser to a finished file: the test extension in Chromium, the built native host,
// the built program on a virtual display, and a user who confirms the download.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "e2e/browser_fixture.h"
#include "engine/record/download_info.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The main window: "Zandrel", with the number of running downloads while there are some.
constexpr const char* main_window = "^Zandrel( - .*)?$";

TEST_F(BrowserEndToEnd, ALinkFromTheBrowserIsConfirmedDownloadedAndShown) {
    const auto served = write_random_file(downloads().parent_path() / "served" / "payload.bin", 3'000'000, 11);
    server_.route("/files/payload.bin", {{"file", served.string()}, {"ranges", "yes"}});
    ASSERT_NO_FATAL_FAILURE(start_program({"--tray"}));
    ASSERT_NO_FATAL_FAILURE(allow_test_extension());
    start_browser({{"scenario", "download"}, {"file", server_.url("/files/payload.bin")}, {"filename", "payload.bin"}});

    const auto ping = reported("ping");
    ASSERT_TRUE(ping) << "the extension reported nothing";
    EXPECT_EQ(ping->value("running", false), true) << *ping;
    EXPECT_EQ(ping->value("status", ""), "ok") << *ping;
    EXPECT_EQ(reported("get_downloads"), json({{"downloads", json::array()}}));
    ASSERT_EQ(reported("add_download"), json({{"status", "pending"}}));

    // The information dialog is up before the reply; the main window stays in the tray until asked.
    std::vector<std::string> dialog;
    ASSERT_TRUE(eventually([&] { return !(dialog = windows("^İndirme Bilgisi$", true)).empty(); }, 30s));
    EXPECT_TRUE(windows(main_window, true).empty());
    // There is no window manager: the test gives the dialog the focus, and Return presses its
    // default button, "İndirmeyi Başlat".
    xdotool({"windowfocus", "--sync", dialog.front()});
    xdotool({"key", "Return"});

    const auto status = reported("get_status", 60s);
    ASSERT_TRUE(status) << "the download did not finish";
    EXPECT_EQ(status->value("state", -1), static_cast<int>(engine::DownloadState::Completed)) << *status;
    EXPECT_EQ(status->value("downloaded", int64_t{-1}), 3'000'000) << *status;
    EXPECT_EQ(status->value("output_path", ""), (downloads() / "payload.bin").string()) << *status;
    EXPECT_EQ(sha256_of_file(downloads() / "payload.bin"), sha256_of_file(served));

    EXPECT_EQ(reported("open_manager"), json({{"status", "opened"}}));
    EXPECT_TRUE(eventually([&] { return !windows(main_window, true).empty(); }, 20s));
    EXPECT_EQ(stop_program(), 0);
}

TEST_F(BrowserEndToEnd, TheHostStartsTheProgramWhenTheBrowserAsksForIt) {
    // As after an installation: the program ran once, registered the host, and ended.
    ASSERT_NO_FATAL_FAILURE(start_program({"--tray"}));
    ASSERT_NO_FATAL_FAILURE(allow_test_extension());
    ASSERT_EQ(stop_program(), 0);

    start_browser({{"scenario", "start"}});
    EXPECT_EQ(reported("open_manager"), json({{"status", "opened"}}));
    const auto ping = reported("ping");
    ASSERT_TRUE(ping) << "the extension reported nothing after open_manager";
    EXPECT_EQ(ping->value("running", false), true) << *ping;

    // The host started the built program beside it, in a session of its own, with the browser's
    // private environment: its socket answered above, and its window is on the test's display.
    std::vector<pid_t> started;
    for (pid_t pid : processes_with_environment(marker()))
        if (executable_of(pid) == std::filesystem::canonical(ZANDREL_PROGRAM)) started.push_back(pid);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(::getsid(started.front()), started.front());
    EXPECT_TRUE(eventually([&] { return !windows(main_window, true).empty(); }, 20s));
    // It ends in order when the session ends; TearDown kills whatever is left.
    ::kill(started.front(), SIGTERM);
    EXPECT_TRUE(eventually([&] { return !process_alive(started.front()); }, 20s));
}

}  // namespace
}  // namespace zandrel::test
