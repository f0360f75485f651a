/*
 * Tests the manager that owns the download tasks: their ids and order, the control calls, the
 * saved list, the statistics and its behaviour under many threads. Tests add records, drive them
 * by id and poll with eventually(), since transfers run on other threads and change state while
 * the test goes on. Image conversion serves as a finishing step that HeldFinish can stop at will,
 * which makes a run that has not ended yet reproducible. A second manager on the same data folder
 * can restore what the first one saved.
 */
#include "engine/downloads/download_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

#include "engine/download_fixture.h"
#include "engine/util/clock.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadManager;
using engine::DownloadState;
using nlohmann::json;

class Manager : public DownloadTest {
protected:
    std::filesystem::path data() const { return dir.path() / "data"; }
    std::filesystem::path list_file(const std::string& id) const { return data() / "list" / (id + ".json"); }
    // For ids the manager still holds: get_task gives an empty pointer for the others, and this
    // would dereference it.
    DownloadState state_of(DownloadManager& m, const std::string& id) { return m.get_task(id)->state(); }

    // An image at "/pic.png"; a record for it with a conversion goes through the image hook.
    DownloadInfo image_record() {
        write_file(dir.path() / "pic.png", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(2000, 'p'));
        server.route("/pic.png",
                     {{"file", (dir.path() / "pic.png").string()}, {"headers", {{"Content-Type", "image/png"}}}});
        DownloadInfo info = record_for("/pic.png");
        info.image_format = "webp";
        return info;
    }
};

// Holds the first run that reaches the image hook there, as a long conversion does, until
// release() or 30 seconds; later runs pass.
class HeldFinish {
public:
    HeldFinish() {
        // The hook captures this, so the object has to outlive the runs that may call it; the
        // tests create it before the manager, which is then destroyed first.
        engine::set_image_processor(
            [this](const std::string& path, const std::string&, bool, const std::string&) -> core::Result<std::string> {
                std::unique_lock lock(mutex_);
                // Only the run that finds calls_ at 0 waits. The wait gives the mutex up, so
                // holding(), calls() and release() work meanwhile, and the predicate covers a
                // release that came before the wait as well as wake-ups without cause.
                if (calls_++ == 0) wake_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
                return path;
            });
    }
    ~HeldFinish() {
        // Wakes a held run first; otherwise it would sit in the hook for up to 30 seconds.
        release();
        engine::set_image_processor(nullptr);
    }
    bool holding() {
        std::lock_guard lock(mutex_);
        return calls_ == 1 && !released_;
    }
    int calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void release() {
        {
            // Set under the mutex, so the flag cannot change between a waiter's check and its
            // sleep, where the wake-up would be lost.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    int calls_ = 0;
    bool released_ = false;
};

TEST_F(Manager, AddGivesIdsKeepsOrderAndRefusesDuplicates) {
    DownloadManager manager(data());
    std::vector<std::string> added_events;
    manager.set_task_callbacks([&](const std::string& id) { added_events.push_back(id); }, nullptr);
    std::vector<std::string> ids;
    // zz is built from the larger number yet added first, so the order of adding and the order of
    // ids can differ and the two listings below can be told apart.
    const std::string zz = test_id(0xffff), aa = test_id(0xaa);
    for (const std::string& id : {zz, std::string(), aa}) {
        DownloadInfo info = record_for("/x");
        info.id = id;
        // The time set here must be kept, while zz, whose record is left as it is, must show a
        // creation time from the last 60 seconds.
        if (id == aa) info.created_at = 42;
        auto added = manager.add_download(info);
        ASSERT_TRUE(added);
        ids.push_back(*added);
    }
    EXPECT_TRUE(
        std::regex_match(ids[1], std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")));
    EXPECT_EQ(added_events, ids);
    EXPECT_EQ(manager.get_task(aa)->snapshot().created_at, 42);
    EXPECT_GT(manager.get_task(zz)->snapshot().created_at, engine::now_ticks() - engine::seconds_to_ticks(60));
    EXPECT_TRUE(std::filesystem::exists(list_file(zz)));

    DownloadInfo again = record_for("/x");
    again.id = zz;
    auto duplicate = manager.add_task(again, true);
    ASSERT_FALSE(duplicate);
    EXPECT_EQ(duplicate.error().to_string(), "Task ID already exists");
    EXPECT_EQ(duplicate.error().code, core::code::already_exists);
    EXPECT_EQ(manager.stats.task_count, 3);

    std::vector<std::string> listed;
    for (const auto& t : manager.list_tasks()) listed.push_back(t->id());
    EXPECT_EQ(listed, ids);  // order of adding
    std::vector<std::string> pending;
    for (const auto& t : manager.tasks_in_state(DownloadState::Pending)) pending.push_back(t->id());
    std::vector<std::string> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(pending, sorted);  // id order

    for (auto op : {&DownloadManager::cancel_task, &DownloadManager::pause_task, &DownloadManager::resume_task,
                    &DownloadManager::retry_task, &DownloadManager::start_task, &DownloadManager::queue_task,
                    &DownloadManager::remove_task}) {
        auto result = (manager.*op)("unknown");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().to_string(), "Task not found");
        EXPECT_EQ(result.error().code, core::code::not_found);
    }
    EXPECT_FALSE(manager.get_task("unknown"));
}

TEST_F(Manager, RemovingKeepsFinishedFilesAndCancelsTheRest) {
    serve("/done.bin", 100 * KiB);
    serve("/slow.bin", 2 * MiB, {{"rate", 100 * KiB}});
    DownloadManager manager(data());
    std::vector<std::string> removed;
    manager.set_task_callbacks(nullptr, [&](const std::string& id) { removed.push_back(id); });
    const std::string done = *manager.add_download(record_for("/done.bin"));
    const std::string slow = *manager.add_download(record_for("/slow.bin"));
    ASSERT_TRUE(manager.start_task(done));
    ASSERT_TRUE(manager.start_task(slow));
    ASSERT_TRUE(eventually([&] { return state_of(manager, done) == DownloadState::Completed; }));
    ASSERT_TRUE(eventually([&] { return manager.get_task(slow)->downloaded() > 10 * KiB; }));
    ASSERT_TRUE(manager.pause_task(slow));
    const std::string finished_file = manager.get_task(done)->info_copy().output_path;
    const std::string partial = manager.get_task(slow)->info_copy().temp_path;
    // pause_task can return before the run's thread has ended, so the partial file is looked at
    // after the thread is done with it.
    ASSERT_TRUE(eventually([&] { return manager.get_task(slow)->thread_done(); }));
    ASSERT_TRUE(std::filesystem::exists(partial));
    EXPECT_EQ(json::parse(read_file(list_file(done)))["state"], DownloadState::Completed);

    ASSERT_TRUE(manager.remove_task(done));
    // A completed download loses its entry but not its file; an unfinished one loses both its
    // entry and its partial file.
    EXPECT_TRUE(std::filesystem::exists(finished_file));
    EXPECT_FALSE(std::filesystem::exists(list_file(done)));
    ASSERT_TRUE(manager.remove_task(slow));
    EXPECT_FALSE(std::filesystem::exists(partial));
    EXPECT_FALSE(std::filesystem::exists(list_file(slow)));
    EXPECT_EQ(removed, (std::vector<std::string>{done, slow}));
    EXPECT_EQ(manager.stats.task_count, 0);
    EXPECT_TRUE(manager.list_tasks().empty());
}

// The window's thread removes downloads: it never waits for the run's thread to end, be that run
// waiting for a server that stalls for 30 seconds or held in its finishing step.
TEST_F(Manager, RemovingNeverWaitsForTheRunToEnd) {
    serve("/stalled.bin", 100 * KiB, {{"delay_ms", 30000}});
    struct Case {
        const char* name;
        DownloadInfo info;
        // Tells when the run has reached the point where it hangs. Removing earlier would test a
        // run that is still free to end quickly.
        std::function<bool(HeldFinish&)> stalled;
    } cases[] = {
        {"a stalled server", record_for("/stalled.bin"),
         [&](HeldFinish&) { return !server.requests_for("/stalled.bin").empty(); }},
        {"a held finishing step", image_record(), [](HeldFinish& held) { return held.holding(); }},
    };
    for (const auto& c : cases) {
        HeldFinish held;
        DownloadManager manager(data());
        const std::string id = *manager.add_download(c.info);
        ASSERT_TRUE(manager.start_task(id));
        ASSERT_TRUE(eventually([&] { return c.stalled(held); })) << c.name;
        // A weak pointer shows when the last owner has let the task go, without keeping it alive
        // itself.
        const std::weak_ptr<engine::DownloadTask> task = manager.get_task(id);
        // The call runs on another thread so that a blocking removal shows up as a timeout. Ten
        // seconds is well below the 30 that both stalls last, so waiting one out cannot pass as
        // prompt.
        auto removal = std::async(std::launch::async, [&] { return manager.remove_task(id); });
        const bool prompt = removal.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // Released before the checks, as removal.get() would otherwise sit out the rest of the
        // hold if the removal did wait for the run.
        held.release();
        EXPECT_TRUE(prompt) << c.name;
        EXPECT_TRUE(removal.get()) << c.name;
        EXPECT_TRUE(manager.list_tasks().empty()) << c.name;
        // The run ends on its own and the task goes; its end brings no list file back.
        EXPECT_TRUE(eventually([&] { return task.expired(); })) << c.name;
        EXPECT_FALSE(std::filesystem::exists(list_file(id))) << c.name;
    }
}

// A resume or retry while the stopped run is still held in its finishing step returns at once with
// the download started again; the new run follows once the old one has ended.
TEST_F(Manager, RestartsNeverWaitForTheLastRunToEnd) {
    using Control = core::Result<> (DownloadManager::*)(std::string_view);
    const struct {
        const char* name;
        Control stop, go;
    } cases[] = {{"resume after a pause", &DownloadManager::pause_task, &DownloadManager::resume_task},
                 {"retry after a cancel", &DownloadManager::cancel_task, &DownloadManager::retry_task}};
    for (const auto& c : cases) {
        HeldFinish held;
        DownloadManager manager(data());
        const std::string id = *manager.add_download(image_record());
        ASSERT_TRUE(manager.start_task(id));
        ASSERT_TRUE(eventually([&] { return held.holding(); })) << c.name;
        ASSERT_TRUE((manager.*c.stop)(id)) << c.name;
        auto again = std::async(std::launch::async, [&] { return (manager.*c.go)(id); });
        const bool prompt = again.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        // Read before the release, so an active state here comes from the restart while the old
        // run is still held. It is skipped when the call is still blocked.
        const bool started = prompt && engine::is_active(state_of(manager, id));
        held.release();
        EXPECT_TRUE(prompt) << c.name;
        EXPECT_TRUE(!prompt || started) << c.name;
        EXPECT_TRUE(again.get()) << c.name;
        ASSERT_TRUE(eventually([&] { return state_of(manager, id) == DownloadState::Completed; }))
            << c.name << ": " << manager.get_task(id)->info_copy().error.to_string();
        // The old run had already entered the hook when it was stopped, so both runs appear: two
        // starts and two calls of the hook. The second call passes straight through.
        EXPECT_EQ(manager.get_task(id)->runs_started(), 2u) << c.name;
        EXPECT_EQ(held.calls(), 2) << c.name;
    }
}

// With header_charset "latin-1", "\xC3\xA9" in a route's header goes out as the single byte E9.
TEST_F(Manager, ServerNamesArriveAsUtf8AndSurviveARestart) {
    const std::string e = "\xC3\xA9";
    // Unescaped, 130 characters of two bytes each ask for a name of over 260 bytes. The result
    // keeps 119: 238 bytes, 4 for .txt and 12 for .zandrelpart make 254. One more would make 256,
    // over the 255 bytes a file name may have on common Linux file systems, and a cut inside a
    // character would break the UTF-8.
    std::string long_escaped;
    for (int i = 0; i < 130; ++i) long_escaped += "%C3%A9";
    std::string long_expected;
    for (int i = 0; i < 119; ++i) long_expected += e;  // with ".txt" and the temporary suffix: 254 bytes
    struct Case {
        std::string path, disposition, expected;
    };
    // Four ways a name can arrive: with a declared charset, as a raw byte that is not UTF-8, as an
    // escape in the path when the server names nothing, and far too long. Each has to end as valid
    // UTF-8.
    const Case cases[] = {
        {"/iso", "attachment; filename*=ISO-8859-1''caf%E9.txt", "caf" + e + ".txt"},
        {"/raw", "attachment; filename=\"r" + e + "sum" + e + ".txt\"", "r" + e + "sum" + e + ".txt"},
        {"/na%EFve.bin", "", "na\xC3\xAFve.bin"},
        {"/long", "attachment; filename*=UTF-8''" + long_escaped + ".txt", long_expected + ".txt"},
    };
    std::map<std::string, std::string> ids;
    {
        DownloadManager manager(data());
        for (const auto& c : cases) {
            nlohmann::json headers = nlohmann::json::object();
            if (!c.disposition.empty()) headers["Content-Disposition"] = c.disposition;
            serve(c.path, 3000, {{"headers", headers}, {"header_charset", "latin-1"}});
            ids[c.path] = *manager.add_download(record_for(c.path));
            ASSERT_TRUE(manager.start_task(ids[c.path]));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            const std::string& id = ids[c.path];
            ASSERT_TRUE(eventually([&] { return state_of(manager, id) == DownloadState::Completed; }))
                << manager.get_task(id)->info_copy().error.to_string();
            const DownloadInfo done = manager.get_task(id)->info_copy();
            EXPECT_EQ(done.suggested_filename, c.expected);
            EXPECT_EQ(done.output_path, (out_dir() / c.expected).string());
            EXPECT_EQ(read_file(done.output_path).size(), 3000u);
            // The list file is written at the add already; the completed state follows it.
            EXPECT_TRUE(eventually([&] {
                if (!std::filesystem::exists(list_file(id))) return false;
                // The false turns parse errors into a discarded value, which is no object, so a
                // file caught in the middle of a write is just read again.
                const json saved = json::parse(read_file(list_file(id)), nullptr, false);
                return saved.is_object() && saved.value("state", -1) == static_cast<int>(DownloadState::Completed);
            }));
        }
    }
    // The first manager is gone by now and nothing is added to this one, so the names can come
    // only from what was saved.
    DownloadManager restarted(data());
    restarted.restore();
    for (const auto& c : cases) {
        auto task = restarted.get_task(ids[c.path]);
        ASSERT_TRUE(task) << c.path;
        EXPECT_EQ(task->info_copy().suggested_filename, c.expected);
    }
}

TEST_F(Manager, ManyTaskOperationsFollowTheirStateRules) {
    serve("/slow.bin", 4 * MiB, {{"rate", 100 * KiB}});
    // The delayed answer keeps this task in Detecting while the other two transfer, which the
    // check of pause_all() below depends on.
    serve("/late.bin", 10 * KiB, {{"delay_ms", 2500}});
    set_config(0);
    DownloadManager manager(data());
    const std::string a = *manager.add_download(record_for("/slow.bin"));
    const std::string b = *manager.add_download(record_for("/slow.bin"));
    const std::string late = *manager.add_download(record_for("/late.bin"));
    const std::string gone = *manager.add_download(record_for("/missing.bin"));
    for (const auto& id : {a, b, late, gone}) ASSERT_TRUE(manager.start_task(id));
    ASSERT_TRUE(eventually([&] {
        return state_of(manager, a) == DownloadState::Downloading &&
               state_of(manager, b) == DownloadState::Downloading && state_of(manager, gone) == DownloadState::Failed;
    }));
    EXPECT_TRUE(manager.start_task(a));  // already active: untouched
    ASSERT_EQ(state_of(manager, late), DownloadState::Detecting);
    manager.pause_all();
    EXPECT_EQ(state_of(manager, a), DownloadState::Paused);
    EXPECT_EQ(state_of(manager, b), DownloadState::Paused);
    EXPECT_EQ(state_of(manager, late), DownloadState::Detecting);  // only Downloading is paused

    manager.max_concurrent = 1;
    manager.resume_all();  // beyond the limit
    EXPECT_TRUE(engine::is_active(state_of(manager, a)));
    EXPECT_TRUE(engine::is_active(state_of(manager, b)));

    ASSERT_TRUE(manager.cancel_task(b));
    ASSERT_TRUE(eventually([&] { return state_of(manager, late) == DownloadState::Completed; }));
    // Each sweep takes its own states: the first removes late, the second removes gone, which
    // failed, and b, which was cancelled. The active a stays through both.
    manager.clear_completed();
    EXPECT_FALSE(manager.get_task(late));
    manager.clear_failed();
    EXPECT_FALSE(manager.get_task(b));
    EXPECT_FALSE(manager.get_task(gone));
    EXPECT_TRUE(manager.get_task(a));
}

TEST_F(Manager, StatisticsFollowTheTasks) {
    serve("/slow.bin", 4 * MiB, {{"rate", 200 * KiB}});
    DownloadManager manager(data());
    const std::string a = *manager.add_download(record_for("/slow.bin"));
    const std::string b = *manager.add_download(record_for("/slow.bin"));
    // Not started, so it counts as a task but not as active.
    manager.add_download(record_for("/idle.bin"));
    ASSERT_TRUE(manager.start_task(a));
    ASSERT_TRUE(manager.start_task(b));
    // No update_stats() here: the figures have to become current on their own while transfers run.
    ASSERT_TRUE(eventually([&] { return manager.stats.active == 2 && manager.stats.speed_total > 0; }));
    EXPECT_EQ(manager.stats.task_count, 3);
    ASSERT_TRUE(eventually([&] { return manager.stats.downloaded_total > 100 * KiB; }));
    ASSERT_TRUE(manager.pause_task(a));
    manager.update_stats();
    EXPECT_EQ(manager.stats.active, 1);
}

// Many threads drive one manager while transfers run; the sanitizer builds watch for races and the
// test itself for deadlocks (it would hang).
TEST_F(Manager, ConcurrentControlFromManyThreadsIsSafe) {
    serve("/c.bin", 2 * MiB, {{"rate", 400 * KiB}});
    serve("/quick.bin", 64 * KiB);
    DownloadManager manager(data());
    manager.max_concurrent = 3;
    manager.start_queue();
    std::atomic<int> added{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            std::mt19937 rng(t);
            std::vector<std::string> mine;
            for (int i = 0; i < 40; ++i) {
                switch (rng() % 8) {
                    case 0:
                    case 1: {
                        auto id = manager.add_download(record_for(rng() % 2 ? "/c.bin" : "/quick.bin"));
                        if (id) {
                            mine.push_back(*id);
                            ++added;
                        }
                        break;
                    }
                    default: {
                        if (mine.empty()) break;
                        // Removed ids stay in mine, so later calls also hit tasks that are gone.
                        // Results are dropped because a refusal is a normal answer here.
                        const std::string& id = mine[rng() % mine.size()];
                        switch (rng() % 7) {
                            case 0: (void)manager.start_task(id); break;
                            case 1: (void)manager.pause_task(id); break;
                            case 2: (void)manager.resume_task(id); break;
                            case 3: (void)manager.cancel_task(id); break;
                            case 4: (void)manager.retry_task(id); break;
                            case 5: (void)manager.queue_task(id); break;
                            case 6: (void)manager.remove_task(id); break;
                        }
                        for (const auto& task : manager.list_tasks()) (void)task->info_copy();
                        manager.update_stats();
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 20));
            }
        });
    }
    // Switches everything on and off from outside, 20 rounds of at least 30 ms, so calls on the
    // whole manager cross those on single tasks.
    threads.emplace_back([&] {
        for (int i = 0; i < 20; ++i) {
            manager.pause_all();
            manager.resume_all();
            manager.stop_queue();
            manager.start_queue();
            manager.clear_failed();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    });
    for (auto& th : threads) th.join();
    manager.shutdown();
    // Whatever is still listed after shutdown must be inactive, and the counter must agree with
    // the list after all those adds and removals.
    EXPECT_EQ(manager.stats.task_count, static_cast<int32_t>(manager.list_tasks().size()));
    for (const auto& task : manager.list_tasks()) EXPECT_FALSE(engine::is_active(task->state()));
    EXPECT_GT(added.load(), 0);
}

// The window installs and clears its notifications on its own thread while engine threads add and
// remove downloads; the thread sanitizer watches the notifications themselves.
TEST_F(Manager, TaskNotificationsChangeSafelyWhileTasksComeAndGo) {
    // Braces, because with round brackets this line would declare a function instead of a manager.
    DownloadManager manager{std::filesystem::path()};
    // Atomic, since the notification can run on the thread that adds and removes while the test
    // thread reads the count.
    std::atomic<int> heard{0};
    std::atomic<bool> done{false};
    std::thread engine_side([&] {
        for (int i = 0; i < 300; ++i) {
            if (auto id = manager.add_download(record_for("/x"))) (void)manager.remove_task(*id);
        }
        done = true;
    });
    auto count = [&](const std::string&) { ++heard; };
    while (!done) {
        // Swapped without pause until the other thread ends. Events that fall into a cleared
        // moment go uncounted, so no total is checked for this phase.
        manager.set_task_callbacks(count, count);
        manager.set_task_callbacks(nullptr, nullptr);
    }
    engine_side.join();
    manager.set_task_callbacks(count, count);
    // With the other thread joined the count is exact: one for the add and one for the removal,
    // both delivered before the calls return.
    const int before = heard;
    ASSERT_TRUE(manager.remove_task(*manager.add_download(record_for("/x"))));
    EXPECT_EQ(heard, before + 2);
}

}  // namespace
}  // namespace zandrel::test
