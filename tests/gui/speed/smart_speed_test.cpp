#include "gui/speed/SmartSpeed.h"

#include <fstream>
#include <sstream>

#include "gui/gui_fixture.h"
#include "gui/platform/FullScreen.h"

namespace zandrel::test {
namespace {

constexpr int64_t slowRate = 100000;  // far below 5 × 65,536, so the throttle is the lowest one
constexpr auto noPoll = std::chrono::hours(1);

class SmartSpeedTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // One connection each, so that a download runs at the route's rate.
        engine::NetworkConfig config;
        config.max_retries = 0;
        config.connections = 1;
        engine::set_network_config(config);
    }
    // A download from a slow route, running, with `smart` as its flag and `limit` as its own limit.
    std::string running(const std::string& path, bool smart, int64_t limit = 0, int64_t rate = slowRate) {
        serve(path, 50 * 1024 * 1024, {{"rate", rate}});
        auto info = record(path);
        info.smart_speed = smart;
        info.speed_limit = limit;
        const std::string id = *manager->add_download(info);
        EXPECT_TRUE(manager->start_task(id));
        EXPECT_TRUE(waitUntil([&] { return state(id) == engine::DownloadState::Downloading; })) << path;
        return id;
    }
    engine::DownloadState state(const std::string& id) const { return manager->get_task(id)->state(); }
    int64_t limitOf(const std::string& id) const { return manager->get_task(id)->snapshot().speed_limit; }
    int64_t rateOf(const std::string& id) const { return manager->get_task(id)->applied_speed_limit(); }
    // Polls once per letter: 'B' busy, 'I' idle.
    void poll(gui::SmartSpeed& smart, const std::string& polls) {
        for (char p : polls) {
            busy = p == 'B';
            smart.onTick();
        }
    }

    bool busy = false;
};

TEST_F(SmartSpeedTest, PollCountersStartAndEndThrottling) {
    const std::string id = running("/slow.bin", true);
    struct Case {
        const char* polls;
        int busyPolls, idlePolls;
        bool throttling;
    };
    const Case cases[] = {
        {"B", 1, 0, false},          {"BB", 2, 0, true},
        {"BIB", 1, 0, false},         // a single busy poll between idle ones changes nothing
        {"BBIIII", 0, 4, true},       // four idle polls do not end it
        {"BBIIIII", 0, 5, false},     // the fifth does
        {"BBIIIIBIIII", 0, 4, true},  // a busy poll while throttling starts the idle count again
        {"BBIIIIIB", 1, 0, false},   {"BBIIIIIBB", 2, 0, true},
    };
    for (const auto& c : cases) {
        gui::SmartSpeed smart(
            manager, [this] { return busy; }, noPoll);
        poll(smart, c.polls);
        EXPECT_EQ(smart.busyPolls(), c.busyPolls) << c.polls;
        EXPECT_EQ(smart.idlePolls(), c.idlePolls) << c.polls;
        EXPECT_EQ(smart.throttling(), c.throttling) << c.polls;
        EXPECT_EQ(rateOf(id), c.throttling ? 65536 : 0) << c.polls;
        poll(smart, "IIIII");  // the next case starts from the download's own limit
        EXPECT_EQ(rateOf(id), 0) << c.polls;
    }
}

TEST_F(SmartSpeedTest, NothingTakingPartKeepsTheCountersAtZero) {
    const std::string id = running("/plain.bin", false);
    gui::SmartSpeed smart(
        manager, [this] { return busy; }, noPoll);
    poll(smart, "BBBB");
    EXPECT_EQ(smart.busyPolls(), 0);
    EXPECT_FALSE(smart.throttling());
    EXPECT_EQ(rateOf(id), 0);
}

TEST_F(SmartSpeedTest, ThrottlesAndRestoresTheTasksOwnLimits) {
    const std::string none = running("/none.bin", true);
    const std::string high = running("/high.bin", true, 800000);
    const std::string low = running("/low.bin", true, 50000);  // already below the throttle
    const std::string other = running("/other.bin", false);
    gui::SmartSpeed smart(
        manager, [this] { return busy; }, noPoll);
    poll(smart, "BB");
    ASSERT_TRUE(smart.throttling());
    EXPECT_EQ(limitOf(none), 65536);
    EXPECT_EQ(rateOf(none), 65536);
    EXPECT_EQ(limitOf(high), 65536);
    EXPECT_EQ(rateOf(high), 65536);
    EXPECT_EQ(limitOf(low), 50000);
    EXPECT_EQ(limitOf(other), 0);
    EXPECT_EQ(smart.savedLimits().size(), 2);
    EXPECT_EQ(smart.savedLimits().value(QString::fromStdString(high)).oldLimit, 800000);

    poll(smart, "IIIII");
    EXPECT_FALSE(smart.throttling());
    EXPECT_TRUE(smart.savedLimits().isEmpty());
    EXPECT_EQ(limitOf(none), 0);
    EXPECT_EQ(rateOf(none), 0);
    EXPECT_EQ(limitOf(high), 800000);
    EXPECT_EQ(rateOf(high), 800000);
    EXPECT_EQ(limitOf(low), 50000);
}

TEST_F(SmartSpeedTest, TheTransferSlowsWhileThrottled) {
    const std::string id = running("/fast.bin", true, 0, 2000000);
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->speed() > 600000; }));
    gui::SmartSpeed smart(
        manager, [this] { return busy; }, noPoll);
    poll(smart, "BB");
    const int64_t limit = rateOf(id);
    EXPECT_GE(limit, 65536);
    EXPECT_LT(limit, 600000);  // a fifth of what it ran at
    EXPECT_TRUE(waitUntil([&] { return manager->get_task(id)->speed() < 2 * limit; }));
    poll(smart, "IIIII");
    EXPECT_EQ(rateOf(id), 0);
    EXPECT_TRUE(waitUntil([&] { return manager->get_task(id)->speed() > 600000; }));
}

TEST_F(SmartSpeedTest, TasksThatEndOrChangeWhileThrottled) {
    const std::string removed = running("/removed.bin", true);
    const std::string cancelled = running("/cancelled.bin", true, 900000);
    const std::string byHand = running("/hand.bin", true);
    gui::SmartSpeed smart(
        manager, [this] { return busy; }, noPoll);
    poll(smart, "BB");
    ASSERT_EQ(smart.savedLimits().size(), 3);

    ASSERT_TRUE(manager->remove_task(removed));
    ASSERT_TRUE(manager->cancel_task(cancelled));
    manager->get_task(byHand)->set_speed_limit(30000);  // as the progress dialog does
    // A download that starts during the busy time is throttled at the next poll.
    const std::string late = running("/late.bin", true);
    poll(smart, "B");
    EXPECT_EQ(rateOf(late), 65536);

    // No download takes part any more but the saved limits keep the poll going until they are back.
    ASSERT_TRUE(manager->cancel_task(late));
    ASSERT_TRUE(manager->cancel_task(byHand));
    poll(smart, "IIII");
    EXPECT_TRUE(smart.throttling());
    poll(smart, "I");
    EXPECT_FALSE(smart.throttling());
    EXPECT_EQ(manager->get_task(removed), nullptr);
    EXPECT_EQ(limitOf(cancelled), 900000);
    EXPECT_EQ(limitOf(byHand), 30000);
    EXPECT_EQ(limitOf(late), 0);
}

TEST_F(SmartSpeedTest, TheDelayedResumeActsOnlyOnAPausedTask) {
    gui::SmartSpeed smart(
        manager, [this] { return busy; }, noPoll);
    const std::string paused = running("/paused.bin", false);
    const std::string cancelled = running("/cancelled.bin", false);
    const std::string removed = running("/removed.bin", false);
    ASSERT_TRUE(manager->pause_task(paused));
    ASSERT_TRUE(waitUntil([&] { return state(paused) == engine::DownloadState::Paused; }));
    ASSERT_TRUE(manager->cancel_task(cancelled));
    ASSERT_TRUE(manager->remove_task(removed));
    for (const auto& id : {paused, cancelled, removed}) smart.resumeIfPaused(QString::fromStdString(id));
    EXPECT_TRUE(waitUntil([&] { return state(paused) == engine::DownloadState::Downloading; }));
    EXPECT_EQ(state(cancelled), engine::DownloadState::Cancelled);
    EXPECT_EQ(manager->get_task(removed), nullptr);
}

TEST_F(SmartSpeedTest, WithoutX11TheUserIsNeverInFullScreenAndOneLineSaysWhy) {
    const auto logFile = dir.path() / "log.txt";
    engine::Logger::instance().open(logFile.string());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(gui::activeWindowIsFullScreen());
    engine::Logger::instance().close();
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    const auto first = log.find("No X11 display (offscreen)");
    // Another test of this run may have asked before: then the line is already out.
    if (first != std::string::npos) {
        EXPECT_EQ(log.find("No X11 display", first + 1), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace zandrel::test
