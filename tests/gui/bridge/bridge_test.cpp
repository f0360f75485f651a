// The program's end of the browser integration, driven through its real local socket by a raw
// client, against the real manager and the test HTTP server.
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include "gui/bridge_fixture.h"
#include "gui/dialogs/SettingsDialog.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;

// One connection carries the whole test and replies are read strictly in sequence, so a reply too
// many or too few would shift the ones after it and fail a later check.
TEST_F(Bridge, FramesAreAnsweredInOrderWhateverTheirSplit) {
    RawClient client(socketPath);
    ASSERT_TRUE(client.connected());

    // The exact bytes of the invalid-request reply: the length 24, little-endian, then the text.
    client.request("not json");
    // reply() has already used the received length to cut out the body, and frame() puts the
    // header back for the comparison. The explicit count 4 keeps the three zero bytes, at which a
    // plain C string would end.
    EXPECT_EQ(frame(client.reply().value_or("")), std::string("\x18\0\0\0", 4) + R"({"error":"Invalid JSON"})");

    // Two frames in one write: two replies in order; the connection survived the bad one above.
    client.send(frame(R"({"action":"sniff_media"})") + frame(R"({"action":"get_downloads"})"));
    EXPECT_EQ(client.reply(), R"({"media":[]})");
    EXPECT_EQ(client.reply(), R"({"downloads":[]})");

    // One byte at a time: one reply, after the last byte.
    const std::string slow = frame(R"({"action":"settings"})");
    // Stops one byte short of the end, so the frame stays incomplete. The bridge runs in this same
    // thread: without processEvents() the bytes would pile up in the socket and could be read in
    // one go, which would not exercise the partial frame.
    for (size_t i = 0; i + 1 < slow.size(); ++i) {
        client.send(slow.substr(i, 1));
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(client.silentFor(100ms));
    client.send(slow.substr(slow.size() - 1));
    const QJsonObject settings =
        QJsonDocument::fromJson(QByteArray::fromStdString(client.reply().value_or(""))).object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. If no reply came,
    // the text is empty, the object has no keys and the comparison fails.
    EXPECT_EQ(settings.keys(), (QStringList{"default_dir", "global_speed_limit", "max_concurrent"}));

    // Bodies that are not an object, or carry no action, or the wrong case.
    const std::pair<std::string, std::string> cases[] = {
        {"", R"({"error":"Invalid JSON"})"},
        {"[1,2]", R"({"error":"Invalid JSON"})"},
        {R"("ping")", R"({"error":"Invalid JSON"})"},
        {R"({"id":"x"})", R"({"error":"Unknown action: "})"},
        {R"({"action":7})", R"({"error":"Unknown action: "})"},
        {R"({"action":"PING"})", R"({"error":"Unknown action: PING"})"},
        {R"({"action":"ping\r\nx"})", R"({"error":"Unknown action: ping\r\nx"})"},
    };
    // All bodies go over the same connection, so each error must leave it usable for the next one.
    // The empty body is a frame of length 0 and still gets an answer. An absent action and a
    // numeric one both read as an empty name. The raw strings hold \r\n as JSON escapes, and the
    // reply must escape them again when it repeats the name.
    for (const auto& [body, expected] : cases) {
        client.request(body);
        EXPECT_EQ(client.reply(), expected) << body;
    }
}

TEST_F(Bridge, TheLengthLimitIsOneMebibyte) {
    // Exactly 1,048,576 bytes is a request like any other.
    std::string body = R"({"action":"ping","pad":")";
    // The opening text is 24 bytes and the closing quote and brace are 2, so the padding is
    // 1,048,576 - 24 - 2 = 1,048,550 characters.
    body += std::string(gui::BrowserBridge::maxFrameLength - body.size() - 2, 'x') + "\"}";
    // Compared with the number itself rather than maxFrameLength, so that a change of the constant
    // is noticed here.
    ASSERT_EQ(body.size(), 1048576u);
    RawClient client(socketPath);
    client.request(body);
    EXPECT_EQ(client.replyObject().value("running"), true);

    // One byte more closes the connection at once, before any body arrives and with no reply.
    RawClient over(socketPath);
    // Only a header is sent: the bytes 01 00 10 00 read little-endian are 0x00100001, or
    // 1,048,577. The bridge has to decide from the length alone, as no body follows.
    over.send(frame("").replace(0, 4, std::string("\x01\0\x10\0", 4)));
    EXPECT_TRUE(over.closedWithoutReply());
    // Other connections are not disturbed.
    client.request(R"({"action":"sniff_media"})");
    EXPECT_EQ(client.reply(), R"({"media":[]})");
}

TEST_F(Bridge, PingStatusAndTheIntegrationGate) {
    QCoreApplication::setApplicationVersion("9.8.7");
    // The spy must exist before the first ping, because the count below covers both the ping with
    // the gate open and the one with it closed.
    QSignalSpy connected(bridge.get(), &gui::BrowserBridge::browserConnected);
    EXPECT_EQ(ask(R"({"action":"ping"})"), R"({"running":true,"status":"ok","version":"9.8.7"})");

    // The bridge keeps running while the setting changes, so the next request has to see the new
    // value. The fixture cleared the settings before, which means that an absent key counts as
    // enabled: the first ping answered "ok".
    QSettings().setValue("browser/integration_enabled", false);
    EXPECT_EQ(ask(R"({"action":"ping"})"), R"({"running":true,"status":"limited","version":"9.8.7"})");
    EXPECT_EQ(connected.count(), 2);  // a closed gate still tells the window the extension is there
    const std::string gate = R"({"error":"Tarayıcı desteği Zandrel seçeneklerinde kapalı"})";
    // A genuine playlist address, so the gate is the one reason left to refuse it.
    EXPECT_EQ(ask(R"({"action":"add_playlist","url":"https://www.youtube.com/playlist?list=PL1"})"), gate);
    EXPECT_EQ(ask(R"({"action":"add_media_download","url":"https://a.test/v","format":"18"})"), gate);
    // Listing and control are not gated.
    EXPECT_EQ(ask(R"({"action":"get_downloads"})"), R"({"downloads":[]})");

    QSettings().setValue("browser/integration_enabled", true);
    // With the gate open the same action gets as far as the check of the address. A single video's
    // address is used so that the request ends there with an error.
    EXPECT_EQ(ask(R"({"action":"add_playlist","url":"https://a.test/watch?v=1"})"),
              R"({"error":"Bu bir oynatma listesi değil"})");
}

TEST_F(Bridge, ListsAndControlsDownloads) {
    // Served at a limited rate so that this download is still running while it is listed, paused,
    // resumed and cancelled below.
    serve("/slow.bin", 4 << 20, {{"rate", 256 * 1024}});
    serve("/done.bin", 2000);
    const std::string done = download("/done.bin", DownloadState::Completed);
    const std::string slow = *manager->add_download(record("/slow.bin"));
    ASSERT_TRUE(manager->start_task(slow));
    // Wait for the first bytes, since the progress of the running entry is expected to be strictly
    // above 0 further down.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(slow)->snapshot().downloaded > 0; }));

    RawClient client(socketPath);
    client.request(R"({"action":"get_downloads"})");
    const QJsonArray list = client.replyObject().value("downloads").toArray();
    ASSERT_EQ(list.size(), 2);
    const QJsonObject first = list[0].toObject();  // the order of adding
    EXPECT_EQ(first.keys(), (QStringList{"downloaded", "error", "eta", "filename", "id", "output_path", "progress",
                                         "segments", "speed", "state", "supports_range", "total_size", "url"}));
    EXPECT_EQ(first.value("id").toString().toStdString(), done);
    // The state travels as the number of the enum value, so reordering DownloadState would change
    // what the browser receives.
    EXPECT_EQ(first.value("state").toInt(), static_cast<int>(DownloadState::Completed));
    EXPECT_EQ(first.value("progress").toDouble(), 100.0);
    EXPECT_EQ(first.value("total_size").toInteger(), 2000);
    EXPECT_EQ(first.value("filename").toString(), "done.bin");
    EXPECT_EQ(first.value("output_path").toString().toStdString(), (dir.path() / "out" / "done.bin").string());
    EXPECT_TRUE(first.value("supports_range").toBool());
    const QJsonObject running = list[1].toObject();
    EXPECT_EQ(running.value("state").toInt(), static_cast<int>(DownloadState::Downloading));
    EXPECT_GT(running.value("progress").toDouble(), 0.0);
    EXPECT_LT(running.value("progress").toDouble(), 100.0);

    // Sends one action with an id over the shared connection and returns the raw reply. The
    // placeholder text turns a timeout or a closed connection into a readable mismatch.
    const auto control = [&](const char* action, const std::string& id) {
        client.request(QJsonDocument(QJsonObject{{"action", action}, {"id", QString::fromStdString(id)}})
                           .toJson(QJsonDocument::Compact)
                           .toStdString());
        return client.reply().value_or("<no reply>");
    };
    EXPECT_EQ(control("pause_download", slow), R"({"status":"paused"})");
    // Checked without waiting: the pause has taken effect by the time its reply is read. Resuming
    // and cancelling may finish after their replies, hence the waitUntil() calls below.
    EXPECT_EQ(manager->get_task(slow)->state(), DownloadState::Paused);
    EXPECT_EQ(control("pause_download", slow), R"({"error":"Not downloading"})");  // the engine's own text
    EXPECT_EQ(control("resume_download", slow), R"({"status":"resumed"})");
    EXPECT_TRUE(waitUntil([&] { return manager->get_task(slow)->state() == DownloadState::Downloading; }));
    EXPECT_EQ(control("cancel_download", slow), R"({"status":"cancelled"})");
    // The cancellation must be complete before the next resume, otherwise that request could meet
    // a task which is still winding down.
    EXPECT_TRUE(waitUntil([&] { return manager->get_task(slow)->state() == DownloadState::Cancelled; }));
    // A cancelled download is started again, not resumed.
    EXPECT_EQ(control("resume_download", slow), R"({"status":"resumed"})");
    EXPECT_TRUE(waitUntil([&] { return manager->get_task(slow)->state() == DownloadState::Downloading; }));

    client.request(QJsonDocument(QJsonObject{{"action", "get_status"}, {"id", QString::fromStdString(done)}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString());
    EXPECT_EQ(client.replyObject().value("id").toString().toStdString(), done);
    // For control actions an absent id and one that is not a string are the same error, "Missing
    // ID", while get_status reports both an absent and an unknown id as a task not found.
    const std::pair<std::string, std::string> errors[] = {
        {R"({"action":"get_status"})", R"({"error":"Task not found"})"},
        {R"({"action":"get_status","id":"nope"})", R"({"error":"Task not found"})"},
        {R"({"action":"pause_download"})", R"({"error":"Missing ID"})"},
        {R"({"action":"remove_download","id":5})", R"({"error":"Missing ID"})"},
        {R"({"action":"remove_download","id":"nope"})", R"({"error":"Task not found"})"},
    };
    for (const auto& [body, expected] : errors) {
        client.request(body);
        EXPECT_EQ(client.reply(), expected) << body;
    }
    // The task was started again above, so this removes a download in progress, without a pause or
    // cancel first. Afterwards the manager must no longer know the id.
    EXPECT_EQ(control("remove_download", slow), R"({"status":"removed"})");
    EXPECT_EQ(manager->get_task(slow), nullptr);
}

// The browser reads a failure as the window words it, in the interface's language.
TEST_F(Bridge, AFailedDownloadsStatusIsItsSentence) {
    server.route("/missing.bin", {{"status", 404}});
    const std::string failed = download("/missing.bin", DownloadState::Failed);
    const std::string request = R"({"action":"get_status","id":")" + failed + R"("})";
    // The download failed before either language was set and is not repeated. Both sentences come
    // from the same stored failure, so the wording has to be chosen when the status is asked for.
    for (const auto& [lang, sentence] : {std::pair{"en", "The server has no such file (HTTP 404)"},
                                         std::pair{"de", "Der Server hat diese Datei nicht (HTTP 404)"}}) {
        test::WithLanguage with(lang);
        const auto reply = QJsonDocument::fromJson(QByteArray::fromStdString(ask(request))).object();
        EXPECT_EQ(reply.value("error").toString(), QString::fromUtf8(sentence)) << lang;
    }
    // A download the program does not know is named as the user knows it, not by the code's word.
    {
        test::WithLanguage with("tr");
        const auto reply =
            QJsonDocument::fromJson(QByteArray::fromStdString(ask(R"({"action":"get_status","id":"nope"})"))).object();
        EXPECT_EQ(reply.value("error").toString(), QString::fromUtf8("İndirme bulunamadı"));
    }
    // Only a failure has a reason.
    serve("/fine.bin", 100);
    const std::string done = download("/fine.bin", DownloadState::Completed);
    const auto reply =
        QJsonDocument::fromJson(QByteArray::fromStdString(ask(R"({"action":"get_status","id":")" + done + R"("})")))
            .object();
    // An absent "error" key and an empty one both read as an empty string here.
    EXPECT_EQ(reply.value("error").toString(), QString());
}

TEST_F(Bridge, OpensOnlyAFinishedDownloadsOwnFileOrFolder) {
    serve("/done.zip", 100);
    serve("/slow.bin", 4 << 20, {{"rate", 64 * 1024}});
    const std::string done = download("/done.zip", DownloadState::Completed);
    const std::string slow = *manager->add_download(record("/slow.bin"));
    ASSERT_TRUE(manager->start_task(slow));
    const QString file = QString::fromStdString(manager->get_task(done)->info_copy().output_path);
    // The path of the running download is needed for the refusals below. Taken too early it might
    // not name the file yet, and the case of an unfinished download would not be tested.
    ASSERT_TRUE(waitUntil([&] { return manager->get_task(slow)->info_copy().output_path.ends_with("slow.bin"); }));
    const QString running = QString::fromStdString(manager->get_task(slow)->info_copy().output_path);

    // Passes the path through QJsonDocument so that it is escaped properly, and uses a new
    // connection for each request.
    const auto open = [&](const char* action, const QString& path) {
        return ask(QJsonDocument(QJsonObject{{"action", action}, {"path", path}})
                       .toJson(QJsonDocument::Compact)
                       .toStdString());
    };
    EXPECT_EQ(open("open_file", file), R"({"status":"opened"})");
    EXPECT_EQ(open("open_folder", file), R"({"status":"opened"})");
    // The fixture's opener records each address instead of handing it to the desktop, so the list
    // shows exactly what would have been opened, in order.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(file));
    // The request names the file in both cases; for open_folder the bridge derives the parent
    // folder itself.
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(QFileInfo(file).absolutePath()));

    const std::string notFound = R"({"error":"İndirme bulunamadı"})";
    // The path must match that of a finished download character for character. Refused are the
    // file of a running download, the right path in upper case, a file that is no download, the
    // right path with a slash added, and an empty path.
    for (const QString& other : {running, file.toUpper(), QString("/etc/passwd"), file + "/", QString()}) {
        EXPECT_EQ(open("open_file", other), notFound) << other.toStdString();
    }
    EXPECT_EQ(ask(R"({"action":"open_folder"})"), notFound);
    EXPECT_EQ(opened.size(), 2u);  // none of those reached the desktop

    // The opener reads this member on each call, so the change applies to the bridge that is
    // already running.
    openerWorks = false;
    // The expected text is built as JSON too, so that the path in it is escaped exactly as in the
    // reply.
    EXPECT_EQ(open("open_file", file),
              QJsonDocument(QJsonObject{{"error", "Açılamadı: " + file}}).toJson(QJsonDocument::Compact).toStdString());
}

TEST_F(Bridge, ShowsTheWindowAndItsSettings) {
    // Starting from a minimized window makes the request both show and restore it.
    window->showMinimized();
    // The second start's request, as it sends it.
    EXPECT_EQ(ask(R"({"action":"open_manager"})"), R"({"status":"opened"})");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());

    // Must be set up before the request: the dialog runs its own event loop in this thread, and
    // something has to close it from within.
    auto seen = closeNextDialog<gui::SettingsDialog>();
    RawClient client(socketPath);
    client.request(R"({"action":"open_settings"})");
    // The reply comes before the dialog, whose own loop would otherwise hold it back.
    EXPECT_EQ(client.reply(), R"({"status":"opened"})");
    // The dialog has to be gone before the next requests, which are sent from this same thread.
    EXPECT_TRUE(waitUntil([&] { return *seen; }));

    // The reply combines two sources: the folder comes from the stored settings, the two limits
    // from the live manager.
    QSettings().setValue("download/default_dir", "/srv/downloads");
    manager->global_speed_limit = 5000;
    manager->max_concurrent = 2;
    EXPECT_EQ(ask(R"({"action":"settings"})"),
              R"({"default_dir":"/srv/downloads","global_speed_limit":5000,"max_concurrent":2})");
}

TEST_F(Bridge, AStaleSocketIsReplacedButALivingServerIsLeftAlone) {
    // The test starts bridges of its own. TearDown() resets this pointer again, which does nothing
    // on an empty one.
    bridge.reset();
    // A server that crashed leaves its socket file behind.
    const QString stale = QString::fromStdString((dir.path() / "stale").string());
    {
        QLocalServer crashed;
        // QLocalServer removes its socket file when it is destroyed, so the path is free again
        // after this block. The bind() below depends on that, as it fails with EADDRINUSE where a
        // file exists.
        ASSERT_TRUE(crashed.listen(stale));
    }
    write_file(dir.path() / "stale-marker", "");
    {
        // A plain descriptor is used because closing it does not remove the file that bind()
        // created.
        platform::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, stale.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }  // bound, never listening, file left behind
    gui::BrowserBridge fresh(manager, window.get(), window->bridgeUi());
    EXPECT_TRUE(fresh.start(stale));
    RawClient client(stale);
    client.request(R"({"action":"sniff_media"})");
    EXPECT_EQ(client.reply(), R"({"media":[]})");

    // Another instance's living server keeps its socket: the second bridge fails instead.
    gui::BrowserBridge second(manager, window.get(), window->bridgeUi());
    // `fresh` is still listening on this path, unlike the abandoned socket above: the file exists
    // both times, and what differs is whether anyone answers behind it.
    EXPECT_FALSE(second.start(stale));
    // A new connection, because an existing one would keep working even if the file had been
    // replaced.
    RawClient again(stale);
    again.request(R"({"action":"sniff_media"})");
    EXPECT_EQ(again.reply(), R"({"media":[]})");
}

TEST_F(Bridge, AnotherUsersProcessIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a client as another user";
    if (QStandardPaths::findExecutable("setpriv").isEmpty()) GTEST_SKIP() << "setpriv is missing";
    // The system's own Python: one under root's home would not be reachable for the other user.
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "/usr/bin/python3 is missing";
    // Open the folder and the socket to everyone, so that only the peer check can refuse.
    TempDir open_dir;
    std::filesystem::permissions(open_dir.path(), std::filesystem::perms::all);
    const QString path = QString::fromStdString((open_dir.path() / "ZandrelBridge").string());
    gui::BrowserBridge shared(manager, window.get(), window->bridgeUi());
    ASSERT_TRUE(shared.start(path));
    // Only possible after start(), which creates the socket file. Connecting to a Unix socket
    // needs write permission on it as well as access to its folder.
    std::filesystem::permissions(open_dir.path() / "ZandrelBridge", std::filesystem::perms::all);

    const auto logFile = dir.path() / "bridge.log";
    // Opened before the client starts, so that the refusal is written to a file this test can
    // read.
    engine::Logger::instance().open(logFile.string());
    QProcess other;
    // The client sends a valid ping, with 0x11 = 17 as the length of its body, so the request
    // itself gives no cause for refusal. An empty recv() and a connection reset both count as
    // closed, since a socket closed with unread data can show up as either.
    other.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "/usr/bin/python3", "-c",
                            "import socket,sys\n"
                            "s=socket.socket(socket.AF_UNIX)\n"
                            "s.connect(sys.argv[1])\n"
                            "s.sendall(b'\\x11\\0\\0\\0{\"action\":\"ping\"}')\n"
                            "s.settimeout(10)\n"
                            "try: print('reply' if s.recv(100) else 'closed')\n"
                            "except ConnectionResetError: print('closed')\n",
                            path});
    // waitUntil() keeps the event loop running, which the bridge needs to handle the connection; a
    // blocking wait for the process would stall it. The 20 seconds leave room for the client's own
    // timeout of 10.
    ASSERT_TRUE(waitUntil([&] { return other.state() == QProcess::NotRunning; }, 20s));
    engine::Logger::instance().close();
    EXPECT_EQ(other.readAllStandardOutput().trimmed(), "closed") << other.readAllStandardError().toStdString();
    EXPECT_NE(read_file(logFile).find("refused a connection of another user (uid 65534)"), std::string::npos);
}

}  // namespace
}  // namespace zandrel::test
