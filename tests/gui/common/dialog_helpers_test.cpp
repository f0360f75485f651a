/*
 * Checks the small helpers behind the dialogs: texts for times and durations, addresses of
 * playlist entries, folder names, the default download folder and raising a window. Most tests are
 * tables of input and expected output, and print the case on a mismatch, so a new rule usually
 * means a new row. The folder test changes the stored settings and removes its key again. The
 * window test depends on real timers and needs a running event loop.
 */
#include "gui/common/DialogHelpers.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <chrono>

#include "gui/common/Formatting.h"
#include "support/wait.h"

namespace zandrel::gui {
namespace {

// Hours appear only when they are not zero. The leading part is not padded and the later ones have
// two digits, so 0:12:05 gives "12:05" and 1:02:03 gives "1:02:03". Milliseconds are dropped:
// 5:09.999 stays "5:09". The separator replaces each colon.
TEST(DialogHelpers, FormatSectionTime) {
    struct Case {
        QTime time;
        QChar separator;
        QString expected;
    };
    const Case cases[] = {
        {QTime(0, 0, 7), ':', "0:07"},      {QTime(0, 12, 5), ':', "12:05"},    {QTime(1, 2, 3), ':', "1:02:03"},
        {QTime(1, 2, 3), '.', "1.02.03"},   {QTime(0, 0, 0), ':', "0:00"},      {QTime(0, 0, 0), '.', "0.00"},
        {QTime(10, 0, 0), ':', "10:00:00"}, {QTime(0, 5, 9, 999), ':', "5:09"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSectionTime(c.time, c.separator), c.expected) << c.expected.toStdString();
}

// Takes milliseconds and cuts off, never rounds up: 59,999 is still 59 seconds. From one hour on
// the seconds are left out, so 7,325,000 ms, or 2 h 2 min 5 s, becomes "2 sa 2 dk".
TEST(DialogHelpers, FormatRemainingTime) {
    const std::pair<qint64, QString> cases[] = {
        {0, "0 sn"},
        {59'999, "59 sn"},
        {60'000, "1 dk 0 sn"},
        {61'500, "1 dk 1 sn"},
        {3'599'999, "59 dk 59 sn"},
        {3'600'000, "1 sa 0 dk"},
        {7'325'000, "2 sa 2 dk"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(formatRemainingTime(ms), text) << ms;
}

// Takes seconds and rounds before splitting, so a carry reaches the larger units: 59.5 becomes 60
// and "1:00", 3599.6 becomes 3600 and "1:00:00". Zero and negative values mean unknown and give no
// text, while 0.4 is a known length and gives "0:00".
TEST(DialogHelpers, FormatDuration) {
    const std::pair<double, QString> cases[] = {
        {0, ""}, {-3, ""}, {0.4, "0:00"}, {59.5, "1:00"}, {3725, "1:02:05"}, {3599.6, "1:00:00"}, {61, "1:01"},
    };
    for (const auto& [s, text] : cases) EXPECT_EQ(formatDuration(s), text) << s;
    EXPECT_EQ(formatDuration(QJsonObject().value("duration").toDouble()), "");  // a missing value
}

TEST(DialogHelpers, PlaylistEntryUrl) {
    struct Case {
        const char* json;
        QString expected;
    };
    // A full web address in "url" wins, even when a video id is present. An id is used only with
    // "Youtube" spelled exactly so, and must have the right form: the accepted one has 11
    // characters, the same with an "x" added is refused. An upper-case scheme in "url" is not
    // taken, so that entry falls back to "webpage_url".
    const Case cases[] = {
        {R"({"url":"https://a.test/v/1"})", "https://a.test/v/1"},
        {R"({"url":"http://a.test/v/1","ie_key":"Youtube","id":"x"})", "http://a.test/v/1"},
        {R"({"url":"abc123DEF_-","ie_key":"Youtube","id":"abc123DEF_-"})",
         "https://www.youtube.com/watch?v=abc123DEF_-"},
        {R"({"url":"HTTPS://A.TEST/x","webpage_url":"https://page.test/x"})", "https://page.test/x"},
        {R"({"ie_key":"youtube","id":"abc","webpage_url":"https://w.test"})", "https://w.test"},
        {R"({"ie_key":"Youtube","id":""})", ""},
        {R"({})", ""},
        // The listing is web input: an id that could reshape the address, or an address that is
        // not a web link, gives no entry.
        {R"({"ie_key":"Youtube","id":"abc123DEF_-&list=x"})", ""},
        {R"({"ie_key":"Youtube","id":"../../x/y?z"})", ""},
        {R"({"ie_key":"Youtube","id":"abc123DEF_-x"})", ""},
        {R"({"webpage_url":"file:///etc/passwd"})", ""},
        {R"({"webpage_url":"-o/tmp/x"})", ""},
        {R"({"url":"https://a.test/x y"})", ""},
        {R"({"url":"https:///nohost"})", ""},
        {R"({"url":"http://a.test/\nb"})", ""},
    };
    for (const auto& c : cases) {
        // Parsing turns the \n of the last case into a real line break inside the address.
        const QJsonObject entry = QJsonDocument::fromJson(c.json).object();
        EXPECT_EQ(playlistEntryUrl(entry), c.expected) << c.json;
    }
}

// Surrounding spaces and the case of the host do not matter, but the path must be exactly
// "/playlist". On other paths of these hosts a "list" parameter decides, and its presence is
// enough even when it is empty.
TEST(DialogHelpers, IsYoutubePlaylistUrl) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.youtube.com/playlist?list=PL1", true},
        {"  https://WWW.YOUTUBE.COM/playlist  ", true},
        {"https://www.youtube.com/watch?v=abc&list=PL1", true},
        {"https://youtu.be/abc?list=", true},
        {"https://m.youtube.com/watch?v=abc", false},
        {"https://www.youtube.com/playlist/", false},
        {"https://www.youtube.com/Playlist", false},
        {"https://example.com/playlist?list=PL1", false},
        {"https://notyoutube.com/playlist", true},  // a plain suffix, as the rule says
        {"not a url", false},
    };
    for (auto [url, expected] : cases) EXPECT_EQ(isYoutubePlaylistUrl(url), expected) << url;
}

// Each forbidden character becomes one underscore, and trailing dots and spaces go. The name is
// trimmed after the cut to 100 characters: 99 "y", two spaces and a "z" are cut to 99 "y" and one
// space, which is then removed too. A name of dots and spaces alone ends up empty.
TEST(DialogHelpers, SanitizeFolderName) {
    const std::pair<QString, QString> cases[] = {
        {"Mix. . .", "Mix"},
        {". . .", ""},
        {"a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
        {"tab\there", "tab_here"},
        {QString(120, 'x'), QString(100, 'x')},
        {QString(99, 'y') + "  z", QString(99, 'y')},
        {"  spaced  ", "spaced"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(sanitizeFolderName(in), out) << in.toStdString();
}

TEST(DialogHelpers, DefaultDownloadFolderComesFromSettings) {
    QSettings settings;
    // Removed first so that a value left in the store cannot hide the fallback to the system's
    // download folder.
    settings.remove("download/default_dir");
    EXPECT_EQ(defaultDownloadFolder(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    settings.setValue("download/default_dir", "/data/my downloads");
    EXPECT_EQ(defaultDownloadFolder(), "/data/my downloads");  // as stored, no separator added
    settings.remove("download/default_dir");
}

// The repeat after 150 ms touches neither a window deleted nor one closed in the meantime (a
// countdown cancelled at once must not come back).
TEST(DialogHelpers, BringToFrontRaisesAndSurvivesAnEarlyDestructionOrClose) {
    // On the heap, because it has to be destroyed while its repeat is still pending. The other two
    // outlive the wait.
    auto* widget = new QWidget;
    QWidget closed;
    QWidget witness;
    bringToFront(widget);
    bringToFront(&closed);
    bringToFront(&witness);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    delete widget;  // the repeat after 150 ms must not touch it
    closed.close();
    // The witness's repeat, due after the others', puts its on-top flag back: by then theirs would
    // have run (the address sanitizer reports a touch of the freed widget).
    witness.setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Changing a window flag hides the widget, so it has to be shown again.
    witness.show();
    // qWait() runs the event loop between the checks; without it no timer would fire. The 30
    // seconds are only an upper limit for a slow machine.
    EXPECT_TRUE(test::eventually([&] { return witness.windowFlags().testFlag(Qt::WindowStaysOnTopHint); },
                                 std::chrono::seconds(30), [] { QTest::qWait(10); }));
    EXPECT_TRUE(witness.isVisible());
    EXPECT_FALSE(closed.isVisible());
}

}  // namespace
}  // namespace zandrel::gui
