#include <signal.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <sstream>

#include "engine/download_fixture.h"
#include "engine/downloads/list_files.h"
#include "engine/util/file_names.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using nlohmann::json;

// The helper program as a real child process.
std::unique_ptr<ChildProcess> helper(std::vector<std::string> args) {
    // The program's own path comes first, as argv[0].
    args.insert(args.begin(), ZANDREL_MANAGER_HELPER);
    return std::make_unique<ChildProcess>(args);
}

// Both runs share data(). The test server outlives them, so its list of requests covers both.
class CrashRestart : public DownloadTest {
protected:
    std::filesystem::path data() const { return dir.path() / "data"; }
    // Throws when the file does not hold complete JSON, so callers that poll it catch exceptions.
    json list_json(const std::string& id) const { return json::parse(read_file(data() / "list" / (id + ".json"))); }

    // Resumes `id` in a second run of the program; checks the restored state and the finished file.
    void resume_and_check(const std::string& id, const std::filesystem::path& source) {
        // Read before the second run starts, since that run may write the file again.
        const json saved = list_json(id);
        // The server's list keeps growing; entries from this index on belong to the second run.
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
            // Here total is the segment's length. With start 2097152, total 2097152 and 1000 bytes
            // saved, the range is bytes=2098152-4194303.
            const int64_t start = s["start"], total = s["total"], got = s["downloaded"];
            if (!s["complete"].get<bool>()) expected.insert(fmt::format("bytes={}-{}", start + got, start + total - 1));
        }
        std::set<std::string> resumed;
        const auto all = transfers("/big.bin");
        for (size_t i = before; i < all.size(); ++i) resumed.insert(all[i].range);
        // Equal sets mean that no range is missing and none is extra; the order in which
        // connections ask does not matter.
        EXPECT_EQ(resumed, expected);
        // The transfers leave out the first-byte probe, so the difference counts the probes of
        // both runs: the resume must not send one.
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
        // A running download's progress is saved within two seconds: wait for such a save, then kill.
        bool saved = false;
        for (int i = 0; i < 300 && !saved; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            try {
                const json j = list_json(id);
                saved = j["state"] == DownloadState::Downloading && j["downloaded"].get<int64_t>() > 0;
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

TEST_F(CrashRestart, KilledAfterASplitResumesEveryPieceFromItsOwnBytes) {
    // The first range crawls: once the others are done, a free connection takes over most of it.
    const auto source = serve("/big.bin", 8 * MiB, {{"rate", 256 * KiB}, {"slow_start", 0}, {"slow_rate", 16 * KiB}});
    std::string id;
    json saved;
    {
        auto first = helper({data().string(), "start", server.url("/big.bin"), (dir.path() / "out").string()});
        const std::string line = first->line();
        ASSERT_TRUE(line.starts_with("ID ")) << line;
        id = line.substr(3);
        bool split = false;
        for (int i = 0; i < 600 && !split; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            try {
                saved = list_json(id);
                split = saved["state"] == DownloadState::Downloading && saved["segments"].size() > 4;
            } catch (const std::exception&) {
            }
        }
        ASSERT_TRUE(split);
        first->signal(SIGKILL);
        first->wait();
    }
    saved = list_json(id);
    const size_t before = transfers("/big.bin").size();
    server.route("/big.bin", {{"file", source.string()}});
    auto second = helper({data().string(), "resume", id});
    EXPECT_EQ(second->line(), "STATE 4");
    const std::string done = second->line();
    EXPECT_EQ(second->wait(), 0) << done;
    ASSERT_TRUE(done.starts_with("DONE 5 ")) << done;
    EXPECT_EQ(sha256_of_file(done.substr(7)), sha256_of_file(source));

    // Each unfinished piece went on from its saved bytes; no finished piece was asked for again.
    std::set<int64_t> resumed_from;
    const auto all = transfers("/big.bin");
    for (size_t i = before; i < all.size(); ++i) resumed_from.insert(std::stoll(all[i].range.substr(6)));
    for (const auto& s : saved["segments"]) {
        const int64_t start = s["start"], total = s["total"], got = s["downloaded"];
        if (s["complete"].get<bool>()) {
            for (const int64_t from : resumed_from) EXPECT_FALSE(from >= start && from < start + total) << from;
        } else {
            EXPECT_TRUE(resumed_from.contains(start + got)) << "piece at " << start;
        }
    }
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
    EXPECT_EQ(saved["state"], DownloadState::Downloading);  // stopped by the quit: saved as running, restored paused
    EXPECT_FALSE(saved.contains("error")) << "a pause is no failure";
    resume_and_check(id, source);
}

// The names in the output folder.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A list file whose plan holds every byte.
bool holds_every_byte(const json& j) {
    // An empty plan has to be refused here, since the loop below would let it pass.
    if (j["segments"].empty() || j["downloaded"] != j["total_size"]) return false;
    for (const auto& s : j["segments"]) {
        if (!s["complete"].get<bool>()) return false;
    }
    return true;
}

TEST_F(CrashRestart, KilledWhileConvertingFinishesWithoutDownloadingAgain) {
    const auto source = serve("/big.bin", 1 * MiB);
    const auto out = dir.path() / "out";
    auto first = helper({data().string(), "start", server.url("/big.bin"), out.string(), "-1", "webp"});
    const std::string line = first->line();
    ASSERT_TRUE(line.starts_with("ID ")) << line;
    const std::string id = line.substr(3);
    ASSERT_EQ(first->line(), "CONVERTING");
    first->signal(SIGKILL);
    first->wait();

    const json saved = list_json(id);
    EXPECT_EQ(saved["state"], DownloadState::Downloading);
    EXPECT_TRUE(holds_every_byte(saved)) << saved.dump();
    EXPECT_EQ(names_in(out), (std::set<std::string>{"big.bin"}));

    const size_t requests = server.requests_for("/big.bin").size();
    auto second = helper({data().string(), "resume", id});
    EXPECT_EQ(second->line(), "STATE 4");
    EXPECT_EQ(second->line(), "DONE 5 " + (out / "big.webp").string());
    EXPECT_EQ(second->wait(), 0);
    EXPECT_EQ(read_file(out / "big.webp"), "converted " + read_file(source));
    EXPECT_EQ(names_in(out), (std::set<std::string>{"big.webp"}));
    EXPECT_EQ(server.requests_for("/big.bin").size(), requests);
}

TEST_F(CrashRestart, KilledBeforeTheMoveFinishesWithoutDownloadingAgain) {
    // Slowed to leave time for the blocking folders before the last byte arrives.
    const auto source = serve("/big.bin", 1 * MiB, {{"rate", 256 * KiB}});
    const auto out = dir.path() / "out";
    auto first = helper({data().string(), "start", server.url("/big.bin"), out.string()});
    const std::string line = first->line();
    ASSERT_TRUE(line.starts_with("ID ")) << line;
    const std::string id = line.substr(3);
    // Once the name is chosen, folders take it and every other name the move would try, so the
    // run stays before its move; the kill comes as soon as the list file holds every byte.
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(out / "big.bin.zandrelpart"); }));
    std::vector<std::filesystem::path> blockers{out / "big.bin"};
    // With the plain name this makes max_free_name_tries folders, "big (1).bin" being the first
    // numbered one. One fewer would leave the move a free name.
    for (unsigned n = 1; n < engine::max_free_name_tries; ++n) blockers.push_back(out / fmt::format("big ({}).bin", n));
    for (const auto& b : blockers) std::filesystem::create_directory(b);
    ASSERT_TRUE(eventually(
        [&] {
            try {
                return holds_every_byte(list_json(id));
            } catch (const std::exception&) {
                return false;
            }
        },
        std::chrono::seconds(60)));
    first->signal(SIGKILL);
    first->wait();
    // The folders are empty, so remove takes them away and the second run can use the plain name.
    for (const auto& b : blockers) std::filesystem::remove(b);
    // The whole file still has its temporary name, which proves that the kill came before the
    // move.
    EXPECT_EQ(read_file(out / "big.bin.zandrelpart"), read_file(source));

    const size_t requests = server.requests_for("/big.bin").size();
    auto second = helper({data().string(), "resume", id});
    EXPECT_EQ(second->line(), "STATE 4");
    EXPECT_EQ(second->line(), "DONE 5 " + (out / "big.bin").string());
    EXPECT_EQ(second->wait(), 0);
    EXPECT_EQ(read_file(out / "big.bin"), read_file(source));
    EXPECT_EQ(names_in(out), (std::set<std::string>{"big.bin"}));
    EXPECT_EQ(server.requests_for("/big.bin").size(), requests);
}

// The list file of `id` in `data`, or null while there is none that parses.
json saved_record(const std::filesystem::path& data, const std::string& id) {
    try {
        return json::parse(read_file(data / "list" / (id + ".json")));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool says_running(const json& j) {
    return j.is_object() && engine::is_active(engine::state_from_int(j["state"].get<int>()));
}

// A kill right after the finished file was moved into place, before the next save: the list file
// still holds what the transfer's start or a progress save wrote, seconds behind. The file is
// found by its identity where the move put it and is finished without a byte fetched again.
TEST_F(CrashRestart, KilledRightAfterTheMoveFindsTheFileWhereItWent) {
    const auto source = serve("/big.bin", 1 * MiB, {{"rate", 256 * KiB}});
    const struct {
        const char* name;
        bool name_taken;  // another file took the name during the transfer
        const char* placed;
    } cases[] = {{"under its name", false, "big.bin"}, {"under a free name", true, "big (1).bin"}};
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = dir.path() / fmt::format("data-{}", round);
        const auto out = dir.path() / fmt::format("out-{}", round++);
        const auto list = data / "list";
        auto first = helper({data.string(), "start", server.url("/big.bin"), out.string()});
        const std::string line = first->line();
        ASSERT_TRUE(line.starts_with("ID ")) << line;
        const std::string id = line.substr(3);
        std::string behind;  // a list file that holds the plan but not yet all its bytes
        ASSERT_TRUE(eventually([&] {
            const json j = saved_record(data, id);
            if (!says_running(j) || j["segments"].empty() || holds_every_byte(j)) return false;
            behind = j.dump();
            return true;
        }));
        if (c.name_taken) write_file(out / "big.bin", "someone else's");
        EXPECT_EQ(first->line(), "COMPLETED");
        first->signal(SIGKILL);
        first->wait();
        write_file(list / (id + ".json"), behind);

        const size_t requests = server.requests_for("/big.bin").size();
        auto second = helper({data.string(), "restart", id});
        EXPECT_EQ(second->line(), "STATE 4");
        EXPECT_EQ(second->line(), "DONE 5 " + (out / c.placed).string());
        EXPECT_EQ(second->wait(), 0);
        EXPECT_EQ(read_file(out / c.placed), read_file(source));
        EXPECT_EQ(server.requests_for("/big.bin").size(), requests);
        std::set<std::string> names{c.placed};
        if (c.name_taken) {
            EXPECT_EQ(read_file(out / "big.bin"), "someone else's");
            names.insert("big.bin");
        }
        EXPECT_EQ(names_in(out), names);
        const json finished = saved_record(data, id);
        EXPECT_EQ(finished["state"], DownloadState::Completed);
        EXPECT_TRUE(holds_every_byte(finished)) << finished.dump();
    }
}

// A kill at any moment of a run: the next start finds the download running, goes on with it by
// itself, and ends with the file's bytes under its own name and no other file.
TEST_F(CrashRestart, KilledAtAnyMomentGoesOnByItselfAtTheNextStart) {
    constexpr int64_t size = 4 * MiB;
    const auto source = serve("/big.bin", size);
    const struct {
        const char* moment;
        json route;
        // Holds until the moment to kill has come; `out` is the download's folder.
        std::function<bool(const json& saved, const std::filesystem::path& out)> now;
    } cases[] = {
        {"before the probe ends", {{"delay_ms", 30000}}, [](const json& j, const auto&) { return says_running(j); }},
        {"0.5 s into the transfer",
         {{"rate", 128 * KiB}},
         [](const json& j, const auto&) {
             if (!says_running(j) || j["segments"].empty()) return false;
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             return true;
         }},
        {"in the middle of the transfer",
         {{"rate", 128 * KiB}},
         [](const json& j, const auto&) { return says_running(j) && j["downloaded"].get<int64_t>() >= size / 2; }},
        // Folders take every name the move would try, so the run waits before its move.
        {"at the finishing move",
         {{"rate", 2 * MiB}},
         [](const json& j, const std::filesystem::path& out) {
             if (std::filesystem::exists(out / "big.bin.zandrelpart") && !std::filesystem::exists(out / "big.bin")) {
                 std::filesystem::create_directory(out / "big.bin");
                 for (unsigned n = 1; n < engine::max_free_name_tries; ++n) {
                     std::filesystem::create_directory(out / fmt::format("big ({}).bin", n));
                 }
             }
             return says_running(j) && holds_every_byte(j);
         }},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        const auto data = dir.path() / fmt::format("data-{}", round);
        const auto out = dir.path() / fmt::format("out-{}", round++);
        json route = c.route;
        route["file"] = source.string();
        server.route("/big.bin", route);
        auto first = helper({data.string(), "start", server.url("/big.bin"), out.string()});
        const std::string line = first->line();
        ASSERT_TRUE(line.starts_with("ID ")) << line;
        const std::string id = line.substr(3);
        ASSERT_TRUE(eventually([&] { return c.now(saved_record(data, id), out); }, std::chrono::seconds(60)));
        first->signal(SIGKILL);
        first->wait();
        std::filesystem::create_directories(out);  // not made yet when the probe never ended
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            if (entry.is_directory()) std::filesystem::remove(entry.path());
        }

        server.route("/big.bin", {{"file", source.string()}});  // full speed now
        auto second = helper({data.string(), "restart", id});
        EXPECT_EQ(second->line(), "STATE 4");  // restored paused as it was running, then goes on
        EXPECT_EQ(second->line(), "DONE 5 " + (out / "big.bin").string());
        EXPECT_EQ(second->wait(), 0);
        EXPECT_EQ(sha256_of_file(out / "big.bin"), sha256_of_file(source));
        EXPECT_EQ(names_in(out), (std::set<std::string>{"big.bin"}));
    }
}

TEST_F(CrashRestart, WritesRefusedByAReadOnlyListFolderAreMadeGoodOnceItIsWritable) {
    const auto source = serve("/big.bin", 2 * MiB, {{"rate", 128 * KiB}});
    const auto list = data() / "list";
    const auto out = dir.path() / "out";
    auto first = helper({data().string(), "start", server.url("/big.bin"), out.string()});
    const std::string line = first->line();
    ASSERT_TRUE(line.starts_with("ID ")) << line;
    const std::string id = line.substr(3);
    ASSERT_TRUE(eventually([&] { return says_running(saved_record(data(), id)); }));
    std::filesystem::permissions(list, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The download completes while no write gets through; the trouble is told once.
    std::set<std::string> heard;
    while (heard.size() < 2) {
        const std::string next = first->line();
        ASSERT_FALSE(next.empty());
        if (next.starts_with("LIST_TROUBLE ")) {
            EXPECT_EQ(next, "LIST_TROUBLE " + std::make_error_code(std::errc::permission_denied).message());
            EXPECT_FALSE(heard.contains("trouble"));
            heard.insert("trouble");
        } else if (next == "COMPLETED") {
            heard.insert("completed");
        }
    }
    EXPECT_TRUE(says_running(saved_record(data(), id)));
    // No twin left behind; the spare the writes go through stays while the program runs.
    EXPECT_EQ(names_in(list), (std::set<std::string>{id + ".json", std::string(engine::list_spare_name)}));
    std::filesystem::permissions(list, std::filesystem::perms::owner_all);
    EXPECT_EQ(first->line(), "LIST_SAVED");
    EXPECT_EQ(list_json(id)["state"], DownloadState::Completed);
    first->signal(SIGKILL);
    first->wait();

    auto second = helper({data().string(), "restart", id});
    EXPECT_EQ(second->line(), "STATE 5");
    EXPECT_EQ(second->line(), "DONE 5 " + (out / "big.bin").string());
    EXPECT_EQ(second->wait(), 0);
    EXPECT_EQ(sha256_of_file(out / "big.bin"), sha256_of_file(source));
}

// A disk that fills up during the download: the download's folder is a small file system of its
// own, mounted in a private namespace of the helper, so the machine's disks are left alone.
TEST_F(CrashRestart, AFullDiskFailsTheDownloadAndCountsOnlyWrittenBytes) {
    if (ChildProcess({"/usr/bin/unshare", "--user", "--map-root-user", "--mount", "/bin/true"}).wait() != 0) {
        GTEST_SKIP() << "private mount namespaces are not available here";
    }
    serve("/full.bin", 2 * MiB, {{"ranges", "ignore"}, {"content_length", false}});
    const auto out = dir.path() / "out";
    std::filesystem::create_directories(out);
    constexpr int64_t disk_size = 100 * KiB;
    ChildProcess full({"/usr/bin/unshare", "--user", "--map-root-user", "--mount", "/bin/sh", "-c",
                       "mount -t tmpfs -o size=" + std::to_string(disk_size) + " full \"$4\" && exec \"$0\" \"$@\"",
                       ZANDREL_MANAGER_HELPER, data().string(), "start", server.url("/full.bin"), out.string()},
                      {{"HELPER_RETRIES", "0"}});
    ASSERT_TRUE(full.line().starts_with("ID "));
    const std::string failed = full.line();
    EXPECT_EQ(full.wait(), 1) << failed;
    const std::string prefix = "FAILED disk_full ";
    ASSERT_TRUE(failed.starts_with(prefix)) << failed;
    EXPECT_LE(std::stoll(failed.substr(prefix.size())), disk_size);  // the bytes the disk took, no more
}

}  // namespace
}  // namespace zandrel::test
