// The listing runner with real child processes: what it keeps of the tool's output, and when it
// kills the tool.
#include "engine/media/media_listing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "support/child_process.h"
#include "support/test_files.h"
#include "support/wait.h"

namespace zandrel::engine {
namespace {

using namespace std::chrono_literals;

// The script goes to /bin/sh -c as one argument, so a case can redirect to stderr, leave a child
// in the background or exec another program.
ListingCommand shell(const std::string& script) { return ListingCommand{{"/bin/sh", "-c", script}, {}}; }

TEST(ListingRun, SplitsTheListingFromWhatTheToolSaidAndKillsWhatRunsAway) {
    struct Case {
        const char* name;
        std::string script;
        bool succeeded;
        std::string json;
        std::optional<std::string> errors;  // none: whatever came before the kill
        std::string shown;
    };
    const Case cases[] = {
        {"a listing with a warning before it", R"(echo 'WARNING: slow' >&2; echo ' {"title":"T"} ')", true,
         R"({"title":"T"})", "WARNING: slow", "WARNING: slow"},
        {"a failure: its last line is what the user reads",
         "printf 'first\\n\\nERROR: [generic] Unsupported URL: x\\n' >&2; exit 1", false, "",
         "first\nERROR: [generic] Unsupported URL: x", "[generic] Unsupported URL: x"},
        {"a listing with a failure code still failed", R"(echo '{"title":"T"}'; exit 1)", false, R"({"title":"T"})", "",
         ""},
        {"no JSON object", "echo '[1,2]'", true, "", "[1,2]", "[1,2]"},
        {"more output than the cap", "yes 'ERROR: again and again'", false, "", std::nullopt, ""},
        {"the time limit", "exec sleep 30", false, "", "", ""},
    };
    // Nothing sets this flag here, so a kill in these cases comes from the cap or the time limit.
    const std::atomic<bool> stop{false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        const ListingResult result = run_listing(shell(c.script), {}, 500ms, stop, 64 * 1024);
        // Ten seconds is generous for a 500 ms limit, yet a run that waited for the 30 s sleep to
        // end would miss it.
        EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
        EXPECT_TRUE(result.started);
        EXPECT_EQ(result.succeeded(), c.succeeded);
        EXPECT_EQ(result.json, c.json);
        // How much a flooding tool gets out before the kill depends on timing, so that case
        // compares neither the errors nor the shown line.
        if (c.errors) {
            EXPECT_EQ(result.errors, *c.errors);
            EXPECT_EQ(last_error_line(result.errors), c.shown);
        }
    }
    // A program that cannot be executed comes back as a result with started false and a reason,
    // not as a tool that ran and failed.
    const ListingResult missing = run_listing(ListingCommand{{"/nonexistent/yt-dlp"}, {}}, {}, 500ms, stop);
    EXPECT_FALSE(missing.started);
    EXPECT_FALSE(missing.start_error.empty());
}

TEST(ListingRun, AStopEndsTheToolAndWhatItStarted) {
    test::TempDir dir;
    const auto helper = dir.path() / "helper";
    std::atomic<bool> stop{false};
    ListingResult result;
    std::thread run([&] {
        // $! is the background sleep, and exec turns the shell into the second one, so the tool
        // and its helper are separate processes. Both would outlast the test without the stop.
        result = run_listing(shell("sleep 60 & echo $! > '" + helper.string() + "'; exec sleep 60"), {}, 60s, stop);
    });
    // The shell creates the file before echo fills it, hence the check for content. The outcome is
    // asserted only after the join, because leaving the test with a joinable thread would
    // terminate the program.
    const bool helperStarted =
        test::eventually([&] { return std::filesystem::exists(helper) && !test::read_file(helper).empty(); });
    stop = true;
    run.join();
    ASSERT_TRUE(helperStarted);
    EXPECT_FALSE(result.succeeded());
    const pid_t pid = std::stoi(test::read_file(helper));
    EXPECT_TRUE(test::eventually([&] { return test::process_ended(pid); })) << "the tool's helper outlived the stop";
}

}  // namespace
}  // namespace zandrel::engine
