// The typed settings against real settings files in the program's own format: every key reads its
// default from an empty file, keeps what is set in the form earlier runs stored it, and reads a
// value it cannot hold as its default.
#include "gui/settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <type_traits>

#include "../gui_fixture.h"
#include "support/test_files.h"

namespace zandrel::gui {
namespace {

using setting::ProxyType;
using setting::Setting;
using setting::WhenDone;

// The tests touch two kinds of store: throwaway files under `dir`, passed to get() and set(), and
// the program's own store, which a plain QSettings() opens. The interface language goes into the
// latter because defaultValue() takes no store: "pt_BR" there gives the "pt" that the subtitle
// language row expects even from an empty file.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // The subtitle language's default follows the interface language.
        QSettings().setValue("appearance/language", "pt_BR");
    }
    // The program's own store outlasts the fixture, so the key is taken out again; otherwise the
    // language set here would still be there for later tests.
    void TearDown() override { QSettings().remove("appearance/language"); }

    // A new file each time: QSettings keeps the files it has read in a cache of its own.
    QString newPath() {
        // The counter goes up before use, so the names run s1.conf, s2.conf and so on. The path is
        // only named here: until something writes to it, a QSettings on it reads as an empty
        // store.
        return QString::fromStdString((dir.path() / ("s" + std::to_string(++files) + ".conf")).string());
    }
    QString fileWith(const QJsonObject& values) {
        const QString path = newPath();
        // The buffered text reaches the disk when `file` is destroyed on return, which is before
        // the caller's QSettings opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(values).toJson());
        return path;
    }
    // A JSON document's root must be an array or an object, so the value is wrapped in an array.
    // Comparing the text keeps types apart (false gives [false], "no" gives ["no"]) and makes a
    // failure readable.
    static std::string text(const QJsonValue& value) {
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
    }
    // Reads the file directly rather than through QSettings, so it shows the form on disk. Content
    // that is not a JSON object comes back as an empty object.
    static QJsonObject storedIn(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // One row: the stored key, the default, a value that differs from it with the form it is
    // stored in, and a stored value of another type.
    template <typename T>
    void expectSetting(const Setting<T>& s, const char* stored, const std::type_identity_t<T>& fallback,
                       const std::type_identity_t<T>& sample, const QJsonValue& sampleStored,
                       const QJsonValue& wrongType) {
        // Names the row in a failure, as the checks below share their line numbers between all
        // rows. T is deduced from the setting alone; type_identity_t lets the other arguments
        // convert to it.
        SCOPED_TRACE(stored);
        EXPECT_STREQ(s.key(), stored);
        // A sample equal to the default would pass the round trip even if set() stored nothing.
        ASSERT_FALSE(sample == fallback);
        EXPECT_TRUE(s.defaultValue() == fallback);
        EXPECT_TRUE(s.get(QSettings(newPath(), QSettings::defaultFormat())) == fallback);

        const QString path = newPath();
        {
            // The scope ends before the file is read back: QSettings writes its pending changes
            // when it is destroyed.
            QSettings store(path, QSettings::defaultFormat());
            s.set(store, sample);
        }
        // The key is looked up whole, slash included, at the top level of the object; groups are
        // not nested objects.
        EXPECT_EQ(text(storedIn(path).value(stored)), text(sampleStored));
        EXPECT_TRUE(s.get(QSettings(path, QSettings::defaultFormat())) == sample);

        // The value of the wrong type must give the default, neither a conversion of it nor an
        // empty value.
        EXPECT_TRUE(s.get(QSettings(fileWith({{stored, wrongType}}), QSettings::defaultFormat())) == fallback)
            << QJsonDocument(QJsonObject{{stored, wrongType}}).toJson().toStdString();
    }

    // A value as a hand-edited file may hold it.
    template <typename T>
    void expectRead(const Setting<T>& s, const QJsonValue& stored, const std::type_identity_t<T>& expected) {
        SCOPED_TRACE(std::string(s.key()) + " = " + QJsonDocument(QJsonObject{{"v", stored}}).toJson().toStdString());
        EXPECT_TRUE(s.get(QSettings(fileWith({{s.key(), stored}}), QSettings::defaultFormat())) == expected);
    }

    test::TempDir dir;
    int files = 0;
};

// The stored form of binary settings: an object whose one member holds the bytes in base64. "[{}]"
// becomes {"@bytes": "W3t9XQ=="}. Base64 is plain ASCII, so fromLatin1 loses nothing.
QJsonObject bytes(const QByteArray& b) { return {{"@bytes", QString::fromLatin1(b.toBase64())}}; }

TEST_F(Settings, EveryKeyReadsItsDefaultAndKeepsWhatIsSet) {
    namespace s = setting;
    // The length is given because the last byte is zero: taken as a C string, the blob would end
    // one byte early and the round trip would not cover an embedded zero.
    const QByteArray blob("\x01\xd9\xd0\xcb\x00", 5);
    const QString downloads = QDir::homePath() + "/Downloads";
    expectSetting(s::startWithWindows, "general/start_with_windows", true, false, false, "no");
    // The number 1 would become true under a loose conversion, so the expected false shows that
    // numbers are not taken as bools. The 0 for close_to_tray shows the same for a default of
    // true.
    expectSetting(s::startMinimized, "general/start_minimized", false, true, true, 1);
    expectSetting(s::minimizeToTray, "general/minimize_to_tray", false, true, true, "yes");
    expectSetting(s::closeToTray, "general/close_to_tray", true, false, false, 0);
    expectSetting(s::confirmExit, "general/confirm_exit", true, false, false, QJsonValue::Null);
    expectSetting(s::monitorClipboard, "general/monitor_clipboard", false, true, true, QJsonArray{true});
    expectSetting(s::trayHintShown, "general/tray_hint_shown", false, true, true, "");
    expectSetting(s::windowGeometry, "window/geometry", QByteArray(), blob, bytes(blob), 5);
    expectSetting(s::windowState, "window/state", QByteArray(), blob, bytes(blob), true);
    expectSetting(s::mainToolBar, "toolbars/main", true, false, false, "off");
    expectSetting(s::maxConcurrent, "download/max_concurrent", 4, 9, 9, "many");
    expectSetting(s::defaultDir, "download/default_dir", downloads, QString("/srv/in"), "/srv/in", 3);
    expectSetting(s::speedLimitEnabled, "download/speed_limit_enabled", false, true, true, "on");
    // The sample lies beyond 32 bits, so a limit narrowed to int on the way in or out would not
    // come back.
    expectSetting(s::globalSpeedLimit, "download/global_speed_limit", qint64(1024), qint64(5'000'000'000),
                  qint64(5'000'000'000), "fast");
    expectSetting(s::maxRetries, "download/max_retries", 3, 0, 0, true);
    expectSetting(s::retryDelay, "download/retry_delay", 5, 30, 30, "soon");
    expectSetting(s::connectTimeout, "download/connect_timeout", 20, 7, 7, QJsonObject{});
    // A number, but beyond the range of an int, so it counts as a value the setting cannot hold.
    expectSetting(s::readTimeout, "download/read_timeout", 60, 120, 120, 3e9);
    expectSetting(s::connections, "advanced/connections", 0, 16, 16, "all");
    expectSetting(s::smartSpeed, "download/smart_speed", false, true, true, "true?");
    // Enums are stored as their numbers. 3 lies past the last choice and falls back to Nothing.
    expectSetting(s::openWhenDone, "download/open_when_done", WhenDone::Nothing, WhenDone::OpenFolder, 2, 3);
    expectSetting(s::playlistQuality, "playlist/quality", QString("h1080"), QString("audio_m4a"), "audio_m4a", 720);
    expectSetting(s::subtitles, "download/subtitles", false, true, true, "de");
    // An empty text that was set is stored as "" and must read back empty; only a missing or
    // unusable value gives "pt".
    expectSetting(s::subtitleLang, "download/subtitle_lang", QString("pt"), QString(), "", QJsonArray{"de"});
    expectSetting(s::embedSubtitles, "download/embed_subtitles", true, false, false, 0);
    expectSetting(s::useSystemProxy, "connection/use_system_proxy", true, false, false, "never");
    expectSetting(s::proxyType, "connection/proxy_type", ProxyType::None, ProxyType::Socks5, 3, "socks5");
    expectSetting(s::proxyHost, "connection/proxy_host", QString(), QString("cache.local"), "cache.local", 1);
    expectSetting(s::proxyPort, "connection/proxy_port", 8080, 3128, 3128, "http");
    expectSetting(s::proxyUser, "connection/proxy_user", QString(), QString("ayşe"), "ayşe", false);
    expectSetting(s::proxyPassword, "connection/proxy_password", QByteArray(), blob, bytes(blob), 12);
    expectSetting(s::scheduleEnabled, "speed/schedule_enabled", false, true, true, "daily");
    // Times are stored as zero-padded hours and minutes. The number 930 is not taken for 9:30 but
    // gives the default 9:00.
    expectSetting(s::scheduleStart, "speed/schedule_start", QTime(9, 0), QTime(23, 5), "23:05", 930);
    expectSetting(s::scheduleEnd, "speed/schedule_end", QTime(18, 0), QTime(7, 0), "07:00", QJsonArray{7, 0});
    expectSetting(s::scheduleLimit, "speed/schedule_limit", qint64(512), qint64(64), 64, "slow");
    expectSetting(s::schedulerJobs, "scheduler/jobs", QByteArray(), QByteArray("[{}]"), bytes("[{}]"), 1);
    expectSetting(s::browserIntegration, "browser/integration_enabled", true, false, false, "off");
    expectSetting(s::extensionConnected, "browser/extension_connected", false, true, true, 1);
    expectSetting(s::extensionSetupOffered, "browser/extension_setup_offered", false, true, true, "once");
    expectSetting(s::theme, "appearance/theme", QString("dark"), QString("light"), "light", true);
    expectSetting(s::language, "appearance/language", QString(), QString("de"), "de", 49);
    expectSetting(s::fontFamily, "appearance/font_family", QString("Segoe UI"), QString("DejaVu Serif"), "DejaVu Serif",
                  QJsonArray{"DejaVu Serif"});
    expectSetting(s::fontSize, "appearance/font_size", 9, 14, 14, "large");
    expectSetting(s::progressShowDetails, "progress/show_details", false, true, true, "shown");
}

// Values a file edited by hand or written by an earlier run may hold, read as the readers before
// the typed settings read them where that made sense.
TEST_F(Settings, StoredValuesReadAsTheirReadersNeedThem) {
    namespace s = setting;
    expectRead(s::maxConcurrent, "12", 12);                  // a number as text
    expectRead(s::maxConcurrent, 2.0, 2);                    // a whole number as a double
    expectRead(s::maxConcurrent, qint64(3'000'000'000), 4);  // beyond an int: the default
    // The number refused in the row above fits here: the range follows the setting's own type.
    expectRead(s::globalSpeedLimit, qint64(3'000'000'000), qint64(3'000'000'000));
    expectRead(s::confirmExit, "false", false);  // text formats' bool
    expectRead(s::startMinimized, "TRUE", true);
    expectRead(s::subtitleLang, "", QString());                        // empty: all languages, not the default
    // Text without the "@bytes" wrapper is not decoded as base64: the same eight characters come
    // back.
    expectRead(s::proxyPassword, "c2VjcmV0", QByteArray("c2VjcmV0"));  // text stands for its bytes
    expectRead(s::schedulerJobs, "[]", QByteArray("[]"));
    // The right type with unusable content differs from a wrong type: text that is no time gives a
    // null QTime, while the number 930 in the table above gives the default 9:00.
    expectRead(s::scheduleStart, "9 o'clock", QTime());  // no time: the window stays off
    expectRead(s::scheduleEnd, "24:00", QTime());
    expectRead(s::theme, "Sepia", QString("Sepia"));  // the readers decide what it means
    expectRead(s::proxyType, 1, ProxyType::Http);
    expectRead(s::proxyType, 2, ProxyType::Socks4);
    expectRead(s::proxyType, 7, ProxyType::Http);  // any other positive number
    expectRead(s::proxyType, -1, ProxyType::None);
    // A number as text goes through the same mapping as the number itself; a word such as "socks5"
    // gives the default.
    expectRead(s::proxyType, "2", ProxyType::Socks4);
    expectRead(s::openWhenDone, 1, WhenDone::OpenFile);
    expectRead(s::openWhenDone, -1, WhenDone::Nothing);
}

TEST_F(Settings, WithoutAStoreTheProgramsOwnFileIsUsed) {
    setting::maxConcurrent.set(9);
    setting::scheduleStart.set(QTime(6, 30));
    {
        QSettings program;
        // Brings the file up to date before storedIn() reads it behind QSettings' back.
        program.sync();
        const QJsonObject stored = storedIn(program.fileName());
        EXPECT_EQ(stored.value("download/max_concurrent"), 9);
        EXPECT_EQ(stored.value("speed/schedule_start"), "06:30");
    }
    EXPECT_EQ(setting::maxConcurrent.get(), 9);
    EXPECT_EQ(setting::scheduleStart.get(), QTime(6, 30));
    QSettings program;
    // Both keys leave the program's own store so that later tests find their defaults. The last
    // check shows that a removed key reads as its default of 4 again, not as 9.
    setting::maxConcurrent.remove(program);
    setting::scheduleStart.remove(program);
    EXPECT_EQ(setting::maxConcurrent.get(program), 4);
}

}  // namespace
}  // namespace zandrel::gui
