#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "e2e/session_process.h"
#include "support/test_files.h"
#include "support/test_http_server.h"

namespace zandrel::test {

// The id a Chromium browser gives an unpacked extension with the public `key` (base64 DER) of
// its manifest: the first 32 hex digits of the key's SHA-256, with 0-f written as a-p.
std::string extension_id(const std::string& key);

// A real Chromium, headless, with the test extension, in front of the built host and program; the
// program on a virtual X display, driven as a user would with xdotool. Everything runs in a
// private home whose XDG_RUNTIME_DIR marks every process of the test, those started by others too.
class BrowserEndToEnd : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::map<std::string, std::string> environment() const;
    std::filesystem::path downloads() const { return home_.path() / "Downloads here"; }
    // The environment entry that every process of this test has.
    std::string marker() const { return "XDG_RUNTIME_DIR=" + (home_.path() / "runtime").string(); }
    std::filesystem::path data() const { return home_.path() / "data" / "Zandrel" / "Zandrel"; }

    // The built program, as the test's own child.
    void start_program(const std::vector<std::string>& args);
    // SIGTERM to the program the test started; its exit code.
    std::optional<int> stop_program();
    // Waits for the program's manifest in Chromium's folder and lets the test extension use the host.
    void allow_test_extension();
    // Chromium with a copy of the test extension whose config.json holds `config` and the server's address.
    void start_browser(nlohmann::json config);
    // The reply the extension reported for `step`, once it came.
    std::optional<nlohmann::json> reported(const std::string& step,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(40));

    // Windows on the display whose title matches the regular expression `title`.
    std::vector<std::string> windows(const std::string& title, bool visible_only) const;
    // Runs xdotool with `args` on the display; its standard output.
    std::string xdotool(const std::vector<std::string>& args) const;

    TestHttpServer server_;

private:
    std::string log_tail(const std::filesystem::path& file) const;

    TempDir home_;
    TempDir logs_;
    std::filesystem::path chromium_;
    std::filesystem::path xdotool_;
    std::string display_;
    std::unique_ptr<SessionProcess> xvfb_;
    std::unique_ptr<SessionProcess> program_;
    std::unique_ptr<SessionProcess> browser_;
};

}  // namespace zandrel::test
