#include "gui/schedule/AfterDownloads.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>

#include <fstream>
#include <optional>
#include <sstream>

#include "gui/gui_fixture.h"
#include "gui/platform/LogindPower.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

// A file that does not exist gives an empty string, because nothing can be read from the unopened
// stream. That is why calls() can be compared with "" before the first call has been noted.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A private dbus-daemon with a stand-in for logind on it, so that nothing reaches the system bus.
class PrivateLogind {
public:
    enum Logind { Answers, Refuses, Absent };
    explicit PrivateLogind(Logind logind = Answers)
        : daemon_({"/usr/bin/dbus-daemon", "--session", "--nofork", "--print-address=1",
                   "--address=unix:path=" + (dir_.path() / "bus").string()}) {
        address_ = daemon_.line();
        if (logind == Absent) {
            ready_ = true;
            return;
        }
        std::vector<std::string> argv = {"/usr/bin/python3", ZANDREL_SOURCE_DIR "/tests/support/fake_logind.py",
                                         address_, calls_.string()};
        if (logind == Refuses) argv.push_back("--refuse");
        logind_ = std::make_unique<ChildProcess>(argv);
        // Anything but READY as the first line leaves ready_ false, so a script that fails to
        // start stops the test at its ready() check and not later as a missing call.
        ready_ = logind_->line() == "READY";
    }
    bool ready() const { return ready_ && !address_.empty(); }
    QString address() const { return QString::fromStdString(address_); }
    std::string calls() const { return readText(calls_); }

private:
    TempDir dir_;
    std::filesystem::path calls_ = dir_.path() / "calls.txt";
    ChildProcess daemon_;
    std::string address_;
    std::unique_ptr<ChildProcess> logind_;
    bool ready_ = false;
};

// Finds the dialog by object name, and only while it is visible, so one that was dismissed but not
// yet deleted does not count. Null means that no countdown is showing.
QDialog* openCountdown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "afterDownloadsCountdown" && w->isVisible()) return qobject_cast<QDialog*>(w);
    }
    return nullptr;
}

class AfterDownloadsTest : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // A failure here makes GoogleTest skip the test body, so no test runs with `after` still
        // null.
        ASSERT_TRUE(logind.ready());
        after = std::make_unique<gui::AfterDownloads>(manager);
        after->setPower(std::make_shared<gui::LogindPower>(logind.address()));
    }
    void TearDown() override {
        // A test may end with a countdown still open, as ActNowCallsAtOnce does, so it is
        // dismissed before its AfterDownloads goes. That in turn goes before the base fixture
        // cleans up the manager it was built on.
        if (QDialog* d = openCountdown()) d->reject();
        after.reset();
        ManagerFixture::TearDown();
    }
    // An added download put in `state` as its run would.
    std::string inState(engine::DownloadState state) {
        const std::string id = *manager->add_download(record("/never.bin"));
        // The first argument is the state the task must be in, the second the new one. The Pending
        // case of the table below passes Pending twice, and that has to succeed too.
        EXPECT_TRUE(manager->get_task(id)->change_state(engine::DownloadState::Pending, state));
        return id;
    }
    // Takes the first QLabel found in the dialog, so the countdown text must stay the first label.
    // The dialog must still exist.
    QString label(QDialog* dialog) const { return dialog->findChild<QLabel*>()->text(); }

    PrivateLogind logind;
    std::unique_ptr<gui::AfterDownloads> after;
};

TEST_F(AfterDownloadsTest, ActiveMeansConnectingDetectingDownloadingQueuedOrRetrying) {
    using S = engine::DownloadState;
    const std::pair<S, bool> cases[] = {
        {S::Pending, false}, {S::Connecting, true}, {S::Detecting, true}, {S::Downloading, true},
        {S::Paused, false},  {S::Completed, false}, {S::Failed, false},   {S::Cancelled, false},
        {S::Queued, true},   {S::Retrying, true},
    };
    for (const auto& [state, active] : cases) {
        const std::string id = inState(state);
        EXPECT_EQ(after->hasActiveDownloads(), active) << int(state);
        // hasActiveDownloads() looks at the whole manager, so a task left over from an active
        // state would make the next inactive case fail.
        ASSERT_TRUE(manager->remove_task(id));
    }
}

TEST_F(AfterDownloadsTest, FiresOnlyOnceDownloadsWereSeenAndEnded) {
    QSignalSpy changed(after.get(), &gui::AfterDownloads::actionChanged);
    // This one stays paused to the end. The countdown below must open despite it, since Paused
    // does not count as active.
    const std::string paused = inState(engine::DownloadState::Paused);
    after->setAction(gui::AfterDownloads::Shutdown);
    after->setAction(gui::AfterDownloads::Shutdown);  // the same again: no second signal
    ASSERT_EQ(changed.size(), 1);
    after->onTick();  // a paused download keeps nothing waiting, but nothing ran yet: it waits
    EXPECT_EQ(after->action(), gui::AfterDownloads::Shutdown);
    EXPECT_EQ(openCountdown(), nullptr);

    const std::string queued = inState(engine::DownloadState::Queued);
    after->onTick();  // seen active
    EXPECT_EQ(after->action(), gui::AfterDownloads::Shutdown);
    ASSERT_TRUE(
        manager->get_task(queued)->change_state(engine::DownloadState::Queued, engine::DownloadState::Completed));
    after->onTick();
    // Firing takes the choice back at once, before the countdown has ended, and reports that as
    // the second actionChanged with None as its argument.
    EXPECT_EQ(after->action(), gui::AfterDownloads::None);
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last().at(0).value<gui::AfterDownloads::Action>(), gui::AfterDownloads::None);
    QDialog* countdown = openCountdown();
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->windowTitle(), "Zandrel");
    EXPECT_TRUE(countdown->windowFlags() & Qt::WindowStaysOnTopHint);
    // 60 is the default, as this test never calls setCountdownSeconds().
    EXPECT_EQ(label(countdown), "Tüm indirmeler bitti. Bilgisayar 60 saniye sonra kapatılacak.");
    countdown->reject();
    EXPECT_EQ(logind.calls(), "");
}

// Downloads that start and end between two checks count: one added after the choice, one that
// was waiting and one that failed before and fails again, each too short for any check to see.
TEST_F(AfterDownloadsTest, ADownloadBetweenTwoChecksFiresAndTheActionIsThenGone) {
    serve("/short.bin", 2000);
    const std::string waiting = *manager->add_download(record("/short.bin"));
    // Nothing is served at this path, so the download fails, and does so before any action is
    // chosen.
    const std::string failed = download("/missing.bin", engine::DownloadState::Failed);
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"added after the choice", [&] { return download("/short.bin", engine::DownloadState::Completed); }},
        {"waiting at the choice",
         [&] {
             EXPECT_TRUE(manager->start_task(waiting));
             EXPECT_TRUE(
                 waitUntil([&] { return manager->get_task(waiting)->state() == engine::DownloadState::Completed; }));
             return waiting;
         }},
        {"failed again",
         [&] {
             EXPECT_TRUE(manager->retry_task(failed));
             // The state is no use for this wait: it is already Failed from the first attempt, so
             // a check for it could pass before the retry has run. The end of the thread marks the
             // end of the new attempt.
             EXPECT_TRUE(waitUntil([&] { return manager->get_task(failed)->thread_done(); }));
             EXPECT_EQ(manager->get_task(failed)->state(), engine::DownloadState::Failed);
             return failed;
         }},
    };
    for (const auto& [name, run] : cases) {
        SCOPED_TRACE(name);
        after->setAction(gui::AfterDownloads::Shutdown);
        // Downloads finished in earlier rounds are still in the manager. They must not count for
        // the new choice, or the second round would fire here because of the first one's download.
        after->onTick();  // nothing has run yet
        ASSERT_EQ(openCountdown(), nullptr);
        run();
        after->onTick();
        EXPECT_EQ(after->action(), gui::AfterDownloads::None);
        QDialog* countdown = openCountdown();
        ASSERT_NE(countdown, nullptr);
        countdown->reject();
        // The next round asserts that no countdown is open, so this one has to be gone first.
        ASSERT_TRUE(waitUntil([] { return openCountdown() == nullptr; }));
    }
    // Fired and gone: a later download brings no second countdown.
    download("/short.bin", engine::DownloadState::Completed);
    after->onTick();
    EXPECT_EQ(openCountdown(), nullptr);
    EXPECT_EQ(logind.calls(), "");
}

TEST_F(AfterDownloadsTest, ARealDownloadEndingFiresTheTimer) {
    serve("/file.bin", 300000, {{"rate", 200000}});
    // The wait below allows 15 s for up to 3 s until the next check and this one second of
    // countdown.
    after->setCountdownSeconds(1);
    const std::string id = *manager->add_download(record("/file.bin"));
    ASSERT_TRUE(manager->start_task(id));
    after->setAction(gui::AfterDownloads::Sleep);
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(id)->state() == engine::DownloadState::Completed; }));
    // The 3 s check runs on its own and the countdown ends in the call.
    EXPECT_TRUE(waitUntil([&] { return logind.calls() == "Suspend false\n"; }, std::chrono::seconds(15)))
        << logind.calls();
    EXPECT_EQ(after->action(), gui::AfterDownloads::None);
}

TEST_F(AfterDownloadsTest, TheCountdownEndsInTheLogindCall) {
    struct Case {
        int action;
        const char* firstText;
        const char* lastText;
        const char* call;
    };
    // The `false` after each method name is logind's `interactive` argument: the user is not to be
    // asked for a password. With 2 seconds set, the text goes from 2 to 1 and the call follows.
    const Case cases[] = {
        {gui::AfterDownloads::Shutdown, "Tüm indirmeler bitti. Bilgisayar 2 saniye sonra kapatılacak.",
         "Tüm indirmeler bitti. Bilgisayar 1 saniye sonra kapatılacak.", "PowerOff false\n"},
        {gui::AfterDownloads::Sleep, "Tüm indirmeler bitti. Bilgisayar 2 saniye sonra uyku moduna alınacak.",
         "Tüm indirmeler bitti. Bilgisayar 1 saniye sonra uyku moduna alınacak.", "Suspend false\n"},
    };
    for (const auto& c : cases) {
        // With its own bus, each case starts from an empty record, so the PowerOff of the first
        // cannot show up in the second.
        PrivateLogind fresh;
        ASSERT_TRUE(fresh.ready());
        after->setPower(std::make_shared<gui::LogindPower>(fresh.address()));
        after->setCountdownSeconds(2);
        // A QPointer turns null when its object is deleted, which is how the end of the dialog is
        // seen below.
        QPointer<QDialog> countdown = after->showCountdown(c.action);
        EXPECT_EQ(label(countdown), c.firstText);
        EXPECT_TRUE(waitUntil([&] { return label(countdown) == c.lastText; }));
        EXPECT_EQ(fresh.calls(), "");
        EXPECT_TRUE(waitUntil([&] { return fresh.calls() == c.call; })) << fresh.calls();
        EXPECT_TRUE(waitUntil([&] { return countdown.isNull(); }));  // closed and deleted
    }
}

TEST_F(AfterDownloadsTest, ActNowCallsAtOnce) {
    QPointer<QDialog> countdown = after->showCountdown(gui::AfterDownloads::Shutdown);
    auto* now = countdown->findChild<QPushButton*>("actNow");
    EXPECT_EQ(now->text(), "Şimdi Kapat");
    now->click();
    EXPECT_EQ(logind.calls(), "PowerOff false\n");
    EXPECT_TRUE(waitUntil([&] { return countdown.isNull(); }));
    EXPECT_EQ(after->showCountdown(gui::AfterDownloads::Sleep)->findChild<QPushButton*>("actNow")->text(),
              "Şimdi Uyut");
}

TEST_F(AfterDownloadsTest, CancellingInAnyWayCallsNothing) {
    // Enter belongs in this list: it must dismiss the dialog and not press the act-now button.
    const std::pair<const char*, std::function<void(QDialog*)>> cases[] = {
        {"İptal", [](QDialog* d) { d->findChild<QPushButton*>("cancel")->click(); }},
        {"Esc", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"a stray Enter", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }},
        {"the close button", [](QDialog* d) { d->close(); }},
    };
    // With a single second, a countdown that kept running behind its dismissed dialog would still
    // make its call during this test.
    after->setCountdownSeconds(1);
    for (const auto& [name, dismiss] : cases) {
        QPointer<QDialog> countdown = after->showCountdown(gui::AfterDownloads::Shutdown);
        dismiss(countdown);
        EXPECT_TRUE(waitUntil([&] { return countdown.isNull(); })) << name;
        EXPECT_EQ(logind.calls(), "") << name;
    }
    // A countdown left to run out, started after every dismissed one: when its call has arrived,
    // theirs would have come before it over the same connection.
    after->showCountdown(gui::AfterDownloads::Sleep);
    EXPECT_TRUE(waitUntil([&] { return !logind.calls().empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(logind.calls(), "Suspend false\n");
}

TEST(AfterDownloadsRefused, ARefusalIsLogged) {
    TempDir dir;
    PrivateLogind logind(PrivateLogind::Refuses);
    ASSERT_TRUE(logind.ready());
    const auto logFile = dir.path() / "log.txt";
    engine::Logger::instance().open(logFile.string());
    gui::LogindPower power(logind.address());
    power.powerOff();
    power.suspend();
    // Closed before the file is read, so that what was logged is in it.
    engine::Logger::instance().close();
    EXPECT_EQ(logind.calls(), "PowerOff false\nSuspend false\n");
    const std::string log = readText(logFile);
    EXPECT_NE(log.find("Shutdown failed: Interactive authentication required. "
                       "(org.freedesktop.DBus.Error.AccessDenied)"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Sleep failed: Interactive authentication required."), std::string::npos) << log;
    EXPECT_NE(log.find("[WRN]"), std::string::npos) << log;
}

// Whatever stops the computer from going down is told with its reason, also after a countdown
// (the act-now button here); a call that went through tells nothing.
TEST_F(AfterDownloadsTest, AFailedCallIsToldWithItsReason) {
    // No daemon listens on this path, so connecting itself fails.
    const QString noBus = QString::fromStdString("unix:path=" + (dir.path() / "no-bus").string());
    struct Case {
        const char* name;
        std::optional<PrivateLogind::Logind> logind;  // none: no bus at all
        int action;
        QString what, why;
    };
    const Case cases[] = {
        {"no bus", std::nullopt, gui::AfterDownloads::Shutdown, "Bilgisayar kapatılamadı.",
         "Sistemin D-Bus hizmetine bağlanılamadı."},
        {"no logind on the bus", PrivateLogind::Absent, gui::AfterDownloads::Sleep, "Bilgisayar uyku moduna alınamadı.",
         "Güç yönetimi hizmeti (systemd-logind) çalışmıyor."},
        {"refused", PrivateLogind::Refuses, gui::AfterDownloads::Shutdown, "Bilgisayar kapatılamadı.",
         "Sistem bu kullanıcıya izin vermedi."},
        {"done", PrivateLogind::Answers, gui::AfterDownloads::Sleep, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<PrivateLogind> bus;
        if (c.logind) {
            ASSERT_TRUE(bus.emplace(*c.logind).ready());
        }
        // `bus` ends with its round, so the power object that points to it is replaced at the
        // start of the next.
        after->setPower(std::make_shared<gui::LogindPower>(bus ? bus->address() : noBus));
        // A new spy per case counts only that case's signals.
        QSignalSpy failed(after.get(), &gui::AfterDownloads::powerActionFailed);
        after->showCountdown(c.action)->findChild<QPushButton*>("actNow")->click();
        // An empty `what` marks the case that succeeds: one call noted, no signal.
        if (c.what.isEmpty()) {
            EXPECT_EQ(bus->calls(), "Suspend false\n");
            EXPECT_EQ(failed.count(), 0);
            continue;
        }
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString(), c.what);
        EXPECT_EQ(failed.at(0).at(1).toString(), c.why);
    }
    // In the user's language.
    WithLanguage german("de");
    after->setPower(std::make_shared<gui::LogindPower>(noBus));
    QSignalSpy failed(after.get(), &gui::AfterDownloads::powerActionFailed);
    // Goes straight to the call without a countdown. AfterDownloads was built before the language
    // changed, so its messages must follow the change and not keep texts from its construction.
    after->performPowerAction(gui::AfterDownloads::Sleep);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), "Der Computer konnte nicht in den Energiesparmodus versetzt werden.");
    EXPECT_EQ(failed.at(0).at(1).toString(), "Keine Verbindung zum D-Bus-Dienst des Systems.");
}

}  // namespace
}  // namespace zandrel::test
