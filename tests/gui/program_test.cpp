// The built program as a user starts it: real processes, offscreen, in a private home.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstring>
#include <set>
#include <thread>

#include "core/version.h"
#include "engine/downloads/download_manager.h"
#include "platform/unique_fd.h"
#include "support/child_process.h"
#include "support/test_files.h"
#include "support/test_http_server.h"
#include "support/wait.h"

namespace zandrel::test {
namespace {

using namespace std::chrono_literals;
using engine::DownloadState;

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
    std::unique_ptr<ChildProcess> start(std::vector<std::string> args = {},
                                        const std::filesystem::path& program = ZANDREL_PROGRAM,
                                        const std::map<std::string, std::string>& changes = {}) {
        args.insert(args.begin(), program.string());
        auto env = environment();
        for (const auto& [name, value] : changes) env[name] = value;
        return std::make_unique<ChildProcess>(args, env);
    }
    std::filesystem::path data() const { return home.path() / "data" / "Zandrel" / "Zandrel"; }
    std::string log() const {
        std::error_code ec;
        return std::filesystem::exists(data() / "zandrel.log", ec) ? read_file(data() / "zandrel.log") : "";
    }
    // How many times the log holds `text` now.
    int times_logged(const std::string& text) const {
        const std::string text_now = log();
        int n = 0;
        for (size_t at = text_now.find(text); at != std::string::npos; at = text_now.find(text, at + 1)) ++n;
        return n;
    }
    // Waits until the log holds `count` lines with `text`.
    bool logged(const std::string& text, int count = 1, std::chrono::seconds timeout = 20s) const {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            if (times_logged(text) >= count) return true;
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
    EXPECT_EQ(tray_again->wait_for(30s), 0);
    auto plain_again = start();
    EXPECT_EQ(plain_again->wait_for(30s), 0);  // asks the first one to show its window
    auto tray_late = start({"x", "--tray"});   // --tray counts in any position
    EXPECT_EQ(tray_late->wait_for(30s), 0);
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

// Whatever is wrong with the runtime folder, a second start never runs beside the first on the
// same data folder: the lock in the data folder stands in for the one in the runtime folder.
TEST_F(Program, ASecondStartExitsAlsoWhenTheRuntimeFolderIsUnusable) {
    const std::string usable = (home.path() / "runtime").string();
    const std::string a_file = (home.path() / "runtime-file").string();
    const std::string open_folder = (home.path() / "runtime-open").string();
    write_file(a_file, "");
    std::filesystem::create_directories(open_folder);
    std::filesystem::permissions(open_folder, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                  std::filesystem::perms::group_exec |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
    struct Case {
        const char* name;
        std::string first, second;  // each start's XDG_RUNTIME_DIR
    };
    const Case cases[] = {
        {"a file", a_file, a_file},
        {"a folder open to others", open_folder, open_folder},
        {"only the first start's", a_file, usable},
        {"only the second start's", usable, open_folder},
    };
    int starts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = start({"--tray"}, ZANDREL_PROGRAM, {{"XDG_RUNTIME_DIR", c.first}});
        ASSERT_TRUE(logged("Restored 0 downloads", ++starts)) << log();
        auto second = start({}, ZANDREL_PROGRAM, {{"XDG_RUNTIME_DIR", c.second}});
        EXPECT_EQ(second->wait_for(20s), 0);
        EXPECT_TRUE(first->running());
        EXPECT_EQ(times_logged("Restored 0 downloads"), starts);
        first->signal(SIGTERM);
        EXPECT_EQ(first->wait_for(10s), 0);
    }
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

// A yt-dlp that an update left waiting takes the current one's place at the next start, before
// anything runs it: the first media download already goes through the new one.
TEST_F(Program, AWaitingYtDlpIsSwappedInAtStartAndUsedAtOnce) {
    const std::filesystem::path built_tools = std::filesystem::path(ZANDREL_PROGRAM).parent_path() / "tools";
    const std::filesystem::path ffmpeg = built_tools / "ffmpeg";
    if (!std::filesystem::exists(built_tools / "yt-dlp" / "yt-dlp") || !std::filesystem::exists(ffmpeg))
        GTEST_SKIP() << "no tools beside " << ZANDREL_PROGRAM;

    // The program in a folder of its own, so that its tools folder is this test's.
    const auto app = home.path() / "app";
    const auto tools = app / "tools";
    std::filesystem::create_directories(app);
    std::error_code linked;
    std::filesystem::create_hard_link(ZANDREL_PROGRAM, app / "zandrel", linked);
    if (linked) std::filesystem::copy_file(ZANDREL_PROGRAM, app / "zandrel");
    write_file(tools / "yt-dlp" / "yt-dlp", "#!/bin/sh\necho 'the old yt-dlp' >&2\nexit 2\n");
    write_file(tools / "yt-dlp" / "version.txt", "2026.01.01\n");
    std::filesystem::create_directories(tools / "yt-dlp.new");
    std::filesystem::copy_file(built_tools / "yt-dlp" / "yt-dlp", tools / "yt-dlp.new" / "yt-dlp");
    write_file(tools / "yt-dlp.new" / "version.txt", "2026.12.01\n");
    for (const auto& name : {"yt-dlp/yt-dlp", "yt-dlp.new/yt-dlp"})
        std::filesystem::permissions(tools / name, std::filesystem::perms::owner_all);
    std::filesystem::create_symlink(std::filesystem::canonical(ffmpeg), tools / "ffmpeg");

    const auto video = home.path() / "clip.mp4";
    ChildProcess make({ffmpeg.string(), "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc=duration=2:size=160x120:rate=10", "-c:v", "mpeg4", video.string()});
    ASSERT_EQ(make.wait(), 0);
    TestHttpServer server;
    server.route("/clip.mp4", {{"file", video.string()}, {"headers", {{"Content-Type", "video/mp4"}}}});

    // A media download the program finds waiting when it starts.
    std::string id;
    {
        engine::DownloadManager manager(data());
        engine::DownloadInfo info;
        info.url = server.url("/clip.mp4");
        info.media_format = "mp4";
        info.output_path = (home.path() / "out").string();
        info.output_is_folder = true;
        auto added = manager.add_download(info);
        ASSERT_TRUE(added);
        id = *added;
        manager.shutdown();
    }

    auto program = start({"--tray"}, app / "zandrel");
    ASSERT_TRUE(logged("Restored 1 downloads")) << log();
    EXPECT_NE(log().find("A new yt-dlp is in use"), std::string::npos);
    EXPECT_EQ(read_file(tools / "yt-dlp" / "version.txt"), "2026.12.01\n");
    EXPECT_FALSE(std::filesystem::exists(tools / "yt-dlp.new"));

    const auto socket_path = home.path() / "runtime" / "ZandrelBridge";
    for (int i = 0; i < 200 && ask_program(socket_path, R"({"action":"ping"})").empty(); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(ask_program(socket_path, R"({"action":"resume_download","id":")" + id + "\"}"),
              R"({"status":"resumed"})");
    nlohmann::json download;
    for (int i = 0; i < 600; ++i) {
        const auto reply = nlohmann::json::parse(ask_program(socket_path, R"({"action":"get_downloads"})"), nullptr,
                                                 false);
        if (reply.is_object() && reply["downloads"].size() == 1) download = reply["downloads"][0];
        const auto state = download.value("state", DownloadState::Pending);
        if (state == DownloadState::Completed || state == DownloadState::Failed) break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(download.value("state", DownloadState::Pending), DownloadState::Completed) << download.dump();
    const std::filesystem::path file = download.value("output_path", "");
    EXPECT_EQ(file.extension(), ".mp4");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    program->signal(SIGTERM);
    EXPECT_EQ(program->wait_for(10s), 0);
}

// A download the last quit stopped goes on by itself at the next start, as the quit question says.
TEST_F(Program, ADownloadTheQuitStoppedGoesOnAtTheNextStart) {
    TestHttpServer server;
    const auto source = home.path() / "source.bin";
    write_file(source, std::string(2 * 1024 * 1024, 'z'));
    server.route("/file.bin", {{"file", source.string()}, {"rate", 64 * 1024}});
    std::string id;
    {
        engine::DownloadManager manager(data());
        engine::DownloadInfo info;
        info.url = server.url("/file.bin");
        info.output_path = (home.path() / "out").string();
        info.output_is_folder = true;
        id = *manager.add_download(info);
        ASSERT_TRUE(manager.start_task(id));
        for (int i = 0; i < 1000 && manager.get_task(id)->downloaded() < 64 * 1024; ++i)
            std::this_thread::sleep_for(20ms);
        manager.shutdown();
    }
    server.route("/file.bin", {{"file", source.string()}});  // full speed now

    auto program = start({"--tray"});
    ASSERT_TRUE(logged("Restored 1 downloads")) << log();
    const auto socket_path = home.path() / "runtime" / "ZandrelBridge";
    auto state = DownloadState::Pending;
    for (int i = 0; i < 600 && state != DownloadState::Completed; ++i) {
        const auto reply = nlohmann::json::parse(ask_program(socket_path, R"({"action":"get_downloads"})"), nullptr,
                                                 false);
        if (reply.is_object() && reply["downloads"].size() == 1) state = reply["downloads"][0].value("state", state);
        if (state != DownloadState::Completed) std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(state, DownloadState::Completed);
    program->signal(SIGTERM);
    EXPECT_EQ(program->wait_for(10s), 0);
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

// A settings file cut short (a crash while it was written, a full disk) is kept beside it byte
// for byte before the defaults replace it, every time and never over an earlier copy; and since
// what it said about the session is lost, the session's entry decides: none before, none after.
TEST_F(Program, ADamagedSettingsFileIsKeptAsideAndStartsNothingWithTheSession) {
    const auto folder = home.path() / "config" / "Zandrel";
    const auto entry = home.path() / "config" / "autostart" / "zandrel.desktop";
    const std::string cut_short[] = {
        R"({"general/start_with_windows": false, "scheduler/jobs": "[{\"id\":1,\"kind\":\"sta)",
        "{\n    \"download/max_concurrent\": 2,\n    \"general/start_with_windows\": fal"};
    int starts = 0;
    for (const auto& text : cut_short) {
        write_file(folder / "Zandrel.conf", text);
        auto program = start({"--tray"});
        ASSERT_TRUE(logged("Restored 0 downloads", ++starts)) << log();
        program->signal(SIGTERM);  // handled once the start is complete
        EXPECT_EQ(program->wait_for(10s), 0);
        EXPECT_FALSE(std::filesystem::exists(entry));
        const auto settings = nlohmann::json::parse(read_file(folder / "Zandrel.conf"), nullptr, false);
        EXPECT_EQ(settings.value("general/start_with_windows", true), false) << settings.dump();
    }
    EXPECT_EQ(times_logged("] [WRN] gui/platform/SettingsFormat.cpp:"), 2) << log();
    std::multiset<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("Zandrel.conf.damaged-")) kept.insert(read_file(file.path()));
    }
    EXPECT_EQ(kept, std::multiset<std::string>(std::begin(cut_short), std::end(cut_short)));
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

// The native host's manifest as Chrome and Edge read it, naming the host at `host`.
std::string host_manifest(const std::string& host) {
    return "{\n"
           "    \"allowed_origins\": [\n"
           "        \"chrome-extension://komdpbmenillpabfedibnfbldbdlopij/\"\n"
           "    ],\n"
           "    \"description\": \"Zandrel Native Messaging Host\",\n"
           "    \"name\": \"com.zandrel.native\",\n"
           "    \"path\": \"" +
           host +
           "\",\n"
           "    \"type\": \"stdio\"\n"
           "}\n";
}

class Registration : public Program {
protected:
    void SetUp() override {
        Program::SetUp();
        for (const char* browser : {"google-chrome", "chromium", "microsoft-edge"})
            std::filesystem::create_directories(home.path() / "config" / browser);
    }
    // The data folder's manifest, then the one in each browser's folder.
    std::vector<std::filesystem::path> manifests() const {
        std::vector<std::filesystem::path> out{data() / "com.zandrel.native.json"};
        for (const char* browser : {"google-chrome", "chromium", "microsoft-edge"})
            out.push_back(home.path() / "config" / browser / "NativeMessagingHosts" / "com.zandrel.native.json");
        return out;
    }
    // Waits until every manifest names the host in `program_dir`.
    ::testing::AssertionResult allName(const std::filesystem::path& program_dir) const {
        const std::string expected = host_manifest((program_dir / "zandrel_native_host").string());
        const auto until = std::chrono::steady_clock::now() + 20s;
        for (;;) {
            std::string wrong;
            for (const auto& m : manifests()) {
                std::error_code ec;
                if (!std::filesystem::is_regular_file(m, ec) || read_file(m) != expected) wrong = m.string();
            }
            if (wrong.empty()) return ::testing::AssertionSuccess();
            if (std::chrono::steady_clock::now() > until) {
                std::error_code ec;
                return ::testing::AssertionFailure()
                       << wrong << " holds:\n"
                       << (std::filesystem::is_regular_file(wrong, ec) ? read_file(wrong) : "(nothing)")
                       << "\nexpected:\n"
                       << expected;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    void stop(std::unique_ptr<ChildProcess>& program) {
        program->signal(SIGTERM);
        EXPECT_EQ(program->wait_for(10s), 0);
    }
};

TEST_F(Registration, EveryStartWritesTheManifestsForTheProgramThatStartedLast) {
    auto first = start({"--tray"});
    EXPECT_TRUE(allName(std::filesystem::canonical(ZANDREL_PROGRAM).parent_path()));
    stop(first);
    // Each browser folder holds the manifest alone: no temporary twin is left behind.
    for (const auto& m : manifests()) {
        if (m.parent_path() == data()) continue;  // the log and the database live there too
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m.parent_path()), {}), 1) << m.parent_path();
    }

    // The program moved to a folder whose name needs more than ASCII.
    const auto moved = home.path() / "Programlar \xc3\xbc";
    std::filesystem::create_directories(moved);
    std::filesystem::copy_file(ZANDREL_PROGRAM, moved / "zandrel");
    auto again = start({"--tray"}, moved / "zandrel");
    EXPECT_TRUE(allName(moved));
    stop(again);
}

// A browser in use (its configuration folder exists) or installed (its program on PATH) gets a
// manifest, at every start; no other browser gets a folder.
TEST_F(Registration, BrowsersInUseOrInstalledAreRegistered) {
    std::filesystem::remove_all(home.path() / "config" / "google-chrome");
    std::filesystem::remove_all(home.path() / "config" / "microsoft-edge");
    const auto manifest = [&](const char* browser) {
        return home.path() / "config" / browser / "NativeMessagingHosts" / "com.zandrel.native.json";
    };
    // The machine's own browsers stay out of it: PATH holds only what the test puts there.
    const auto bin = home.path() / "bin";
    std::filesystem::create_directories(bin);
    const std::map<std::string, std::string> path{{"PATH", bin.string()}};
    auto first = start({"--tray"}, ZANDREL_PROGRAM, path);
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(manifest("chromium")); }, 20s));
    stop(first);  // registration is over by then
    EXPECT_TRUE(std::filesystem::exists(data() / "com.zandrel.native.json"));
    EXPECT_FALSE(std::filesystem::exists(home.path() / "config" / "google-chrome"));
    EXPECT_FALSE(std::filesystem::exists(home.path() / "config" / "microsoft-edge"));

    // Edge was started since: the next start registers it too.
    std::filesystem::create_directories(home.path() / "config" / "microsoft-edge");
    std::filesystem::remove(manifest("chromium"));
    auto second = start({"--tray"}, ZANDREL_PROGRAM, path);
    EXPECT_TRUE(eventually(
        [&] {
            return std::filesystem::exists(manifest("chromium")) && std::filesystem::exists(manifest("microsoft-edge"));
        },
        20s));
    stop(second);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "config" / "google-chrome"));

    // Chrome installed, never started: its extension, installed at its first start, finds the host.
    write_file(bin / "google-chrome-stable", "#!/bin/sh\n");
    std::filesystem::permissions(bin / "google-chrome-stable", std::filesystem::perms::owner_all);
    auto third = start({"--tray"}, ZANDREL_PROGRAM, path);
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(manifest("google-chrome")); }, 20s));
    stop(third);
    EXPECT_EQ(read_file(manifest("google-chrome")), read_file(data() / "com.zandrel.native.json"));
}

TEST_F(Registration, AManifestThatCannotBeWrittenIsLoggedAndTheStartGoesOn) {
    std::filesystem::create_directories(data() / "com.zandrel.native.json");  // a folder where the file should be
    auto program = start({"--tray"});
    ASSERT_TRUE(logged("Could not register the browser native host")) << log();
    const std::string text = log();
    const size_t end = text.find("Could not register the browser native host");
    const size_t begin = text.rfind('\n', end) + 1;  // npos + 1 is the first line
    EXPECT_NE(text.substr(begin, end - begin).find("] [WRN] gui/main.cpp:"), std::string::npos) << text;
    // The browsers keep what they had: here nothing.
    EXPECT_FALSE(std::filesystem::exists(home.path() / "config" / "google-chrome" / "NativeMessagingHosts"));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(program->running());
    stop(program);
}

}  // namespace
}  // namespace zandrel::test
