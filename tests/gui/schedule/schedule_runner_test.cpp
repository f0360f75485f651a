/*
 * Checks when scheduled jobs run, what they do to the queue, the after-downloads action and the
 * speed limit, and how they are kept in QSettings. The clock stands at 10:00 on Friday 13 March
 * 2026 until a test moves it. computeNextRun() is tested alone, from a job and a time; the other
 * tests build a ScheduleRunner over a real manager. Jobs reach it through upsertJob(), or as JSON
 * stored before it is built, and are set off by onTick(), by runNow() or by the loading itself.
 * Settings, logger and rate limiter outlive a single test, so the fixture resets them on both
 * sides.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <memory>
#include <string>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/http/rate_limiter.h"
#include "engine/util/logger.h"
#include "gui/gui_fixture.h"
#include "gui/schedule/AfterDownloads.h"
#include "gui/schedule/ScheduleRunner.h"

namespace zandrel::gui {
namespace {

using test::friday10;

// `days` is a set of weekday bits, and 0 makes a job that runs once, on `date`. The id and the
// next run are not set here: upsertJob() supplies both.
ScheduledJob job(int days, QTime time, QDate date = friday10.date()) {
    ScheduledJob j;
    j.time = time;
    j.days = days;
    j.date = date;
    return j;
}

// An invalid `expected` means that the job has no further run.
struct NextCase {
    const char* name;
    ScheduledJob job;
    QDateTime now;
    QDateTime expected;
};

TEST(ComputeNextRun, FindsTheNextTimeInLocalTime) {
    // Monday is the lowest bit and each following day doubles it, so Wednesday is 4, Friday 16 and
    // the whole week 127. Monday and Friday together are 17.
    constexpr int monday = 1, wednesday = 4, friday = 16;
    ScheduledJob disabled = job(ScheduledJob::everyDay, QTime(11, 0));
    disabled.enabled = false;
    // The next run must lie strictly after `now`: at exactly 02:00 a daily 02:00 job already moves
    // to tomorrow. On Friday at 10:00 a 09:00 job for Monday and Friday has missed today, and the
    // next set bit is Monday the 16th. With Wednesday alone, passed on the 11th, the search has to
    // go a full week on, to the 18th.
    const std::vector<NextCase> cases = {
        {"daily, later today", job(127, QTime(2, 0)), QDateTime(friday10.date(), QTime(1, 59, 50)),
         QDateTime(friday10.date(), QTime(2, 0))},
        {"daily, passed today", job(127, QTime(2, 0)), QDateTime(friday10.date(), QTime(2, 0)),
         QDateTime(friday10.date().addDays(1), QTime(2, 0))},
        {"Monday and Friday, passed", job(monday | friday, QTime(9, 0)), friday10,
         QDateTime(QDate(2026, 3, 16), QTime(9, 0))},
        {"Monday and Friday, later", job(monday | friday, QTime(11, 0)), friday10,
         QDateTime(friday10.date(), QTime(11, 0))},
        {"Wednesday, passed on a Wednesday", job(wednesday, QTime(9, 0)), QDateTime(QDate(2026, 3, 11), QTime(10, 0)),
         QDateTime(QDate(2026, 3, 18), QTime(9, 0))},
        {"once, ahead", job(0, QTime(11, 0)), friday10, QDateTime(friday10.date(), QTime(11, 0))},
        {"once, past", job(0, QTime(9, 0)), friday10, QDateTime()},
        {"disabled", disabled, friday10, QDateTime()},
        {"invalid time", job(127, QTime()), friday10, QDateTime()},
    };
    for (const auto& c : cases) EXPECT_EQ(computeNextRun(c.job, c.now), c.expected) << c.name;
}

// The bytes as saved, so that a test can check the exact text and the order of the keys.
QByteArray storedJobs() { return QSettings().value("scheduler/jobs").toByteArray(); }

// A real manager, an empty store, a clock the test sets and the log in a file.
class ScheduleRunnerTest : public test::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings settings;
        settings.remove("scheduler/jobs");
        // Removing a group name takes the keys below it too, such as speed/schedule_enabled.
        settings.remove("speed");
        // The limiter is shared by the whole process. A rate left by the speed window test would
        // slow the downloads of later ones; 0 is the value outside the window.
        engine::global_rate_limiter().set_rate(0);
        engine::Logger::instance().open(logPath());
        afterDownloads = std::make_unique<AfterDownloads>(manager);
    }
    void TearDown() override {
        // The runner holds a plain pointer to afterDownloads, so it has to go first.
        runner.reset();
        afterDownloads.reset();
        engine::Logger::instance().close();
        QSettings settings;
        settings.remove("scheduler/jobs");
        settings.remove("speed");
        engine::global_rate_limiter().set_rate(0);
        ManagerFixture::TearDown();
    }

    std::string logPath() const { return (dir.path() / "log.txt").string(); }
    // Called while the logger still has the file open, so the checks depend on messages reaching
    // the file as they are logged. A file that cannot be opened reads as an empty log.
    QString log() const {
        QFile file(QString::fromStdString(logPath()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void startRunner() {
        // The clock reads the `now` member at every call, so assigning to it moves the runner's
        // time. The new runner is built before the assignment deletes an old one, which is why
        // tests that load a changed store call runner.reset() first.
        runner = std::make_unique<ScheduleRunner>(manager, afterDownloads.get(), nullptr, [this] { return now; });
    }
    // Has to come before startRunner(), since the stored jobs are read while the runner is being
    // built.
    void store(const QJsonArray& array) {
        QSettings().setValue("scheduler/jobs", QJsonDocument(array).toJson(QJsonDocument::Compact));
    }
    // With no job the expectation fails and an empty job is returned, so the test goes on without
    // reading past an empty list.
    ScheduledJob only() const {
        const auto jobs = runner->jobs();
        EXPECT_EQ(jobs.size(), 1);
        return jobs.isEmpty() ? ScheduledJob{} : jobs.first();
    }

    QDateTime now = friday10;
    std::unique_ptr<AfterDownloads> afterDownloads;
    std::unique_ptr<ScheduleRunner> runner;
};

// A stored start job, with its next run at `next`.
QJsonObject storedStartJob(int days, const QDateTime& next, const QString& id = "a") {
    ScheduledJob j = job(days, next.time(), next.date());
    j.id = id;
    // Set by hand so that it can lie in the past, as after a time with the program closed.
    // upsertJob() would work out a future run instead.
    j.next = next;
    return writeScheduledJob(j);
}

// A one-time job ends disabled and with an invalid `nextAfter` once its time has passed, whether
// it ran or was skipped.
struct TickCase {
    const char* name;
    int days;
    int lateSeconds;  // how long after its next run the tick looks
    bool runs;
    bool missed;
    bool enabledAfter;
    QDateTime nextAfter;
};

// A start job runs when the queue starts: whether it ran shows in the real manager.
TEST_F(ScheduleRunnerTest, TickRunsDueJobsAndSkipsThoseMissedByMoreThanTenMinutes) {
    const QDateTime at(friday10.date(), QTime(2, 0));
    const QDateTime tomorrow = at.addDays(1);
    // The cases sit on both sides of the ten-minute limit: 540 seconds late still runs, 660 does
    // not. Either way a daily job moves on to tomorrow at 02:00.
    const std::vector<TickCase> cases = {
        {"daily, not yet due", 127, -10, false, false, true, at},
        {"daily, due", 127, 5, true, false, true, tomorrow},
        {"daily, 9 minutes late", 127, 9 * 60, true, false, true, tomorrow},
        {"daily, 11 minutes late", 127, 11 * 60, false, true, true, tomorrow},
        {"once, due", 0, 5, true, false, false, QDateTime()},
        {"once, 9 minutes late", 0, 9 * 60, true, false, false, QDateTime()},
        {"once, 11 minutes late", 0, 11 * 60, false, true, false, QDateTime()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue may still be running from the case before, and the check below would then pass
        // without this job.
        manager->stop_queue();
        // One minute before the run, so that upsertJob() sets the next run to today at 02:00. With
        // a clock already past it, the job would be set for tomorrow and no tick here would find
        // it due.
        now = at.addSecs(-60);
        startRunner();
        ScheduledJob j = job(c.days, at.time(), at.date());
        runner->upsertJob(j);
        int changes = 0;
        // Connected after upsertJob(), so only changes made by the tick are counted: none before
        // the job is due, one when it runs or is skipped.
        QObject::connect(runner.get(), &ScheduleRunner::changed, [&] { ++changes; });

        now = at.addSecs(c.lateSeconds);
        runner->onTick();
        const ScheduledJob after = only();
        EXPECT_EQ(manager->queue_running.load(), c.runs);
        EXPECT_EQ(after.lastRun.isValid(), c.runs);
        // The log keeps growing over the cases. The id in the message keeps an earlier job's miss
        // from being taken for this one's.
        EXPECT_EQ(log().contains(QString("Scheduled job %1 was missed, skipped").arg(after.id)), c.missed);
        EXPECT_EQ(after.enabled, c.enabledAfter);
        EXPECT_EQ(after.next, c.nextAfter);
        EXPECT_EQ(changes, c.lateSeconds >= 0 ? 1 : 0);
        // Also clears the store, so the next case's runner starts empty and only() finds a single
        // job.
        runner->removeJob(after.id);
    }
}

struct LoadCase {
    const char* name;
    int days;
    int agoSeconds;
    bool runsAtStart;
    bool enabledAfter;
    QDateTime nextAfter;
};

// There is no onTick() here: a job that is 5 minutes late has to run while the runner is being
// built. One that is an hour late is disabled if it was to run once, or moved to tomorrow if
// daily, and unlike a miss seen by a tick this is not logged as missed.
TEST_F(ScheduleRunnerTest, LoadDisablesOrRenewsJobsMissedWhileTheProgramWasClosed) {
    const std::vector<LoadCase> cases = {
        {"once, an hour ago", 0, 3600, false, false, QDateTime()},
        {"once, 5 minutes ago", 0, 300, true, false, QDateTime()},
        {"daily, an hour ago", 127, 3600, false, true, QDateTime(friday10.date().addDays(1), QTime(9, 0))},
        {"daily, 5 minutes ago", 127, 300, true, true, QDateTime(friday10.date().addDays(1), QTime(9, 55))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runner.reset();
        manager->stop_queue();
        store({storedStartJob(c.days, friday10.addSecs(-c.agoSeconds))});
        startRunner();
        const ScheduledJob after = only();
        EXPECT_EQ(manager->queue_running.load(), c.runsAtStart);
        EXPECT_EQ(after.enabled, c.enabledAfter);
        EXPECT_EQ(after.next, c.nextAfter);
        EXPECT_FALSE(log().contains("missed"));
    }
}

TEST_F(ScheduleRunnerTest, JobsRoundTripThroughTheSettings) {
    startRunner();
    ScheduledJob daily = job(127, QTime(2, 0));
    daily.afterwards = 1;
    ScheduledJob stop = job(1 | 16, QTime(23, 30));
    stop.kind = ScheduledJob::Stop;
    ScheduledJob once = job(0, QTime(11, 15));
    once.enabled = false;
    for (const auto& j : {daily, stop, once}) runner->upsertJob(j);
    // Gives one job a lastRun, so that a set value is compared after loading as well as empty
    // ones. The stop job is used, which does not start the queue.
    runner->runNow(runner->jobs()[1].id);
    const QList<ScheduledJob> before = runner->jobs();

    // The clock stays where it is, so no job falls due between saving and loading and `next` has
    // to come back unchanged.
    runner.reset();
    startRunner();
    const QList<ScheduledJob> after = runner->jobs();
    ASSERT_EQ(after.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].id, before[i].id);
        // Parsing the id and writing it out again gives the same text only for a UUID stored
        // without braces.
        EXPECT_EQ(QUuid::fromString(after[i].id).toString(QUuid::WithoutBraces), after[i].id);
        EXPECT_EQ(after[i].kind, before[i].kind);
        EXPECT_EQ(after[i].time, before[i].time);
        EXPECT_EQ(after[i].date, before[i].date);
        EXPECT_EQ(after[i].days, before[i].days);
        EXPECT_EQ(after[i].afterwards, before[i].afterwards);
        EXPECT_EQ(after[i].enabled, before[i].enabled);
        EXPECT_EQ(after[i].next, before[i].next);
        EXPECT_EQ(after[i].lastRun, before[i].lastRun);
    }
    // The stored shape: every key, in alphabetical order, for every kind of job.
    const QString first = QString::fromUtf8(storedJobs()).section('}', 0, 0) + '}';
    // `first` is the array's opening bracket and its first object, with the closing brace that
    // section() cuts off put back. For this job 02:00 had passed at 10:00 on the 13th, so `next`
    // is the 14th while `date` stays. Its last_run is empty because only the second job was run.
    EXPECT_EQ(first, QString(R"([{"afterwards":1,"date":"2026-03-13","days":127,"enabled":true,"id":"%1",)"
                             R"("kind":"start","last_run":"","next":"2026-03-14T02:00:00","time":"02:00"})")
                         .arg(before[0].id));
}

TEST_F(ScheduleRunnerTest, UnreadableStoreLoadsAsAnEmptyScheduleWithAWarning) {
    // Text that is no JSON, valid JSON that is an object and not an array, an array cut off in the
    // middle, and bytes that are no text.
    const std::vector<QByteArray> stored = {"not json", R"({"id":"a"})", "[{\"id\":", "\xff\xfe\x00"};
    for (const auto& bytes : stored) {
        SCOPED_TRACE(bytes.toStdString());
        runner.reset();
        // Emptied for each case, so that the warning found below comes from this load.
        QFile(QString::fromStdString(logPath())).resize(0);
        QSettings().setValue("scheduler/jobs", bytes);
        startRunner();
        EXPECT_TRUE(runner->jobs().isEmpty());
        EXPECT_TRUE(log().contains("[WRN]") && log().contains("unreadable")) << log().toStdString();
    }
}

// Entries an older or damaged program wrote are not run, and not lost when the schedule is saved.
TEST_F(ScheduleRunnerTest, UnusableEntriesAreSkippedWithAWarningAndKept) {
    const QJsonObject good = storedStartJob(127, friday10.addSecs(3600));
    // A copy of the good entry with one value changed and an id of its own, so that what gets it
    // skipped is that value alone.
    const auto with = [&](const char* key, const QJsonValue& value) {
        QJsonObject o = good;
        o[key] = value;
        o["id"] = QString("bad-%1").arg(key);
        return o;
    };
    QJsonObject noId = good;
    noId.remove("id");
    // A one-time job without its day.
    QJsonObject noDate = with("date", "");
    noDate["days"] = 0;
    // Kinds are matched with their case, so "STOP" is unknown. 128 has none of the seven weekday
    // bits (128 & 127 is 0) and is refused, whereas 255 in the next test still holds all seven and
    // is read as 127.
    const QJsonArray damaged = {with("kind", "reboot"),
                                with("kind", "STOP"),
                                with("time", "25:99"),
                                with("time", 7),
                                with("days", 128),
                                noDate,
                                noId,
                                QJsonValue(42),
                                QJsonValue("text")};
    QJsonArray array = damaged;
    array.append(good);
    store(array);
    startRunner();
    EXPECT_EQ(only().id, "a");
    EXPECT_EQ(log().count("[WRN]"), damaged.size()) << log().toStdString();
    // The good job is due only at 11:00, so a running queue would mean that a damaged entry had
    // been run.
    EXPECT_FALSE(manager->queue_running.load());

    // Adding a job makes the runner save. The saved array must hold the nine damaged entries,
    // unchanged, plus the good job and this one: 11 in all.
    runner->upsertJob(job(127, QTime(3, 0)));
    const QJsonArray saved = QJsonDocument::fromJson(storedJobs()).array();
    EXPECT_EQ(saved.size(), damaged.size() + 2);
    for (const QJsonValue& entry : damaged)
        EXPECT_TRUE(saved.contains(entry)) << QJsonDocument(QJsonArray{entry}).toJson().toStdString();
}

TEST_F(ScheduleRunnerTest, StoredValuesAreReadWithinTheirRange) {
    QJsonObject o = storedStartJob(127, friday10.addSecs(3600));
    // 255 & 127 gives 127. The out-of-range `afterwards` falls back to 0, no action, and a missing
    // `enabled` counts as true.
    o["days"] = 255;
    o["afterwards"] = 3;
    o.remove("enabled");
    store({o});
    startRunner();
    const ScheduledJob j = only();
    EXPECT_EQ(j.days, 127);
    EXPECT_EQ(j.afterwards, 0);
    EXPECT_TRUE(j.enabled);
}

TEST_F(ScheduleRunnerTest, JobsStartAndStopTheRealQueue) {
    // The rate keeps this 4 MiB file under way until the stop job runs; the 64 KiB one has no
    // limit.
    serve("/slow", 4 << 20, {{"rate", 200'000}});
    serve("/small", 64 << 10);
    startRunner();
    ScheduledJob stop = job(127, QTime(23, 0));
    stop.kind = ScheduledJob::Stop;
    runner->upsertJob(stop);
    runner->upsertJob(job(127, QTime(22, 0)));
    // Jobs keep the order in which they were added, so the stop job is first.
    const QString stopId = runner->jobs()[0].id, startId = runner->jobs()[1].id;

    manager->start_queue();
    const std::string slow = download("/slow", engine::DownloadState::Downloading);
    // Stopping does two things: it clears the running flag, and it pauses the download in
    // progress, which takes a moment and is therefore waited for.
    runner->runNow(stopId);
    EXPECT_FALSE(manager->queue_running.load());
    EXPECT_TRUE(test::waitUntil([&] { return manager->get_task(slow)->state() == engine::DownloadState::Paused; }));

    const std::string small = *manager->add_download(record("/small"));
    // Queued while the queue is stopped, so it can finish only if the start job sets the queue
    // going.
    ASSERT_TRUE(manager->queue_task(small));
    runner->runNow(startId);
    EXPECT_TRUE(manager->queue_running.load());
    EXPECT_TRUE(test::waitUntil([&] { return manager->get_task(small)->state() == engine::DownloadState::Completed; }));
    EXPECT_TRUE(test::waitUntil([&] {
        const auto state = manager->get_task(slow)->state();
        return state == engine::DownloadState::Downloading || state == engine::DownloadState::Completed;
    }));
    EXPECT_TRUE(log().contains(QString("Running scheduled job %1").arg(startId)));
}

TEST_F(ScheduleRunnerTest, StartJobArmsItsAfterDownloadsAction) {
    struct Case {
        int chosenInMenu;
        int afterwards;
        int expected;
    };
    startRunner();
    // The job's own action wins when it has one, so 1 replaces a 2 chosen in the menu. With 0 the
    // job leaves the menu's choice alone: 2 stays 2.
    for (const Case c : {Case{0, 1, 1}, Case{0, 2, 2}, Case{2, 0, 2}, Case{0, 0, 0}, Case{2, 1, 1}}) {
        SCOPED_TRACE(c.afterwards);
        afterDownloads->setAction(c.chosenInMenu);
        ScheduledJob j = job(127, QTime(4, 0));
        j.afterwards = c.afterwards;
        runner->upsertJob(j);
        // Jobs add up over the cases, and the last is the one just added.
        runner->runNow(runner->jobs().last().id);
        EXPECT_EQ(afterDownloads->action(), c.expected);
    }
    // The last case leaves an action armed, so it is taken back before the test ends.
    afterDownloads->setAction(0);
}

// A stop job's "afterwards" stays unused.
TEST_F(ScheduleRunnerTest, StopJobLeavesTheAfterDownloadsAction) {
    startRunner();
    ScheduledJob j = job(127, QTime(4, 0));
    j.kind = ScheduledJob::Stop;
    j.afterwards = 1;
    runner->upsertJob(j);
    runner->runNow(only().id);
    EXPECT_EQ(afterDownloads->action(), 0);
}

TEST_F(ScheduleRunnerTest, TickAppliesTheSpeedLimitWindowByTheClock) {
    QSettings settings;
    settings.setValue("speed/schedule_enabled", true);
    settings.setValue("speed/schedule_start", "01:00");
    settings.setValue("speed/schedule_end", "03:00");
    settings.setValue("speed/schedule_limit", 100);
    struct Case {
        QTime time;
        int64_t limit;
    };
    // Set before the runner is built, because the limit is expected right after that, without a
    // tick.
    now = QDateTime(friday10.date(), QTime(2, 0));
    startRunner();
    EXPECT_EQ(manager->global_speed_limit.load(), 100 * 1024);
    // The window includes its start but not its end: 01:00 is limited, 03:00 and 00:59 are not.
    // The setting counts in units of 1024, so 100 becomes 102400, and the manager and the shared
    // limiter must agree on it.
    for (const Case c : {Case{QTime(3, 0), 0}, Case{QTime(1, 0), 100 * 1024}, Case{QTime(0, 59), 0}}) {
        now = QDateTime(friday10.date(), c.time);
        runner->onTick();
        EXPECT_EQ(manager->global_speed_limit.load(), c.limit) << c.time.toString().toStdString();
        EXPECT_EQ(engine::global_rate_limiter().rate(), c.limit);
    }
}

TEST_F(ScheduleRunnerTest, RunNowKeepsTheNextRunAndTheEnabledState) {
    startRunner();
    ScheduledJob once = job(0, QTime(11, 0));
    runner->upsertJob(once);
    ScheduledJob off = job(127, QTime(12, 0));
    off.enabled = false;
    runner->upsertJob(off);
    // A disabled job can be run by hand too: it gets a lastRun and stays disabled.
    for (const ScheduledJob& j : runner->jobs()) runner->runNow(j.id);
    const auto jobs = runner->jobs();
    EXPECT_EQ(jobs[0].next, QDateTime(friday10.date(), QTime(11, 0)));
    EXPECT_TRUE(jobs[0].enabled);
    EXPECT_EQ(jobs[0].lastRun, now);
    EXPECT_FALSE(jobs[1].enabled);
    EXPECT_EQ(jobs[1].lastRun, now);
    // The one-time job still runs at its time.
    manager->stop_queue();
    // Ten seconds after the planned time. The run by hand did not use up the one-time job; this
    // run does, and disables it.
    now = QDateTime(friday10.date(), QTime(11, 0, 10));
    runner->onTick();
    EXPECT_TRUE(manager->queue_running.load());
    EXPECT_FALSE(runner->jobs()[0].enabled);
}

}  // namespace
}  // namespace zandrel::gui
