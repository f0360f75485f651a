// Links and media handed over by the browser: what goes back to it, and what opens the dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "engine/media/media_tools.h"
#include "gui/bridge_fixture.h"
#include "gui/dialogs/DownloadInfoDialog.h"
#include "gui/dialogs/DownloadProgressDialog.h"
#include "gui/dialogs/PlaylistDialog.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;

// Drives the bridge as the browser would, over its socket, and plays the user by pressing the
// buttons of the dialogs that open.
class BrowserDownloads : public Bridge {
protected:
    void SetUp() override {
        Bridge::SetUp();
        // The bridge reads the time from the fixture, so a test moves it forward by adding
        // milliseconds to now instead of sleeping.
        bridge->setClock([this] { return now; });
    }
    void TearDown() override {
        // Windows a test left open go first, so that none is still there when the base fixture's
        // own teardown runs.
        closeDialogs();
        Bridge::TearDown();
    }
    // A null type or filename leaves its key out of the request, while an empty string is sent as
    // an empty value; the two are different requests.
    std::string add(const std::string& url, const QString& type = {}, const QString& filename = {}) {
        QJsonObject request{{"action", "add_download"}, {"url", QString::fromStdString(url)}};
        if (!type.isNull()) request["type"] = type;
        if (!filename.isNull()) request["filename"] = filename;
        return ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    }
    // Counts visible dialogs only, so one that was answered and hidden no longer shows up even if
    // its object still exists.
    static std::vector<gui::DownloadInfoDialog*> dialogs() {
        std::vector<gui::DownloadInfoDialog*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<gui::DownloadInfoDialog*>(w); d != nullptr && d->isVisible()) found.push_back(d);
        return found;
    }
    static void closeDialogs() {
        for (auto* d : dialogs()) delete d;
        // Progress windows are deleted whether visible or not, unlike the dialogs above.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<gui::DownloadProgressDialog*>(w) != nullptr) delete w;
    }
    // Clicks the first button whose text matches exactly. A missing button is recorded as a
    // failure but does not stop the test, so the checks after it still run.
    static void press(QWidget* root, const QString& text) {
        for (auto* button : root->findChildren<QPushButton*>())
            if (button->text() == text) return QTest::mouseClick(button, Qt::LeftButton);
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    static gui::DownloadProgressDialog* progressWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = dynamic_cast<gui::DownloadProgressDialog*>(w); p != nullptr && p->isVisible()) return p;
        return nullptr;
    }
    // Uses a connection of its own for each request and may wait longer than usual. A missing
    // reply comes back as a text that equals no expected JSON, so the comparison itself reports
    // it.
    std::string askObject(const QJsonObject& request, std::chrono::milliseconds timeout = 10s) {
        RawClient client(socketPath);
        client.request(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
        return client.reply(timeout).value_or("<no reply>");
    }
    qint64 now = 1'800'000'000'000;
};

TEST_F(BrowserDownloads, ALinkIsConfirmedStartedAndSeenToTheEnd) {
    const auto source = serve("/files/report.pdf", 300'000, {{"headers", {{"Content-Type", "application/pdf"}}}});
    // Keeps the finished file inside the test's temporary folder.
    QSettings().setValue("download/default_dir", QString::fromStdString((dir.path() / "out").string()));
    // The page may name the file with any path; only its last component counts.
    EXPECT_EQ(add(server.url("/files/report.pdf"), "", "..\\..\\evil\\final-report.pdf"), R"({"status":"pending"})");
    // The browser already has its "pending" answer here, while the user has yet to decide in the
    // dialog.
    ASSERT_EQ(dialogs().size(), 1u);
    gui::DownloadInfoDialog* dialog = dialogs()[0];
    EXPECT_EQ(fieldOf<QLineEdit>(dialog, "Dosya adı:")->text(), "final-report.pdf");
    // 300,000 / 1024 = 292.97, shown with one decimal.
    EXPECT_EQ(fieldOf<QLabel>(dialog, "Boyut:")->text(), "293.0 KB");  // the probed size
    EXPECT_EQ(fieldOf<QLabel>(dialog, "Resim formatı:"), nullptr);

    press(dialog, "İndirmeyi Başlat");
    ASSERT_EQ(manager->list_tasks().size(), 1u);
    const auto task = manager->list_tasks()[0];
    // The progress window does not have to be there as soon as the button is pressed, and the
    // label lookup below needs it to exist.
    ASSERT_TRUE(waitUntil([&] { return progressWindow() != nullptr; }));
    auto* completion = progressWindow()->findChild<QLabel*>("completionTitle");
    EXPECT_TRUE(waitUntil([&] { return completion->text() == "İndirme Tamamlandı"; }))
        << completion->text().toStdString();
    EXPECT_EQ(task->state(), DownloadState::Completed);
    EXPECT_EQ(task->info_copy().output_path,
              (dir.path() / "out" / "Documents" / "final-report.pdf").string());  // the kind's own subfolder
    // Comparing hashes also catches a file of the right size with wrong or misplaced content.
    EXPECT_EQ(sha256_of_file(task->info_copy().output_path), sha256_of_file(source));
}

TEST_F(BrowserDownloads, LaterAddsAPendingDownloadAndImagesOpenInImageMode) {
    // The content type says nothing of an image, so image mode can only come from the "image" type
    // in the request.
    serve("/photo", 5000, {{"headers", {{"Content-Type", "application/octet-stream"}}}});
    EXPECT_EQ(add(server.url("/photo"), "image"), R"({"status":"pending"})");
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_NE(fieldOf(dialogs()[0], "Resim formatı:"), nullptr);
    press(dialogs()[0], "Daha Sonra İndir");
    ASSERT_EQ(manager->list_tasks().size(), 1u);
    EXPECT_EQ(manager->list_tasks()[0]->state(), DownloadState::Pending);
    // An absence cannot be waited for, so the event loop runs for a moment to give an unwanted
    // progress window the chance to appear.
    QTest::qWait(100);
    EXPECT_EQ(progressWindow(), nullptr);

    // A media request without a size leaves it open.
    EXPECT_EQ(askObject({{"action", "add_media_download"}, {"url", "https://v.test/watch?v=1"}, {"format", "18"}}),
              R"({"status":"pending"})");
    // Just one, because the image's dialog went away when its button was pressed.
    ASSERT_EQ(dialogs().size(), 1u);
    press(dialogs()[0], "Daha Sonra İndir");
    ASSERT_EQ(manager->list_tasks().size(), 2u);
    const auto media = manager->list_tasks()[1]->info_copy();
    // -1 stands for a size not yet known, as opposed to an empty file.
    EXPECT_EQ(media.total_size.load(), -1);
    EXPECT_EQ(media.media_format, "18");
    EXPECT_EQ(media.url, "https://v.test/watch?v=1");
}

TEST_F(BrowserDownloads, AQualityTheListingOfferedBecomesAnMp3ThroughYtDlp) {
    const engine::MediaTools tools = engine::find_media_tools(ZANDREL_PROGRAM_DIR);
    // The tools are not present in every build, and without them there is nothing to test.
    if (!std::filesystem::exists(tools.ytdlp) || tools.ffmpeg.empty()) GTEST_SKIP() << "no media tools";
    const auto video = dir.path() / "clip.mp4";
    // Makes a two-second clip with a test picture and a 440 Hz tone, so the test needs no media
    // from outside; the sound track is what the MP3 is later made from.
    ChildProcess make({tools.ffmpeg.string(), "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc=duration=2:size=160x120:rate=10", "-f", "lavfi", "-i", "sine=frequency=440:duration=2",
                       "-c:v", "mpeg4", "-c:a", "aac", "-shortest", video.string()});
    // The clip must be complete before the server offers it.
    ASSERT_EQ(make.wait(), 0);
    server.route("/clip.mp4", {{"file", video.string()}, {"headers", {{"Content-Type", "video/mp4"}}}});
    bridge->setProgramDir(ZANDREL_PROGRAM_DIR);
    QSettings().setValue("download/default_dir", QString::fromStdString((dir.path() / "media").string()));

    const QString url = QString::fromStdString(server.url("/clip.mp4"));
    // Listing the formats runs an external program, hence the two minutes instead of the default
    // ten seconds.
    const QJsonObject listing = QJsonDocument::fromJson(QByteArray::fromStdString(askObject(
                                                            {{"action", "get_media_formats"}, {"url", url}}, 120s)))
                                    .object();
    const QJsonArray options = listing.value("options").toArray();
    // A failed listing has no "options", which reads as an empty array; the whole reply is then
    // printed to show the reason.
    ASSERT_FALSE(options.isEmpty()) << QJsonDocument(listing).toJson().toStdString();
    EXPECT_EQ(options.last().toObject().value("id"), "audio_m4a");

    // Title and options go back just as the listing gave them, the way a browser passes on what
    // the user picked.
    EXPECT_EQ(askObject({{"action", "add_media_download"},
                         {"url", url},
                         {"format", "audio_mp3"},
                         {"title", listing.value("title")},
                         {"options", options}}),
              R"({"status":"pending"})");
    ASSERT_EQ(dialogs().size(), 1u);
    press(dialogs()[0], "İndirmeyi Başlat");
    ASSERT_EQ(manager->list_tasks().size(), 1u);
    const auto task = manager->list_tasks()[0];
    // Waits for either end state, so a failed download ends the wait at once and its error is
    // printed below, instead of running into the time limit.
    ASSERT_TRUE(waitUntil(
        [&] { return task->state() == DownloadState::Completed || task->state() == DownloadState::Failed; }, 120s));
    const auto info = task->info_copy();
    ASSERT_EQ(task->state(), DownloadState::Completed) << info.error.to_string();
    // The source is an .mp4, so this ending shows that the name follows the chosen format and not
    // the address.
    EXPECT_TRUE(info.output_path.ends_with(".mp3")) << info.output_path;
    EXPECT_TRUE(std::filesystem::exists(info.output_path));
}

TEST_F(BrowserDownloads, WebPagesAndFailedProbesGoBackToTheBrowserOnce) {
    // Capitals and a charset parameter check that the type is recognised whatever its case and
    // with whatever follows the semicolon.
    server.route("/page", {{"body", "<html></html>"}, {"headers", {{"Content-Type", "TEXT/HTML; charset=UTF-8"}}}});
    server.route("/gone", {{"status", 404}});
    const std::string page = server.url("/page");
    // An empty error tells the browser that nothing went wrong and it should simply open the
    // address itself; a failed probe fills in the reason.
    const std::string back = R"({"error":"","fallback":true})";

    EXPECT_EQ(add(page), back);  // no type: a web page goes back
    EXPECT_TRUE(dialogs().empty());
    now += 3000;  // the browser sends it straight back: left alone, not probed
    // Compared with an earlier count and not a fixed number, so the test does not depend on how
    // many requests one probe takes.
    const size_t probes = server.requests_for("/page").size();
    EXPECT_EQ(add(page), R"({"blocked":true,"status":"pending"})");
    EXPECT_EQ(server.requests_for("/page").size(), probes);
    now += 2000;  // 5 s after the hand-back: the came-back answer did not renew it
    EXPECT_EQ(add(page, "media"), back);
    // The "media" request was handed back just now and started a new period, which has to pass
    // before the same address is taken again.
    now += 5000;
    // The extension's own "link" type means the user wants the page itself.
    EXPECT_EQ(add(page, "link"), R"({"status":"pending"})");
    EXPECT_EQ(dialogs().size(), 1u);

    const std::string failed = add(server.url("/gone"));
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(failed)).object();
    EXPECT_EQ(reply.value("fallback"), true);
    EXPECT_NE(reply.value("error").toString(), "");  // the probe's own reason
    // One second after the hand-back the address still counts as sent straight back. Even "link",
    // which opened the dialog for the page above, does not override that.
    now += 1000;
    EXPECT_EQ(add(server.url("/gone"), "link"), R"({"blocked":true,"status":"pending"})");
}

TEST_F(BrowserDownloads, OnlyWebLinksAreTakenAndTheGateHandsThemBack) {
    const std::string onlyWeb = R"({"error":"Yalnızca http ve https bağlantıları indirilebilir"})";
    // The scheme is judged before anything else happens: an address without one, an empty one and
    // local or script addresses get the same answer, and the server sees no request.
    for (const char* url :
         {"ftp://127.0.0.1/x.zip", "127.0.0.1/x.zip", "", "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_EQ(add(url), onlyWeb) << url;
    EXPECT_TRUE(server.requests().empty());

    // With the integration off, even a good link is handed back, and the reply says both that it
    // was blocked and why.
    QSettings().setValue("browser/integration_enabled", false);
    serve("/file.bin", 10);
    EXPECT_EQ(add(server.url("/file.bin")),
              R"({"blocked":true,"error":"Tarayıcı desteği Zandrel seçeneklerinde kapalı","fallback":true})");
    // The gate's hand-back is remembered like any other. At 3999 ms the address is still held
    // back, while the test above shows it free again at 5000 ms.
    now += 3999;
    EXPECT_EQ(add(server.url("/file.bin")), R"({"blocked":true,"status":"pending"})");
    // Neither the closed gate nor the returned link may cause a probe.
    EXPECT_TRUE(server.requests_for("/file.bin").empty());
}

TEST_F(BrowserDownloads, ADisconnectedClientGetsNothingButTheDialogStillOpens) {
    // The answer takes 500 ms and the client leaves after about 100, so the probe is still running
    // when the connection closes.
    serve("/slow.bin", 1000, {{"delay_ms", 500}});
    {
        RawClient client(socketPath);
        client.request(QJsonDocument(QJsonObject{{"action", "add_download"},
                                                 {"url", QString::fromStdString(server.url("/slow.bin"))}})
                           .toJson(QJsonDocument::Compact)
                           .toStdString());
        // Gives the bridge time to read the request; closing at once might lose it before it was
        // taken.
        QTest::qWait(100);
    }  // gone before the probe ends
    EXPECT_TRUE(waitUntil([] { return dialogs().size() == 1; }));
}

TEST_F(BrowserDownloads, MediaRequestsAreCheckedBeforeTheDialogOpens) {
    // Takes the request by value, so the action can be added without changing the table below.
    const auto media = [&](QJsonObject request) {
        request["action"] = "add_media_download";
        return ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    };
    const std::string badFormat = R"({"error":"Geçersiz kalite"})";
    const std::string badUrl = R"({"error":"Geçersiz adres"})";
    // A format is refused when it joins two with a plus, contains a blank, begins like a
    // command-line option or is missing. The last two rows have a good format, so only their
    // address can be the cause.
    const std::pair<QJsonObject, std::string> refused[] = {
        {{{"url", "https://v.test/w"}, {"format", "137+140"}}, badFormat},
        {{{"url", "https://v.test/w"}, {"format", "a b"}}, badFormat},
        {{{"url", "https://v.test/w"}, {"format", "--exec=x"}}, badFormat},
        {{{"url", "https://v.test/w"}}, badFormat},
        {{{"url", "ftp://v.test/w"}, {"format", "18"}}, badUrl},
        {{{"url", "not a url"}, {"format", "18"}}, badUrl},
    };
    for (const auto& [request, expected] : refused) {
        EXPECT_EQ(media(request), expected) << QJsonDocument(request).toJson().toStdString();
    }
    EXPECT_TRUE(dialogs().empty());
    // Letters, digits, dots, hyphens and underscores are accepted, as long as the name does not
    // look like an option.
    for (const char* format : {"audio_mp3", "18", "hls-1080p.v1_2"}) {
        EXPECT_EQ(media({{"url", "https://v.test/w"}, {"format", format}}), R"({"status":"pending"})") << format;
    }
    // Each accepted request opened a dialog of its own; the refused ones opened none.
    EXPECT_EQ(dialogs().size(), 3u);
}

// A page that hands over thousands of links, videos and playlists in one write gets a few windows;
// the rest wait their turn, counted in the status bar, those past the bound are refused at once
// (logged once), and the ping behind them is answered.
TEST_F(BrowserDownloads, TwoThousandRequestsInOneWriteThenAPing) {
    const auto logFile = dir.path() / "bridge.log";
    // The logger is shared by the whole process, so it is closed again at the end, before the file
    // is read.
    engine::Logger::instance().open(logFile.string());
    gui::PlaylistDialog::setProgramDir(dir.path() / "no-tools");  // its listing starts nothing
    // Counts both kinds of window together, because links and videos open one kind and playlists
    // the other, and the limit covers them all.
    const auto windows = [] {
        std::vector<QWidget*> open;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool ours = dynamic_cast<gui::DownloadInfoDialog*>(w) != nullptr ||
                              dynamic_cast<gui::PlaylistDialog*>(w) != nullptr;
            if (ours && w->isVisible()) open.push_back(w);
        }
        return open;
    };
    serve("/file.bin", 1000);
    // A small bound, so that nearly all of the 2000 requests run into it.
    bridge->setLimits({.waiting = 40});
    const std::string link =
        QJsonDocument(QJsonObject{{"action", "add_download"}, {"url", QString::fromStdString(server.url("/file.bin"))}})
            .toJson(QJsonDocument::Compact)
            .toStdString();
    const std::string video = R"({"action":"add_media_download","format":"18","url":"https://v.test/w"})";
    const std::string playlist = R"({"action":"add_playlist","url":"https://www.youtube.com/playlist?list=PLx"})";
    const std::string kinds[] = {link, video, playlist};
    std::string flood;
    // The kinds take turns: 667 links, 667 videos and 666 playlists.
    for (int i = 0; i < 2000; ++i) flood += frame(kinds[i % 3]);
    RawClient client(socketPath);
    client.send(flood + frame(R"({"action":"ping"})"));

    const std::string refused =
        R"({"error":"Onay bekleyen indirme çok fazla. Bekleyenler onaylanınca yeniden deneyin."})";
    int refusals = 0, pending = 0, replies = 0;
    bool pinged = false;
    // 2000 requests and the ping make 2001 replies. They are sorted by content and not by
    // position, since a link may be answered only after its probe, later than requests sent behind
    // it.
    while (replies < 2001) {
        const auto reply = client.reply();
        ASSERT_TRUE(reply) << replies << " replies came";
        ++replies;
        if (*reply == refused) ++refusals;
        else if (*reply == R"({"status":"pending"})")
            ++pending;
        else if (reply->find("\"running\":true") != std::string::npos)
            pinged = true;
        else
            ADD_FAILURE() << *reply;
        // At most 43 requests can be pending, so at least 1957 are refused. Refusals need no
        // waiting, so by the time the ping is answered 1900 of them must have come.
        if (pinged && refusals < 1900) ADD_FAILURE() << "the ping waited for only " << refusals << " refusals";
    }
    EXPECT_TRUE(pinged);
    EXPECT_EQ(refusals + pending, 2000);
    EXPECT_LE(pending, 40 + 3);  // the bound, plus those whose window opened at once

    ASSERT_TRUE(waitUntil([&] { return windows().size() == 3; }));
    const auto* waiting = window->statusBar()->findChild<QLabel*>("browserWaiting");
    ASSERT_NE(waiting, nullptr);
    // Asks whether the label would show if the main window did, so the window itself need not be
    // on screen.
    EXPECT_TRUE(waiting->isVisibleTo(window.get()));
    // Three of the accepted requests have their window already and do not wait: with 43 pending,
    // the label says 40.
    EXPECT_EQ(waiting->text(), QString("Onay bekleyen tarayıcı indirmesi: %1").arg(pending - 3));
    // A window that closes makes way for the next.
    windows()[0]->close();
    // One request leaves the queue for the free place, so 40 becomes 39.
    EXPECT_TRUE(waitUntil([&] { return waiting->text().endsWith(QString::number(pending - 4)); }));
    // One closed and one opened, so the number of windows stays the same.
    EXPECT_EQ(windows().size(), 3u);
    // Room again: a new request is taken.
    EXPECT_EQ(askObject(QJsonDocument::fromJson(QByteArray::fromStdString(video)).object()), R"({"status":"pending"})");

    // Were the bridge still there, each window deleted below would make room for another waiting
    // one.
    bridge.reset();  // opens no more
    for (QWidget* w : windows()) delete w;
    // The folder is a static setting and would otherwise carry over into later tests.
    gui::PlaylistDialog::setProgramDir({});
    engine::Logger::instance().close();
    const std::string text = read_file(logFile);
    const std::string line = "Browser bridge refuses downloads";
    ASSERT_NE(text.find(line), std::string::npos) << text;
    // Searching on from just past the first match finds nothing, so the line was written exactly
    // once for all the refusals.
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << text;
}

}  // namespace
}  // namespace zandrel::test
