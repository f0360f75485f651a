// The updater against a signed manifest on an HTTPS test server, with a stand-in installer that
// is a real shell script, real message boxes answered like a user and a real manager.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QThreadPool>

#include <nlohmann/json.hpp>

#include "engine/update/signing_key.h"
#include "gui/gui_fixture.h"
#include "gui/update/Updater.h"
#include "gui/window/MainWindow.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

// Every message box that opens while it lives, answered: the update question with `answer`, any
// other box with its OK button. `beforeAnswer` runs while a box is still open, once per box.
class Boxes {
public:
    // Copies of what the box showed, since the box itself may be gone once its button is clicked.
    struct Seen {
        QString title, text, informative;
        QMessageBox::Icon icon;
        bool onTop;
    };
    // Compared with the button's full text, so it must match the label exactly. A test may change
    // it between two boxes.
    QString answer = "Daha sonra";
    std::function<void()> beforeAnswer;
    std::vector<Seen> seen;

    Boxes() {
        // A timer can answer a box even while exec() blocks the code that opened it, because the
        // box's own event loop keeps timers running. The lambda goes away with timer_, a member,
        // so it cannot run after this object is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible() || box->property("zandrel_seen").toBool()) continue;
                // Marked before anything else happens: beforeAnswer may run the event loop, and
                // this timer would then find the same box again and record it twice.
                box->setProperty("zandrel_seen", true);
                // Recorded before beforeAnswer runs, so the callback can tell from seen.size()
                // which box it is called for.
                seen.push_back({box->windowTitle(), box->text(), box->informativeText(), box->icon(),
                                box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
                if (beforeAnswer) beforeAnswer();
                for (QAbstractButton* button : box->buttons()) {
                    // A box with a single button is closed whatever its label; `answer` matters
                    // only where there is a choice.
                    const bool onlyButton = box->buttons().size() == 1;
                    if (button->text() == answer || onlyButton) {
                        button->click();
                        // The click may close the box, so its buttons are not looked at any
                        // further.
                        break;
                    }
                }
            }
        });
        timer_.start(20);
    }
    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const auto& s : seen) out.push_back(s.text);
        return out;
    }

private:
    QTimer timer_;
};

class UpdaterTest : public ManagerFixture {
protected:
    TestHttpServer https{true};
    SigningKey key;
    fs::path tools = dir.path() / "tools";
    fs::path updates = dir.path() / "updates";
    fs::path ran = dir.path() / "installer-ran.txt";
    std::string installer = "#!/bin/sh\necho \"$@\" > '" + ran.string() + ".tmp' && mv '" + ran.string() + ".tmp' '" +
                            ran.string() + "'\n";
    // Counts the updater's requests to quit; updater() puts this in place of really ending the
    // program, which would end the test run.
    int quits = 0;

    void SetUp() override {
        ManagerFixture::SetUp();
        // The version offers are measured against: "1.0.9" is no update, "1.1.0" is one.
        QCoreApplication::setApplicationVersion("1.0.9");
        write_file(tools / "yt-dlp" / "yt-dlp", "#!/bin/sh\necho old\n");
        write_file(tools / "yt-dlp" / "version.txt", "2026.01.01\n");
    }

    static json entry(const std::string& version, const std::string& url, const std::string& body) {
        return {{"version", version}, {"url", url}, {"sha256", sha256_of(body)}, {"size", body.size()}};
    }
    // Serves a manifest offering program `app_version` and, when given, a packed yt-dlp folder.
    void offer(const std::string& app_version, bool mandatory = false, const std::string& ytdlp_version = {}) {
        https.route("/Zandrel_Guncelleme.exe", {{"body", installer}});
        json payload = {{"app", entry(app_version, https.url("/Zandrel_Guncelleme.exe"), installer)},
                        {"ytdlp", entry("2026.12.01", https.url("/yt-dlp"), "x")},
                        {"mandatory", mandatory},
                        {"notes", "Daha hızlı indirmeler"}};
        if (!ytdlp_version.empty()) {
            const fs::path folder = dir.path() / "packed" / "yt-dlp";
            write_file(folder / "yt-dlp", "#!/bin/sh\necho new\n");
            const fs::path archive = dir.path() / "yt-dlp.zip";
            ChildProcess zip({"/usr/bin/bsdtar", "-a", "-cf", archive.string(), "-C", folder.string(), "yt-dlp"});
            EXPECT_EQ(zip.wait(), 0);
            https.route("/yt-dlp.zip", {{"file", archive.string()}});
            payload["ytdlp_dir"] = entry(ytdlp_version, https.url("/yt-dlp.zip"), read_file(archive));
        }
        const std::string text = payload.dump();
        https.route("/guncelleme/latest.json",
                    {{"body", json{{"payload", text}, {"signature", key.sign(text)}}.dump()}});
    }
    std::unique_ptr<gui::Updater> updater(gui::Updater::Timing timing = fast()) {
        gui::Updater::Places places{
            {https.url("/guncelleme/latest.json"), key.public_key(), https.ca_file()}, tools, updates};
        auto made = std::make_unique<gui::Updater>(manager, places, timing);
        made->setQuit([this] { ++quits; });
        return made;
    }
    static gui::Updater::Timing fast() { return {std::chrono::hours(24), 100ms, 300ms, 400ms}; }
    size_t installerDownloads() const { return https.requests_for("/Zandrel_Guncelleme.exe").size(); }
    size_t manifestFetches() const { return https.requests_for("/guncelleme/latest.json").size(); }
    // A box the check's end opens is modal and is answered inside this wait: once it returns,
    // every box of the check has been seen.
    bool checked(const gui::Updater& u) {
        return waitUntil([&] { return !u.checking(); });
    }
    // The intervals of the updater's running timers: what it will check or ask by itself later.
    static std::vector<std::chrono::milliseconds> armedTimers(const gui::Updater& u) {
        std::vector<std::chrono::milliseconds> armed;
        for (const QTimer* timer : u.findChildren<QTimer*>()) {
            if (timer->isActive()) armed.push_back(timer->intervalAsDuration());
        }
        return armed;
    }
};

TEST_F(UpdaterTest, OnlyAManualCheckTellsItsOutcome) {
    struct Case {
        const char* name;
        bool reachable;
        bool interactive;
        std::vector<QString> boxes;
    };
    const Case cases[] = {
        {"up to date, asked", true, true, {"Zandrel güncel."}},
        {"up to date, by the timer", true, false, {}},
        {"no server, asked", false, true, {"Güncelleme denetlenemedi: Cannot connect to the update server"}},
        {"no server, by the timer", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.reachable) offer("1.0.9");
        else
            https.route("/guncelleme/latest.json", {{"status", 404}});
        Boxes boxes;
        auto u = updater();
        u->check(c.interactive);
        ASSERT_TRUE(checked(*u));
        EXPECT_EQ(boxes.texts(), c.boxes);
        if (!boxes.seen.empty()) {
            EXPECT_EQ(boxes.seen[0].title, "Zandrel");
            EXPECT_EQ(boxes.seen[0].icon, c.reachable ? QMessageBox::Information : QMessageBox::Warning);
        }
        EXPECT_TRUE(u->pendingApp().version.empty());
        EXPECT_EQ(installerDownloads(), 0u);
    }
}

// A build without an update server says so when asked and never checks by itself: no check runs,
// so no "could not connect" for something that is not there.
TEST_F(UpdaterTest, ABuildWithoutAnUpdateServerSaysSoAndNeverChecks) {
    gui::Updater u(manager, gui::Updater::Places{{}, tools, updates}, {300ms, 50ms, 300ms, 400ms});
    u.setQuit([this] { ++quits; });
    EXPECT_FALSE(u.hasServer());
    Boxes boxes;
    u.start();
    u.check(false);
    EXPECT_FALSE(u.checking());
    u.check(true);
    EXPECT_FALSE(u.checking());
    EXPECT_TRUE(armedTimers(u).empty());
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Bu derlemenin güncelleme sunucusu yok; güncellemeler denetlenmiyor.");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.seen[0].title, "Zandrel");
    EXPECT_EQ(u.noServerText(), boxes.seen[0].text);
    EXPECT_TRUE(updater()->hasServer());
}

TEST_F(UpdaterTest, ASecondManualCheckWhileOneRunsStartsNothing) {
    https.route("/guncelleme/latest.json", {{"body", "{}"}, {"delay_ms", 3000}});
    Boxes boxes;
    auto u = updater();
    u->check(true);
    u->check(true);
    u->check(false);
    ASSERT_TRUE(checked(*u));
    EXPECT_EQ(manifestFetches(), 1u);
    ASSERT_GE(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Güncelleme denetimi sürüyor.");
    EXPECT_EQ(boxes.texts().size(), 2u);  // and then the outcome of the one check
}

TEST_F(UpdaterTest, TheTimerChecksAfterStartAndThenAtItsInterval) {
    offer("1.0.9");
    // First check after 100 ms, then one each 500 ms: the third fetch comes after about 1.1 s and
    // shows that the timer repeats.
    auto u = updater({500ms, 100ms, 300ms, 400ms});
    u->start();
    EXPECT_TRUE(waitUntil([&] { return manifestFetches() >= 3; }));
}

// The same version offers nothing, yet a newer yt-dlp still comes; the current one stays in use.
TEST_F(UpdaterTest, YtDlpIsKeptCurrentWithoutAsking) {
    offer("1.0.9", false, "2026.12.01");
    Boxes boxes;
    auto u = updater();
    u->check(false);
    ASSERT_TRUE(checked(*u));
    EXPECT_EQ(read_file(tools / "yt-dlp.new" / "yt-dlp"), "#!/bin/sh\necho new\n");
    EXPECT_EQ(read_file(tools / "yt-dlp" / "yt-dlp"), "#!/bin/sh\necho old\n");
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_TRUE(u->pendingApp().version.empty());  // nothing left to ask about later
    EXPECT_TRUE(armedTimers(*u).empty());
    EXPECT_EQ(installerDownloads(), 0u);
}

TEST_F(UpdaterTest, ConsentStartsTheProvedInstallerAndQuits) {
    offer("1.1.0");
    Boxes boxes;
    boxes.answer = "Şimdi güncelle";
    auto u = updater();
    u->check(false);
    ASSERT_TRUE(waitUntil([&] { return quits == 1; }));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].title, "Zandrel güncellemesi");
    EXPECT_EQ(boxes.seen[0].text, "Zandrel 1.1.0 hazır.");
    EXPECT_EQ(boxes.seen[0].informative, "Daha hızlı indirmeler");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Information);
    EXPECT_TRUE(boxes.seen[0].onTop);
    // The installer runs as a process of its own and may finish after the quit request, so its
    // file is waited for.
    ASSERT_TRUE(waitUntil([&] { return fs::exists(ran); }));
    EXPECT_EQ(read_file(ran), "/VERYSILENT /SUPPRESSMSGBOXES /NORESTART /CLOSEAPPLICATIONS\n");
}

TEST_F(UpdaterTest, LaterKeepsTheUpdatePendingAndAMandatoryOneAsksAgain) {
    for (const bool mandatory : {false, true}) {
        SCOPED_TRACE(mandatory);
        https.reset();
        offer("1.1.0", mandatory);
        Boxes boxes;
        auto u = updater();
        u->check(false);
        ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
        EXPECT_EQ(boxes.seen[0].text,
                  mandatory ? "Zandrel 1.1.0 önemli bir güvenlik güncellemesi içeriyor." : "Zandrel 1.1.0 hazır.");
        if (mandatory) {
            // Asked again after each retry interval (400 ms here).
            EXPECT_TRUE(waitUntil([&] { return boxes.seen.size() >= 3; }));
        } else {
            EXPECT_EQ(boxes.seen.size(), 1u);
            EXPECT_TRUE(armedTimers(*u).empty());  // nothing brings the question back by itself
        }
        EXPECT_EQ(u->pendingApp().version, "1.1.0");

        // The next check asks again instead of downloading again.
        const size_t before = boxes.seen.size();
        u->check(true);
        EXPECT_TRUE(waitUntil([&] { return boxes.seen.size() > before; }));
        EXPECT_EQ(boxes.seen.back().title, "Zandrel güncellemesi");
        EXPECT_EQ(installerDownloads(), 1u);
        EXPECT_EQ(manifestFetches(), 1u);
        EXPECT_EQ(quits, 0);
    }
}

// While the question is on screen, further checks and retries ask nothing more.
TEST_F(UpdaterTest, NoSecondQuestionWhileOneIsOpen) {
    offer("1.1.0", true);
    Boxes boxes;
    auto u = updater({std::chrono::hours(24), 100ms, 300ms, std::chrono::hours(1)});
    boxes.beforeAnswer = [&] {
        if (boxes.seen.size() != 1) return;
        u->check(true);
        u->check(false);
        u->promptUpdate();
        QTest::qWait(100);
    };
    u->check(false);
    ASSERT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen.size(), 1u);
    // The only question still to come is the mandatory one's, an hour after "later".
    EXPECT_EQ(armedTimers(*u), std::vector<std::chrono::milliseconds>{std::chrono::hours(1)});
    EXPECT_EQ(manifestFetches(), 1u);
}

TEST_F(UpdaterTest, TheQuestionWaitsUntilNoDownloadRuns) {
    serve("/slow.bin", 2'000'000, {{"rate", 100'000}});
    const std::string id = download("/slow.bin", engine::DownloadState::Downloading);
    offer("1.1.0");
    Boxes boxes;
    auto u = updater();
    u->check(true);
    ASSERT_TRUE(checked(*u));
    EXPECT_TRUE(u->hasActiveDownloads());
    // Three retries at 300 ms, all while the download runs. The retry's own slot runs before this
    // counter, so a question a retry asked has been seen when the count goes up.
    int retries = 0;
    for (QTimer* timer : u->findChildren<QTimer*>()) {
        if (timer->isSingleShot()) QObject::connect(timer, &QTimer::timeout, [&retries] { ++retries; });
    }
    ASSERT_TRUE(waitUntil([&] { return retries >= 3; }));
    EXPECT_TRUE(boxes.seen.empty());

    ASSERT_TRUE(manager->pause_task(id));
    ASSERT_TRUE(waitUntil([&] { return !u->hasActiveDownloads(); }));
    EXPECT_TRUE(waitUntil([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, "Zandrel 1.1.0 hazır.");
}

TEST_F(UpdaterTest, AnInstallerChangedAfterItsCheckIsRefusedAndFetchedAgain) {
    offer("1.1.0");
    Boxes boxes;
    auto u = updater();
    u->check(false);
    ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() == 1; }));

    // Changed on disk between the check and the user's consent.
    write_file(updates / "Zandrel_Guncelleme", installer + "echo changed\n");
    boxes.answer = "Şimdi güncelle";
    u->check(true);
    ASSERT_TRUE(waitUntil([&] { return boxes.seen.size() == 3; }));
    EXPECT_EQ(boxes.seen[2].text, "Güncelleme başlatılamadı: The update file could not be verified");
    EXPECT_EQ(boxes.seen[2].icon, QMessageBox::Warning);
    EXPECT_TRUE(u->pendingApp().version.empty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(fs::exists(ran));

    u->check(false);
    ASSERT_TRUE(waitUntil([&] { return quits == 1; }));
    EXPECT_EQ(installerDownloads(), 2u);
    EXPECT_TRUE(waitUntil([&] { return fs::exists(ran); }));
}

// Destroyed while a check downloads: the transfer stops and its outcome shows nowhere.
TEST_F(UpdaterTest, AnUpdaterThatGoesAwayDropsItsCheck) {
    installer += std::string(3'000'000, '#');
    offer("1.1.0");
    https.route("/Zandrel_Guncelleme.exe", {{"body", installer}, {"rate", 50'000}});
    Boxes boxes;
    auto u = updater();
    u->check(true);
    ASSERT_TRUE(waitUntil([&] { return installerDownloads() == 1; }));
    const auto started = std::chrono::steady_clock::now();
    u.reset();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 30s);  // not the 60 s of the whole file
    // The pool is done: an outcome on its way to the window is a posted event by now.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_FALSE(fs::exists(updates / "Zandrel_Guncelleme"));
}

// The Help menu's action asks the updater the main window was given; without one it does nothing.
TEST_F(UpdaterTest, TheMainWindowsActionIsAManualCheck) {
    gui::MainWindow window(manager, database);
    auto* action = window.findChild<QAction*>("actionCheckUpdates");
    ASSERT_NE(action, nullptr);
    Boxes boxes;
    action->trigger();  // a box it opened would be modal, and seen before trigger returns
    EXPECT_TRUE(boxes.seen.empty());

    offer("1.0.9");
    auto u = updater();
    window.setUpdater(u.get());
    action->trigger();
    EXPECT_TRUE(waitUntil([&] { return boxes.texts() == std::vector<QString>{"Zandrel güncel."}; }));
}

}  // namespace
}  // namespace zandrel::test
