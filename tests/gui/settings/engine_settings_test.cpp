/*
 * Checks how stored settings become the engine's speed limit, proxy and network configuration, and
 * how the proxy password is encrypted and kept. Settings tests write keys through store(), call
 * the function under test, then read the result back from the engine globals or from QSettings.
 * Tests of proxy strings and of the password functions need no store and work on plain inputs or
 * temporary folders. Much of the state is process-wide (environment variables, umask, network
 * config, rate limiter), so tests undo what they change there. Because store() replaces the whole
 * content, a value that must survive it, such as a protected password, has to be read out first
 * and passed in again.
 */
#include "gui/settings/EngineSettings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTime>
#include <QVariant>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "gui/empty_settings_store.h"
#include "gui/platform/ProxyPassword.h"
#include "gui/platform/SystemProxy.h"
#include "platform/app_paths.h"
#include "support/test_files.h"

namespace zandrel::gui {
namespace {

namespace fs = std::filesystem;

using Values = std::map<QString, QVariant>;

// Sets the proxy variables of this process for one test and puts the earlier ones back.
class ProxyEnvironment {
public:
    // Delegates with nothing to set, which leaves all six names unset for the lifetime of the
    // object.
    ProxyEnvironment() : ProxyEnvironment({}) {}
    explicit ProxyEnvironment(std::initializer_list<std::pair<QString, QString>> values) {
        // Clearing comes before setting, so a proxy variable inherited from the developer's shell
        // cannot decide a test that sets only some of the names.
        for (const char* name : names) {
            if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
            qunsetenv(name);
        }
        // Only variables listed in names are put back by the destructor; one set here under
        // another name would stay in the process for later tests.
        for (const auto& [name, value] : values) qputenv(name.toLocal8Bit().constData(), value.toLocal8Bit());
    }
    ~ProxyEnvironment() {
        for (const char* name : names) {
            // A name without a saved entry was not set before, so it is unset again. Setting it to
            // an empty value would leave a variable that did not exist earlier.
            if (auto it = saved_.find(name); it != saved_.end()) {
                qputenv(name, it->second);
            } else {
                qunsetenv(name);
            }
        }
    }
    // A copy would hold the same saved values and restore them a second time, perhaps over an
    // environment that another object has set up since.
    ProxyEnvironment(const ProxyEnvironment&) = delete;
    ProxyEnvironment& operator=(const ProxyEnvironment&) = delete;

private:
    // Both spellings are listed because environment names are case-sensitive here and either one
    // can supply a proxy.
    static constexpr const char* names[] = {"https_proxy", "HTTPS_PROXY", "http_proxy",
                                            "HTTP_PROXY",  "all_proxy",   "ALL_PROXY"};
    // Holds only the names that were set at construction; absence from the map is itself
    // information for the destructor.
    std::map<std::string, QByteArray> saved_;
};

// A default-constructed QProcessEnvironment is empty, so the result holds the given variables and
// nothing from the running process.
QProcessEnvironment environmentOf(const std::map<QString, QString>& values) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : values) environment.insert(name, value);
    return environment;
}

std::string readAll(const fs::path& path) { return test::read_file(path); }

// The mask drops the file type and keeps the mode bits, so the result can be compared with an
// exact set of permissions. A symbolic link is followed to its target.
fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

// Every test starts from an empty store and leaves the store, the engine globals and the
// application font as it found them.
class SettingsTest : public ::testing::Test {
protected:
    // Runs after the test body even when an ASSERT ended it early, so no limit or proxy carries
    // over to the next test. The values go back to the defaults, not to a remembered state.
    void TearDown() override {
        engine::set_network_config(engine::NetworkConfig{});
        engine::global_rate_limiter().set_rate(0);
    }
    // Keys from an earlier call must not remain: the tables leave keys out to test defaults, for
    // example a proxy port that falls back to 8080 right after a case that stored 1081.
    static void store(const Values& values) { test::EmptySettingsStore::holdOnly(values); }

private:
    // As a member it is built before the test body and destroyed after TearDown, so it covers the
    // whole test.
    test::EmptySettingsStore emptyStore_;
};

// The empty subclasses add no behaviour; they give each group its own suite name, so that a test
// filter can select one group.
class EngineSettingsSpeedLimit : public SettingsTest {};
class EngineSettingsProxy : public SettingsTest {};
class EngineSettingsPassword : public SettingsTest {};
class EngineSettingsNetwork : public SettingsTest {};

// --- speed limit -------------------------------------------------------------------------------

TEST_F(EngineSettingsSpeedLimit, TimeWindowAndGlobalLimitCombine) {
    // Start lies after end, so this window runs across midnight: 22:00 to 24:00 and 00:00 to
    // 06:00. Its limit of 512 KB/s is 512 * 1024 = 524288 bytes per second.
    const Values night = {{"speed/schedule_enabled", true},
                          {"speed/schedule_start", "22:00"},
                          {"speed/schedule_end", "06:00"},
                          {"speed/schedule_limit", qint64(512)}};
    const Values day = {{"speed/schedule_enabled", true},
                        {"speed/schedule_start", "09:00"},
                        {"speed/schedule_end", "18:00"},
                        {"speed/schedule_limit", qint64(64)}};
    const Values global100 = {{"download/speed_limit_enabled", true}, {"download/global_speed_limit", qint64(100)}};
    // Entries of b win over those of a. The first map is taken by value, so the shared base maps
    // stay unchanged from case to case.
    const auto with = [](Values a, const Values& b) {
        for (const auto& [key, value] : b) a[key] = value;
        return a;
    };
    const auto set = [](Values a, const QString& key, const QVariant& value) {
        a[key] = value;
        return a;
    };
    // The stored limits are in KB/s while expected is in bytes per second, with 0 where no limit
    // applies.
    struct Case {
        const char* name;
        Values values;
        QTime now;
        int64_t expected;
    };
    // The window includes its start and excludes its end: at 05:59:59 the night window still gives
    // 524288, at 06:00 the global 102400 takes over. Inside the window its own limit replaces the
    // global one, even when it is 0 or higher than the global value. A start or end that does not
    // parse, or a start equal to the end, switches the window off and leaves the global limit.
    const std::vector<Case> cases = {
        {"nothing on", {}, QTime(12, 0), 0},
        {"global only", global100, QTime(12, 0), 102'400},
        {"global enabled at 0 KB/s", set(global100, "download/global_speed_limit", qint64(0)), QTime(12, 0), 0},
        {"global limit switched off", set(global100, "download/speed_limit_enabled", false), QTime(12, 0), 0},
        // A key missing from a store edited by hand reads as the settings dialog shows it.
        {"global enabled without its value", {{"download/speed_limit_enabled", true}}, QTime(12, 0), 1'048'576},
        {"window switched off", set(with(night, global100), "speed/schedule_enabled", false), QTime(23, 30), 102'400},
        {"midnight window, late evening", with(night, global100), QTime(23, 30), 524'288},
        {"midnight window, just before end", with(night, global100), QTime(5, 59, 59), 524'288},
        {"midnight window, at start", night, QTime(22, 0), 524'288},
        {"midnight window, at midnight", night, QTime(0, 0), 524'288},
        {"midnight window, at end", with(night, global100), QTime(6, 0), 102'400},
        {"midnight window, before start", night, QTime(21, 59), 0},
        {"day window, at start", day, QTime(9, 0), 65'536},
        {"day window, before end", with(day, global100), QTime(17, 59, 59), 65'536},
        {"day window, at end", with(day, global100), QTime(18, 0), 102'400},
        {"day window, before start", with(day, global100), QTime(8, 59), 102'400},
        {"day window, late evening", day, QTime(23, 0), 0},
        {"window limit 0 replaces the global limit", set(with(day, global100), "speed/schedule_limit", qint64(0)),
         QTime(12, 0), 0},
        {"start equal to end never applies",
         with(with(day, global100), {{"speed/schedule_start", "09:00"}, {"speed/schedule_end", "09:00"}}), QTime(9, 0),
         102'400},
        {"start equal to end, no global", with(day, {{"speed/schedule_end", "09:00"}}), QTime(9, 30), 0},
        {"start not HH:mm", set(with(day, global100), "speed/schedule_start", "9 o'clock"), QTime(12, 0), 102'400},
        {"end out of range", set(with(day, global100), "speed/schedule_end", "24:00"), QTime(12, 0), 102'400},
        {"window defaults 09:00-18:00 and 512 KB/s", {{"speed/schedule_enabled", true}}, QTime(9, 0), 524'288},
        {"window defaults, before 09:00", {{"speed/schedule_enabled", true}}, QTime(3, 0), 0},
        {"window defaults, at 18:00", {{"speed/schedule_enabled", true}}, QTime(18, 0), 0},
    };
    // The time is passed in, so the outcome does not depend on when the tests run.
    for (const Case& c : cases) {
        store(c.values);
        EXPECT_EQ(currentSpeedLimit(c.now), c.expected) << c.name;
    }
}

TEST_F(EngineSettingsSpeedLimit, AppliedOnlyWhenTheLimitChanges) {
    engine::DownloadManager manager{fs::path{}};
    // The limiter is a process-wide object apart from the manager's own field. The odd rates 777
    // and 555 come from no setting here, so finding them again shows that applySpeedLimit did not
    // write to the limiter.
    auto& limiter = engine::global_rate_limiter();

    // The fresh manager's limit is 0: an effective 0 changes nothing, not even the limiter.
    limiter.set_rate(777);
    applySpeedLimit(manager);
    EXPECT_EQ(manager.global_speed_limit.load(), 0);
    EXPECT_EQ(limiter.rate(), 777);

    store({{"download/speed_limit_enabled", true}, {"download/global_speed_limit", qint64(100)}});
    // Without an argument the function picks the time itself; the result is still fixed because no
    // window is enabled.
    EXPECT_EQ(currentSpeedLimit(), 102'400);
    applySpeedLimit(manager);
    EXPECT_EQ(manager.global_speed_limit.load(), 102'400);
    EXPECT_EQ(limiter.rate(), 102'400);

    // Unchanged settings leave the limiter alone, whoever set it since.
    limiter.set_rate(555);
    applySpeedLimit(manager);
    EXPECT_EQ(manager.global_speed_limit.load(), 102'400);
    EXPECT_EQ(limiter.rate(), 555);

    // An empty window (start equal to end) keeps the global limit, whatever the time.
    store({{"speed/schedule_enabled", true},
           {"speed/schedule_start", "10:00"},
           {"speed/schedule_end", "10:00"},
           {"download/speed_limit_enabled", true},
           {"download/global_speed_limit", qint64(50)}});
    // The manager still holds 102400 and the new result is 50 * 1024 = 51200, so this is a change
    // and the limiter's 555 is overwritten.
    applySpeedLimit(manager);
    EXPECT_EQ(manager.global_speed_limit.load(), 51'200);
    EXPECT_EQ(limiter.rate(), 51'200);

    // The value 50 stays stored while its switch is off, so the limit becomes 0. That differs from
    // the manager's 51200, and this time the 0 does reach the limiter.
    store({{"download/speed_limit_enabled", false}, {"download/global_speed_limit", qint64(50)}});
    applySpeedLimit(manager);
    EXPECT_EQ(manager.global_speed_limit.load(), 0);
    EXPECT_EQ(limiter.rate(), 0);
}

// --- proxies -----------------------------------------------------------------------------------

TEST_F(EngineSettingsProxy, ManualProxyFromTheKeys) {
    struct Case {
        Values values;
        QString expected;
    };
    // Type 3 gives socks5h, 2 gives socks4, and other positive numbers, such as 7, give http;
    // zero, negative or missing means no proxy. The host is trimmed at both ends, but whitespace
    // inside it, a slash or an @ rejects it. The port is not range-checked: 70000 passes through
    // as it is. The host "%1%2" must come out literally, which would fail if the URL were built
    // with chained placeholder replacement.
    const std::vector<Case> cases = {
        {{{"connection/proxy_type", 3}, {"connection/proxy_host", "  proxy.lan \t"}, {"connection/proxy_port", 1080}},
         "socks5h://proxy.lan:1080"},
        {{{"connection/proxy_type", 2}, {"connection/proxy_host", "10.0.0.1"}, {"connection/proxy_port", 1081}},
         "socks4://10.0.0.1:1081"},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "proxy"}}, "http://proxy:8080"},
        {{{"connection/proxy_type", 7}, {"connection/proxy_host", "proxy"}, {"connection/proxy_port", 3128}},
         "http://proxy:3128"},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "proxy"}, {"connection/proxy_port", 70000}},
         "http://proxy:70000"},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "%1%2"}, {"connection/proxy_port", 1}},
         "http://%1%2:1"},
        {{{"connection/proxy_type", 0}, {"connection/proxy_host", "proxy"}, {"connection/proxy_port", 80}}, ""},
        {{{"connection/proxy_type", -1}, {"connection/proxy_host", "proxy"}}, ""},
        {{{"connection/proxy_host", "proxy"}}, ""},
        {{{"connection/proxy_type", 1}}, ""},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "   "}}, ""},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "pro xy"}}, ""},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "pro\txy"}}, ""},
        {{{"connection/proxy_type", 1}, {"connection/proxy_host", "proxy/path"}}, ""},
        {{{"connection/proxy_type", 3}, {"connection/proxy_host", "user@proxy"}}, ""},
    };
    for (const Case& c : cases) {
        store(c.values);
        QSettings settings;
        // The map is sorted by key, so the message shows the host where one is stored and the
        // proxy type otherwise.
        EXPECT_EQ(manualProxyUrl(settings), c.expected) << c.values.begin()->second.toString().toStdString();
    }
}

TEST(SystemProxy, ParsesPlainAndPerSchemeStrings) {
    // An https entry replaces whatever was found before it, while http and socks entries count
    // only if nothing was found yet. So "socks=s:1080;http=h:80" stays with socks, but
    // "socks=s:1080;https=t:443" ends with t:443, and of two https entries the last wins. Scheme
    // names ignore case and surrounding spaces, and ftp is skipped. An entry is split at its first
    // equals sign, which keeps "user=x@h:80" whole. In a string without schemes only the first
    // entry counts, even when it is empty.
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"   ", ""},
        {"proxy:8080", "http://proxy:8080"},
        {"  proxy:8080  ", "http://proxy:8080"},
        {"https://proxy:443", "https://proxy:443"},
        {"first:1;second:2", "http://first:1"},
        {";second:2", ""},
        {"http=h:80;https=s:443", "http://s:443"},
        {"https=s:443;http=h:80", "http://s:443"},
        {"socks=s:1080;https=t:443", "http://t:443"},
        {"socks=s:1080", "socks4://s:1080"},
        {" SOCKS = s:1080 ;", "socks4://s:1080"},
        {"socks=s:1080;http=h:80", "socks4://s:1080"},
        {"http=h:80;socks=s:1080", "http://h:80"},
        {"http=a:1;http=b:2", "http://a:1"},
        {"https=a:1;https=b:2", "http://b:2"},
        {"ftp=f:21", ""},
        {"ftp=f:21;http=h:80", "http://h:80"},
        {";;http=h:80;;", "http://h:80"},
        {"HTTP=h:80", "http://h:80"},
        {"http=socks5h://s:1080", "socks5h://s:1080"},
        {"http=user=x@h:80", "http://user=x@h:80"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(proxyUrlFromProxyString(input), expected) << '"' << input.toStdString() << '"';
    }
}

TEST(SystemProxy, EnvironmentBecomesAPerSchemeString) {
    struct Case {
        std::map<QString, QString> environment;
        QString string;
        QString url;
    };
    const std::vector<Case> cases = {
        {{}, "", ""},
        {{{"no_proxy", "localhost"}, {"ftp_proxy", "f:21"}}, "", ""},
        {{{"http_proxy", "http://h:3128/"}}, "http=http://h:3128/", "http://h:3128/"},
        {{{"HTTP_PROXY", "h:3128"}}, "http=h:3128", "http://h:3128"},
        {{{"http_proxy", "lower:1"}, {"HTTP_PROXY", "upper:2"}}, "http=lower:1", "http://lower:1"},
        {{{"http_proxy", "  "}, {"HTTP_PROXY", "upper:2"}}, "http=upper:2", "http://upper:2"},
        {{{"HTTPS_PROXY", "s:443"}, {"http_proxy", "h:80"}}, "https=s:443;http=h:80", "http://s:443"},
        {{{"https_proxy", "https://s:443"}, {"all_proxy", "socks5h://a:1080"}},
         "https=https://s:443;http=socks5h://a:1080",
         "https://s:443"},
        {{{"all_proxy", "socks5h://a:1080"}}, "http=socks5h://a:1080", "socks5h://a:1080"},
        {{{"ALL_PROXY", "socks4://a:1080"}}, "socks=a:1080", "socks4://a:1080"},
        {{{"all_proxy", "a:3128"}}, "http=a:3128", "http://a:3128"},
        {{{"all_proxy", "socks5://a:1080"}, {"http_proxy", "h:80"}}, "http=h:80;http=socks5://a:1080", "http://h:80"},
        {{{"all_proxy", "socks4://a:1080"}, {"http_proxy", "h:80"}}, "http=h:80;socks=a:1080", "http://h:80"},
    };
    for (const Case& c : cases) {
        const QString string = proxyStringFromEnvironment(environmentOf(c.environment));
        EXPECT_EQ(string, c.string);
        // Feeding the produced string to the parser checks that the two functions agree on the
        // format, not just that each works alone.
        EXPECT_EQ(proxyUrlFromProxyString(string), c.url) << string.toStdString();
    }
}

TEST(SystemProxy, SystemProxyUrlReadsTheSessionEnvironment) {
    {
        // The inner braces end this object, and so restore the environment, before the next one
        // records what it has to put back.
        const ProxyEnvironment none;
        EXPECT_EQ(systemProxyUrl(), "");
    }
    const ProxyEnvironment set({{"HTTP_PROXY", "upper:1"}, {"http_proxy", "lower:2"}, {"ALL_PROXY", "socks5h://a:3"}});
    EXPECT_EQ(systemProxyUrl(), "http://lower:2");
}

// --- proxy password ----------------------------------------------------------------------------

TEST(ProxyPassword, RoundTripsWithAFreshNonceEachTime) {
    const test::TempDir dir;
    // The array with a zero byte needs its length of 10 given, since a conversion from a plain
    // literal would stop at "nul". The empty password is a valid input here and must come back as
    // empty, not as a failure.
    const std::vector<QByteArray> passwords = {QByteArray(),
                                               "p",
                                               "s3cr3t with spaces",
                                               QString::fromUtf8("pässwörd ✓ 🙂").toUtf8(),
                                               QByteArray("nul\0inside", 10),
                                               QByteArray(5000, 'x')};
    for (const QByteArray& clear : passwords) {
        const auto first = proxy_password::protect(clear, dir.path());
        const auto second = proxy_password::protect(clear, dir.path());
        ASSERT_TRUE(first && second);
        // One version byte, a 12-byte nonce, the ciphertext, as long as the clear text, and a
        // 16-byte tag. The empty password therefore takes 29 bytes and the one of 5000 takes 5029.
        EXPECT_EQ(first->size(), 1 + 12 + clear.size() + 16);
        EXPECT_EQ(first->at(0), '\x01');
        // Both values were made with the same key, where an authenticated cipher must not see a
        // nonce twice. It also means that equal passwords do not show as equal stored values.
        EXPECT_NE(first->mid(1, 12), second->mid(1, 12));
        // Short texts turn up in random bytes by chance; long ones only when left in clear.
        if (clear.size() >= 8) {
            EXPECT_EQ(first->indexOf(clear), -1);
        }
        EXPECT_EQ(proxy_password::unprotect(*first, dir.path()), clear);
        EXPECT_EQ(proxy_password::unprotect(*second, dir.path()), clear);
    }
}

TEST(ProxyPassword, KeyFileIsCreatedOnceAndPrivately) {
    const test::TempDir dir;
    // Neither folder level exists yet, so protect has to create the path as well as the key.
    const fs::path folder = dir.path() / "not" / "yet";
    const fs::path keyFile = folder / proxy_password::keyFileName;

    // Reading never creates a key.
    EXPECT_EQ(proxy_password::unprotect(QByteArray(40, 'a'), folder), std::nullopt);
    EXPECT_FALSE(fs::exists(keyFile));

    const ::mode_t oldMask = ::umask(0);  // a permissive umask must not widen the key's mode
    const auto value = proxy_password::protect("pw", folder);
    ::umask(oldMask);
    // The umask is already restored at this point. A failing ASSERT returns from the test at once
    // and would otherwise leave the mask at 0 for the rest of the process.
    ASSERT_TRUE(value);
    EXPECT_EQ(modeOf(keyFile), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::file_size(keyFile), 32u);
    const std::string key = readAll(keyFile);

    // A second call has to reuse the key; a new one would make the value protected earlier
    // unreadable.
    ASSERT_TRUE(proxy_password::protect("other", folder));
    EXPECT_EQ(readAll(keyFile), key);
    EXPECT_EQ(proxy_password::unprotect(*value, folder), QByteArray("pw"));
}

TEST(ProxyPassword, AnotherUsersKeyCannotDecrypt) {
    const test::TempDir mine;
    const test::TempDir theirs;
    const auto value = proxy_password::protect("secret", mine.path());
    ASSERT_TRUE(value);
    // Called only to create a key in the second folder, so that the refusal below comes from a
    // wrong key and not from a missing one.
    ASSERT_TRUE(proxy_password::protect("theirs", theirs.path()));
    EXPECT_NE(readAll(mine.path() / proxy_password::keyFileName), readAll(theirs.path() / proxy_password::keyFileName));
    EXPECT_EQ(proxy_password::unprotect(*value, theirs.path()), std::nullopt);
    // A settings file copied alone, to a place with no key at all.
    const test::TempDir empty;
    EXPECT_EQ(proxy_password::unprotect(*value, empty.path()), std::nullopt);
}

TEST(ProxyPassword, TamperedOrGarbageValuesReadAsEmpty) {
    const test::TempDir dir;
    const auto value = proxy_password::protect("secret", dir.path());
    ASSERT_TRUE(value);
    // Every byte matters: version, nonce, ciphertext and tag.
    for (qsizetype i = 0; i < value->size(); ++i) {
        QByteArray changed = *value;
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_EQ(proxy_password::unprotect(changed, dir.path()), std::nullopt) << "byte " << i;
    }
    // The first 29 bytes of a real value have the smallest valid length and the right version, so
    // they get past a plain length check and must fail on the tag. The last entry is 2 MiB long
    // and starts with the right version byte.
    const std::vector<QByteArray> garbage = {QByteArray(),
                                             value->left(value->size() - 1),
                                             *value + 'x',
                                             value->left(29),
                                             QByteArray(29, '\0'),
                                             QByteArray(64, '\0'),
                                             "not protected at all, just text",
                                             QByteArray(1 << 21, '\x01')};
    for (const QByteArray& g : garbage) {
        EXPECT_EQ(proxy_password::unprotect(g, dir.path()), std::nullopt) << g.size() << " bytes";
    }
}

TEST(ProxyPassword, UnsafeKeyFileIsRefused) {
    const test::TempDir dir;
    const fs::path keyFile = dir.path() / proxy_password::keyFileName;
    const auto value = proxy_password::protect("secret", dir.path());
    ASSERT_TRUE(value);
    const std::string key = readAll(keyFile);

    // Checks reading and writing alike, since protect must not answer a refused key by creating a
    // new one: that would make passwords protected with the old key unreadable.
    const auto expectRefused = [&](const char* what) {
        const std::string before = readAll(keyFile);
        EXPECT_EQ(proxy_password::unprotect(*value, dir.path()), std::nullopt) << what;
        EXPECT_EQ(proxy_password::protect("new", dir.path()), std::nullopt) << what;
        EXPECT_EQ(readAll(keyFile), before) << what << ": a refused key is never replaced";
    };
    // Each mode gives the group or others at least one right, down to execute alone in 0610. The
    // message prints the mode in decimal, so 0644 appears as 420.
    for (const ::mode_t mode : {0644, 0640, 0604, 0620, 0602, 0610}) {
        ASSERT_EQ(::chmod(keyFile.c_str(), mode), 0);
        expectRefused(("mode " + std::to_string(mode)).c_str());
    }
    // With the mode good again, the next loop can be refused only for the size of the file.
    ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);
    // Lengths of 31, 33 and 0 bytes surround the one accepted size of 32.
    for (const std::string& content : {key.substr(0, 31), key + "x", std::string()}) {
        test::write_file(keyFile, content);
        ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);
        expectRefused(("size " + std::to_string(content.size())).c_str());
    }

    // A link to a good key elsewhere is not the key file.
    const test::TempDir other;
    test::write_file(other.path() / "real.key", key);
    // The target has the right content, size and mode, so the refusal below rests on the link
    // alone.
    ASSERT_EQ(::chmod((other.path() / "real.key").c_str(), 0600), 0);
    // The old file has to go first, as create_symlink fails when the path already exists.
    fs::remove(keyFile);
    fs::create_symlink(other.path() / "real.key", keyFile);
    EXPECT_EQ(proxy_password::unprotect(*value, dir.path()), std::nullopt);
    EXPECT_EQ(proxy_password::protect("new", dir.path()), std::nullopt);

    // The same bytes as a private regular file work again.
    fs::remove(keyFile);
    // The link itself was removed, not its target, so this writes a new regular file instead of
    // writing through the link.
    test::write_file(keyFile, key);
    ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);
    EXPECT_EQ(proxy_password::unprotect(*value, dir.path()), QByteArray("secret"));
}

TEST_F(EngineSettingsPassword, SavedProtectedAndLoadedBack) {
    // Stands for a store that still has the password in clear under the older key; saving must
    // remove that key.
    store({{"connection/proxy_pass", "legacy clear text"}});
    const QString password = QString::fromUtf8("pä$$ wörd 🙂");
    saveProxyPassword(password);

    QSettings settings;
    EXPECT_FALSE(settings.contains("connection/proxy_pass"));
    const QVariant stored = settings.value("connection/proxy_password");
    EXPECT_EQ(stored.typeId(), QMetaType::QByteArray);
    // With this option a character outside the base64 alphabet makes decoding fail; by default it
    // would be skipped and go unnoticed.
    const auto decoded = QByteArray::fromBase64Encoding(stored.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    ASSERT_TRUE(decoded);
    // The length is counted in UTF-8 bytes, not in QString characters, because the password is
    // encoded before it is encrypted.
    EXPECT_EQ(decoded.decoded.size(), 1 + 12 + password.toUtf8().size() + 16);
    EXPECT_EQ(decoded.decoded.indexOf(password.toUtf8()), -1);
    // Shows that the settings functions keep their key in the application data folder, apart from
    // the stored value.
    EXPECT_EQ(proxy_password::unprotect(decoded.decoded, platform::app_data_dir()), password.toUtf8());
    EXPECT_EQ(loadProxyPassword(), password);

    saveProxyPassword("second");
    EXPECT_EQ(loadProxyPassword(), "second");
}

TEST_F(EngineSettingsPassword, EmptyPasswordRemovesBothKeys) {
    saveProxyPassword("secret");
    // QSettings objects for the same store in one process see each other's changes at once, so
    // short-lived ones can be mixed freely here.
    QSettings().setValue("connection/proxy_pass", "legacy");
    // An empty password is kept as the absence of the key, not as an encrypted empty text.
    saveProxyPassword("");
    QSettings settings;
    EXPECT_FALSE(settings.contains("connection/proxy_password"));
    EXPECT_FALSE(settings.contains("connection/proxy_pass"));
    EXPECT_EQ(loadProxyPassword(), "");
}

TEST_F(EngineSettingsPassword, UnreadableStoredValuesReadAsEmpty) {
    const test::TempDir elsewhere;
    const auto foreign = proxy_password::protect("secret", elsewhere.path());
    ASSERT_TRUE(foreign);
    // Also creates the key in the application data folder, so the values below fail on their own
    // content and not for lack of a key.
    saveProxyPassword("mine");
    QByteArray tampered = QByteArray::fromBase64(QSettings().value("connection/proxy_password").toByteArray());
    // For the four letters of "mine" the ciphertext fills bytes 13 to 16 and the tag bytes 17 to
    // 32, so this flips a bit in the tag.
    tampered[20] = static_cast<char>(tampered[20] ^ 0x40);

    // The list covers another key, a changed tag, invalid base64, valid base64 that is far too
    // short (four characters give three bytes, the minimum is 29), an empty array, and types other
    // than a byte array.
    const std::vector<QVariant> values = {foreign->toBase64(),
                                          tampered.toBase64(),
                                          QByteArray("!!! not base64 !!!"),
                                          QByteArray("AAAA"),
                                          QByteArray(),
                                          QString("plain text"),
                                          42};
    for (const QVariant& value : values) {
        QSettings().setValue("connection/proxy_password", value);
        EXPECT_EQ(loadProxyPassword(), "") << value.toString().toStdString();
    }
    QSettings().remove("connection/proxy_password");
    EXPECT_EQ(loadProxyPassword(), "");
    // The legacy key is never read.
    QSettings().setValue("connection/proxy_pass", "legacy");
    EXPECT_EQ(loadProxyPassword(), "");
}

TEST_F(EngineSettingsPassword, FailedProtectionKeepsTheEarlierValue) {
    saveProxyPassword("earlier");
    const fs::path keyFile = platform::app_data_dir() / proxy_password::keyFileName;
    const QByteArray before = QSettings().value("connection/proxy_password").toByteArray();
    ASSERT_FALSE(before.isEmpty());
    // Put in after the first save, which would have removed it, to check that the clear text goes
    // even when the new password cannot be protected.
    QSettings().setValue("connection/proxy_pass", "legacy");

    // Makes the key readable for others, so protect refuses it and the save below has nothing new
    // to store.
    ASSERT_EQ(::chmod(keyFile.c_str(), 0644), 0);
    saveProxyPassword("later");
    EXPECT_EQ(loadProxyPassword(), "");  // a key others may read is no key
    // The mode must be private again before the last check, as the earlier value can be decrypted
    // only with an accepted key.
    ASSERT_EQ(::chmod(keyFile.c_str(), 0600), 0);

    QSettings settings;
    EXPECT_EQ(settings.value("connection/proxy_password").toByteArray(), before);
    EXPECT_FALSE(settings.contains("connection/proxy_pass"));
    EXPECT_EQ(loadProxyPassword(), "earlier");
}

// --- network configuration ---------------------------------------------------------------------

TEST_F(EngineSettingsNetwork, DefaultsReachTheEngine) {
    // No setting is stored, and the system proxy is used by default, so a proxy variable of the
    // session would otherwise show up in the result.
    const ProxyEnvironment none;
    // Filling the config with other values first shows that the call overwrites old proxy data and
    // credentials, not merely that a fresh config has the right defaults.
    engine::set_network_config({1, 2, 3, 10, 4, "http://old:1", "u", "p", ""});
    applyNetworkSettings();
    const engine::NetworkConfig config = engine::network_config();
    EXPECT_EQ(config.max_retries, 3);
    EXPECT_EQ(config.retry_delay, 5);
    EXPECT_EQ(config.connect_timeout, 20);
    EXPECT_EQ(config.read_timeout, 60);
    EXPECT_EQ(config.connections, 0u);
    EXPECT_EQ(config.proxy, "");
    EXPECT_EQ(config.proxy_user, "");
    EXPECT_EQ(config.proxy_password, "");
}

TEST_F(EngineSettingsNetwork, NumbersReachTheEngine) {
    const ProxyEnvironment none;
    // A negative count is taken as 0. Converted directly to uint32_t, -5 would become 4294967291.
    const std::vector<std::pair<int, uint32_t>> connections = {{-5, 0}, {0, 0}, {1, 1}, {16, 16}};
    for (const auto& [stored, expected] : connections) {
        store({{"download/max_retries", 7},
               {"download/retry_delay", 9},
               {"download/connect_timeout", 30},
               {"download/read_timeout", 90},
               {"advanced/connections", stored}});
        applyNetworkSettings();
        const engine::NetworkConfig config = engine::network_config();
        EXPECT_EQ(config.max_retries, 7);
        EXPECT_EQ(config.retry_delay, 9);
        EXPECT_EQ(config.connect_timeout, 30);
        EXPECT_EQ(config.read_timeout, 90);
        EXPECT_EQ(config.connections, expected) << stored;
    }
}

TEST_F(EngineSettingsNetwork, ManualProxyCarriesUserAndPassword) {
    // A session proxy is present on purpose: none of the results below may contain it while
    // use_system_proxy is false.
    const ProxyEnvironment session({{"http_proxy", "session:1"}});
    const QString password = QString::fromUtf8("pässword");
    saveProxyPassword(password);
    // The protected password is read out of QSettings here because the store() call that follows
    // keeps only what this map contains.
    const Values manual = {{"connection/use_system_proxy", false},
                           {"connection/proxy_type", 3},
                           {"connection/proxy_host", " socks.lan "},
                           {"connection/proxy_port", 1080},
                           {"connection/proxy_user", QString::fromUtf8("jürgen")},
                           {"connection/proxy_password", QSettings().value("connection/proxy_password")}};
    store(manual);
    applyNetworkSettings();
    engine::NetworkConfig config = engine::network_config();
    EXPECT_EQ(config.proxy, "socks5h://socks.lan:1080");
    // The engine strings are UTF-8; the bytes are spelled out so that the expectation does not
    // depend on how the source file is encoded.
    EXPECT_EQ(config.proxy_user, "j\xC3\xBCrgen");
    EXPECT_EQ(config.proxy_password, "p\xC3\xA4ssword");

    // No usable manual proxy: no credentials either.
    Values unusable = manual;
    // The space inside the host makes the manual proxy unusable. The result is no proxy at all,
    // without falling back to the one of the session.
    unusable["connection/proxy_host"] = "socks lan";
    store(unusable);
    applyNetworkSettings();
    config = engine::network_config();
    EXPECT_EQ(config.proxy, "");
    EXPECT_EQ(config.proxy_user, "");
    EXPECT_EQ(config.proxy_password, "");

    // A password that cannot be decrypted leaves the user and an empty password.
    Values undecryptable = manual;
    undecryptable["connection/proxy_password"] = QByteArray("AAAA");
    store(undecryptable);
    applyNetworkSettings();
    config = engine::network_config();
    EXPECT_EQ(config.proxy, "socks5h://socks.lan:1080");
    EXPECT_EQ(config.proxy_user, "j\xC3\xBCrgen");
    EXPECT_EQ(config.proxy_password, "");
}

TEST_F(EngineSettingsNetwork, SystemProxyIsUsedWithoutCredentials) {
    // Both variables are set, and the https one is expected to win, as in the parser's rules.
    const ProxyEnvironment session({{"https_proxy", "secure:8443"}, {"http_proxy", "plain:3128"}});
    saveProxyPassword("secret");
    const QVariant protectedPassword = QSettings().value("connection/proxy_password");
    // The invalid QVariant stands for a missing key, which must behave like true.
    for (const QVariant& useSystem : {QVariant(), QVariant(true)}) {
        // The manual proxy is complete and its password can be decrypted, so the empty credentials
        // below come from the choice of the system proxy and not from unusable values.
        Values values = {{"connection/proxy_type", 1},
                         {"connection/proxy_host", "manual"},
                         {"connection/proxy_user", "user"},
                         {"connection/proxy_password", protectedPassword}};
        if (useSystem.isValid()) values["connection/use_system_proxy"] = useSystem;
        store(values);
        applyNetworkSettings();
        const engine::NetworkConfig config = engine::network_config();
        EXPECT_EQ(config.proxy, "http://secure:8443");
        EXPECT_EQ(config.proxy_user, "");
        EXPECT_EQ(config.proxy_password, "");
    }
}

}  // namespace
}  // namespace zandrel::gui
