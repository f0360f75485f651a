// The extension set-up dialog with stand-in browsers on a private PATH, and how the main window
// offers and keeps it.
#include "gui/dialogs/ExtensionSetupDialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdlib>

#include "gui/bridge/BrowserBridge.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/gui_fixture.h"
#include "gui/window/MainWindow.h"

namespace zandrel::test {
namespace {

using gui::ExtensionSetupDialog;
using namespace std::chrono_literals;

const QString storePage = "https://chromewebstore.google.com/detail/komdpbmenillpabfedibnfbldbdlopij";
const QString waiting = "Eklenti bağlantısı bekleniyor...";
const QString pageOpened = "Mağaza sayfası açıldı. Chrome'a ekle'ye bas.";
const QString pageOpenedInEdge =
    "Mağaza sayfası Edge'de açıldı. Diğer mağazalardan uzantılara izin ver, sonra eklentiyi ekle.";
const QString connected = "<b>Eklenti bağlandı.</b> Artık indirmeler Zandrel'e gelecek.";

// PATH is the folder of stand-in browsers alone while a test runs.
class StandInBrowsers : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        setenv("PATH", bin.path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // A browser that records how it was started: its argument count, then each argument. PATH
    // holds only the stand-ins, so the script names its own tools in full.
    void install(const std::string& name, bool executable = true) {
        const auto script = bin.path() / name;
        const auto record = bin.path() / (name + ".args");
        write_file(script, "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > '" + record.string() +
                               ".tmp' && /bin/mv '" + record.string() + ".tmp' '" + record.string() + "'\n");
        std::filesystem::permissions(
            script, executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
    }
    // What the browser `name` was started with, once it was.
    std::string startedWith(const std::string& name) {
        const auto record = bin.path() / (name + ".args");
        if (!waitUntil([&] { return std::filesystem::exists(record); }, 10s)) return {};
        return read_file(record);
    }

    static QString statusOf(ExtensionSetupDialog& dialog) { return dialog.findChild<QLabel*>("status")->text(); }
    static QPushButton* button(ExtensionSetupDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    }

    TempDir bin;
    std::string savedPath;
};

TEST_F(StandInBrowsers, ButtonsFollowTheBrowsersOnThePathAndOpenTheStorePageInTheirOwn) {
    struct Case {
        std::vector<std::pair<std::string, bool>> browsers;  // name, executable
        bool chrome, edge;
        const char* click;    // the button pressed, or none
        std::string started;  // the browser that must get the store page
    };
    const Case cases[] = {
        {{}, false, false, nullptr, ""},
        {{{"microsoft-edge", true}}, false, true, "installEdge", "microsoft-edge"},
        {{{"microsoft-edge-stable", true}, {"microsoft-edge", true}},
         false,
         true,
         "installEdge",
         "microsoft-edge-stable"},
        {{{"chromium-browser", true}}, true, false, "installChrome", "chromium-browser"},
        // The name order decides, not the order of the files.
        {{{"chromium", true}, {"google-chrome", true}}, true, false, "installChrome", "google-chrome"},
        // A file that cannot be run is no browser.
        {{{"google-chrome-stable", false}, {"microsoft-edge-stable", true}}, false, true, nullptr, ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(bin.path());
        std::filesystem::create_directories(bin.path());
        std::string names;
        for (const auto& [name, executable] : c.browsers) {
            install(name, executable);
            names += name + " ";
        }
        SCOPED_TRACE(names);
        ExtensionSetupDialog dialog(gui::BrowserBridge::extensionStorePage());
        EXPECT_EQ(button(dialog, "installChrome")->isEnabled(), c.chrome);
        EXPECT_EQ(button(dialog, "installEdge")->isEnabled(), c.edge);
        EXPECT_EQ(statusOf(dialog), waiting);
        if (c.click == nullptr) continue;
        button(dialog, c.click)->click();
        EXPECT_EQ(startedWith(c.started), "1\n" + storePage.toStdString() + "\n");
        // Each browser's next step, under its own name.
        EXPECT_EQ(statusOf(dialog), c.click == std::string("installEdge") ? pageOpenedInEdge : pageOpened);
        for (const auto& [name, executable] : c.browsers) {
            if (name != c.started) {
                EXPECT_FALSE(std::filesystem::exists(bin.path() / (name + ".args"))) << name;
            }
        }
    }
}

// A browser that is there but does not start says so where the user pressed, with its path.
TEST_F(StandInBrowsers, ABrowserThatDoesNotStartIsTold) {
    const auto browser = bin.path() / "google-chrome";
    write_file(browser, "#!/no/such/interpreter\n");
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    ExtensionSetupDialog dialog(gui::BrowserBridge::extensionStorePage());
    ASSERT_TRUE(button(dialog, "installChrome")->isEnabled());
    button(dialog, "installChrome")->click();
    EXPECT_EQ(statusOf(dialog), QString::fromUtf8("Tarayıcı başlatılamadı: %1").arg(QString::fromStdString(browser)));
}

TEST_F(StandInBrowsers, StatusTextsReplaceOneAnother) {
    install("google-chrome");
    ExtensionSetupDialog dialog(gui::BrowserBridge::extensionStorePage());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tarayıcı Eklentisini Kur");
    EXPECT_GE(dialog.minimumWidth(), 480);
    EXPECT_EQ(statusOf(dialog), waiting);
    dialog.setConnected();
    EXPECT_EQ(statusOf(dialog), connected);
    button(dialog, "installChrome")->click();  // a page opened after the connection still says so
    EXPECT_EQ(statusOf(dialog), pageOpened);
    EXPECT_FALSE(startedWith("google-chrome").empty());
    dialog.setConnected();
    EXPECT_EQ(statusOf(dialog), connected);
    EXPECT_TRUE(dialog.isVisible());  // a connection never closes the dialog
    button(dialog, "close")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// The help names the browsers first; a paragraph that began with a Latin word would be laid
// out left to right in Arabic.
TEST_F(StandInBrowsers, HelpParagraphsRunRightToLeftInArabic) {
    WithLanguage arabic("ar");
    ExtensionSetupDialog dialog(gui::BrowserBridge::extensionStorePage());
    QTextDocument help;
    help.setHtml(dialog.findChild<QLabel*>("help")->text());
    for (QTextBlock block = help.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) {
            EXPECT_EQ(block.textDirection(), Qt::RightToLeft) << block.text().toStdString();
        }
    }
}

class ExtensionOffer : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        window = std::make_unique<gui::MainWindow>(manager, database);
    }
    void TearDown() override {
        window.reset();
        QSettings().clear();
        ManagerFixture::TearDown();
    }
    ExtensionSetupDialog* shown() const {
        auto* dialog = window->findChild<ExtensionSetupDialog*>();
        return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
    }
    std::unique_ptr<gui::MainWindow> window;
};

TEST_F(ExtensionOffer, OpensAfterTheDelayOnlyWhileTheExtensionHasNeverConnected) {
    struct Case {
        bool connectedBefore, connectedWhileWaiting, opens;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.connectedBefore << c.connectedWhileWaiting);
        QSettings().clear();
        delete window->findChild<ExtensionSetupDialog*>();
        if (c.connectedBefore) window->onBrowserConnected();
        window->offerExtensionSetup(100ms);
        EXPECT_EQ(shown(), nullptr);  // not before the delay
        if (c.connectedWhileWaiting) window->onBrowserConnected();
        QTest::qWait(400);
        EXPECT_EQ(shown() != nullptr, c.opens);
    }
}

// By itself it opens once, at the first start that gets that far; later only when asked for.
TEST_F(ExtensionOffer, OpensByItselfOnlyOnce) {
    window->offerExtensionSetup(50ms);
    ASSERT_TRUE(waitUntil([&] { return shown() != nullptr; }));
    EXPECT_TRUE(QSettings().value("browser/extension_setup_offered").toBool());
    shown()->close();
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ExtensionSetupDialog*>() == nullptr; }));

    window.reset();  // the next start
    window = std::make_unique<gui::MainWindow>(manager, database);
    window->offerExtensionSetup(50ms);
    QTest::qWait(300);
    EXPECT_EQ(shown(), nullptr);
    window->findChild<QAction*>("actionExtensionSetup")->trigger();
    EXPECT_NE(shown(), nullptr);
}

TEST_F(ExtensionOffer, OneDialogAtATimeToldOfTheConnectionAndNewAfterItCloses) {
    auto* action = window->findChild<QAction*>("actionExtensionSetup");
    action->trigger();
    ExtensionSetupDialog* first = shown();
    ASSERT_NE(first, nullptr);
    action->trigger();
    window->showExtensionSetup();
    EXPECT_EQ(window->findChildren<ExtensionSetupDialog*>().size(), 1);

    window->onBrowserConnected();
    EXPECT_EQ(first->findChild<QLabel*>("status")->text(), connected);
    EXPECT_TRUE(QSettings().value("browser/extension_connected").toBool());

    first->findChild<QPushButton*>("close")->click();
    ASSERT_TRUE(waitUntil([&] { return window->findChild<ExtensionSetupDialog*>() == nullptr; }));  // deleted
    action->trigger();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->findChild<QLabel*>("status")->text(), waiting);  // a fresh one
}

TEST_F(ExtensionOffer, AskedForFromTheSettingsItTakesInputAboveThem) {
    QWidget* modalWhileAsked = nullptr;
    auto settings = closeNextDialog<gui::SettingsDialog>([&](gui::SettingsDialog* dialog) {
        dialog->findChild<QPushButton*>("extensionSetup")->click();
        modalWhileAsked = QApplication::activeModalWidget();
    });
    window->findChild<QAction*>("actionSettings")->trigger();
    ASSERT_TRUE(*settings);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(modalWhileAsked, shown());  // else the settings dialog would block it
    shown()->close();
}

}  // namespace
}  // namespace zandrel::test
