/*
 * Drives the new download dialog and the batch dialog through their real widgets and checks what
 * reaches the download manager. A common fixture points the default folder setting into the test's
 * temporary directory, and a fixture for each dialog adds ways to find its fields, press its
 * buttons and collect the message boxes it opens. Most tests type, paste or click, press OK and
 * compare the manager's records with what was entered; those that start downloads also compare the
 * finished files with the ones served. A dialog must be built after the settings and destroyed
 * before the manager's fixture is torn down, which the setup and teardown order takes care of.
 */
#include "gui/dialogs/BatchDownloadDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <optional>

#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/dialogs/PlaylistDialog.h"
#include "gui/gui_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;

// Compares the whole visible text, so it finds a button only in the language the dialog was built
// in. The result is null when no button matches.
QPushButton* buttonOf(QWidget* root, const QString& text) {
    for (auto* b : root->findChildren<QPushButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

// Asks the button box for its standard button, which works whatever the button's text is.
QAbstractButton* okOf(QWidget* root) { return root->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }

class AddingDialogFixture : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        defaultDir = dir.path() / "Downloads";
        std::filesystem::create_directories(defaultDir);
        // Must be stored before a dialog is built, because the dialog fills in its folder from
        // this setting.
        QSettings().setValue("download/default_dir", qs(defaultDir));
    }
    void TearDown() override {
        // The settings and the clipboard outlive a single test, so both are emptied to keep one
        // test's values out of the next.
        QSettings().remove("download/default_dir");
        QApplication::clipboard()->clear();
        ManagerFixture::TearDown();
    }
    // The record of the only download in the manager.
    DownloadInfo onlyRecord() {
        const auto tasks = manager->list_tasks();
        // EXPECT is used because ASSERT cannot leave a function that returns a value. With no task
        // an empty record is returned, so the caller's comparisons fail instead of reading past an
        // empty list.
        EXPECT_EQ(tasks.size(), 1u);
        return tasks.empty() ? DownloadInfo{} : tasks.front()->info_copy();
    }
    // Counts the requests that fetch a part of the file, leaving out plain requests and the
    // one-byte request for bytes=0-0. One bytes=0-0 request followed by five segment requests
    // therefore counts as 5.
    int rangedRequests(const std::string& path) const {
        const auto requests = server.requests_for(path);
        return static_cast<int>(std::ranges::count_if(
            requests, [](const RecordedRequest& r) { return !r.range.empty() && r.range != "bytes=0-0"; }));
    }

    std::filesystem::path defaultDir;
};

// ---------------------------------------------------------------------------------------------
// New download dialog

class NewDownloadDialogTest : public AddingDialogFixture {
protected:
    // The base fixture runs first, since the dialog needs its manager and the default folder
    // setting.
    void SetUp() override {
        AddingDialogFixture::SetUp();
        dialog = std::make_unique<gui::NewDownloadDialog>(manager);
        dialog->show();
        url = fieldOf<QLineEdit>(dialog.get(), "URL:");
        folder = fieldOf<QLineEdit>(dialog.get(), "Save to folder:");
        segments = fieldOf<QSpinBox>(dialog.get(), "Max segments:");
        // Takes the first check box in the dialog, so another box placed ahead of it would be
        // picked up instead.
        start = dialog->findChild<QCheckBox*>();
        // A fatal check, so a label that no longer matches ends the test here and not at a null
        // pointer later.
        ASSERT_TRUE(url && folder && segments && start);
    }
    void TearDown() override {
        // The dialog goes before the manager and the settings it was built on.
        dialog.reset();
        AddingDialogFixture::TearDown();
    }
    // Looks in the dialog of the moment, so it also works after a test has replaced the dialog.
    QLineEdit* edit(const char* label) { return fieldOf<QLineEdit>(dialog.get(), label); }
    // Presses OK with every message box answered; returns the boxes seen.
    std::vector<BoxWatch::Seen> pressOk() {
        // Has to exist before the click: a message box opened by the click would run its own event
        // loop and block the test until something answers it.
        BoxWatch watch;
        okOf(dialog.get())->click();
        // Gives a box that opens only after the click has returned time to show up and be
        // recorded.
        QTest::qWait(50);
        return watch.boxes;
    }

    std::unique_ptr<gui::NewDownloadDialog> dialog;
    // These four point into the dialog made in SetUp. A test that replaces the dialog has to look
    // its fields up again instead of using them.
    QLineEdit* url = nullptr;
    QLineEdit* folder = nullptr;
    QSpinBox* segments = nullptr;
    QCheckBox* start = nullptr;
};

TEST_F(NewDownloadDialogTest, StartsWithDefaults) {
    EXPECT_EQ(dialog->windowTitle(), "New Download");
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(folder->text(), QDir::toNativeSeparators(qs(defaultDir)));
    EXPECT_EQ(url->placeholderText(), "Enter download URL...");
    EXPECT_EQ(edit("Password:")->echoMode(), QLineEdit::Password);
    // Zero is the value for an automatic choice, and the box shows it as a word instead of a
    // number.
    EXPECT_EQ(segments->value(), 0);
    EXPECT_EQ(segments->text(), "Auto");
    EXPECT_EQ(segments->maximum(), 32);
    EXPECT_TRUE(start->isChecked());
    // There is no address yet, so there is nothing OK could accept.
    EXPECT_FALSE(okOf(dialog.get())->isEnabled());
}

// OK takes what can be downloaded; for anything else the line under the address says why.
TEST_F(NewDownloadDialogTest, OkFollowsTheAddressAndTheHintSaysWhyNot) {
    const QString scheme = "The address must start with http://, https:// or ftp://.";
    const QString noHost = "The address has no server name after “%1”.";
    const QString otherScheme =
        "Zandrel cannot download “%1” addresses: the address must start with http://, https:// or ftp://.";
    struct Case {
        const char* text;
        bool enabled;
        QString hint;
    };
    const Case cases[] = {
        {"FTP://files.example/pub/a.iso", true, {}},
        {"https://a", true, {}},
        {"HtTp://example.com/x?y=1#z", true, {}},
        {"   https://example.com/file.zip   ", true, {}},
        {"https://example.com/a|b{c}.zip", true, {}},  // not strictly valid, yet servers serve them
        {"https://", false, noHost.arg("https://")},
        {"http:///file.zip", false, noHost.arg("http://")},
        {"http://:8080/file.zip", false, noHost.arg("http://")},
        {"https://example.com/a b.zip", false, "An address cannot contain spaces."},
        {"file:///etc/hosts", false, otherScheme.arg("file://")},
        {"htp://example.com/file.zip", false, otherScheme.arg("htp://")},
        {"ftps://example.com/f", false, otherScheme.arg("ftps://")},
        {"example.com/file.zip", false, scheme},
        {"example.com/go?to=http://x", false, scheme},
        {"", false, {}},
    };
    auto* hint = dialog->findChild<QLabel*>("urlProblem");
    ASSERT_NE(hint, nullptr);
    for (const auto& c : cases) {
        // Each address goes in both ways, by keyboard and through setUrl, because both must lead
        // to the same button and hint.
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(typed ? "typed: '" : "set: '") + c.text + "'");
            typed ? typeInto(url, c.text) : dialog->setUrl(c.text);
            EXPECT_EQ(okOf(dialog.get())->isEnabled(), c.enabled);
            // isVisible is true only while the dialog itself is shown, which SetUp has seen to.
            EXPECT_EQ(hint->isVisible(), !c.hint.isEmpty());
            EXPECT_EQ(hint->text(), c.hint);
        }
    }
    // A disabled OK adds nothing.
    okOf(dialog.get())->click();
    EXPECT_TRUE(manager->list_tasks().empty());
    // Still being open shows that the click did not finish the dialog either.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewDownloadDialogTest, TheHintSpeaksTheUsersLanguage) {
    // Applies for as long as the object lives and must come before the dialog is built. The
    // fixture's own dialog already has its English texts, so a second one is made.
    WithLanguage german("de");
    gui::NewDownloadDialog translated(manager);
    translated.show();
    // Measured before the hint has ever appeared, as the height the dialog must return to at the
    // end.
    const int withoutHint = translated.height();
    translated.setUrl("htp://example.com/file.zip");
    EXPECT_EQ(translated.findChild<QLabel*>("urlProblem")->text(),
              "Zandrel kann keine Adressen herunterladen, die mit „htp://“ beginnen: Die Adresse muss mit http://, "
              "https:// oder ftp:// beginnen.");
    // Its lines push the rows below down, at the dialog's smallest size too, instead of
    // squeezing them.
    translated.resize(translated.minimumSize());
    // Another bad address makes the hint appear anew while the dialog is at its smallest size.
    translated.setUrl("htp://example.com/other.zip");
    // The layout is worked out in the event loop, so the heights are right only after a short
    // wait.
    QTest::qWait(50);
    for (const QLineEdit* edit : translated.findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr) continue;  // sized by its box
        EXPECT_GE(edit->height(), edit->sizeHint().height()) << edit->placeholderText().toStdString();
    }
    // Gone again, it gives its room back instead of leaving gaps between the rows.
    translated.setUrl("https://example.com/file.zip");
    EXPECT_EQ(translated.height(), withoutHint);
}

// After a click on another button (Paste above all), Return is for OK, not for that button again.
TEST_F(NewDownloadDialogTest, ReturnPressesOkAfterAnotherButton) {
    serve("/file.bin", 1000);
    QApplication::clipboard()->setText(QString::fromStdString(server.url("/file.bin")));
    auto* paste = buttonOf(dialog.get(), "Paste from Clipboard");
    QTest::mouseClick(paste, Qt::LeftButton);
    ASSERT_EQ(url->text(), QString::fromStdString(server.url("/file.bin")));
    // Keeps the accepted download from starting, so the record is all there is to check.
    start->setChecked(false);
    QApplication::clipboard()->setText("https://example.com/other.bin");  // a second paste would show
    // The key goes to the Paste button itself, the widget that had the last mouse click. The
    // dialog has to pass it on to OK.
    QTest::keyClick(paste, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(onlyRecord().url, server.url("/file.bin"));
}

// A button the keyboard went to keeps Return for itself, as its focus frame says: Tab to Cancel
// and Return cancels, it never starts the download.
TEST_F(NewDownloadDialogTest, ReturnPressesTheButtonTabWentTo) {
    // Focus moves with Tab only in the active window, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    // A good address enables OK, so a Return that wrongly reached OK would add a download and be
    // noticed.
    typeInto(url, "https://example.com/file.bin");
    auto* cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    url->setFocus();
    // Each Tab goes to the widget that has the focus now. The limit of 40 ends the loop if Cancel
    // cannot be reached, and the check below then fails.
    for (int i = 0; i < 40 && QApplication::focusWidget() != cancel; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(manager->list_tasks().empty());
}

TEST_F(NewDownloadDialogTest, PasteTakesTrimmedClipboardAndIgnoresBlank) {
    auto* paste = buttonOf(dialog.get(), "Paste from Clipboard");
    QApplication::clipboard()->setText("  \thttps://example.com/one.zip \n");
    paste->click();
    EXPECT_EQ(url->text(), "https://example.com/one.zip");
    EXPECT_TRUE(okOf(dialog.get())->isEnabled());

    // An empty clipboard and one with only white space both leave the earlier address in place.
    for (const char* blank : {"", "  \n\t  "}) {
        QApplication::clipboard()->setText(blank);
        paste->click();
        EXPECT_EQ(url->text(), "https://example.com/one.zip");
    }
    // Text that is no address still replaces the field. The dialog shows it and disables OK
    // instead of refusing the paste.
    QApplication::clipboard()->setText("not an address");
    paste->click();
    EXPECT_EQ(url->text(), "not an address");
    EXPECT_FALSE(okOf(dialog.get())->isEnabled());
}

// Fields differ in how they treat spaces around the text. Address, referer, folder, user agent and
// cookies are trimmed, while file name, user name and password are kept exactly as typed, since a
// space can belong to them.
TEST_F(NewDownloadDialogTest, RecordCarriesTheTypedFields) {
    const auto other = dir.path() / "elsewhere";
    typeInto(url, "  https://example.com/path/file.bin  ");
    typeInto(edit("Referer:"), " https://example.com/page ");
    typeInto(folder, "  " + qs(other) + "  ");
    typeInto(edit("File name:"), " my file .bin ");
    typeInto(edit("User Agent:"), "  Agent/2.0  ");
    typeInto(edit("Cookies:"), " a=1; b=2 ");
    // Letters outside ASCII show which encoding the user name is sent in.
    typeInto(edit("Username:"), QString::fromUtf8("çağ"));
    typeInto(edit("Password:"), " p:w ");
    segments->setValue(8);
    start->setChecked(false);

    EXPECT_TRUE(pressOk().empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    const DownloadInfo info = onlyRecord();
    EXPECT_EQ(info.url, "https://example.com/path/file.bin");
    EXPECT_EQ(info.referer, "https://example.com/page");
    EXPECT_EQ(info.output_path, other.string());
    EXPECT_TRUE(info.output_is_folder);
    // Sorting by type belongs to the default folder, and this download goes elsewhere.
    EXPECT_FALSE(info.sort_by_type);
    EXPECT_EQ(info.suggested_filename, " my file .bin ");
    EXPECT_EQ(info.user_agent, "Agent/2.0");
    EXPECT_EQ(info.cookies, "a=1; b=2");
    // The escaped bytes are the UTF-8 form of the user name: c3 a7 for ç, 61 for a and c4 9f for
    // ğ. A colon and the untrimmed password follow, and the colon inside the password is left as
    // it is.
    EXPECT_EQ(info.auth, "Basic " + QByteArray("\xc3\xa7\x61\xc4\x9f: p:w ").toBase64().toStdString());
    EXPECT_EQ(info.segment_count.load(), 8u);
    // Choosing a number of segments also turns dynamic segmentation off, so the eight stay eight.
    EXPECT_FALSE(info.dynamic_segmentation);
    EXPECT_EQ(info.state.load(), DownloadState::Pending);
}

TEST_F(NewDownloadDialogTest, UntouchedOptionsKeepRecordDefaults) {
    typeInto(url, "https://example.com/a.zip");
    start->setChecked(false);
    EXPECT_TRUE(pressOk().empty());

    const DownloadInfo info = onlyRecord();
    // Compared with a fresh record instead of fixed numbers, so the test still holds when the
    // defaults change. The segment box's 0 must therefore not reach the record as a count of zero
    // unless that is the default.
    const DownloadInfo defaults;
    EXPECT_EQ(info.output_path, defaultDir.string());
    EXPECT_TRUE(info.output_is_folder);
    EXPECT_TRUE(info.sort_by_type);
    EXPECT_EQ(info.referer, "");
    EXPECT_EQ(info.user_agent, "");
    EXPECT_EQ(info.cookies, "");
    EXPECT_EQ(info.auth, "");
    EXPECT_EQ(info.suggested_filename, "");
    EXPECT_EQ(info.segment_count.load(), defaults.segment_count.load());
    EXPECT_EQ(info.dynamic_segmentation, defaults.dynamic_segmentation);
}

TEST_F(NewDownloadDialogTest, SortByTypeOnlyForTheCleanedDefaultFolder) {
    const QString d = qs(defaultDir);
    QString upper = d;
    upper.replace("Downloads", "DOWNLOADS");
    // The typed folder is compared after cleaning, as text: d/./sub/.. becomes d although sub was
    // never created. Upper case is a different folder, and neither a folder inside the default one
    // nor its parent counts as the default.
    const std::pair<QString, bool> cases[] = {
        {d, true},      {d + "/", true},     {"  " + d + "//  ", true}, {d + "/./sub/..", true},
        {upper, false}, {d + "/sub", false}, {qs(dir.path()), false},
    };
    for (const auto& [text, sorted] : cases) {
        // OK finishes a dialog, so every case gets a new one. This deletes the old dialog, so its
        // fields are looked up by label again.
        dialog = std::make_unique<gui::NewDownloadDialog>(manager);
        dialog->show();
        typeInto(fieldOf<QLineEdit>(dialog.get(), "URL:"), "https://example.com/a.zip");
        typeInto(fieldOf<QLineEdit>(dialog.get(), "Save to folder:"), text);
        dialog->findChild<QCheckBox*>()->setChecked(false);
        EXPECT_TRUE(pressOk().empty());
        const auto tasks = manager->list_tasks();
        ASSERT_FALSE(tasks.empty());
        // The downloads of earlier cases stay in the manager, so the newest record is the last
        // one.
        const DownloadInfo info = tasks.back()->info_copy();
        EXPECT_EQ(info.sort_by_type, sorted) << text.toStdString();
        // Only the spaces around it are removed. The cleaned form serves the comparison and is not
        // stored, so "  d//  " is saved as d//.
        EXPECT_EQ(info.output_path, text.trimmed().toStdString()) << text.toStdString();
        EXPECT_TRUE(info.output_is_folder);
    }
}

TEST_F(NewDownloadDialogTest, AuthorizationNeedsOnlyAUserName) {
    // The user name decides. Without a password the colon is still there, so bob becomes "bob:"
    // before encoding, while a password without a user name sends nothing. Spaces are part of both
    // values.
    const struct {
        const char* user;
        const char* password;
        std::string auth;
    } cases[] = {
        {"bob", "", "Basic " + QByteArray("bob:").toBase64().toStdString()},
        {"bob", "secret", "Basic Ym9iOnNlY3JldA=="},
        {" al ", " x ", "Basic " + QByteArray(" al : x ").toBase64().toStdString()},
        {"", "secret", ""},
    };
    for (const auto& c : cases) {
        dialog = std::make_unique<gui::NewDownloadDialog>(manager);
        dialog->show();
        typeInto(fieldOf<QLineEdit>(dialog.get(), "URL:"), "https://example.com/a.zip");
        typeInto(edit("Username:"), c.user);
        typeInto(edit("Password:"), c.password);
        dialog->findChild<QCheckBox*>()->setChecked(false);
        EXPECT_TRUE(pressOk().empty());
        const auto tasks = manager->list_tasks();
        ASSERT_FALSE(tasks.empty());
        EXPECT_EQ(tasks.back()->info_copy().auth, c.auth) << c.user << ":" << c.password;
    }
}

TEST_F(NewDownloadDialogTest, StartImmediatelyRunsWithTheChosenSegments) {
    // The server has to allow ranges, or the file could not be fetched in five parts.
    const auto source = serve("/file.zip", 1 << 20, {{"ranges", "yes"}});
    const auto out = dir.path() / "out";
    typeInto(url, qs(server.url("/file.zip")));
    typeInto(folder, qs(out));
    segments->setValue(5);
    ASSERT_TRUE(start->isChecked());
    EXPECT_TRUE(pressOk().empty());

    const auto tasks = manager->list_tasks();
    ASSERT_EQ(tasks.size(), 1u);
    // Fatal, because the request count and the file's hash mean something only once the download
    // has completed. On failure the message names the state it stopped in.
    ASSERT_TRUE(waitUntil([&] { return tasks[0]->state() == DownloadState::Completed; }))
        << engine::state_name(tasks[0]->state());
    // The one-byte bytes=0-0 request is not counted, so this is the number of segments.
    EXPECT_EQ(rangedRequests("/file.zip"), 5);
    // Outside the default folder: no type subfolder.
    EXPECT_EQ(sha256_of_file(out / "file.zip"), sha256_of_file(source));
}

TEST_F(NewDownloadDialogTest, PlaylistAddressAddsNothingAndAccepts) {
    dialog->setUrl("https://www.youtube.com/playlist?list=PL0123456789");
    // Hidden windows count as well, so the accepted dialog is in this number and in the later one.
    // Exactly one more means a single new window.
    const auto before = QApplication::topLevelWidgets().size();
    EXPECT_TRUE(pressOk().empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(manager->list_tasks().empty());
    // The only new window is the playlist dialog that takes the link over.
    ASSERT_EQ(QApplication::topLevelWidgets().size(), before + 1);
    // The test's dialog does not own the playlist dialog, which would otherwise outlive the test.
    // The loop runs over a copy of the list, so deleting a window does not disturb it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<gui::PlaylistDialog*>(w) != nullptr) delete w;
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(NewDownloadDialogTest, CancelAddsNothing) {
    // The address would be accepted by OK, so it is Cancel alone that keeps the download out.
    typeInto(url, "https://example.com/a.zip");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(manager->list_tasks().empty());
}

TEST_F(NewDownloadDialogTest, BrowseReplacesFolderUnlessCancelled) {
    const auto chosen = dir.path() / "chosen";
    std::filesystem::create_directories(chosen);
    auto* browse = buttonOf(dialog.get(), "Browse...");
    const QString initial = folder->text();

    struct Seen {
        QString title, directory;
    };
    // Answers the chooser once it shows: picks `pick`, or cancels without one.
    auto answer = [](QTimer& timer, std::optional<QString> pick, Seen& seen) {
        // The click on Browse does not return until the chooser is closed, so the answer has to
        // come from a timer that fires inside the chooser's event loop. The timer and the result
        // are held by reference and must outlive the click, while the choice is copied because it
        // ends with this call.
        QObject::connect(&timer, &QTimer::timeout, [&timer, pick, &seen] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // The chooser may not be up yet, in which case the next tick, 20 ms later, tries
            // again.
            if (chooser == nullptr || !chooser->isVisible()) return;
            // Stopped before answering, so that no further tick answers the chooser again while it
            // closes.
            timer.stop();
            seen = {chooser->windowTitle(), chooser->directory().absolutePath()};
            if (!pick) {
                chooser->reject();
                return;
            }
            chooser->setDirectory(*pick);
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // chooser's own version still runs through the cast.
            static_cast<QDialog*>(chooser)->accept();
        });
        timer.start(20);
    };

    Seen cancelled;
    QTimer cancelTimer;
    answer(cancelTimer, std::nullopt, cancelled);
    browse->click();
    EXPECT_EQ(cancelled.title, "Select Output Folder");
    // The chooser opens at the folder that stands in the field.
    EXPECT_EQ(cancelled.directory, QDir(initial).absolutePath());
    EXPECT_EQ(folder->text(), initial);

    Seen picked;
    QTimer pickTimer;
    answer(pickTimer, qs(chosen), picked);
    browse->click();
    EXPECT_EQ(picked.title, "Select Output Folder");
    // Cleaned first, so that a different but equal spelling of the path does not fail the test.
    EXPECT_EQ(QDir::cleanPath(folder->text()), qs(chosen));
}

// Adding can only fail for an id that already exists, and the dialog never gives one: the error
// box of a failed add cannot be reached from the dialog with the real manager.

// ---------------------------------------------------------------------------------------------
// Batch download dialog

class BatchDownloadDialogTest : public AddingDialogFixture {
protected:
    void TearDown() override {
        dialog.reset();
        AddingDialogFixture::TearDown();
    }
    // A test may call this more than once. The earlier dialog is deleted, so the list and the
    // entry are looked up again each time.
    void open(const QStringList& urls) {
        dialog = std::make_unique<gui::BatchDownloadDialog>(urls, manager);
        dialog->show();
        list = dialog->findChild<QListWidget*>();
        entry = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(list && entry);
    }
    QStringList items() const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    QPushButton* button(const char* text) { return buttonOf(dialog.get(), text); }
    // "Remove Selected", "Clear All", OK.
    std::array<bool, 3> enabled() {
        return {button("Remove Selected")->isEnabled(), button("Clear All")->isEnabled(),
                okOf(dialog.get())->isEnabled()};
    }
    std::vector<BoxWatch::Seen> pressOk() {
        BoxWatch watch;
        okOf(dialog.get())->click();
        QTest::qWait(50);
        return watch.boxes;
    }
    void clickItem(int row, Qt::KeyboardModifiers modifiers = {}) {
        // Item views get mouse events on their viewport, and the item's rectangle is given in the
        // viewport's coordinates. The modifiers allow Ctrl clicks that add to the selection.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    }

    std::unique_ptr<gui::BatchDownloadDialog> dialog;
    QListWidget* list = nullptr;
    QLineEdit* entry = nullptr;
};

TEST_F(BatchDownloadDialogTest, ConstructorKeepsTrimmedNonBlankTexts) {
    open({"  https://example.com/a.zip ", "", "   ", "\tnot-an-address\n"});
    EXPECT_EQ(dialog->windowTitle(), "Batch Download");
    EXPECT_EQ(items(), QStringList({"https://example.com/a.zip", "not-an-address"}));
    // Nothing is selected yet, so Remove Selected is off while the other two follow from the list
    // having entries.
    EXPECT_EQ(enabled(), (std::array{false, true, true}));
    EXPECT_TRUE(dialog->findChild<QCheckBox*>()->isChecked());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

    open({"", " \t "});
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(enabled(), (std::array{false, false, false}));
}

TEST_F(BatchDownloadDialogTest, EntryAddsByReturnOrButton) {
    open({});
    QTest::keyClicks(entry, "  https://example.com/1.zip  ");
    QTest::keyClick(entry, Qt::Key_Return);
    // The entry is emptied after each link, ready for the next one.
    EXPECT_EQ(entry->text(), "");
    QTest::keyClicks(entry, "plain words");
    button("Add")->click();
    EXPECT_EQ(entry->text(), "");
    EXPECT_EQ(items(), QStringList({"https://example.com/1.zip", "plain words"}));
    EXPECT_EQ(enabled(), (std::array{false, true, true}));

    // The blank text is tried both ways, with Return and with the button, and neither adds a row.
    QTest::keyClicks(entry, "   ");
    QTest::keyClick(entry, Qt::Key_Return);
    button("Add")->click();
    EXPECT_EQ(list->count(), 2);
}

TEST_F(BatchDownloadDialogTest, ReturnInTheEntryOnlyAddsTheLink) {
    open({"https://example.com/first.zip"});
    entry->setFocus();
    QTest::keyClicks(entry, "https://example.com/second.zip");
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClick(entry, Qt::Key_Enter);  // the keypad's key, on an empty entry
    EXPECT_EQ(items(), QStringList({"https://example.com/first.zip", "https://example.com/second.zip"}));
    EXPECT_TRUE(dialog->isVisible());
    // Zero is also the value of Rejected, so it shows only that the dialog was not accepted. The
    // visibility check above is what shows that it is still open.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_TRUE(manager->list_tasks().empty());
}

// After a click on Paste, Return is for OK, not for a second paste.
TEST_F(BatchDownloadDialogTest, ReturnPressesOkAfterPaste) {
    open({});
    QApplication::clipboard()->setText("https://example.com/a.zip");
    auto* paste = button("Paste from Clipboard");
    QTest::mouseClick(paste, Qt::LeftButton);
    // Found by its text and switched off, so accepting adds the link without starting a download.
    for (auto* box : dialog->findChildren<QCheckBox*>()) {
        if (box->text() == "Start downloads immediately") box->setChecked(false);
    }
    BoxWatch watch;
    QTest::keyClick(paste, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(items(), QStringList({"https://example.com/a.zip"}));
    EXPECT_EQ(manager->list_tasks().size(), 1u);
}

TEST_F(BatchDownloadDialogTest, PasteSplitsAtEveryRunOfWhiteSpace) {
    open({"https://example.com/first"});
    // The line break of two characters, the two tabs and the four spaces each separate just once,
    // and white space at either end gives no empty rows. The four texts join the one already
    // there, which makes five.
    QApplication::clipboard()->setText("\n https://a.test/1\r\nhttps://a.test/2\t\thttps://a.test/3    not-checked \n");
    button("Paste from Clipboard")->click();
    EXPECT_EQ(items(), QStringList({"https://example.com/first", "https://a.test/1", "https://a.test/2",
                                    "https://a.test/3", "not-checked"}));
    QApplication::clipboard()->setText(" \n ");
    button("Paste from Clipboard")->click();
    EXPECT_EQ(list->count(), 5);
}

TEST_F(BatchDownloadDialogTest, SelectionDrivesRemoveAndClearEmpties) {
    open({"a", "b", "c", "d"});
    clickItem(1);
    // The Ctrl click keeps row 1 selected and adds row 3, so b and d go and a and c stay.
    clickItem(3, Qt::ControlModifier);
    EXPECT_EQ(enabled(), (std::array{true, true, true}));
    button("Remove Selected")->click();
    EXPECT_EQ(items(), QStringList({"a", "c"}));
    // Removing the selected rows leaves nothing selected, so the button goes off again by itself.
    EXPECT_FALSE(button("Remove Selected")->isEnabled());

    button("Select All")->click();
    EXPECT_EQ(list->selectedItems().size(), 2);
    EXPECT_TRUE(button("Remove Selected")->isEnabled());
    button("Remove Selected")->click();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(enabled(), (std::array{false, false, false}));

    QTest::keyClicks(entry, "x");
    button("Add")->click();
    // Nothing is selected here, as Clear All depends on the rows and not on the selection.
    button("Clear All")->click();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(enabled(), (std::array{false, false, false}));
}

TEST_F(BatchDownloadDialogTest, OkAddsEveryTextIntoTheDefaultFolderSorted) {
    // Texts that are not addresses are added like any other; a text made blank counts for nothing.
    open({"https://a.test/1.zip", "not an address", "ftp//broken", "https://a.test/2.mp4", "will be blanked"});
    // The constructor drops blank texts, so this one is blanked afterwards to show that OK leaves
    // such rows out too. Five rows become four downloads.
    list->item(4)->setText("   ");
    dialog->findChild<QCheckBox*>()->setChecked(false);
    EXPECT_TRUE(pressOk().empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());

    const auto tasks = manager->list_tasks();
    ASSERT_EQ(tasks.size(), 4u);
    // The manager has to list the downloads in the order of the rows for the comparison by index
    // to hold.
    const char* urls[] = {"https://a.test/1.zip", "not an address", "ftp//broken", "https://a.test/2.mp4"};
    const DownloadInfo defaults;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const DownloadInfo info = tasks[i]->info_copy();
        EXPECT_EQ(info.url, urls[i]);
        EXPECT_EQ(info.output_path, defaultDir.string());
        EXPECT_TRUE(info.output_is_folder);
        EXPECT_TRUE(info.sort_by_type);
        EXPECT_EQ(info.state.load(), DownloadState::Pending);
        EXPECT_EQ(info.suggested_filename, "");
        EXPECT_EQ(info.dynamic_segmentation, defaults.dynamic_segmentation);
    }
}

TEST_F(BatchDownloadDialogTest, StartImmediatelyStartsEachBeyondTheConcurrencyLimit) {
    // Set before OK is pressed. If the dialog merely queued the downloads, one at a time would run
    // and the wait for all three to be active together could not succeed.
    manager->max_concurrent = 1;
    QStringList urls;
    std::vector<std::filesystem::path> sources;
    for (const char* name : {"/b/one.zip", "/b/two.zip", "/b/three.zip"}) {
        // Slow enough to be seen running together.
        sources.push_back(serve(name, 128 * 1024, {{"ranges", "yes"}, {"rate", 64 * 1024}}));
        urls << qs(server.url(name));
    }
    open(urls);
    EXPECT_TRUE(pressOk().empty());

    const auto tasks = manager->list_tasks();
    ASSERT_EQ(tasks.size(), 3u);
    // Each is started on its own, so all three run together although the limit is one.
    EXPECT_TRUE(waitUntil(
        [&] { return std::ranges::all_of(tasks, [](const auto& t) { return engine::is_active(t->state()); }); }));
    // Fatal, because the files can be compared only once all three are complete.
    ASSERT_TRUE(waitUntil([&] {
        return std::ranges::all_of(tasks, [](const auto& t) { return t->state() == DownloadState::Completed; });
    }));
    // The default folder sorts them into the type subfolder.
    EXPECT_EQ(sha256_of_file(defaultDir / "Compressed" / "one.zip"), sha256_of_file(sources[0]));
    EXPECT_EQ(sha256_of_file(defaultDir / "Compressed" / "three.zip"), sha256_of_file(sources[2]));
}

// Adding fails only for an id that already exists and the dialog never gives one, so the warning
// of failed adds ("Added %1 downloads, %2 failed.") cannot be reached with the real manager.

}  // namespace
}  // namespace zandrel::test
