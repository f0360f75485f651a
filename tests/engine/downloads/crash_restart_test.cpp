#include <signal.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/download_fixture.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using nlohmann::json;

// The helper program as a real child process.
std::unique_ptr<ChildProcess> helper(std::vector<std::string> args) {
    args.insert(args.begin(), ZANDREL_MANAGER_HELPER);
    return std::make_unique<ChildProcess>(args);
}

class CrashRestart : public DownloadTest {
protected:
    std::filesystem::path data() const { return dir.path() / "data"; }
    json list_json(const std::string& id) const { return json::parse(read_file(data() / "list" / (id + ".json"))); }

    // Resumes `id` in a second run of the program; checks the restored state and the finished file.
    void resume_and_check(const std::string& id, const std::filesystem::path& source) {
        const json saved = list_json(id);
        const size_t before = transfers("/big.bin").size();
        server.route("/big.bin", {{"file", source.string()}});  // full speed now
        auto second = helper({data().string(), "resume", id});
        EXPECT_EQ(second->line(), "STATE 4");  // restored as Paused
        const std::string done = second->line();
        EXPECT_EQ(second->wait(), 0) << done;
        const std::string prefix = "DONE 5 ";
        ASSERT_TRUE(done.starts_with(prefix)) << done;
        EXPECT_EQ(sha256_of_file(done.substr(prefix.size())), sha256_of_file(source));

        // Every unfinished segment continued from its saved offset; finished ones were not asked for.
        std::set<std::string> expected;
        for (const auto& s : saved["segments"]) {
            const int64_t start = s["start"], total = s["total"], got = s["downloaded"];
            if (!s["complete"].get<bool>()) expected.insert(fmt::format("bytes={}-{}", start + got, start + total - 1));
        }
        std::set<std::string> resumed;
        const auto all = transfers("/big.bin");
        for (size_t i = before; i < all.size(); ++i) resumed.insert(all[i].range);
        EXPECT_EQ(resumed, expected);
        EXPECT_EQ(server.requests_for("/big.bin").size() - all.size(), 1u);  // the single probe of the first run
    }
};

TEST_F(CrashRestart, KilledMidDownloadResumesFromSavedSegments) {
    const auto source = serve("/big.bin", 8 * MiB, {{"rate", 64 * KiB}});
    std::string id;
    {
        auto first = helper({data().string(), "start", server.url("/big.bin"), (dir.path() / "out").string()});
        const std::string line = first->line();
        ASSERT_TRUE(line.starts_with("ID ")) << line;
        id = line.substr(3);
        // Running downloads are saved every ten seconds: wait for the first such save, then kill.
        bool saved = false;
        for (int i = 0; i < 300 && !saved; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            try {
                const json j = list_json(id);
                saved = j["state"] == 3 && !j["segments"].empty();
            } catch (const std::exception&) {
            }
        }
        ASSERT_TRUE(saved);
        first->signal(SIGKILL);
        first->wait();
    }
    EXPECT_GT(list_json(id)["downloaded"].get<int64_t>(), 0);
    resume_and_check(id, source);
}

TEST_F(CrashRestart, OrderlyQuitResumesAfterTheNextStart) {
    const auto source = serve("/big.bin", 4 * MiB, {{"rate", 256 * KiB}});
    auto first = helper(
        {data().string(), "start", server.url("/big.bin"), (dir.path() / "out").string(), std::to_string(1 * MiB)});
    const std::string line = first->line();
    ASSERT_TRUE(line.starts_with("ID ")) << line;
    const std::string id = line.substr(3);
    ASSERT_EQ(first->wait(), 0);
    const json saved = list_json(id);
    EXPECT_EQ(saved["state"], 3);  // stopped by the quit: saved as running, restored paused
    EXPECT_EQ(saved["error_message"], "Paused");
    resume_and_check(id, source);
}

}  // namespace
}  // namespace zandrel::test
