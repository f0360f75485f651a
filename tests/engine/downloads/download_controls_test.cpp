// Pause, cancel and stop against a running task: what state they leave and how soon the run ends.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/download_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;
using engine::DownloadTask;

class Controls : public DownloadTest {};

// The run publishes its own states while pauses arrive from other threads; a pause that was
// accepted must be the state the task is left in, or the task looks active with no thread.
TEST_F(Controls, AcceptedPauseIsNeverOverwrittenByTheRun) {
    // Each run brings a few bytes before its pause: the file is large enough that two thousand
    // short runs never complete it, however slow the machine makes them.
    serve("/race.bin", 32 * MiB, {{"rate", 64 * KiB}});
    DownloadInfo record = record_for("/race.bin");
    record.dynamic_segmentation = false;
    record.segment_count = 1;
    DownloadTask task(record);
    // One probe, its run paused as the transfer begins; every start below goes straight to the
    // transfer, where the pauses land.
    std::atomic<bool> planned{false};
    TaskWatcher watcher(task, {.state = [&](DownloadState state, const std::string&) {
                            if (state == DownloadState::Downloading && !planned.exchange(true)) (void)task.pause();
                        }});
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    ASSERT_EQ(task.state(), DownloadState::Paused);
    std::atomic<bool> done{false};
    // Pausers, and readers that keep the task's lock busy the way a window showing the list does.
    std::vector<std::thread> pausers;
    for (int i = 0; i < 4; ++i) {
        pausers.emplace_back([&, i] {
            while (!done.load()) {
                if (i % 2 == 0) {
                    (void)task.pause();
                } else {
                    (void)task.snapshot();
                }
            }
        });
    }
    constexpr int runs = 2000;
    int overwritten = 0;
    DownloadState left = DownloadState::Paused;
    for (int run = 1; run <= runs && overwritten == 0; ++run) {
        const bool ended = task.start() && watcher.wait_finished(1 + run, std::chrono::seconds(20));
        left = task.state();
        if (!ended || left != DownloadState::Paused) overwritten = run;
    }
    done = true;
    for (auto& t : pausers) t.join();
    EXPECT_EQ(overwritten, 0) << "run " << overwritten << " ended in state " << engine::state_name(left);
}

// At 100 bytes per second what the segments have written is a debt far longer than a control may
// take; every control must end the run promptly instead of waiting it out.
TEST_F(Controls, ControlsEndARunThatWaitsForTheSpeedLimit) {
    set_config(0, 4);
    serve("/limited.bin", 2 * MiB);
    constexpr int64_t limit = 100;
    constexpr auto prompt = std::chrono::seconds(5);
    using Control = void (*)(std::unique_ptr<DownloadTask>&);
    struct Case {
        const char* name;
        Control control;
    };
    const Case cases[] = {
        {"pause", [](std::unique_ptr<DownloadTask>& t) { ASSERT_TRUE(t->pause()); }},
        {"cancel", [](std::unique_ptr<DownloadTask>& t) { ASSERT_TRUE(t->cancel()); }},
        {"stop", [](std::unique_ptr<DownloadTask>& t) { t->stop(); }},
        {"destroy", [](std::unique_ptr<DownloadTask>& t) { t.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DownloadInfo info = record_for("/limited.bin");
        info.speed_limit = limit;
        auto task = std::make_unique<DownloadTask>(info);
        TaskWatcher watcher(*task);
        ASSERT_TRUE(task->start());
        // Six times the time the control is given, beyond the bucket's one second of burst.
        const int64_t debt = (6 * prompt.count() + 1) * limit;
        ASSERT_TRUE(watcher.wait_until([&](DownloadTask& t) { return t.downloaded() >= debt; }));
        const auto asked = std::chrono::steady_clock::now();
        c.control(task);
        ASSERT_TRUE(watcher.wait_finished(1, 10 * prompt));
        if (task) task->join_thread();
        EXPECT_LT(std::chrono::steady_clock::now() - asked, prompt);
    }
}

// Every answer stops after its first bytes and holds its connection until the client ends it, and
// the stall timeout is far beyond the test's wait: only the control itself can end the run, and
// it must do so while the connections still wait. A paused download then goes on from its bytes.
TEST_F(Controls, ControlsEndConnectionsThatWaitForBytes) {
    engine::NetworkConfig config;
    config.max_retries = 0;
    config.connections = 4;
    config.read_timeout = 600;
    engine::set_network_config(config);
    using Control = void (*)(std::unique_ptr<DownloadTask>&);
    struct Case {
        const char* name;
        Control control;
        bool resumes;
    };
    const Case cases[] = {
        {"pause", [](std::unique_ptr<DownloadTask>& t) { ASSERT_TRUE(t->pause()); }, true},
        {"cancel", [](std::unique_ptr<DownloadTask>& t) { ASSERT_TRUE(t->cancel()); }, false},
        {"stop", [](std::unique_ptr<DownloadTask>& t) { t->stop(); }, false},
        {"destroy", [](std::unique_ptr<DownloadTask>& t) { t.reset(); }, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "/held" + std::to_string(n++) + ".bin";
        const auto source = serve(path, 8 * MiB, {{"stall_after", 64 * KiB}, {"headers", {{"ETag", "\"v1\""}}}});
        DownloadInfo info = record_for(path);
        info.dynamic_segmentation = false;
        info.segment_count = 4;
        auto task = std::make_unique<DownloadTask>(info);
        TaskWatcher watcher(*task);
        ASSERT_TRUE(task->start());
        ASSERT_TRUE(eventually([&] { return transfers(path).size() == 4; }));
        c.control(task);
        ASSERT_TRUE(watcher.wait_finished());
        if (!task) continue;
        task->join_thread();
        const auto states = watcher.states();
        EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Retrying), 0);
        EXPECT_EQ(std::count(states.begin(), states.end(), DownloadState::Failed), 0);
        if (!c.resumes) continue;
        EXPECT_EQ(task->state(), DownloadState::Paused);
        EXPECT_TRUE(watcher.results().empty());  // a pause is no outcome
        server.route(path, {{"file", source.string()}, {"headers", {{"ETag", "\"v1\""}}}});
        ASSERT_TRUE(task->resume());
        ASSERT_TRUE(watcher.wait_finished(2));
        const DownloadInfo done = task->info_copy();
        ASSERT_EQ(done.state, DownloadState::Completed) << done.error.to_string();
        EXPECT_EQ(sha256_of_file(done.output_path), sha256_of_file(source));
        EXPECT_EQ(transfers(path).size(), 8u);  // each segment asked once more, from its own bytes
    }
}

// The limit still holds: a download cannot finish sooner than its size allows at its rate.
TEST_F(Controls, SpeedLimitStillHolds) {
    set_config(0, 4);
    constexpr int64_t size = 256 * KiB;
    constexpr int64_t rate = 128 * KiB;
    const auto source = serve("/paced.bin", size);
    DownloadInfo info = record_for("/paced.bin");
    info.speed_limit = rate;
    DownloadTask task(info);
    TaskWatcher watcher(task);
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(task.start());
    ASSERT_TRUE(watcher.wait_finished());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ASSERT_EQ(task.state(), DownloadState::Completed) << task.info_copy().error.to_string();
    EXPECT_EQ(sha256_of_file(task.info_copy().output_path), sha256_of_file(source));
    EXPECT_GE(seconds, 0.9 * size / rate);
}

}  // namespace
}  // namespace zandrel::test
