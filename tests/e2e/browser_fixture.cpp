/*
 * Runs a real Chromium against the built program in a temporary home and on an Xvfb display, and
 * lets a test drive and watch both. SetUp finds the tools and learns the display number that
 * environment() hands on. A test then starts the program so that the host manifest appears, adds
 * its extension to that manifest, and only then starts the browser. The extension's replies arrive
 * as requests to /report on the test's HTTP server, where reported() polls for them.
 */
#include "e2e/browser_fixture.h"

#include <signal.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/local_socket.h"
#include "support/child_process.h"
#include "support/wait.h"

namespace zandrel::test {

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

// Debian's package puts the browser itself here; its wrapper script in PATH adds flags of its own.
constexpr const char* debian_chromium = "/usr/lib/chromium/chromium";

std::string percent_decoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound makes sure that two characters follow the percent sign; one nearer the end is
        // copied as it is. "a%20b+c" becomes "a b c".
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// The value of `name` in the query of a request target, or nothing.
std::optional<std::string> query_value(const std::string& target, const std::string& name) {
    const size_t question = target.find('?');
    if (question == std::string::npos) return std::nullopt;
    std::istringstream query(target.substr(question + 1));
    for (std::string pair; std::getline(query, pair, '&');) {
        // The equals sign is part of the comparison, so "step" does not match "steps=1". The first
        // match wins, and "step=" gives an empty string rather than nothing.
        if (pair.starts_with(name + "=")) return percent_decoded(pair.substr(name.size() + 1));
    }
    return std::nullopt;
}

}  // namespace

std::string extension_id(const std::string& key) {
    // Base64 turns four characters into three bytes, so a buffer as long as the key is large
    // enough.
    std::string der(key.size(), '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(der.data()),
                                        reinterpret_cast<const unsigned char*>(key.data()),
                                        static_cast<int>(key.size()));
    if (decoded < 0) return {};
    // EVP_DecodeBlock counts the padding as zero bytes.
    const auto padding = static_cast<size_t>(std::count(key.end() - std::min<size_t>(key.size(), 2), key.end(), '='));
    // "TQ==" decodes to three bytes with two of padding, which leaves one. The hash must not
    // include the padding, or the id would differ from the browser's.
    der.resize(static_cast<size_t>(decoded) - padding);
    std::string id = sha256_of(der).substr(0, 32);
    // The digits map in order: 0 to a, 9 to j, a to k, f to p. This needs the hash in lower-case
    // hex.
    for (char& c : id) c = static_cast<char>('a' + (c <= '9' ? c - '0' : c - 'a' + 10));
    return id;
}

void BrowserEndToEnd::SetUp() {
    std::error_code ec;
    chromium_ = ::access(debian_chromium, X_OK) == 0 ? std::filesystem::path(debian_chromium)
                                                     : find_in_path("chromium");
    if (chromium_.empty()) GTEST_SKIP() << "Chromium is not installed (Debian package chromium)";
    const auto xvfb = find_in_path("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
    xdotool_ = find_in_path("xdotool");
    ASSERT_FALSE(xdotool_.empty()) << "xdotool is not installed (Debian package xdotool)";

    // Chromium's own folder, as on a machine where it was used: the program registers its host
    // only with browsers that have one.
    for (const char* sub : {"config/chromium", "data", "cache", "runtime"})
        std::filesystem::create_directories(home_.path() / sub);
    // runtime_dir() refuses a folder with any group or other permission, which a newly created one
    // has under a usual umask.
    std::filesystem::permissions(home_.path() / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(downloads());
    // The language is fixed because the tests find the download dialog by its Turkish title.
    const json settings{{"appearance/language", "tr"},
                        {"download/default_dir", downloads().string()},
                        {"general/start_with_windows", false}};
    write_file(home_.path() / "config" / "Zandrel" / "Zandrel.conf", settings.dump());

    // Xvfb picks a free display itself and writes its number once it accepts clients.
    const auto display_file = logs_.path() / "display";
    xvfb_ = std::make_unique<SessionProcess>(
        std::vector<std::string>{xvfb.string(), "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, logs_.path() / "xvfb.log", display_file);
    // The number is complete only once its newline is there; without that test a half-written
    // number could be read.
    ASSERT_TRUE(eventually(
        [&] { return std::filesystem::exists(display_file, ec) && read_file(display_file).ends_with('\n'); }, 30s))
        << log_tail(logs_.path() / "xvfb.log");
    // Drops the newline and adds the colon: "99" and a newline become ":99".
    display_ = ":" + read_file(display_file).substr(0, read_file(display_file).size() - 1);
}

// Runs after a skipped or failed SetUp too, so any of the processes may never have been started;
// reset() on an empty pointer does nothing.
void BrowserEndToEnd::TearDown() {
    if (HasFailure()) {
        for (const auto& log : {logs_.path() / "chromium.log", logs_.path() / "program.log", data() / "zandrel.log",
                                logs_.path() / "xvfb.log"})
            std::cout << "----- " << log.string() << " (its end) -----\n" << log_tail(log) << "\n";
    }
    // The browser goes first, so that it cannot have the host start another program after the kill
    // below. The display goes last because the others are its clients.
    browser_.reset();
    program_.reset();
    // What the browser's host started lives in a session of its own; it still has this home.
    kill_processes_with_environment(marker());
    xvfb_.reset();
}

std::string BrowserEndToEnd::log_tail(const std::filesystem::path& file) const {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return "(nothing)";
    std::istringstream text(read_file(file));
    std::deque<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
        // Keeps the last 80 lines: of a log with 100 lines, 21 to 100 remain.
        if (lines.size() > 80) lines.pop_front();
    }
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Browser, host and program must share these folders to find the same manifest and socket. The
// XDG_RUNTIME_DIR entry has to stay equal to marker(), by which TearDown finds leftover processes.
// The xcb platform makes Qt open its windows on the X display, where xdotool can reach them.
std::map<std::string, std::string> BrowserEndToEnd::environment() const {
    // The browser passes its environment to the host and the host to the program it starts.
    return {{"HOME", home_.path().string()},
            {"XDG_CONFIG_HOME", (home_.path() / "config").string()},
            {"XDG_DATA_HOME", (home_.path() / "data").string()},
            {"XDG_CACHE_HOME", (home_.path() / "cache").string()},
            {"XDG_RUNTIME_DIR", (home_.path() / "runtime").string()},
            {"DISPLAY", display_},
            {"QT_QPA_PLATFORM", "xcb"}};
}

void BrowserEndToEnd::start_program(const std::vector<std::string>& args) {
    std::vector<std::string> argv{ZANDREL_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    program_ = std::make_unique<SessionProcess>(argv, environment(), logs_.path() / "program.log");
    // The path bridge_socket_path() yields for the XDG_RUNTIME_DIR set in environment(). An answer
    // on it is the sign that the program is ready. ASSERT leaves only this function, so callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    const auto socket = home_.path() / "runtime" / "ZandrelBridge";
    ASSERT_TRUE(eventually([&] { return platform::local_socket_answers(socket); }, 30s));
}

// Needs an earlier start_program(), since `program_` is used without a check.
std::optional<int> BrowserEndToEnd::stop_program() {
    program_->signal(SIGTERM);
    return program_->wait_for(20s);
}

void BrowserEndToEnd::allow_test_extension() {
    const auto manifest = home_.path() / "config" / "chromium" / "NativeMessagingHosts" / "com.zandrel.native.json";
    std::error_code ec;
    // start_program() waits only for the socket, so the manifest needs a wait of its own.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(manifest, ec); }, 30s));
    json host = json::parse(read_file(manifest));
    EXPECT_EQ(host["path"],
              (std::filesystem::canonical(ZANDREL_PROGRAM).parent_path() / "zandrel_native_host").string());
    // The program lets only its published extension use the host. The test extension has an id of
    // its own (from the key in its manifest), so its origin is added to what the program wrote.
    const json extension = json::parse(read_file(std::filesystem::path(ZANDREL_E2E_EXTENSION_DIR) / "manifest.json"));
    host["allowed_origins"].push_back("chrome-extension://" + extension_id(extension["key"]) + "/");
    write_file(manifest, host.dump(4));
}

void BrowserEndToEnd::start_browser(json config) {
    // The extension is copied because config.json differs from test to test and the source folder
    // must stay unchanged. Call this once per test: copying over files that already exist throws.
    const auto extension = home_.path() / "extension";
    std::filesystem::copy(ZANDREL_E2E_EXTENSION_DIR, extension, std::filesystem::copy_options::recursive);
    config["server"] = server_.url("");
    write_file(extension / "config.json", config.dump());
    // The route is set before the browser starts, so that the extension's first report already
    // finds it.
    server_.route("/report", {{"body", "ok"}});
    browser_ = std::make_unique<SessionProcess>(
        std::vector<std::string>{chromium_.string(), "--headless=new", "--no-sandbox", "--disable-gpu",
                                 "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                 "--disable-sync", "--enable-logging=stderr",
                                 // Chromium reads the host manifests from NativeMessagingHosts in this folder.
                                 "--user-data-dir=" + (home_.path() / "config" / "chromium").string(),
                                 "--load-extension=" + extension.string(), "about:blank"},
        environment(), logs_.path() / "chromium.log");
}

std::optional<json> BrowserEndToEnd::reported(const std::string& step, std::chrono::milliseconds timeout) {
    std::optional<json> reply;
    eventually(
        [&] {
            for (const auto& request : server_.requests_for("/report")) {
                if (query_value(request.path, "step") != step) continue;
                // Parsing without exceptions turns a missing or malformed reply into a discarded
                // JSON value, so the result is empty only when the step was not reported in time.
                reply = json::parse(query_value(request.path, "reply").value_or(""), nullptr, false);
                return true;
            }
            return false;
        },
        timeout, [] { std::this_thread::sleep_for(50ms); });
    return reply;
}

std::string BrowserEndToEnd::xdotool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{xdotool_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildProcess tool(argv, {{"DISPLAY", display_}});
    std::string out;
    // Reading ends at the first empty line. It comes before wait() so that a tool with much to
    // print is not stuck on a full pipe while the test waits for its end.
    for (std::string line = tool.line(); !line.empty(); line = tool.line()) out += line + "\n";
    tool.wait();
    return out;
}

// xdotool search prints one window id per line, and an id can go straight back to xdotool(), for
// instance with windowfocus. No match gives an empty list. `visible_only` leaves out windows that
// exist but are not shown, such as a main window kept in the tray.
std::vector<std::string> BrowserEndToEnd::windows(const std::string& title, bool visible_only) const {
    std::vector<std::string> args{"search"};
    if (visible_only) args.push_back("--onlyvisible");
    args.insert(args.end(), {"--name", title});
    std::istringstream lines(xdotool(args));
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) out.push_back(line);
    return out;
}

}  // namespace zandrel::test
