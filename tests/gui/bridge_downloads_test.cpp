// Links and media handed over by the browser: what goes back to it, and what opens the dialog.
#include "bridge_fixture.h"
#include "gui/dialogs/DownloadInfoDialog.h"

namespace zandrel::test {
namespace {

// Adds a clock that the test moves by hand and a view of the information dialogs now open. Time
// stands still until a test adds to `now`, so the hand-back window can be tested to the
// millisecond without waiting.
class BrowserDownloads : public Bridge {
protected:
    void SetUp() override {
        Bridge::SetUp();
        // The callback reads the member at call time, so `now += 3000` already counts for the next
        // request.
        bridge->setClock([this] { return now; });
    }
    void TearDown() override {
        // The dialogs go first, while the bridge and the main window still exist; Bridge::TearDown
        // then resets those two.
        closeDialogs();
        Bridge::TearDown();
    }
    // Sends one add_download request on a fresh connection and returns the raw reply text. A null
    // type or filename leaves its key out of the request; an empty but non-null string would be
    // sent.
    std::string add(const std::string& url, const QString& type = {}, const QString& filename = {}) {
        QJsonObject request{{"action", "add_download"}, {"url", QString::fromStdString(url)}};
        if (!type.isNull()) request["type"] = type;
        if (!filename.isNull()) request["filename"] = filename;
        return ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    }
    static std::vector<gui::DownloadInfoDialog*> dialogs() {
        std::vector<gui::DownloadInfoDialog*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<gui::DownloadInfoDialog*>(w); d != nullptr && d->isVisible()) found.push_back(d);
        return found;
    }
    static void closeDialogs() {
        // dialogs() returns its own vector, so deleting the widgets does not disturb the loop.
        for (auto* d : dialogs()) delete d;
    }
    // In milliseconds. The tests rely on differences from this start, not on the value itself.
    qint64 now = 1'800'000'000'000;
};

TEST_F(BrowserDownloads, WebPagesAndFailedProbesGoBackToTheBrowserOnce) {
    // The upper-case type with a charset parameter must still count as a web page.
    server.route("/page", {{"body", "<html></html>"}, {"headers", {{"Content-Type", "TEXT/HTML; charset=UTF-8"}}}});
    server.route("/gone", {{"status", 404}});
    const std::string page = server.url("/page");
    const std::string back = R"({"error":"","fallback":true})";

    EXPECT_EQ(add(page), back);  // no type: a web page goes back
    EXPECT_TRUE(dialogs().empty());
    now += 3000;  // the browser sends it straight back: left alone, not probed
    // The count is taken before the second request; an equal count afterwards proves that the
    // answer came without a new probe.
    const size_t probes = server.requests_for("/page").size();
    EXPECT_EQ(add(page), R"({"blocked":true,"status":"pending"})");
    EXPECT_EQ(server.requests_for("/page").size(), probes);
    now += 2000;  // 5 s after the hand-back: the came-back answer did not renew it
    EXPECT_EQ(add(page, "media"), back);
    // The hand-back just above opened a new window, so the clock moves 5 s more before the link is
    // sent.
    now += 5000;
    // The extension's own "link" type means the user wants the page itself.
    EXPECT_EQ(add(page, "link"), R"({"status":"pending"})");
    EXPECT_EQ(dialogs().size(), 1u);

    const std::string failed = add(server.url("/gone"));
    // Parsed instead of compared as text, because the error wording belongs to the probe.
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(failed)).object();
    EXPECT_EQ(reply.value("fallback"), true);
    EXPECT_NE(reply.value("error").toString(), "");  // the probe's own reason
    now += 1000;
    // Type "link" does not get past the window: 1 s after the failure the address is still
    // answered as blocked.
    EXPECT_EQ(add(server.url("/gone"), "link"), R"({"blocked":true,"status":"pending"})");
}

TEST_F(BrowserDownloads, OnlyWebLinksAreTakenAndTheGateHandsThemBack) {
    const std::string onlyWeb = R"({"error":"Yalnızca http ve https bağlantıları indirilebilir"})";
    for (const char* url :
         {"ftp://127.0.0.1/x.zip", "127.0.0.1/x.zip", "", "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_EQ(add(url), onlyWeb) << url;
    // The addresses are refused before any probe is sent.
    EXPECT_TRUE(server.requests().empty());

    QSettings().setValue("browser/integration_enabled", false);
    serve("/file.bin", 10);
    EXPECT_EQ(add(server.url("/file.bin")),
              R"({"blocked":true,"error":"Tarayıcı desteği Zandrel seçeneklerinde kapalı","fallback":true})");
    // 3999 ms after the hand-back the address still counts as coming back; the first test shows
    // that 5000 ms no longer does.
    now += 3999;
    EXPECT_EQ(add(server.url("/file.bin")), R"({"blocked":true,"status":"pending"})");
    EXPECT_TRUE(server.requests_for("/file.bin").empty());
}

TEST_F(BrowserDownloads, ADisconnectedClientGetsNothingButTheDialogStillOpens) {
    serve("/slow.bin", 1000, {{"delay_ms", 500}});
    {
        RawClient client(socketPath);
        client.request(QJsonDocument(QJsonObject{{"action", "add_download"},
                                                 {"url", QString::fromStdString(server.url("/slow.bin"))}})
                           .toJson(QJsonDocument::Compact)
                           .toStdString());
        // Runs Qt's events so that the bridge can read the request; at 100 ms the client leaves,
        // well inside the server's 500 ms delay.
        QTest::qWait(100);
    }  // gone before the probe ends
    EXPECT_TRUE(waitUntil([] { return dialogs().size() == 1; }));
}

TEST_F(BrowserDownloads, MediaRequestsAreCheckedBeforeTheDialogOpens) {
    // Takes the request by value, so adding the action leaves the table row as it was for the
    // failure message.
    const auto media = [&](QJsonObject request) {
        request["action"] = "add_media_download";
        return ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    };
    const std::string badFormat = R"({"error":"Geçersiz kalite"})";
    const std::string badUrl = R"({"error":"Geçersiz adres"})";
    // The first four rows have a good address and a bad or missing format; the last two have a
    // good format, so the address alone is at fault.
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
    for (const char* format : {"audio_mp3", "18", "hls-1080p.v1_2"}) {
        EXPECT_EQ(media({{"url", "https://v.test/w"}, {"format", format}}), R"({"status":"pending"})") << format;
    }
    // The three requests share one address, and still each opens a dialog of its own.
    EXPECT_EQ(dialogs().size(), 3u);
}

}  // namespace
}  // namespace zandrel::test
