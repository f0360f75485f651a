#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "engine/download_fixture.h"
#include "engine/downloads/download_manager.h"
#include "engine/list_writes.h"
#include "platform/unique_fd.h"

namespace zandrel::test {
namespace {

using engine::DownloadManager;
using engine::DownloadState;
using nlohmann::json;

class Queue : public DownloadTest {
protected:
    std::filesystem::path data() const { return dir.path() / "data"; }
    // Reads the saved record, which can differ from the state in memory: a download stopped by a
    // quit is Paused in memory but 3 on disk.
    json list_json(const std::string& id) const { return json::parse(read_file(data() / "list" / (id + ".json"))); }
    std::vector<DownloadState> states(DownloadManager& m, const std::vector<std::string>& ids) {
        std::vector<DownloadState> out;
        for (const auto& id : ids) out.push_back(m.get_task(id)->state());
        return out;
    }
    static int active(const std::vector<DownloadState>& s) {
        return static_cast<int>(std::count_if(s.begin(), s.end(), engine::is_active));
    }
};

TEST_F(Queue, StartQueueFillsTheLimitInOrderOfAdding) {
    serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    // Quick, but not before the first look: a slot that frees starts the next download at once.
    serve("/quick.bin", 32 * KiB, {{"delay_ms", 500}});
    DownloadManager manager(data());
    std::vector<std::string> ids;
    // The second download finishes quickly, so its slot goes to the fifth.
    for (int i = 0; i < 10; ++i) ids.push_back(*manager.add_download(record_for(i == 1 ? "/quick.bin" : "/slow.bin")));
    manager.start_queue();
    auto s = states(manager, ids);
    EXPECT_EQ(active(s), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(engine::is_active(s[i])) << i;
    ASSERT_TRUE(eventually([&] { return manager.get_task(ids[1])->state() == DownloadState::Completed; }));
    ASSERT_TRUE(eventually([&] { return engine::is_active(manager.get_task(ids[4])->state()); }));
    s = states(manager, ids);
    EXPECT_EQ(active(s), 4);
    for (int i = 5; i < 10; ++i) EXPECT_EQ(s[i], DownloadState::Pending) << i;

    // Stop: Downloading pauses, Pending stays, nothing is started any more.
    for (int i : {0, 2, 3, 4}) {
        ASSERT_TRUE(eventually([&] { return manager.get_task(ids[i])->state() == DownloadState::Downloading; })) << i;
    }
    manager.stop_queue();
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(manager.get_task(ids[i])->state(), DownloadState::Paused) << i;
    manager.process_queue();  // what the worker's tick does
    for (int i = 5; i < 10; ++i) EXPECT_EQ(manager.get_task(ids[i])->state(), DownloadState::Pending) << i;

    // Paused, Completed (and Failed) downloads are never started by the queue.
    manager.start_queue();
    s = states(manager, ids);
    EXPECT_EQ(s[1], DownloadState::Completed);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(s[i], DownloadState::Paused) << i;
    for (int i = 5; i < 9; ++i) EXPECT_TRUE(engine::is_active(s[i])) << i;
    EXPECT_EQ(s[9], DownloadState::Pending);
}

TEST_F(Queue, QueuedTasksWaitForASlotAndReturnToPendingOnStop) {
    serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    serve("/late.bin", 10 * KiB, {{"delay_ms", 3000}});
    DownloadManager manager(data());
    manager.max_concurrent = 2;
    const std::string a = *manager.add_download(record_for("/late.bin"));
    const std::string b = *manager.add_download(record_for("/slow.bin"));
    const std::string c = *manager.add_download(record_for("/slow.bin"));
    // With the queue off, queueing starts at once while a slot is free.
    ASSERT_TRUE(manager.queue_task(a));
    EXPECT_TRUE(engine::is_active(manager.get_task(a)->state()));
    ASSERT_TRUE(manager.queue_task(b));
    ASSERT_TRUE(manager.queue_task(c));
    EXPECT_EQ(manager.get_task(c)->state(), DownloadState::Queued);
    const auto written = std::filesystem::last_write_time(data() / "list" / (c + ".json"));
    ASSERT_TRUE(eventually([&] { return manager.get_task(a)->state() == DownloadState::Detecting; }));
    // b past its start, so that the stop leaves it in a state that stays (paused).
    ASSERT_TRUE(eventually([&] { return manager.get_task(b)->state() == DownloadState::Downloading; }));

    manager.stop_queue();
    EXPECT_EQ(manager.get_task(c)->state(), DownloadState::Pending);
    EXPECT_EQ(manager.get_task(a)->state(), DownloadState::Detecting);  // still connecting: goes on
    EXPECT_EQ(std::filesystem::last_write_time(data() / "list" / (c + ".json")), written);

    // Queueing a task in any state but Pending changes nothing.
    const DownloadState before = manager.get_task(b)->state();
    ASSERT_NE(before, DownloadState::Pending);
    ASSERT_TRUE(manager.queue_task(b));
    EXPECT_EQ(manager.get_task(b)->state(), before);
}

TEST_F(Queue, LimitZeroStartsNothingButDirectStartsStillWork) {
    serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    DownloadManager manager(data());
    manager.max_concurrent = 0;
    const std::string a = *manager.add_download(record_for("/slow.bin"));
    const std::string b = *manager.add_download(record_for("/slow.bin"));
    manager.start_queue();
    ASSERT_TRUE(manager.queue_task(b));
    manager.process_queue();  // what the worker's tick does
    EXPECT_EQ(manager.get_task(a)->state(), DownloadState::Pending);
    EXPECT_EQ(manager.get_task(b)->state(), DownloadState::Queued);
    ASSERT_TRUE(manager.start_task(a));
    EXPECT_TRUE(engine::is_active(manager.get_task(a)->state()));
    ASSERT_TRUE(eventually([&] { return manager.get_task(a)->state() == DownloadState::Downloading; }));
    ASSERT_TRUE(manager.pause_task(a));
    ASSERT_TRUE(manager.resume_task(a));
    EXPECT_TRUE(engine::is_active(manager.get_task(a)->state()));
}

// Queueing and unqueueing reach the task's owner as every other state change does.
TEST_F(Queue, QueueMovesAreAnnouncedLikeEveryOtherChange) {
    DownloadManager manager(data());
    manager.max_concurrent = 0;  // nothing leaves the queue
    const std::string id = *manager.add_download(record_for("/never.bin"));
    const auto task = manager.get_task(id);
    std::vector<DownloadState> announced;
    engine::DownloadTask::Callbacks callbacks = task->set_callbacks({});
    callbacks.state = [&announced, owner = callbacks.state](DownloadState state, const std::string& text) {
        announced.push_back(state);
        owner(state, text);
    };
    task->set_callbacks(std::move(callbacks));
    ASSERT_TRUE(manager.queue_task(id));
    manager.stop_queue();
    ASSERT_TRUE(manager.queue_task(id));
    manager.shutdown();
    EXPECT_EQ(task->state(), DownloadState::Pending);
    EXPECT_EQ(announced, (std::vector{DownloadState::Queued, DownloadState::Pending, DownloadState::Queued,
                                      DownloadState::Pending}));
}

TEST_F(Queue, QuitPausesRunningDownloadsAndUnqueuesQueuedOnes) {
    serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    std::string running, queued;
    {
        DownloadManager manager(data());
        manager.max_concurrent = 1;
        running = *manager.add_download(record_for("/slow.bin"));
        queued = *manager.add_download(record_for("/slow.bin"));
        ASSERT_TRUE(manager.queue_task(running));
        ASSERT_TRUE(manager.queue_task(queued));
        ASSERT_TRUE(eventually([&] { return manager.get_task(running)->downloaded() > 20 * KiB; }));
        manager.shutdown();
        EXPECT_EQ(manager.get_task(running)->state(), DownloadState::Paused);
        EXPECT_EQ(manager.get_task(queued)->state(), DownloadState::Pending);
    }
    const json r = list_json(running);
    EXPECT_EQ(r["state"], DownloadState::Downloading);  // saved as running, so that the next start goes on with it
    EXPECT_FALSE(r.contains("error")) << "a pause is no failure";
    EXPECT_GT(r["downloaded"].get<int64_t>(), 20 * KiB);
    EXPECT_EQ(r["segments"].size(), 4u);
    EXPECT_EQ(list_json(queued)["state"], DownloadState::Pending);
}

// The next start goes on with what the quit stopped, from where it was; what the user paused or
// never started stays as it was. Restoring alone (as a program that does not resume) pauses it.
TEST_F(Queue, WhatTheQuitStoppedResumesAtTheNextStartAndNothingElse) {
    const auto source = serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    std::string running, paused, pending;
    {
        DownloadManager manager(data());
        running = *manager.add_download(record_for("/slow.bin"));
        paused = *manager.add_download(record_for("/slow.bin"));
        pending = *manager.add_download(record_for("/slow.bin"));
        for (const auto& id : {running, paused}) ASSERT_TRUE(manager.start_task(id));
        ASSERT_TRUE(eventually([&] { return manager.get_task(paused)->state() == DownloadState::Downloading; }));
        ASSERT_TRUE(manager.pause_task(paused));
        ASSERT_TRUE(eventually([&] { return manager.get_task(running)->downloaded() > 20 * KiB; }));
        manager.shutdown();
    }
    EXPECT_EQ(list_json(paused)["state"], DownloadState::Paused);
    const int64_t saved = list_json(running)["downloaded"];

    server.route("/slow.bin", {{"file", source.string()}});  // full speed now
    const size_t before = server.requests_for("/slow.bin").size();
    DownloadManager manager(data());
    manager.restore();
    EXPECT_EQ(states(manager, {running, paused, pending}),
              (std::vector<DownloadState>{DownloadState::Paused, DownloadState::Paused, DownloadState::Pending}));
    EXPECT_EQ(manager.get_task(running)->downloaded(), saved);  // goes on from there
    manager.resume_interrupted();
    ASSERT_TRUE(eventually([&] { return manager.get_task(running)->state() == DownloadState::Completed; }));
    EXPECT_EQ(sha256_of_file(manager.get_task(running)->info_copy().output_path), sha256_of_file(source));
    EXPECT_EQ(states(manager, {paused, pending}),
              (std::vector<DownloadState>{DownloadState::Paused, DownloadState::Pending}));
    EXPECT_GT(server.requests_for("/slow.bin").size(), before);
}

TEST_F(Queue, ARunningDownloadsListFileFollowsItWithinSeconds) {
    serve("/slow.bin", 1536 * KiB, {{"rate", 64 * KiB}});  // four connections: about six seconds
    ListWrites writes(data() / "list");
    DownloadManager manager(data());
    const std::string id = *manager.add_download(record_for("/slow.bin"));
    const auto task = manager.get_task(id);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(manager.start_task(id));
    // The transfer's start is saved as it begins: running, with its plan and temporary file in
    // the same write (the write follows the state's change on the task's thread).
    json begun;
    ASSERT_TRUE(eventually([&] {
        begun = list_json(id);
        return begun["state"] == DownloadState::Downloading;
    }));
    EXPECT_EQ(begun["segments"].size(), 4u);
    EXPECT_EQ(begun["temp_path"], task->info_copy().temp_path);
    // Progress reaches the file while the download runs.
    ASSERT_TRUE(eventually([&] { return task->downloaded() > 256 * KiB; }));
    const int64_t seen = task->downloaded();
    EXPECT_TRUE(
        eventually([&] { return list_json(id)["downloaded"].get<int64_t>() >= seen; }, std::chrono::seconds(10)));
    ASSERT_TRUE(eventually([&] { return task->state() == DownloadState::Completed; }));
    task->join_thread();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(list_json(id)["state"], DownloadState::Completed);
    // The add, the transfer's start and the completion, and between them no more than one every
    // two seconds.
    const int written = writes.of(id + ".json");
    EXPECT_GT(written, 3);
    EXPECT_LE(written, 3 + static_cast<int>(seconds / 2) + 1) << seconds;
}

TEST_F(Queue, AQuickDownloadWritesOnlyWhatARestartNeeds) {
    serve("/quick.bin", 64 * KiB);
    ListWrites writes(data() / "list");
    DownloadManager manager(data());
    manager.restore();  // the worker runs, as in the program
    const std::string id = *manager.add_download(record_for("/quick.bin"));
    ASSERT_TRUE(manager.start_task(id));
    const auto task = manager.get_task(id);
    ASSERT_TRUE(eventually([&] { return task->state() == DownloadState::Completed; }));
    task->join_thread();
    // The add, the transfer's start, the completion.
    EXPECT_EQ(writes.of(id + ".json"), 3);
    manager.shutdown();  // the quit writes nothing the file holds already
    EXPECT_EQ(writes.of(id + ".json"), 3);
    EXPECT_EQ(list_json(id)["state"], DownloadState::Completed);
}

TEST_F(Queue, AListFromOneServerGoesOnOverTheConnectionOfTheDownloadBefore) {
    const std::vector<std::string> paths{"/one.bin", "/two.bin", "/three.bin"};
    for (const auto& path : paths) serve(path, 16 * KiB);
    DownloadManager manager{std::filesystem::path()};
    manager.max_concurrent = 1;
    std::vector<std::string> ids;
    for (const auto& path : paths) ids.push_back(*manager.add_download(record_for(path)));
    manager.start_queue();
    for (const auto& id : ids) {
        ASSERT_TRUE(eventually([&] { return manager.get_task(id)->state() == DownloadState::Completed; }));
    }
    std::set<std::string> connections;
    for (const auto& path : paths) {
        for (const auto& request : server.requests_for(path)) connections.insert(request.connection);
    }
    EXPECT_EQ(connections.size(), 1u);
}

TEST_F(Queue, SegmentedDownloadsShareTheManagersThreadsAndEndWithIt) {
    // Four connections each, two at a time: the later downloads' connections run on the threads
    // the earlier ones left.
    std::vector<std::filesystem::path> sources;
    std::vector<std::string> ids;
    std::optional<DownloadManager> manager(std::in_place, std::filesystem::path());
    manager->max_concurrent = 2;
    for (int i = 0; i < 6; ++i) {
        const std::string path = "/part-" + std::to_string(i) + ".bin";
        sources.push_back(serve(path, 1 * MiB + 777 * i, {}, 11 + i));
        ids.push_back(*manager->add_download(record_for(path)));
    }
    manager->start_queue();
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto task = manager->get_task(ids[i]);
        ASSERT_TRUE(eventually([&] { return task->state() == DownloadState::Completed; })) << i;
        EXPECT_EQ(task->info_copy().segment_count, 4u);
        EXPECT_EQ(sha256_of_file(task->info_copy().output_path), sha256_of_file(sources[i])) << i;
    }

    // Going with connections still receiving: every one of them ends before the manager is gone.
    std::vector<std::string> slow;
    for (int i = 0; i < 2; ++i) {
        const std::string path = "/slow-" + std::to_string(i) + ".bin";
        serve(path, 2 * MiB, {{"rate", 64 * KiB}});
        slow.push_back(*manager->add_download(record_for(path)));
        ASSERT_TRUE(manager->start_task(slow.back()));
    }
    for (const auto& id : slow) {
        const auto task = manager->get_task(id);
        ASSERT_TRUE(eventually([&] { return task->downloaded() > 128 * KiB; }));
    }
    manager.reset();
}

// The names in a folder.
std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST_F(Queue, AFailedListWriteIsToldOnceAndTriedAgainUntilItSucceeds) {
    const auto list = data() / "list";
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& spare)> break_it;
        std::function<void()> mend;
        bool mends_itself;
    } cases[] = {
        // The first write refuses the link in the spare's place and takes it away: the next one succeeds.
        {"a link at the spare's name",
         [](const std::filesystem::path& spare) { std::filesystem::create_symlink("/dev/full", spare); }, [] {}, true},
        {"a list folder that is a file",
         [&](const std::filesystem::path&) {
             std::filesystem::remove_all(list);
             write_file(list, "in the way");
         },
         [&] { std::filesystem::remove(list); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data());
        std::filesystem::create_directories(list);
        DownloadManager manager(data());
        manager.restore();  // the worker runs, as in the program
        std::mutex mutex;
        std::vector<std::pair<std::string, std::error_code>> told;
        manager.set_list_trouble_callback([&](const std::string& folder, std::error_code reason) {
            std::lock_guard lock(mutex);
            told.emplace_back(folder, reason);
        });
        auto told_count = [&] {
            std::lock_guard lock(mutex);
            return told.size();
        };
        engine::DownloadInfo info = record_for("/idle.bin");
        info.id = test_id(1);
        c.break_it(list / engine::list_spare_name);
        core::Result<> saved;
        ASSERT_TRUE(manager.add_download(info, &saved));
        EXPECT_FALSE(saved);  // the caller learns that the download is not safe yet
        // A second failure while the first is not mended is not told again.
        engine::DownloadInfo other = record_for("/idle.bin");
        other.id = test_id(2);
        ASSERT_TRUE(manager.add_download(other));
        {
            std::lock_guard lock(mutex);
            // A self-mending failure may already be told mended by the worker's next save.
            if (c.mends_itself) {
                ASSERT_GE(told.size(), 1u);
                ASSERT_LE(told.size(), 2u);
            } else {
                ASSERT_EQ(told.size(), 1u);
            }
            EXPECT_EQ(told[0].first, list.string());
            EXPECT_TRUE(told[0].second);
        }
        c.mend();
        ASSERT_TRUE(eventually(
            [&] {
                return std::filesystem::exists(list / (info.id + ".json")) &&
                       std::filesystem::exists(list / (other.id + ".json"));
            },
            std::chrono::seconds(10)));
        EXPECT_EQ(list_json(info.id)["url"], info.url);
        ASSERT_TRUE(eventually([&] { return told_count() == 2; }));
        {
            std::lock_guard lock(mutex);
            EXPECT_FALSE(told[1].second);  // told once every file is written again
        }
        EXPECT_EQ(names_in(list), (std::set<std::string>{info.id + ".json", other.id + ".json"}));
        manager.set_list_trouble_callback(nullptr);
    }
}

// Turns the list folder's spare file, which every write goes through, into a FIFO that is already
// full: the next save stays in its write, as on a stalled disk, until release().
class StalledSpare {
public:
    explicit StalledSpare(const std::filesystem::path& list) : path_((list / engine::list_spare_name).string()) {
        std::filesystem::remove(path_);  // the file the last write swapped out
        EXPECT_EQ(::mkfifo(path_.c_str(), 0644), 0);
        reader_.reset(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        platform::UniqueFd filler(::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        const std::string block(4096, ' ');
        while (::write(filler.get(), block.data(), block.size()) > 0) {
        }
    }
    // Once the filler has gone the reader sees a hang-up, until a save opens the spare.
    bool save_waiting() const {
        pollfd p{reader_.get(), POLLIN, 0};
        ::poll(&p, 1, 0);
        return (p.revents & POLLHUP) == 0;
    }
    // Drains the FIFO until the save closes it; returns what the save wrote.
    std::string release() {
        std::string text;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(reader_.get(), buffer, sizeof buffer);
            if (n > 0) {
                text.append(buffer, static_cast<size_t>(n));
            } else if (n == 0) {
                break;
            } else {
                pollfd p{reader_.get(), POLLIN, 0};
                ::poll(&p, 1, 100);
            }
        }
        return text.substr(text.find_first_not_of(' '));
    }

private:
    std::string path_;
    // Has to stay open while a save runs: a write to a FIFO without a reader raises SIGPIPE or
    // fails with EPIPE.
    platform::UniqueFd reader_;
};

TEST_F(Queue, ListWritesLeaveTheManagerFreeForOtherCallers) {
    serve("/slow.bin", 4 * MiB, {{"rate", 64 * KiB}});
    const struct {
        const char* save;
        const char* path;
        int state;
        bool periodic;
    } cases[] = {{"a transfer's start", "/slow.bin", 3, false},
                 {"the worker's periodic save", "/slow.bin", 3, true},
                 {"a download's end", "/missing.bin", 6, false},
                 {"a cancel", "/slow.bin", 7, false}};
    for (const auto& c : cases) {
        DownloadManager manager(data());
        manager.restore();  // starts the worker
        const std::string id = *manager.add_download(record_for(c.path));
        std::unique_ptr<StalledSpare> spare;
        if (!c.periodic) spare = std::make_unique<StalledSpare>(data() / "list");
        std::future<core::Result<>> cancel;
        if (c.state == 7) {
            cancel = std::async(std::launch::async, [&] { return manager.cancel_task(id); });
        } else {
            ASSERT_TRUE(manager.start_task(id));
        }
        if (c.periodic) {
            // Once the transfer's start is on disk, the next write is the worker's.
            ASSERT_TRUE(eventually([&] { return list_json(id)["state"] == DownloadState::Downloading; }));
            spare = std::make_unique<StalledSpare>(data() / "list");
        }
        ASSERT_TRUE(eventually([&] { return spare->save_waiting(); }, std::chrono::seconds(20))) << c.save;
        auto other_caller = std::async(std::launch::async, [&] { return manager.list_tasks().size(); });
        const bool answered = other_caller.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        const std::string text = spare->release();
        EXPECT_TRUE(answered) << c.save;
        EXPECT_EQ(json::parse(text)["state"], c.state) << c.save;
        if (cancel.valid()) {
            EXPECT_TRUE(cancel.get()) << c.save;
        }
        ASSERT_TRUE(manager.remove_task(id));
    }
}

}  // namespace
}  // namespace zandrel::test
