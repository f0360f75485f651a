/*
 * Opens the settings dialog on a QSettings store that each test first fills or leaves empty, edits
 * it through widgets found by label or text, and checks what OK, Apply, Cancel and Reset do to the
 * store, to the running program and to a dialog opened again. Whole states are compared as maps:
 * shown() reads the widgets, expectShown and expectStored check the entries a test lists. Clicks
 * that open a message box or folder chooser wait for it, so the helper that answers is armed
 * first, and a guard closes boxes left unanswered. Autostart, rate limiter and network
 * configuration outlive a dialog, so TearDown resets them.
 */
#include "gui/dialogs/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/http/network_config.h"
#include "engine/http/rate_limiter.h"
#include "gui/gui_fixture.h"
#include "gui/language/Languages.h"
#include "gui/platform/SessionAutostart.h"
#include "gui/settings/EngineSettings.h"
#include "platform/session.h"

namespace zandrel::test {
namespace {

using gui::SettingsDialog;
using Values = std::map<QString, QVariant>;

// Keys that saving must delete. A test plants them with a value and expects them gone after OK.
constexpr const char* obsoleteKeys[] = {"download/temp_dir",     "advanced/verify_ssl",
                                        "advanced/segment_size", "advanced/dynamic_segmentation",
                                        "speed/global_enabled",  "speed/global_limit"};

// The form the folder field shows. The store keeps Qt's forward slashes instead, so expectations
// for the store leave out this conversion.
QString downloadLocation() {
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

// Goes by the button's role instead of its text, so it works in any language. It takes the first
// button box under `root`, and the result is null if that box has no such button.
QAbstractButton* buttonOf(QWidget* root, QDialogButtonBox::StandardButton which) {
    return root->findChild<QDialogButtonBox*>()->button(which);
}

// The text has to match exactly, case included. The ASSERT leaves only this helper: after a
// failure the test goes on with the combo box unchanged.
void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

// Fails the test and closes any message box nobody answers within seconds, so that a box a test
// did not expect cannot block the whole run.
class StrayBoxGuard {
public:
    StrayBoxGuard() {
        // A message box runs its own event loop while the test's click waits, and this timer fires
        // in that loop too; that is how a box blocking the test can be reached.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Built anew on each tick. A box that closed drops out, so a later one at the same
            // address starts counting from zero.
            std::map<QMessageBox*, int> visible;  // only boxes still open keep their count
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box == nullptr || !box->isVisible()) continue;
                // A box seen for the first time is inserted with 0, so this makes its count 1.
                const int ticks = ticks_[box] + 1;
                // Ticks come every 100 ms, so a box is closed on its 50th, after about five
                // seconds. Boxes a test means to answer have to be answered within that time.
                if (ticks < 50) {
                    visible[box] = ticks;
                    continue;
                }
                ADD_FAILURE() << "unanswered message box: " << box->windowTitle().toStdString() << ": "
                              << box->text().toStdString();
                // Ends the box's event loop, so the click that opened it returns and the test can
                // go on to its end.
                box->reject();
            }
            ticks_ = std::move(visible);
        });
        timer_.start(100);
    }

private:
    QTimer timer_;
    std::map<QMessageBox*, int> ticks_;
};

// Runs `act` on the next directory chooser that opens; records its title and starting folder.
struct ChooserSeen {
    // Both stay empty until `seen` is true.
    QString title, directory;
    bool seen = false;
};
// Polls every 20 ms, with no limit, until a chooser is visible, so it is armed right before the
// click that opens one. `act` has to close the chooser, or that click does not return.
std::shared_ptr<ChooserSeen> onNextFolderChooser(std::function<void(QFileDialog*)> act) {
    auto seen = std::make_shared<ChooserSeen>();
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, seen, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* chooser = qobject_cast<QFileDialog*>(w);
            if (chooser == nullptr || !chooser->isVisible()) continue;
            // Recorded before `act`, which may move the chooser to another folder or close it.
            seen->title = chooser->windowTitle();
            seen->directory = chooser->directory().absolutePath();
            seen->seen = true;
            // Stopped first, so that `act` runs once even if the click in it lets more events
            // through.
            timer->stop();
            timer->deleteLater();
            act(chooser);
            return;
        }
    });
    timer->start(20);
    return seen;
}

// What every field of the dialog shows, by label; combo boxes give their entry's data (the proxy
// type its index), the font combo its text.
Values shown(QWidget* dialog) {
    Values values;
    // A check box is keyed by its own text, the other fields by the label beside them. The texts
    // are those of the language the fixture runs in.
    for (auto* box : dialog->findChildren<QCheckBox*>()) values[box->text()] = box->isChecked();
    for (const QString label :
         {"Maximum concurrent downloads:", "Global limit:", "Maximum retries:", "Retry delay:", "Connection timeout:",
          "Read timeout:", "Dosya başına bağlantı:", "Port:", "Font size:"}) {
        values[label] = fieldOf<QSpinBox>(dialog, label)->value();
    }
    for (const QString label : {"Default download folder:", "Host:", "Username:", "Password:"}) {
        values[label] = fieldOf<QLineEdit>(dialog, label)->text();
    }
    // The index is also what the store keeps: 0 for no proxy, 1 for HTTP, 2 for SOCKS4 and 3 for
    // SOCKS5.
    values["Proxy type:"] = fieldOf<QComboBox>(dialog, "Proxy type:")->currentIndex();
    values["Theme:"] = fieldOf<QComboBox>(dialog, "Theme:")->currentData().toString();
    values["Language:"] = fieldOf<QComboBox>(dialog, "Language:")->currentData().toString();
    values["Font family:"] = fieldOf<QFontComboBox>(dialog, "Font family:")->currentText();
    return values;
}

// Checks only the labels listed, so a test names just the fields it is about. A label the dialog
// lacks ends the comparison there.
void expectShown(QWidget* dialog, const Values& expected) {
    const Values actual = shown(dialog);
    for (const auto& [label, value] : expected) {
        ASSERT_TRUE(actual.contains(label)) << label.toStdString();
        EXPECT_EQ(actual.at(label), value) << label.toStdString();
    }
}

// Keys that are not listed are not looked at, so a test for a key's absence has to ask `contains`
// itself. A missing key reads as an invalid QVariant.
void expectStored(const Values& expected) {
    QSettings settings;
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(settings.value(key), value)
            << key.toStdString() << " = " << settings.value(key).toString().toStdString();
    }
}

// The stored form of every key of a store holding exactly the defaults.
Values storedDefaults() {
    // Language and password are left out: the language key is written only after a change and an
    // empty password leaves no key, so tests check both on their own. The speed limit is stored as
    // 1024 even while it is switched off.
    return {{"general/start_with_windows", true},
            {"general/start_minimized", false},
            {"general/minimize_to_tray", false},
            {"general/close_to_tray", true},
            {"general/confirm_exit", true},
            {"general/monitor_clipboard", false},
            {"download/max_concurrent", 4},
            {"download/default_dir", QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)},
            {"download/speed_limit_enabled", false},
            {"download/global_speed_limit", 1024},
            {"download/max_retries", 3},
            {"download/retry_delay", 5},
            {"download/connect_timeout", 20},
            {"download/read_timeout", 60},
            {"advanced/connections", 0},
            {"connection/use_system_proxy", true},
            {"connection/proxy_type", 0},
            {"connection/proxy_host", QString()},
            {"connection/proxy_port", 8080},
            {"connection/proxy_user", QString()},
            {"browser/integration_enabled", true},
            {"appearance/theme", "dark"},
            {"appearance/font_family", "Segoe UI"},
            {"appearance/font_size", 9}};
}

class SettingsDialogTest : public ManagerFixture {
protected:
    // The store is emptied before each test, so a dialog opened right away shows the built-in
    // defaults and a test can ask for a store with no keys at all.
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        guard = std::make_unique<StrayBoxGuard>();
    }
    // Saving with the defaults creates an autostart entry, and saving a limit sets the limiter
    // shared by the whole process; left alone, both would reach into later tests. A rate of 0
    // means no limit.
    void TearDown() override {
        guard.reset();
        QSettings().clear();
        gui::setStartWithSession(false);
        engine::global_rate_limiter().set_rate(0);
        ManagerFixture::TearDown();  // also puts back the default network configuration
    }

    std::unique_ptr<StrayBoxGuard> guard;

    // Opens the dialog on the store as it is now.
    std::unique_ptr<SettingsDialog> open() {
        // Tests write to the store before they call this, since the dialog takes its values when
        // it is made. It is shown without exec(), so the test keeps control and clicks while the
        // dialog is open.
        auto dialog = std::make_unique<SettingsDialog>(manager);
        dialog->show();
        return dialog;
    }

    // The widgets' defaults, the way a fresh store shows them.
    Values defaultsShown() {
        // "Font family:" is not listed, so comparisons with this map say nothing about it.
        Values values{{"Bilgisayar açılınca arka planda başlat", true},
                      {"Start minimized", false},
                      {"Küçültülünce sistem tepsisine gizle", false},
                      {"Minimize to tray when closing window", true},
                      {"Çıkarken devam eden indirme varsa sor", true},
                      {"Kopyalanan indirme adreslerini yakala", false},
                      {"Enable global speed limit", false},
                      {"Use system proxy settings", true},
                      {"Tarayıcıdaki indirmeleri Zandrel'e al", true},
                      {"Maximum concurrent downloads:", 4},
                      {"Global limit:", 1024},
                      {"Maximum retries:", 3},
                      {"Retry delay:", 5},
                      {"Connection timeout:", 20},
                      {"Read timeout:", 60},
                      {"Dosya başına bağlantı:", 0},
                      {"Port:", 8080},
                      {"Font size:", 9},
                      {"Default download folder:", downloadLocation()},
                      {"Host:", QString()},
                      {"Username:", QString()},
                      {"Password:", QString()},
                      {"Proxy type:", 0},
                      {"Theme:", "dark"},
                      {"Language:", QString()}};
        return values;
    }
};

// ---------------------------------------------------------------------------------------------
// Layout and defaults

TEST_F(SettingsDialogTest, FreshStoreShowsTheDefaultsInFiveTabs) {
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), "Settings");
    EXPECT_EQ(dialog->minimumSize(), QSize(600, 500));
    EXPECT_TRUE(dialog->isModal());

    auto* tabs = dialog->findChild<QTabWidget*>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i) titles << tabs->tabText(i);
    EXPECT_EQ(titles, QStringList({"General", "Downloads", "Connection", "Browser Integration", "Appearance"}));

    expectShown(dialog.get(), defaultsShown());

    struct Spin {
        const char* label;
        int minimum, maximum;
        const char* suffix;
    };
    // The limits are part of what is checked: a timeout of 0 cannot be entered, while 0 retries
    // and 0 connections can.
    for (const Spin& s : std::vector<Spin>{{"Maximum concurrent downloads:", 1, 32, ""},
                                           {"Global limit:", 1, 1000000, " KB/s"},
                                           {"Maximum retries:", 0, 100, ""},
                                           {"Retry delay:", 1, 3600, " sn"},
                                           {"Connection timeout:", 1, 300, " sn"},
                                           {"Read timeout:", 5, 600, " sn"},
                                           {"Dosya başına bağlantı:", 0, 32, ""},
                                           {"Port:", 1, 65535, ""},
                                           {"Font size:", 8, 24, ""}}) {
        SCOPED_TRACE(s.label);
        auto* spin = fieldOf<QSpinBox>(dialog.get(), s.label);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), s.minimum);
        EXPECT_EQ(spin->maximum(), s.maximum);
        EXPECT_EQ(spin->suffix(), s.suffix);
    }
    auto* connections = fieldOf<QSpinBox>(dialog.get(), "Dosya başına bağlantı:");
    // At its minimum, 0, the field shows a word in place of the number; any other value shows as a
    // number again.
    EXPECT_EQ(connections->text(), "Otomatik");
    connections->setValue(2);
    EXPECT_EQ(connections->text(), "2");

    EXPECT_EQ(fieldOf<QLineEdit>(dialog.get(), "Password:")->echoMode(), QLineEdit::Password);
    EXPECT_NE(withText<QPushButton>(dialog.get(), "Browse..."), nullptr);

    auto* proxyType = fieldOf<QComboBox>(dialog.get(), "Proxy type:");
    QStringList types;
    for (int i = 0; i < proxyType->count(); ++i) types << proxyType->itemText(i);
    EXPECT_EQ(types, QStringList({"No Proxy", "HTTP", "SOCKS4", "SOCKS5"}));

    auto* theme = fieldOf<QComboBox>(dialog.get(), "Theme:");
    QStringList themes;
    // Joining the text and the stored code lets one comparison check the entries, their codes and
    // their order.
    for (int i = 0; i < theme->count(); ++i) themes << theme->itemText(i) + "=" + theme->itemData(i).toString();
    EXPECT_EQ(themes, QStringList({"System=system", "Light=light", "Dark=dark"}));

    auto* language = fieldOf<QComboBox>(dialog.get(), "Language:");
    // The system's language comes first and carries an empty code. The rest is taken from
    // availableLanguages(), so a new translation needs no change here.
    QStringList languages, expectedLanguages{"Sistem dili="};
    for (int i = 0; i < language->count(); ++i) {
        languages << language->itemText(i) + "=" + language->itemData(i).toString();
    }
    for (const auto& [code, name] : gui::availableLanguages()) expectedLanguages << name + "=" + code;
    EXPECT_EQ(languages, expectedLanguages);
    EXPECT_NE(withText<QLabel>(dialog.get(), "Şifre bu kullanıcı hesabına özel olarak şifrelenip saklanır."), nullptr);

    // The program runs on Linux: no text names another system.
    QStringList texts;
    for (auto* l : dialog->findChildren<QLabel*>()) texts << l->text();
    for (auto* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
    for (auto* c : dialog->findChildren<QComboBox*>()) {
        for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    }
    // This is about what the user sees. The key "general/start_with_windows" keeps its name in the
    // store, where no one reads it on screen.
    for (const QString& text : texts) EXPECT_FALSE(text.contains("Windows")) << text.toStdString();
}

TEST_F(SettingsDialogTest, StoredThemeAndLanguageSelectTheirEntries) {
    struct Case {
        // An invalid QVariant means the key is not written at all, which is not the same as an
        // empty or unknown value.
        QVariant theme, language;
        QString themeShown, languageShown;
    };
    // A theme is matched whatever its case. An unknown one such as "sepia" falls back to the
    // system's, while a missing one gives "dark". A language has to match its code exactly;
    // otherwise the entry for the system's language, with its empty code, is selected.
    for (const Case& c : std::vector<Case>{{"Dark", "de", "dark", "de"},
                                           {"LIGHT", "pt_BR", "light", "pt_BR"},
                                           {"system", "", "system", ""},
                                           {"sepia", "xx", "system", ""},
                                           {"light", "DE", "light", ""},  // codes are case-sensitive
                                           {QVariant(), QVariant(), "dark", ""}}) {
        SCOPED_TRACE(c.theme.toString().toStdString() + " / " + c.language.toString().toStdString());
        QSettings settings;
        // Without this the last case, which writes neither key, would still see the theme and
        // language of the case before it.
        settings.clear();
        if (c.theme.isValid()) settings.setValue("appearance/theme", c.theme);
        if (c.language.isValid()) settings.setValue("appearance/language", c.language);
        auto dialog = open();
        expectShown(dialog.get(), {{"Theme:", c.themeShown}, {"Language:", c.languageShown}});
    }
}

TEST_F(SettingsDialogTest, StoredValuesAreShownAndTheLimitFieldFollowsItsCheckBox) {
    {
        QSettings settings;
        settings.setValue("download/speed_limit_enabled", true);
        settings.setValue("download/global_speed_limit", 256);
        settings.setValue("download/default_dir", QDir::fromNativeSeparators(qs(dir.path() / "stored")));
        settings.setValue("connection/use_system_proxy", false);
        settings.setValue("connection/proxy_type", 1);
        settings.setValue("connection/proxy_host", "cache.local");
        settings.setValue("appearance/font_family", "DejaVu Serif");
        settings.setValue("appearance/font_size", 14);
    }
    // The password goes through its own function because the store holds it in protected form; a
    // plain value written under its key would not be that form.
    gui::saveProxyPassword("pa ss");
    auto dialog = open();
    expectShown(dialog.get(), {{"Enable global speed limit", true},
                               {"Global limit:", 256},
                               {"Default download folder:", QDir::toNativeSeparators(qs(dir.path() / "stored"))},
                               {"Use system proxy settings", false},
                               {"Proxy type:", 1},
                               {"Host:", "cache.local"},
                               {"Password:", "pa ss"},
                               {"Font family:", "DejaVu Serif"},
                               {"Font size:", 14}});

    auto* limit = fieldOf<QSpinBox>(dialog.get(), "Global limit:");
    auto* enabled = withText<QCheckBox>(dialog.get(), "Enable global speed limit");
    EXPECT_TRUE(limit->isEnabled());
    // The limit can be edited only while its box is ticked. Clicking twice checks that the field
    // follows in both directions, beyond its state at opening.
    enabled->click();
    EXPECT_FALSE(limit->isEnabled());
    enabled->click();
    EXPECT_TRUE(limit->isEnabled());
}

TEST_F(SettingsDialogTest, ProxyFieldsAreEnabledOnlyForAManualProxy) {
    auto dialog = open();
    auto* system = withText<QCheckBox>(dialog.get(), "Use system proxy settings");
    auto* type = fieldOf<QComboBox>(dialog.get(), "Proxy type:");
    const std::vector<QWidget*> fields{fieldOf(dialog.get(), "Host:"), fieldOf(dialog.get(), "Port:"),
                                       fieldOf(dialog.get(), "Username:"), fieldOf(dialog.get(), "Password:")};
    struct Case {
        bool system;
        const char* type;
        bool typeEnabled, fieldsEnabled;
    };
    // The type can be changed only when the system's proxy is off, and the four fields need a type
    // other than "No Proxy" on top of that. In the second case SOCKS5 is set while the system's
    // proxy is on, so choosing a type must not enable the fields by itself.
    for (const Case& c : std::vector<Case>{{true, "No Proxy", false, false},
                                           {true, "SOCKS5", false, false},
                                           {false, "SOCKS5", true, true},
                                           {false, "No Proxy", true, false},
                                           {false, "HTTP", true, true},
                                           {true, "HTTP", false, false}}) {
        SCOPED_TRACE(std::string(c.system ? "system " : "manual ") + c.type);
        // A click toggles, so it is made only when the state differs from the one the case wants.
        if (system->isChecked() != c.system) system->click();
        choose(type, c.type);
        EXPECT_EQ(type->isEnabled(), c.typeEnabled);
        for (QWidget* field : fields) EXPECT_EQ(field->isEnabled(), c.fieldsEnabled);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(SettingsDialogTest, OkStoresEveryEditAndPushesItIntoTheProgram) {
    {
        QSettings settings;
        for (const char* key : obsoleteKeys) settings.setValue(key, 1);
        // A password under this older key must be gone after saving as well.
        settings.setValue("connection/proxy_pass", "old");
    }
    gui::setStartWithSession(true);
    // The entry has to exist beforehand, or its absence after OK would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(platform::autostart_entry_path()));

    auto dialog = open();
    auto* d = dialog.get();
    for (const QString text :
         {"Bilgisayar açılınca arka planda başlat", "Start minimized", "Küçültülünce sistem tepsisine gizle",
          "Minimize to tray when closing window", "Çıkarken devam eden indirme varsa sor",
          "Kopyalanan indirme adreslerini yakala", "Enable global speed limit", "Use system proxy settings",
          "Tarayıcıdaki indirmeleri Zandrel'e al"}) {
        // Each box starts from its default and is clicked once, so each stored flag below is the
        // opposite of the one in storedDefaults().
        withText<QCheckBox>(d, text)->click();
    }
    fieldOf<QSpinBox>(d, "Maximum concurrent downloads:")->setValue(7);
    // The spaces around the folder, the host and the user name are meant to be trimmed on saving;
    // those around the password are part of it and must stay.
    typeInto(fieldOf<QLineEdit>(d, "Default download folder:"), "  " + qs(dir.path() / "chosen") + "  ");
    fieldOf<QSpinBox>(d, "Global limit:")->setValue(300);
    fieldOf<QSpinBox>(d, "Maximum retries:")->setValue(9);
    fieldOf<QSpinBox>(d, "Retry delay:")->setValue(11);
    fieldOf<QSpinBox>(d, "Connection timeout:")->setValue(25);
    fieldOf<QSpinBox>(d, "Read timeout:")->setValue(70);
    fieldOf<QSpinBox>(d, "Dosya başına bağlantı:")->setValue(5);
    // The host, port, user and password fields become enabled here: the loop above has switched
    // the system's proxy off, and now a type other than "No Proxy" is chosen.
    choose(fieldOf<QComboBox>(d, "Proxy type:"), "SOCKS5");
    typeInto(fieldOf<QLineEdit>(d, "Host:"), "  proxy.example  ");
    fieldOf<QSpinBox>(d, "Port:")->setValue(1080);
    typeInto(fieldOf<QLineEdit>(d, "Username:"), " alice ");
    typeInto(fieldOf<QLineEdit>(d, "Password:"), " s3 cret ");
    choose(fieldOf<QComboBox>(d, "Theme:"), "Light");
    choose(fieldOf<QComboBox>(d, "Language:"), "Deutsch");
    choose(fieldOf<QFontComboBox>(d, "Font family:"), "DejaVu Serif");
    fieldOf<QSpinBox>(d, "Font size:")->setValue(12);

    // Armed before the click, because changing the language makes OK show a notice and the click
    // returns only after it is answered.
    auto box = answerNextMessageBox(QMessageBox::Ok);
    buttonOf(d, QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(box->seen);
    EXPECT_EQ(box->title, "Zandrel");
    EXPECT_EQ(box->text,
              "Die Sprache wird beim nächsten Programmstart geändert.\n\n"
              "Dil, program yeniden açıldığında değişir.");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    // Every value differs from its default, so a field that was not saved cannot pass by accident.
    // The password is missing here because its stored bytes are not the typed text.
    const Values stored{{"general/start_with_windows", false},
                        {"general/start_minimized", true},
                        {"general/minimize_to_tray", true},
                        {"general/close_to_tray", false},
                        {"general/confirm_exit", false},
                        {"general/monitor_clipboard", true},
                        {"download/max_concurrent", 7},
                        {"download/default_dir", QDir::fromNativeSeparators(qs(dir.path() / "chosen"))},
                        {"download/speed_limit_enabled", true},
                        {"download/global_speed_limit", 300},
                        {"download/max_retries", 9},
                        {"download/retry_delay", 11},
                        {"download/connect_timeout", 25},
                        {"download/read_timeout", 70},
                        {"advanced/connections", 5},
                        {"connection/use_system_proxy", false},
                        {"connection/proxy_type", 3},
                        {"connection/proxy_host", "proxy.example"},
                        {"connection/proxy_port", 1080},
                        {"connection/proxy_user", "alice"},
                        {"browser/integration_enabled", false},
                        {"appearance/theme", "light"},
                        {"appearance/language", "de"},
                        {"appearance/font_family", "DejaVu Serif"},
                        {"appearance/font_size", 12}};
    expectStored(stored);
    QSettings settings;
    for (const char* key : obsoleteKeys) EXPECT_FALSE(settings.contains(key)) << key;
    EXPECT_FALSE(settings.contains("connection/proxy_pass"));
    // The password is kept protected, exactly as typed.
    EXPECT_NE(settings.value("connection/proxy_password").toByteArray(), QByteArray(" s3 cret "));
    // Reading it back through the matching function gives the text with both outer spaces, which
    // shows that it is neither trimmed nor changed by the protection.
    EXPECT_EQ(gui::loadProxyPassword(), " s3 cret ");

    EXPECT_FALSE(std::filesystem::exists(platform::autostart_entry_path()));
    EXPECT_EQ(manager->max_concurrent.load(), 7);
    // The dialog counts in KB/s and the engine in bytes per second: 300 becomes 307200, in the
    // manager and in the shared limiter alike.
    EXPECT_EQ(manager->global_speed_limit.load(), 300 * 1024);
    EXPECT_EQ(engine::global_rate_limiter().rate(), 300 * 1024);
    const engine::NetworkConfig config = engine::network_config();
    EXPECT_EQ(config.max_retries, 9);
    EXPECT_EQ(config.retry_delay, 11);
    EXPECT_EQ(config.connect_timeout, 25);
    EXPECT_EQ(config.read_timeout, 70);
    EXPECT_EQ(config.connections, 5u);
    // Type 3 with the trimmed host and the port gives this address. The "h" in the scheme leaves
    // the resolving of host names to the proxy. User and password travel in fields of their own,
    // not inside the address.
    EXPECT_EQ(config.proxy, "socks5h://proxy.example:1080");
    EXPECT_EQ(config.proxy_user, "alice");
    EXPECT_EQ(config.proxy_password, " s3 cret ");

    // Opened again, the dialog shows what was saved.
    auto again = open();
    expectShown(again.get(), {{"Start minimized", true},
                              {"Use system proxy settings", false},
                              {"Maximum concurrent downloads:", 7},
                              {"Default download folder:", QDir::toNativeSeparators(qs(dir.path() / "chosen"))},
                              {"Dosya başına bağlantı:", 5},
                              {"Proxy type:", 3},
                              {"Host:", "proxy.example"},
                              {"Username:", "alice"},
                              {"Password:", " s3 cret "},
                              {"Theme:", "light"},
                              {"Language:", "de"},
                              {"Font family:", "DejaVu Serif"},
                              {"Font size:", 12}});
}

TEST_F(SettingsDialogTest, SystemProxyAndAnEmptyPasswordLeaveNoCredentials) {
    {
        QSettings settings;
        settings.setValue("connection/use_system_proxy", false);
        settings.setValue("connection/proxy_type", 1);
        settings.setValue("connection/proxy_host", "cache.local");
        settings.setValue("connection/proxy_user", "bob");
    }
    gui::saveProxyPassword("secret");
    auto dialog = open();
    // Emptying the field must remove the stored key, not store a protected empty text.
    typeInto(fieldOf<QLineEdit>(dialog.get(), "Password:"), "");
    buttonOf(dialog.get(), QDialogButtonBox::Apply)->click();
    EXPECT_FALSE(QSettings().contains("connection/proxy_password"));
    // No port was stored, so the default of 8080 fills in.
    EXPECT_EQ(engine::network_config().proxy, "http://cache.local:8080");
    EXPECT_EQ(engine::network_config().proxy_password, "");

    // The user "bob" is still in the field and the store, but with the system's proxy it must not
    // reach the engine. The dialog is still open because Apply, not OK, was used before.
    withText<QCheckBox>(dialog.get(), "Use system proxy settings")->click();
    buttonOf(dialog.get(), QDialogButtonBox::Apply)->click();
    EXPECT_EQ(engine::network_config().proxy_user, "");
    EXPECT_EQ(QString::fromStdString(engine::network_config().proxy), gui::systemProxyUrl());
}

TEST_F(SettingsDialogTest, LanguageIsWrittenAndAnnouncedOnlyWhenItChanged) {
    auto dialog = open();
    auto* language = fieldOf<QComboBox>(dialog.get(), "Language:");
    auto* apply = buttonOf(dialog.get(), QDialogButtonBox::Apply);
    {
        BoxWatch watch;
        // Nothing was changed, so Apply shows no notice and does not even write the key.
        apply->click();
        EXPECT_TRUE(watch.boxes.empty());
        EXPECT_FALSE(QSettings().contains("appearance/language"));
    }

    choose(language, "English");
    auto box = answerNextMessageBox(QMessageBox::Ok);
    apply->click();
    EXPECT_TRUE(box->seen);
    EXPECT_EQ(box->title, "Zandrel");
    // In the chosen language first: the user picked one they read.
    EXPECT_EQ(box->text,
              "The language changes the next time the program starts.\n\n"
              "Dil, program yeniden açıldığında değişir.");
    EXPECT_EQ(QSettings().value("appearance/language"), "en");
    {
        BoxWatch watch;
        // The choice is compared with what was last applied, not with what the dialog opened on;
        // otherwise the notice would come back with each Apply.
        apply->click();
        EXPECT_TRUE(watch.boxes.empty());
    }

    choose(language, "Sistem dili");
    box = answerNextMessageBox(QMessageBox::Ok);
    apply->click();
    EXPECT_TRUE(box->seen);
    // Going back to the system's language stores an empty value and keeps the key, unlike a fresh
    // store, which has none.
    EXPECT_TRUE(QSettings().contains("appearance/language"));
    EXPECT_EQ(QSettings().value("appearance/language").toString(), "");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, LanguageNoticeSpeaksTheChosenLanguage) {
    struct Case {
        // `running` is the language the dialog is shown in, and `chosen` is the entry's text in
        // the combo box, where each language is written in its own words.
        QString running, chosen, text;
    };
    // The notice comes first in the chosen language and then in the running one. When the two are
    // the same, as with German, the sentence appears only once.
    const Case cases[] = {
        {"de", "Deutsch", "Die Sprache wird beim nächsten Programmstart geändert."},
        {"tr", "English",
         "The language changes the next time the program starts.\n\n"
         "Dil, program yeniden açıldığında değişir."},
        {"en", "العربية",
         "تتغير اللغة عند إعادة فتح البرنامج.\n\n"
         "The language changes the next time the program starts."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        WithLanguage with(c.running);
        // The first case runs in German and chooses German and still gets the notice, because the
        // change is measured against the stored choice and not against the running language.
        QSettings().setValue("appearance/language", "tr");  // a choice to change from
        auto dialog = open();
        // The label is translated along with the rest of the dialog, so it is looked up through
        // the same translation.
        choose(
            fieldOf<QComboBox>(dialog.get(), QCoreApplication::translate("zandrel::gui::SettingsDialog", "Language:")),
            c.chosen);
        auto box = answerNextMessageBox(QMessageBox::Ok);
        buttonOf(dialog.get(), QDialogButtonBox::Apply)->click();
        EXPECT_TRUE(box->seen);
        EXPECT_EQ(box->text.toStdString(), c.text.toStdString());
    }
}

TEST_F(SettingsDialogTest, ApplyThenCancelKeepsTheAppliedValues) {
    auto dialog = open();
    QSignalSpy saved(dialog.get(), &SettingsDialog::saved);
    auto* concurrent = fieldOf<QSpinBox>(dialog.get(), "Maximum concurrent downloads:");
    auto* theme = fieldOf<QComboBox>(dialog.get(), "Theme:");
    bool stayedOpen = false;
    // exec() does not return until the dialog closes, so the steps are queued beforehand and run
    // inside its event loop.
    QTimer::singleShot(0, dialog.get(), [&] {
        concurrent->setValue(9);
        choose(theme, "Light");
        buttonOf(dialog.get(), QDialogButtonBox::Apply)->click();
        stayedOpen = dialog->isVisible();
        // Edits made after Apply: Cancel must drop these and keep 9 and the light theme.
        concurrent->setValue(2);
        choose(theme, "System");
        buttonOf(dialog.get(), QDialogButtonBox::Cancel)->click();
    });
    // The result speaks of how the dialog was closed, so it is Rejected although Apply has stored
    // values. A caller has to go by the `saved` signal to learn of them.
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(saved.count(), 1);  // the caller re-applies the theme then, with the dialog still open
    expectStored({{"download/max_concurrent", 9}, {"appearance/theme", "light"}});
    EXPECT_EQ(manager->max_concurrent.load(), 9);

    // Cancel alone stores nothing and leaves the flag down.
    auto other = open();
    QSignalSpy otherSaved(other.get(), &SettingsDialog::saved);
    fieldOf<QSpinBox>(other.get(), "Maximum concurrent downloads:")->setValue(3);
    buttonOf(other.get(), QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(other->result(), QDialog::Rejected);
    EXPECT_EQ(otherSaved.count(), 0);
    expectStored({{"download/max_concurrent", 9}});
    EXPECT_EQ(manager->max_concurrent.load(), 9);
}

TEST_F(SettingsDialogTest, ResetShowsTheDefaultsAndOnlyOkStoresThem) {
    {
        // These differ from the defaults, so a field that Reset forgets shows up in the
        // comparison.
        QSettings settings;
        settings.setValue("general/start_minimized", true);
        settings.setValue("download/max_concurrent", 12);
        settings.setValue("download/default_dir", QDir::fromNativeSeparators(qs(dir.path() / "mine")));
        settings.setValue("download/speed_limit_enabled", true);
        settings.setValue("download/global_speed_limit", 64);
        settings.setValue("advanced/connections", 6);
        settings.setValue("connection/use_system_proxy", false);
        settings.setValue("connection/proxy_type", 2);
        settings.setValue("connection/proxy_host", "socks.local");
        settings.setValue("appearance/theme", "light");
        settings.setValue("appearance/language", "de");
        settings.setValue("appearance/font_family", "DejaVu Serif");
        settings.setValue("appearance/font_size", 15);
    }
    gui::saveProxyPassword("pw");
    auto dialog = open();
    // The full state, so that answering No can be shown to change none of the fields.
    const Values before = shown(dialog.get());
    auto* reset = buttonOf(dialog.get(), QDialogButtonBox::Reset);

    auto question = answerNextMessageBox(QMessageBox::No);
    reset->click();
    EXPECT_TRUE(question->seen);
    EXPECT_EQ(question->title, "Reset Settings");
    EXPECT_EQ(question->text, "Are you sure you want to reset all settings to defaults?");
    EXPECT_EQ(shown(dialog.get()), before);

    question = answerNextMessageBox(QMessageBox::Yes);
    reset->click();
    EXPECT_TRUE(question->seen);
    expectShown(dialog.get(), defaultsShown());
    // The dependent fields have to follow the reset boxes: the limit is off again and the system's
    // proxy is on, so both are disabled.
    EXPECT_FALSE(fieldOf(dialog.get(), "Global limit:")->isEnabled());
    EXPECT_FALSE(fieldOf(dialog.get(), "Proxy type:")->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    // Reset fills only the widgets. Until OK the store still holds 12 and "de", and Cancel at this
    // point would leave them there.
    expectStored({{"download/max_concurrent", 12}, {"appearance/language", "de"}});

    auto notice = answerNextMessageBox(QMessageBox::Ok);  // "de" -> the system's language
    buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(notice->seen);
    expectStored(storedDefaults());
    EXPECT_EQ(QSettings().value("appearance/language").toString(), "");
    // The reset emptied the password field, and saving it empty removes the key written at the
    // start.
    EXPECT_FALSE(QSettings().contains("connection/proxy_password"));
}

TEST_F(SettingsDialogTest, OkOnAFreshStoreStoresTheDefaultsWithoutALanguage) {
    auto dialog = open();
    BoxWatch watch;
    buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(watch.boxes.empty());
    expectStored(storedDefaults());
    EXPECT_FALSE(QSettings().contains("appearance/language"));
    // Starting with the session is on by default, so accepting an untouched dialog creates the
    // entry.
    EXPECT_TRUE(std::filesystem::exists(platform::autostart_entry_path()));
    EXPECT_EQ(manager->max_concurrent.load(), 4);
    // 1024 is stored as the limit, but its box is not ticked, so the limiter gets 0.
    EXPECT_EQ(engine::global_rate_limiter().rate(), 0);
    EXPECT_EQ(engine::network_config().max_retries, 3);  // the fixture had set 0
}

TEST_F(SettingsDialogTest, AnEmptyFolderKeepsTheStoredOne) {
    const QString stored = QDir::fromNativeSeparators(qs(dir.path() / "kept"));
    QSettings().setValue("download/default_dir", stored);
    auto dialog = open();
    // Spaces alone are trimmed to nothing. An empty folder is not stored, and the earlier one
    // stays as it was.
    typeInto(fieldOf<QLineEdit>(dialog.get(), "Default download folder:"), "   ");
    buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
    EXPECT_EQ(QSettings().value("download/default_dir").toString(), stored);
}

// A folder downloads could not go to is refused by OK and by Apply alike, before anything is
// stored; the dialog stays open on it. A usable one that does not exist yet is made.
TEST_F(SettingsDialogTest, AFolderThatCannotTakeDownloadsIsRefusedBeforeAnythingIsStored) {
    const auto aFile = dir.path() / "a-file";
    write_file(aFile, "");
    struct Case {
        QString folder, problem;
    };
    // Four ways to be unusable: a folder that cannot be made, one that exists but takes no files,
    // a path that is a regular file, and a path that is not absolute. The last is refused for its
    // form, the others for what the file system answers.
    const Case cases[] = {
        {"/proc/x", "The folder /proc/x cannot be created."},
        {"/proc", "Nothing can be saved in the folder /proc."},
        {qs(aFile), "The folder " + qs(aFile) + " cannot be created."},
        {"Downloads/mine", "Give the download folder's full path, starting with /."},
    };
    for (const auto& c : cases) {
        // Both buttons save, so both have to check. Each gets a new dialog on a store that is
        // still empty.
        for (const auto which : {QDialogButtonBox::Apply, QDialogButtonBox::Ok}) {
            SCOPED_TRACE(c.folder.toStdString() + (which == QDialogButtonBox::Ok ? " OK" : " Apply"));
            auto dialog = open();
            QSignalSpy saved(dialog.get(), &SettingsDialog::saved);
            auto* tabs = dialog->findChild<QTabWidget*>();
            // Starts on another tab, so that ending on "Downloads" shows that the refusal brought
            // the folder field into view.
            tabs->setCurrentIndex(0);
            // A valid edit beside the bad folder. It must reach neither the store nor the manager,
            // which stays at 4, so the folder has to be checked before the first value is written.
            fieldOf<QSpinBox>(dialog.get(), "Maximum concurrent downloads:")->setValue(7);
            auto* folder = fieldOf<QLineEdit>(dialog.get(), "Default download folder:");
            typeInto(folder, c.folder);
            auto box = answerNextMessageBox(QMessageBox::Ok);
            buttonOf(dialog.get(), which)->click();
            EXPECT_TRUE(box->seen);
            EXPECT_EQ(box->title, "Zandrel");
            EXPECT_EQ(box->text, c.problem + "\n\nChoose another folder. The settings were not saved.");
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Downloads");
            EXPECT_TRUE(QSettings().allKeys().isEmpty());
            EXPECT_EQ(saved.count(), 0);
            EXPECT_EQ(manager->max_concurrent.load(), 4);
            // The refused text stays in the field for the user to correct.
            EXPECT_EQ(folder->text(), c.folder);
        }
    }
    EXPECT_FALSE(std::filesystem::exists("/proc/x"));
    EXPECT_TRUE(std::filesystem::is_regular_file(aFile));

    // A folder stored before, unusable today (a drive not plugged in), keeps nothing else from
    // being saved and is not made.
    const auto unplugged = dir.path() / "unplugged" / "Downloads";
    // The dialog opens with this folder and nobody touches the field. An unchanged folder is not
    // checked again, which is why changing the number of downloads still goes through.
    QSettings().setValue("download/default_dir", qs(unplugged));
    {
        auto dialog = open();
        fieldOf<QSpinBox>(dialog.get(), "Maximum concurrent downloads:")->setValue(7);
        BoxWatch watch;
        buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
        EXPECT_TRUE(watch.boxes.empty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(QSettings().value("download/max_concurrent"), 7);
        // The parent is tested because it is the first level that would have been created.
        EXPECT_FALSE(std::filesystem::exists(unplugged.parent_path()));
    }

    // Two levels are missing, so the folder has to be made together with its parent.
    const auto fresh = dir.path() / "new" / "deeper";
    auto dialog = open();
    typeInto(fieldOf<QLineEdit>(dialog.get(), "Default download folder:"), qs(fresh));
    BoxWatch watch;
    buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(watch.boxes.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(QSettings().value("download/default_dir").toString(), qs(fresh));
    // Made, and empty: the check leaves nothing of its own behind.
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    EXPECT_TRUE(std::filesystem::is_empty(fresh));
}

// The folder hint names the kinds of files in the user's language, beside the folders they go
// to; the refusal of a folder is in that language too.
TEST_F(SettingsDialogTest, TheFolderTextsSpeakTheUsersLanguage) {
    struct Case {
        QString language, hint, refusal;
    };
    // In English the kinds and the folders have the same names, so the folders are not repeated.
    // Other languages add the folder's name on disk in brackets, except where the two are equal,
    // as with "Videos" in German.
    const Case cases[] = {
        {"en",
         "Unless you choose another folder, files land here in a subfolder for their kind: Videos, Music, Pictures, "
         "Documents, Programs, and Compressed.",
         "The folder /proc/x cannot be created.\n\nChoose another folder. The settings were not saved."},
        {"de",
         "Wenn Sie keinen anderen Ordner wählen, landen Dateien hier in einem Unterordner für ihre Art: Videos, "
         "Musik (Music), Bilder (Pictures), Dokumente (Documents), Programme (Programs) und Archive (Compressed).",
         "Der Ordner /proc/x kann nicht angelegt werden.\n\nWählen Sie einen anderen Ordner. Die Einstellungen "
         "wurden nicht gespeichert."},
        {"tr",
         "Klasör seçilmezse dosyalar burada türlerine göre bir alt klasöre iner: Video (Videos), Müzik (Music), "
         "Resimler (Pictures), Belgeler (Documents), Programlar (Programs) ve Sıkıştırılmış (Compressed).",
         "/proc/x klasörü oluşturulamıyor.\n\nBaşka bir klasör seç. Ayarlar kaydedilmedi."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        WithLanguage with(c.language);
        auto dialog = open();
        EXPECT_NE(withText<QLabel>(dialog.get(), c.hint), nullptr);
        // Found by object name, since the label beside it changes with the language.
        typeInto(dialog->findChild<QLineEdit*>("defaultDir"), "/proc/x");
        auto box = answerNextMessageBox(QMessageBox::Ok);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
        EXPECT_EQ(box->text, c.refusal);
    }
}

// Return is for OK whichever button was clicked before it.
TEST_F(SettingsDialogTest, ReturnPressesOkAfterApply) {
    auto dialog = open();
    auto* apply = buttonOf(dialog.get(), QDialogButtonBox::Apply);
    // A real mouse click, unlike click(), can also move the keyboard focus to Apply. In a Qt
    // dialog a focused push button can take over Return, which would then apply again and leave
    // the dialog open.
    QTest::mouseClick(apply, Qt::LeftButton);
    ASSERT_TRUE(dialog->isVisible());
    QTest::keyClick(apply, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, BrowseReplacesTheFolderAndCancelKeepsIt) {
    const auto start = dir.path() / "start";
    const auto picked = dir.path() / "picked";
    // Both folders have to exist, since a chooser can open in and move to real folders only.
    std::filesystem::create_directories(start);
    std::filesystem::create_directories(picked);
    QSettings().setValue("download/default_dir", QDir::fromNativeSeparators(qs(start)));
    auto dialog = open();
    auto* folder = fieldOf<QLineEdit>(dialog.get(), "Default download folder:");
    auto* browse = withText<QPushButton>(dialog.get(), "Browse...");

    auto chooser = onNextFolderChooser(
        [](QFileDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
    browse->click();
    EXPECT_TRUE(chooser->seen);
    EXPECT_EQ(chooser->title, "Select Default Download Folder");
    EXPECT_EQ(chooser->directory, QDir::fromNativeSeparators(qs(start)));
    EXPECT_EQ(folder->text(), QDir::toNativeSeparators(qs(start)));

    chooser = onNextFolderChooser([&](QFileDialog* d) {
        // Nothing inside the folder is selected, so Open takes the folder the chooser is standing
        // in.
        d->setDirectory(qs(picked));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    browse->click();
    EXPECT_TRUE(chooser->seen);
    // Only the field is looked at: the chosen folder goes into it and waits for OK or Apply like
    // any typed one.
    EXPECT_EQ(folder->text(), QDir::toNativeSeparators(qs(picked)));
}

TEST_F(SettingsDialogTest, ExtensionButtonOnlyAsksForTheSetup) {
    auto dialog = open();
    QSignalSpy spy(dialog.get(), &SettingsDialog::extensionSetupRequested);
    auto* button = withText<QPushButton>(dialog.get(), "Tarayıcı Eklentisini Kur");
    ASSERT_NE(button, nullptr);
    // The dialog only emits the signal and leaves the setup to whoever listens. It stays open and
    // saves nothing on the way.
    button->click();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// A real transfer with the saved connection count

TEST_F(SettingsDialogTest, SavedConnectionsDecideTheRangedRequestsOfADownload) {
    struct Case {
        int connections;
        const char* path;
        int ranged;
    };
    // 3 MiB: "Otomatik" lets the engine pick 4 by size.
    for (const Case& c : std::vector<Case>{{3, "/three.bin", 3}, {0, "/automatic.bin", 4}}) {
        SCOPED_TRACE(c.path);
        auto dialog = open();
        auto* system = withText<QCheckBox>(dialog.get(), "Use system proxy settings");
        // The first pass saves the box unticked, so in the second pass it is already off and a
        // click would turn it on again.
        if (system->isChecked()) system->click();  // no proxy between us and the local server
        // A repeated request would add to the count of ranged requests, so a failed one must not
        // be tried again.
        fieldOf<QSpinBox>(dialog.get(), "Maximum retries:")->setValue(0);
        fieldOf<QSpinBox>(dialog.get(), "Dosya başına bağlantı:")->setValue(c.connections);
        buttonOf(dialog.get(), QDialogButtonBox::Ok)->click();
        // The engine has to hold the new count before the download starts; 0 is passed on as it is
        // and leaves the choice to the engine.
        ASSERT_EQ(engine::network_config().connections, static_cast<uint32_t>(c.connections));

        const auto source = serve(c.path, 3 * 1024 * 1024);
        const std::string id = download(c.path, engine::DownloadState::Completed);
        const auto requests = server.requests_for(c.path);
        // Requests without a range, and those for the single byte 0-0, are not counted. What
        // remains are the parts of the file, one for each connection: three when 3 is saved, four
        // when the engine chooses.
        EXPECT_EQ(std::ranges::count_if(
                      requests, [](const RecordedRequest& r) { return !r.range.empty() && r.range != "bytes=0-0"; }),
                  c.ranged);
        const auto output = manager->get_task(id)->info_copy().output_path;
        // The right number of requests is not enough: the parts must also have been put together
        // in their places, so the result is compared with the source in full.
        EXPECT_EQ(read_file(output), read_file(source));
    }
}

}  // namespace
}  // namespace zandrel::test
