// The browser's media-format listing: the ranking of yt-dlp's information object, and whole
// "get_media_formats" requests through the bridge on a real local socket, answered by a stand-in
// tool script or by the real yt-dlp beside the built program.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/http/network_config.h"
#include "engine/media/media_command.h"
#include "engine/util/logger.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/bridge_fixture.h"
#include "gui/stand_in_ytdlp.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using gui::BrowserBridge;

// Malformed text fails the test but doesn't stop it, and the result is then an empty object.
// Without this check a typo in both an input and its expected reply could compare empty with empty
// and pass.
QJsonObject object(const char* json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// QJsonObject keeps its keys sorted, so the key order in the expected literals doesn't matter. The
// order inside an array does, which is how the tests below pin the order of the options.
std::string compact(const QJsonObject& value) {
    return QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

// Each row feeds one information object straight to the ranking, with no socket or process. The
// comparison covers the whole reply, so an extra key, a wrong label or a changed order fails as
// well as a wrong size.
TEST(MediaFormatOptions, RankingLabelsSizesAndRefusals) {
    struct Case {
        const char* name;
        const char* info;
        const char* reply;
    };
    // The sizes are worked out from the inputs. In the first row "best" has no sound, so it gets
    // the audio with the highest tbr (128, not 64 or 100): 100000000 + 5000000 = 105000000, the
    // approximate size losing its fraction. "first" has its own sound and stays at 30000000. In
    // the second row 1000 + 200 gives 1200, but a video of unknown size stays at 0 and isn't shown
    // as the audio's 200. Rates of 59.94 and 49.5 are labelled 60 and 50, while 48 gets no suffix.
    const Case cases[] = {
        {"https H.264 MP4 beats m3u8 MP4 and https WEBM; equal scores keep the first; video-only adds the best audio",
         R"({"title":"Clip","formats":[
              {"format_id":"hls","height":1080,"ext":"mp4","vcodec":"avc1.640028","acodec":"none","protocol":"m3u8_native","tbr":9000},
              {"format_id":"webm","height":1080,"ext":"webm","vcodec":"vp9","acodec":"none","protocol":"https","tbr":9500},
              {"format_id":"best","height":1080,"ext":"mp4","vcodec":"avc1.640028","acodec":"none","protocol":"https","tbr":5000,"filesize":100000000},
              {"format_id":"first","height":720,"ext":"mp4","vcodec":"avc1","acodec":"mp4a","protocol":"https","tbr":2000,"filesize":30000000},
              {"format_id":"second","height":720,"ext":"mp4","vcodec":"avc1","acodec":"mp4a","protocol":"https","tbr":2000,"filesize":1},
              {"format_id":"a-low","ext":"m4a","vcodec":"none","acodec":"mp4a","tbr":64,"filesize":2000000},
              {"format_id":"a-best","ext":"m4a","vcodec":"none","acodec":"mp4a","tbr":128,"filesize_approx":5000000.7},
              {"format_id":"a-after","ext":"webm","vcodec":"none","acodec":"opus","tbr":100,"filesize":9}]})",
         R"({"title":"Clip","options":[
              {"id":"best","label":"1080p MP4","size":105000000},
              {"id":"first","label":"720p MP4","size":30000000},
              {"audio":true,"id":"audio_mp3","label":"MP3","size":5000000},
              {"audio":true,"id":"audio_m4a","label":"M4A","size":5000000}]})"},
        {"frame rates, no size, and the formats without height after the others in list order",
         R"({"formats":[
              {"format_id":"n1","ext":"mp4","vcodec":"avc1","acodec":"mp4a","tbr":1199.6,"filesize":700},
              {"format_id":"h720","height":720,"fps":49.5,"ext":"mp4","vcodec":"avc1","acodec":"none"},
              {"format_id":"n2","ext":"webm","vcodec":"vp9","acodec":"opus"},
              {"format_id":"h1080","height":1080,"fps":59.94,"ext":"mp4","vcodec":"avc1","acodec":"mp4a","filesize_approx":7000000},
              {"format_id":"h480","height":480,"fps":48,"ext":"mp4","vcodec":"avc1","acodec":"none","filesize":1000},
              {"format_id":"aud","ext":"m4a","vcodec":"none","acodec":"mp4a","tbr":96,"filesize":200}]})",
         R"({"title":"","options":[
              {"id":"h1080","label":"1080p60 MP4","size":7000000},
              {"id":"h720","label":"720p50 MP4","size":0},
              {"id":"h480","label":"480p MP4","size":1200},
              {"id":"n1","label":"MP4 1200 kbps","size":700},
              {"id":"n2","label":"WEBM","size":0},
              {"audio":true,"id":"audio_mp3","label":"MP3","size":200},
              {"audio":true,"id":"audio_m4a","label":"M4A","size":200}]})"},
        {"audio only; storyboards and formats without any codec neither appear nor count as audio",
         R"({"title":"Song","formats":[
              {"format_id":"sb0","height":2160,"ext":"mhtml","vcodec":"avc1","acodec":"none","tbr":99999},
              {"format_id":"empty","ext":"mp4","vcodec":"none","acodec":"none","tbr":99999,"filesize":99999999},
              {"format_id":"a1","ext":"m4a","vcodec":"none","acodec":"mp4a","tbr":50,"filesize":100},
              {"format_id":"a2","ext":"mp4","vcodec":"avc1","video_ext":"none","acodec":"mp4a","tbr":160,"filesize":300}]})",
         R"({"title":"Song","options":[
              {"audio":true,"id":"audio_mp3","label":"MP3","size":300},
              {"audio":true,"id":"audio_m4a","label":"M4A","size":300}]})"},
        {"muxed formats only still offer the audio choices, with an open size",
         R"({"title":"T","formats":[
              {"format_id":"18","height":360,"ext":"mp4","vcodec":"avc1","acodec":"mp4a","filesize":500},
              {"format_id":"22","height":720,"ext":"mp4","vcodec":"avc1","acodec":"mp4a"}]})",
         R"({"title":"T","options":[
              {"id":"22","label":"720p MP4","size":0},
              {"id":"18","label":"360p MP4","size":500},
              {"audio":true,"id":"audio_mp3","label":"MP3","size":0},
              {"audio":true,"id":"audio_m4a","label":"M4A","size":0}]})"},
        {"only DRM formats",
         R"({"formats":[{"format_id":"x","height":720,"ext":"mp4","vcodec":"avc1","acodec":"none","has_drm":true}]})",
         R"({"error":"Bu içerik DRM ile korunuyor, indirilemez."})"},
        {"DRM and a storyboard", R"({"formats":[{"has_drm":true},{"ext":"mhtml","vcodec":"none","acodec":"none"}]})",
         R"({"error":"Bu içerik DRM ile korunuyor, indirilemez."})"},
        {"live",
         R"({"is_live":true,"formats":[{"format_id":"x","height":720,"ext":"mp4","vcodec":"avc1","acodec":"mp4a"}]})",
         R"({"error":"Canlı yayınlar indirilemiyor"})"},
        {"list page", R"({"entries":[],"formats":[{"format_id":"x","height":720,"ext":"mp4","vcodec":"avc1"}]})",
         R"({"error":"Bu bir liste sayfası. Videoyu açıp tekrar dene."})"},
        {"no formats key", R"({"title":"x"})", R"({"error":"Bu sayfada indirilebilir video bulunamadı"})"},
        {"nothing usable", R"({"formats":[{"ext":"mhtml","vcodec":"avc1"},{"vcodec":"none","acodec":"none"}]})",
         R"({"error":"Bu sayfada indirilebilir video bulunamadı"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal rows also fix which check wins. The live and list-page rows each carry a
        // 720p format, yet they must be refused, and an "entries" key marks a list page even when
        // its array is empty.
        const QJsonObject reply = BrowserBridge::buildFormatOptions(object(c.info));
        // Both sides go through the same serializer, so the line breaks and indentation of the raw
        // literals drop out and a failure prints two comparable lines.
        EXPECT_EQ(compact(reply), compact(object(c.reply)));
    }
}

// The object has no "formats" key, so this also shows that a live stream is reported as live
// before the lack of formats is noticed. The other tests in this suite expect the Turkish texts,
// so the language is switched only through this local object.
TEST(MediaFormatOptions, RefusalsInTheUsersLanguage) {
    WithLanguage with("de");
    EXPECT_EQ(BrowserBridge::buildFormatOptions(object(R"({"is_live":true})")).value("error").toString().toStdString(),
              "Livestreams können nicht heruntergeladen werden");
}

// The page address replaces the media address only when both hosts match and the page is http or
// https. If one condition fails, the media address itself comes back unchanged.
TEST(MediaFormatSource, CdnMediaStandsForTheEmbeddingPage) {
    struct Case {
        const char* url;
        const char* referer;
        const char* expected;
    };
    // The rows vary one condition at a time: upper case in the media host still matches, an ftp
    // page or a page on an unrelated host is passed over, and a media host outside the known
    // suffixes keeps its own address even with a matching page.
    const Case cases[] = {
        {"https://video.xx.fbcdn.net/v/a.mp4", "https://www.facebook.com/watch?v=1",
         "https://www.facebook.com/watch?v=1"},
        {"https://scontent.CDNINSTAGRAM.com/v.mp4", "http://instagram.com/p/x", "http://instagram.com/p/x"},
        {"https://video.xx.fbcdn.net/v/a.mp4", "ftp://www.facebook.com/watch", "https://video.xx.fbcdn.net/v/a.mp4"},
        {"https://video.xx.fbcdn.net/v/a.mp4", "https://example.com/watch", "https://video.xx.fbcdn.net/v/a.mp4"},
        // Suffixes are plain text, not whole labels.
        {"https://notfbcdn.net/a.mp4", "https://www.threads.net/@a/post/1", "https://www.threads.net/@a/post/1"},
        {"https://example.com/a.mp4", "https://www.facebook.com/", "https://example.com/a.mp4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + std::string(" from ") + c.referer);
        const QJsonObject request{{"url", c.url}, {"referer", c.referer}};
        EXPECT_EQ(BrowserBridge::mediaSourceUrl(request).toString().toStdString(), c.expected);
    }
}

// A bridge listening in a temporary folder, with a program folder of its own for the tools, the
// log in a file, and a private temporary folder where the cookie files can be counted.
class MediaFormatsBridge : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().remove("browser/integration_enabled");
        tools.emplace(dir.path());
        bridge = std::make_unique<BrowserBridge>(nullptr, nullptr, gui::BridgeUi{});
        ASSERT_TRUE(bridge->start(QString::fromStdString((dir.path() / "bridge.sock").string())));
        bridge->setProgramDir(tools->programDir());
    }
    // The bridge goes first because destroying it ends a tool that is still running and deletes
    // its cookie file, both of which live in the folders that tools looks after. The network
    // settings are global to the process, so the proxy set by one test would otherwise reach the
    // next.
    void TearDown() override {
        bridge.reset();
        tools.reset();
        QSettings().remove("browser/integration_enabled");
        engine::set_network_config(engine::NetworkConfig{});
    }

    // Needs a living bridge: after bridge.reset() there is nothing to ask, so clients have to be
    // connected before that.
    QString socketPath() const { return bridge->serverPath(); }

    // Cookies are part of the request so that a listing has a cookie file to write. Without them
    // the checks that no cookie file is left would pass without testing anything.
    static QJsonObject request(const char* url) {
        return QJsonObject{{"action", "get_media_formats"}, {"url", url}, {"cookies", "sid=abc"}};
    }

    // Declared first and so destroyed last: the socket, the tool folders and the marker files of
    // the scripts are all below it.
    TempDir dir;
    std::optional<StandInYtDlp> tools;
    std::unique_ptr<BrowserBridge> bridge;
};

// The same bridge serves all three rows while the setting changes between them, so the setting has
// to be read for each request and not once at the start.
TEST_F(MediaFormatsBridge, RefusedAtOnceWithoutStartingTheTool) {
    // A working tool is put in place on purpose. With none there, a missing argument file would
    // prove nothing about the refusal.
    tools->standIn("exit 0");
    struct Case {
        bool integration;
        const char* url;
        QString error;
    };
    // The first address is a valid one, so only the switched-off integration can refuse it. The
    // other two have the integration on, so only the address can be the reason.
    const Case cases[] = {
        {false, "https://example.com/watch", BrowserBridge::gateText()},
        {true, "ftp://example.com/clip.mp4", "Geçersiz adres"},
        {true, "no address at all", "Geçersiz adres"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        QSettings().setValue("browser/integration_enabled", c.integration);
        RawClient client(socketPath());
        client.send(request(c.url));
        const auto reply = client.replyJson();
        ASSERT_TRUE(reply);
        EXPECT_EQ(compact(*reply), compact(QJsonObject{{"error", c.error}}));
    }
    // The reply alone doesn't show that no process was started. The pause gives a wrongly started
    // tool time to leave its argument file before the check.
    QTest::qWait(200);
    EXPECT_FALSE(std::filesystem::exists(tools->argvFile()));
    EXPECT_EQ(tools->cookieFilesLeft(), 0);
}

// One bridge runs through all the rows, so a listing that fails or is killed must also leave it
// able to serve the next one.
TEST_F(MediaFormatsBridge, ToolOutcomesBecomeReplies) {
    struct Case {
        const char* name;
        const char* script;  // nullptr: no tool in the program folder
        const char* reply;
        std::chrono::milliseconds timeout = BrowserBridge::formatsTimeout;
    };
    const Case cases[] = {
        {"failure: the last error line answers, the earlier ones are logged",
         "printf 'WARNING: [generic] first line\\nsecond line\\nERROR: [generic] Unsupported URL: x\\n' >&2; exit 1",
         R"({"error":"[generic] Unsupported URL: x"})"},
        {"failure without a word", "exit 1", R"({"error":"Bu video okunamadı"})"},
        {"listing",
         R"(echo '{"title":"Clip","formats":[{"format_id":"18","height":360,"ext":"mp4","vcodec":"avc1","acodec":"mp4a"}]}')",
         R"({"title":"Clip","options":[{"id":"18","label":"360p MP4","size":0},
             {"audio":true,"id":"audio_mp3","label":"MP3","size":0},{"audio":true,"id":"audio_m4a","label":"M4A","size":0}]})"},
        {"output that is not JSON", "echo 'not json'", R"({"error":"Bu sayfada indirilebilir video bulunamadı"})"},
        {"no tool", nullptr, R"({"error":"Video aracı bulunamadı. Zandrel'i yeniden kurun."})"},
        {"killed at the time-out", "exec sleep 30", R"({"error":"Bu video okunamadı"})",
         std::chrono::milliseconds(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the script of the previous row. Otherwise the row without a tool would find
        // the old one and run it.
        std::filesystem::remove_all(tools->programDir());
        if (c.script != nullptr) tools->standIn(c.script);
        // Set for every row, including those with the normal limit, so that a short limit never
        // carries over into a later row.
        bridge->setFormatsTimeout(c.timeout);
        RawClient client(socketPath());
        client.send(request("http://127.0.0.1:9/watch"));
        const auto reply = client.replyJson();
        ASSERT_TRUE(reply);
        EXPECT_EQ(compact(*reply), compact(object(c.reply)));
        // The cookie file goes with the listing, however it ended.
        EXPECT_TRUE(waitUntil([&] { return tools->cookieFilesLeft() == 0; }));
    }
    // The log is read once after all the rows. The warning comes from the first row, whose reply
    // held only the error line, and the three options are the 360p video plus MP3 and M4A from the
    // listing row.
    const std::string log = read_file(tools->logFile());
    EXPECT_NE(log.find("yt-dlp: WARNING: [generic] first line"), std::string::npos) << log;
    EXPECT_NE(log.find("Media formats: 3 options"), std::string::npos) << log;
}

// Pins the whole command line in its order, with each optional part of the request present, so a
// new or moved argument has to be entered here too.
TEST_F(MediaFormatsBridge, ArgumentListCookiesAndWorkingFolder) {
    tools->standIn(R"(echo '{"title":"x","formats":[]}')");
    // An empty file is enough: its presence in the tools folder is what puts the --js-runtimes
    // pair into the argument list.
    write_file(tools->programDir() / "tools" / "node", "");
    engine::NetworkConfig config;
    config.proxy = "http://127.0.0.1:3128";
    config.proxy_user = "me";
    config.proxy_password = "p@ss";
    engine::set_network_config(config);

    RawClient client(socketPath());
    // The address holds a letter outside ASCII and a space, which must reach the tool
    // percent-encoded. The referer is present but empty and is still passed on, as an empty
    // argument.
    client.send(QJsonObject{{"action", "get_media_formats"},
                            {"url", "http://127.0.0.1:9/vidéo?v=a b"},
                            {"referer", ""},
                            {"origin", "https://site.example"},
                            {"user_agent", "Agent/1.0"},
                            {"cookies", "sid=abc; lang=tr"}});
    const auto reply = client.replyJson();
    ASSERT_TRUE(reply);
    EXPECT_EQ(compact(*reply), R"({"error":"Bu sayfada indirilebilir video bulunamadı"})");

    const std::string url = "http://127.0.0.1:9/vid%C3%A9o?v=a%20b";
    const std::vector<std::string> args = tools->recordedArgs();
    // Stops the test on a wrong count, which also keeps the index 20 below within range.
    ASSERT_EQ(args.size(), 23u);  // one line more would mean an argument with a line feed
    // The file's name isn't known beforehand, so it is taken from the place after "--cookies" and
    // put back into the expected list. The prefix check is therefore what really tests this
    // argument. The "--" after it ends the options, so the address can't be read as one.
    const std::string cookieFile = args[20];
    EXPECT_TRUE(cookieFile.starts_with(tools->tmpDir().string() + "/zdr")) << cookieFile;
    const std::vector<std::string> expected{"--ignore-config",
                                            "--no-plugin-dirs",
                                            "-J",
                                            "--no-playlist",
                                            "--no-warnings",
                                            "--encoding",
                                            "utf-8",
                                            "--extractor-args",
                                            "generic:impersonate",
                                            "--js-runtimes",
                                            "node:" + (tools->programDir() / "tools" / "node").string(),
                                            "--referer",
                                            "",
                                            "--add-header",
                                            "Origin:https://site.example",
                                            "--user-agent",
                                            "Agent/1.0",
                                            "--proxy",
                                            engine::proxy_url_with_credentials(),
                                            "--cookies",
                                            cookieFile,
                                            "--",
                                            url};
    EXPECT_EQ(args, expected);
    EXPECT_EQ(read_file(tools->cookiesSeen()), engine::make_netscape_cookies(url, "sid=abc; lang=tr"));
    EXPECT_FALSE(std::filesystem::exists(cookieFile));
    EXPECT_EQ(read_file(dir.path() / "cwd"), (tools->programDir() / "tools").string() + "\n");
}

TEST_F(MediaFormatsBridge, ClientGoneWhileTheToolRunsGetsNothingButTheErrorIsLogged) {
    // The second of sleep leaves time for the client to go away before the tool has a result.
    tools->standIn("sleep 1; echo 'ERROR: nobody is listening' >&2; exit 1");
    RawClient client(socketPath());
    client.send(request("http://127.0.0.1:9/watch"));
    // Waiting for the argument file makes sure the tool has really started. If the client left
    // earlier, the test could miss the case of a listing already under way.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(tools->argvFile()); }));
    client.shutdownSending();
    // The log line shows that the bridge has handled the tool's end. Only after that does it mean
    // something that the client received nothing.
    ASSERT_TRUE(
        waitUntil([&] { return read_file(tools->logFile()).find("nobody is listening") != std::string::npos; }));
    EXPECT_TRUE(waitUntil([&] { return tools->cookieFilesLeft() == 0; }));
    EXPECT_TRUE(client.ended());
    EXPECT_FALSE(client.received());
}

TEST_F(MediaFormatsBridge, OnlyAFewListingsRunAtOnce) {
    tools->standIn(R"(while [ ! -e "$out/go" ]; do sleep 0.05; done; echo '{"title":"x","formats":[]}')");
    bridge->setLimits({.listings = 2});
    const std::string nothing = R"({"error":"Bu sayfada indirilebilir video bulunamadı"})";
    RawClient first(socketPath());
    RawClient second(socketPath());
    first.send(request("http://127.0.0.1:9/one"));
    second.send(request("http://127.0.0.1:9/two"));
    // Both places are taken by now, so this request is refused at once and doesn't wait in a
    // queue: the answer comes while the file "go" doesn't exist yet.
    RawClient third(socketPath());
    third.send(request("http://127.0.0.1:9/three"));
    const auto busy = third.replyJson();
    ASSERT_TRUE(busy);
    EXPECT_EQ(compact(*busy), R"({"error":"Başka videoların kaliteleri aranıyor. Biraz sonra tekrar dene."})");

    // Releases both waiting scripts. The file stays, so the later third request finds it at once
    // and ends without waiting.
    write_file(dir.path() / "go", "");
    for (RawClient* client : {&first, &second}) {
        const auto reply = client->replyJson();
        ASSERT_TRUE(reply);
        EXPECT_EQ(compact(*reply), nothing);
    }
    // Ended listings make room again.
    third.send(request("http://127.0.0.1:9/three"));
    // The same connection is used again, so being refused for want of room must not close it.
    const auto again = third.replyJson();
    ASSERT_TRUE(again);
    EXPECT_EQ(compact(*again), nothing);
}

TEST_F(MediaFormatsBridge, AToolKilledAtTheTimeOutTakesItsHelpersWithIt) {
    // The shell starts one sleep as a child, notes its process id, then becomes the second sleep
    // through exec. Killing only the tool's own process would leave the child running for its 30
    // seconds.
    tools->standIn("sleep 30 & echo $! > \"$out/helper\"; exec sleep 30");
    bridge->setFormatsTimeout(std::chrono::milliseconds(300));
    RawClient client(socketPath());
    client.send(request("http://127.0.0.1:9/watch"));
    ASSERT_TRUE(client.replyJson());
    const pid_t helper = std::stoi(read_file(dir.path() / "helper"));
    // The helper isn't a child of this process, so its end can't be waited for directly and is
    // polled.
    EXPECT_TRUE(waitUntil([&] { return process_ended(helper); }));
}

TEST_F(MediaFormatsBridge, BridgeDestroyedWhileTheToolRunsEndsItAndItsCookieFile) {
    tools->standIn("sleep 30 & echo $! > \"$out/helper\"; exec sleep 30");
    RawClient client(socketPath());
    client.send(request("http://127.0.0.1:9/watch"));
    // The helper file shows that the script has reached its last steps, so the tool and its child
    // both exist when the bridge is destroyed.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dir.path() / "helper"); }));
    // Shows that there is a cookie file to delete. Without it the count of 0 below could be true
    // from the start.
    ASSERT_EQ(tools->cookieFilesLeft(), 1);
    // Read before the bridge goes, while the process is known to be running.
    const pid_t pid = std::stoi(read_file(dir.path() / "pid"));
    bridge.reset();
    // Checked without waiting: the destructor itself has to remove the file, as no bridge is left
    // to do it later.
    EXPECT_EQ(tools->cookieFilesLeft(), 0);
    // Reaped, not only killed: the id is gone.
    EXPECT_EQ(::kill(pid, 0), -1);
    // Signal 0 sends nothing and only asks whether the process exists. A killed child that nobody
    // has waited for would still count as existing, so ESRCH proves more than the kill.
    EXPECT_EQ(errno, ESRCH);
    // So is what the tool started.
    const pid_t helper = std::stoi(read_file(dir.path() / "helper"));
    EXPECT_TRUE(waitUntil([&] { return process_ended(helper); }));
}

TEST_F(MediaFormatsBridge, RealYtDlpListsAServedVideo) {
    const engine::MediaTools real = engine::find_media_tools(ZANDREL_PROGRAM_DIR);
    // Depends on the tools being beside the built program, so a build without them skips this test
    // and doesn't fail it.
    if (!std::filesystem::exists(real.ytdlp) || real.ffmpeg.empty())
        GTEST_SKIP() << "no tools in " << ZANDREL_PROGRAM_DIR;
    const auto video = dir.path() / "clip.mp4";
    // Makes a two-second clip with picture and sound from ffmpeg's own test sources, so no sample
    // file is needed. It has to be finished before the server offers it, hence the wait for exit
    // code 0.
    ChildProcess make({real.ffmpeg.string(), "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc=duration=2:size=160x120:rate=10", "-f", "lavfi", "-i", "sine=frequency=440:duration=2",
                       "-c:v", "mpeg4", "-c:a", "aac", "-shortest", video.string()});
    ASSERT_EQ(make.wait(), 0);
    TestHttpServer server;
    server.route("/clip.mp4", {{"file", video.string()}, {"headers", {{"Content-Type", "video/mp4"}}}});
    bridge->setProgramDir(ZANDREL_PROGRAM_DIR);

    RawClient client(socketPath());
    client.send(QJsonObject{{"action", "get_media_formats"}, {"url", QString::fromStdString(server.url("/clip.mp4"))}});
    // The real tool has to start up and fetch the clip over HTTP, which can take far longer than a
    // script that just prints its answer.
    const auto reply = client.replyJson(std::chrono::seconds(120));
    ASSERT_TRUE(reply);
    SCOPED_TRACE(compact(*reply));
    // Only loose checks follow, because the exact formats and sizes are up to the real tool. The
    // title is the served file's name without its extension.
    EXPECT_FALSE(reply->contains("error"));
    EXPECT_EQ(reply->value("title").toString(), "clip");
    EXPECT_FALSE(reply->value("options").toArray().isEmpty());
}

}  // namespace
}  // namespace zandrel::test
