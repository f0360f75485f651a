// The bridge under floods and stuck clients: it keeps listening, holds only so much for one
// client, opens one settings window, sends no frame the host would refuse, and opens no program.
#include <sys/resource.h>

#include <QDesktopServices>
#include <QTest>

#include "gui/bridge_fixture.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/window/DownloadListWidget.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;

const std::string pingFrame = frame(R"({"action":"ping"})");

bool answersPing(const QString& path) {
    RawClient client(path);
    if (!client.connected()) return false;
    client.send(pingFrame);
    const auto reply = client.replyJson(5s);
    return reply && reply->value("running").toBool();
}

std::vector<gui::SettingsDialog*> openSettingsWindows() {
    std::vector<gui::SettingsDialog*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<gui::SettingsDialog*>(window);
        if (dialog != nullptr && dialog->isVisible()) open.push_back(dialog);
    }
    return open;
}

// Records the local files and folders handed to the desktop instead of opening them.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~DesktopRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class BridgeFloods : public Bridge {
protected:
    void TearDown() override {
        engine::Logger::instance().close();
        Bridge::TearDown();
    }
    std::string log() {
        engine::Logger::instance().close();
        return read_file(logFile);
    }
    void openLog() { engine::Logger::instance().open(logFile.string()); }
    std::filesystem::path logFile = dir.path() / "bridge.log";
};

TEST_F(BridgeFloods, ListensAgainAfterRunningOutOfDescriptors) {
    openLog();
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = std::min<rlim_t>(old.rlim_cur, 1024);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    // The clients live in this process too, so together with the bridge's side they use up the
    // descriptors: in bursts that wait in the backlog, until the bridge's accept fails.
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int burst = 0; burst < 44; ++burst) {
        for (int i = 0; i < 25; ++i) clients.push_back(std::make_unique<RawClient>(socketPath));
        QCoreApplication::processEvents();
    }
    const bool closedItself = !std::filesystem::exists(socketPath.toStdString());
    clients.clear();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &old), 0);
    ASSERT_TRUE(closedItself) << "the flood did not make the server close";

    EXPECT_TRUE(waitUntil([&] { return answersPing(socketPath); }, 10s));
    const std::string text = log();
    EXPECT_NE(text.find("Browser bridge stopped listening"), std::string::npos) << text;
}

// A full table makes room by closing the connection idle longest; one with a frame arriving or
// a request not answered yet is not idle, and when none is idle the newcomer is closed instead.
TEST_F(BridgeFloods, AFullTableClosesTheConnectionIdleLongest) {
    openLog();
    bridge->setLimits({.connections = 3});
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawClient>(socketPath));
        held.back()->send(pingFrame);
        ASSERT_TRUE(held.back()->replyJson()) << i;
    }
    held[0]->send(pingFrame);  // busy again: held[1] is now idle longest
    ASSERT_TRUE(held[0]->replyJson());
    held[2]->send(pingFrame.substr(0, 6));  // a frame in progress
    ASSERT_TRUE(held[2]->silentFor(100ms));

    EXPECT_TRUE(answersPing(socketPath));
    EXPECT_TRUE(held[1]->closedWithoutReply());
    EXPECT_FALSE(held[0]->ended());
    held[2]->send(pingFrame.substr(6));
    EXPECT_TRUE(held[2]->replyJson());

    // Every place busy with a frame that is still arriving: the newcomer goes instead.
    std::vector<std::unique_ptr<RawClient>> busy;
    for (int i = 0; i < 3; ++i) {
        busy.push_back(std::make_unique<RawClient>(socketPath));
        busy.back()->send(pingFrame.substr(0, 6));
        ASSERT_TRUE(busy.back()->silentFor(50ms)) << i;
    }
    RawClient excess(socketPath);
    EXPECT_TRUE(excess.closedWithoutReply());
    for (auto& client : busy) {
        client->send(pingFrame.substr(6));
        EXPECT_TRUE(client->replyJson());
    }
    const std::string text = log();
    EXPECT_NE(text.find("3 connections open: the one idle longest makes room"), std::string::npos) << text;
}

// A connection that waits for an answer keeps its place over one that waits for nothing, but
// connections that all wait never lock a newcomer out either.
TEST_F(BridgeFloods, AConnectionWaitingForAnAnswerIsClosedLast) {
    bridge->setLimits({.connections = 2});
    // Each its own link: one handed back and asked for again at once would be answered at once.
    const auto slowAdd = [this](int n) {
        const std::string path = "/slow-" + std::to_string(n);
        server.route(path, {{"delay_ms", 1000}, {"status", 404}});
        const QJsonObject request{{"action", "add_download"}, {"url", QString::fromStdString(server.url(path))}};
        return frame(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    };
    RawClient waiting(socketPath);
    waiting.send(slowAdd(1));
    RawClient idle(socketPath);
    idle.send(pingFrame);
    ASSERT_TRUE(idle.replyJson());

    EXPECT_TRUE(answersPing(socketPath));
    EXPECT_TRUE(idle.closedWithoutReply());
    const auto handedBack = waiting.replyJson();
    ASSERT_TRUE(handedBack);
    EXPECT_EQ(handedBack->value("fallback"), true);

    RawClient other(socketPath);
    waiting.send(slowAdd(2));
    other.send(slowAdd(3));
    ASSERT_TRUE(other.silentFor(100ms));
    EXPECT_TRUE(answersPing(socketPath));
    EXPECT_TRUE(waiting.ended());
    EXPECT_TRUE(other.replyJson());
}

// Idle clients that hold every place never lock the browser out, and the burst is one log line.
TEST_F(BridgeFloods, SixtyFourIdleClientsThenAPing) {
    openLog();
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<RawClient>(socketPath));
        ASSERT_TRUE(idle.back()->connected()) << i;
        QCoreApplication::processEvents();  // taken from the backlog, as a program's loop does
    }
    // Each newcomer stays, so each takes the place of another idle one.
    std::vector<std::unique_ptr<RawClient>> newcomers;
    for (int i = 0; i < 5; ++i) {
        newcomers.push_back(std::make_unique<RawClient>(socketPath));
        newcomers.back()->send(pingFrame);
        const auto reply = newcomers.back()->replyJson(5s);
        EXPECT_TRUE(reply && reply->value("running").toBool()) << i;
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(idle[i]->closedWithoutReply()) << i;
    EXPECT_FALSE(idle[5]->ended());
    const std::string text = log();
    const std::string line = "64 connections open: the one idle longest makes room";
    const size_t first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
}

TEST_F(BridgeFloods, ManySettingsRequestsOpenOneWindowAndTheBridgeGoesOnAnswering) {
    RawClient client(socketPath);
    RawClient other(socketPath);
    // Looked at from inside the window's own loop, where the bridge has to go on answering.
    std::optional<QJsonObject> pingWhileOpen;
    std::optional<std::string> repeat;
    size_t windows = 0;
    const auto seen = closeNextDialog<gui::SettingsDialog>([&](gui::SettingsDialog*) {
        other.send(pingFrame + frame(R"({"action":"open_settings"})"));
        pingWhileOpen = other.replyJson();
        repeat = other.reply();
        QTest::qWait(200);
        windows = openSettingsWindows().size();
    });
    // A window stacked on another would hold the test in its loop: close them all after a while.
    QTimer stacked;
    QObject::connect(&stacked, &QTimer::timeout, [] {
        for (auto* dialog : openSettingsWindows()) dialog->reject();
    });
    stacked.start(30000);

    std::string flood;
    for (int i = 0; i < 300; ++i) flood += frame(R"({"action":"open_settings"})");
    client.send(flood + pingFrame);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(client.reply(), R"({"status":"opened"})") << i;
    EXPECT_TRUE(client.replyJson().value_or(QJsonObject{}).value("running").toBool());

    ASSERT_TRUE(waitUntil([&] { return *seen; }));
    EXPECT_TRUE(pingWhileOpen.value_or(QJsonObject{}).value("running").toBool());
    EXPECT_EQ(repeat, R"({"status":"opened"})");
    EXPECT_EQ(windows, 1u);
    EXPECT_TRUE(waitUntil([] { return openSettingsWindows().empty(); }));
}

TEST_F(BridgeFloods, AClientThatNeverReadsIsDroppedWhileOthersAreServed) {
    openLog();
    bridge->setLimits({.unsentBytes = 256 * 1024});
    RawClient deaf(socketPath);
    std::string requests;
    for (int i = 0; i < 40000; ++i) requests += pingFrame;  // about 2.4 MB of replies
    deaf.send(requests);
    EXPECT_TRUE(waitUntil([&] { return deaf.ended(); }));
    EXPECT_TRUE(answersPing(socketPath));
    EXPECT_NE(log().find("dropped a client: it does not read its replies"), std::string::npos);
}

TEST_F(BridgeFloods, AFrameThatDoesNotArriveInTimeDropsTheClient) {
    bridge->setLimits({.partialFrame = 300ms});
    const std::string request = frame(R"({"action":"sniff_media"})");
    RawClient stalled(socketPath);
    stalled.send(request.substr(0, 10));
    RawClient trickling(socketPath);
    RawClient whole(socketPath);
    whole.send(request.substr(0, 10));
    // A frame has its time from its first byte: trickling the rest in buys no more.
    for (size_t i = 0; i < request.size() && !trickling.ended(); ++i) {
        trickling.send(request.substr(i, 1));
        QTest::qWait(50);
    }
    EXPECT_TRUE(stalled.closedWithoutReply());
    EXPECT_TRUE(trickling.closedWithoutReply());
    RawClient late(socketPath);
    late.send(request.substr(0, 10));
    late.send(request.substr(10));
    EXPECT_EQ(late.reply(), R"({"media":[]})");
    // A connection with nothing begun has no time limit.
    RawClient idle(socketPath);
    EXPECT_TRUE(idle.silentFor(600ms));
}

TEST_F(BridgeFloods, AListTooLongForOneFrameKeepsTheNewestDownloads) {
    std::vector<std::string> ids;
    for (int i = 0; i < 500; ++i) {
        engine::DownloadInfo info = record("/file-" + std::to_string(i) + "?" + std::string(2000, 'q'));
        ids.push_back(*manager->add_download(info));
    }
    RawClient client(socketPath);
    client.send(frame(R"({"action":"get_downloads"})"));
    const auto body = client.reply();
    ASSERT_TRUE(body);
    EXPECT_LE(body->size(), gui::BrowserBridge::maxFrameLength);
    QJsonParseError error{};
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(*body), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(reply.value("truncated"), true);
    const QJsonArray list = reply.value("downloads").toArray();
    ASSERT_GT(list.size(), 400);
    ASSERT_LT(list.size(), 500);
    // The newest, still in the order of adding.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const size_t expected = ids.size() - static_cast<size_t>(list.size()) + static_cast<size_t>(i);
        ASSERT_EQ(list[i].toObject().value("id").toString().toStdString(), ids[expected]) << i;
    }
    // A list that fits is sent whole, without the mark.
    ASSERT_TRUE(manager->remove_task(ids[0]));
    for (size_t i = 1; i < 100; ++i) ASSERT_TRUE(manager->remove_task(ids[i]));
    client.send(frame(R"({"action":"get_downloads"})"));
    const QJsonObject whole = client.replyObject();
    EXPECT_EQ(whole.value("downloads").toArray().size(), 400);
    EXPECT_FALSE(whole.contains("truncated"));
}

TEST_F(BridgeFloods, AFinishedProgramOrScriptOpensItsFolderFromTheBrowserAndTheList) {
    serve("/tool.sh", 100);
    serve("/setup.AppImage", 100);
    serve("/notes.txt", 100);
    const std::string script = download("/tool.sh", DownloadState::Completed);
    const std::string program = download("/setup.AppImage", DownloadState::Completed);
    const std::string text = download("/notes.txt", DownloadState::Completed);
    const auto pathOf = [&](const std::string& id) {
        return QString::fromStdString(manager->get_task(id)->info_copy().output_path);
    };
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(pathOf(script)).absolutePath());

    for (const std::string& id : {script, program, text}) {
        ask(QJsonDocument(QJsonObject{{"action", "open_file"}, {"path", pathOf(id)}})
                .toJson(QJsonDocument::Compact)
                .toStdString());
    }
    EXPECT_EQ(opened, (std::vector<QUrl>{folder, folder, QUrl::fromLocalFile(pathOf(text))}));

    // A double click in the list follows the same rule.
    DesktopRecorder desktop;
    gui::DownloadListWidget* list = window->downloadList();
    window->show();
    list->refresh();
    for (const std::string& id : {script, text}) {
        const auto* model = list->model();
        QModelIndex row;
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->index(r, 0).data(gui::ListRole::Id).toString().toStdString() == id) row = model->index(r, 0);
        }
        ASSERT_TRUE(row.isValid()) << id;
        const QPoint centre = list->visualRect(row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
    EXPECT_EQ(desktop.opened, (std::vector<QUrl>{folder, QUrl::fromLocalFile(pathOf(text))}));
}

}  // namespace
}  // namespace zandrel::test

#include "bridge_floods_test.moc"
