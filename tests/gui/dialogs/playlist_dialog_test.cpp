// The playlist dialog: a stand-in yt-dlp (a script in a program folder of the test's own) lists a
// playlist; the checked entries become media downloads of the real manager. Also the real yt-dlp on
// a page of the test server, and the ways in: the browser bridge, the main window, the new-download
// dialog.
#include "gui/dialogs/PlaylistDialog.h"

#include <signal.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/media/media_command.h"
#include "engine/media/media_tools.h"
#include "gui/bridge_fixture.h"
#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/stand_in_ytdlp.h"
#include "support/child_process.h"

namespace zandrel::test {
namespace {

using engine::DownloadState;
using gui::PlaylistDialog;
using gui::PlaylistRequest;

const QString playlistUrl = "https://www.youtube.com/playlist?list=PLzandrel";

// The stand-in's program folder, a private temporary folder for counting cookie files, the log in
// a file and the default download folder inside the test's folder.
class ToolFolder : public StandInYtDlp {
public:
    // The dialog's program folder is shared by all its instances, so the old value is read in the
    // initialiser list, before the body replaces it. The default folder is written to QSettings
    // here, so a fixture has to clear its settings before it builds a ToolFolder, not after.
    explicit ToolFolder(const std::filesystem::path& root)
        : StandInYtDlp(root), root_(root), oldProgramDir_(PlaylistDialog::programDir()) {
        QSettings().setValue("download/default_dir", qs(downloads()));
        PlaylistDialog::setProgramDir(programDir());
    }
    // Puts back the listing time-out as well, although the constructor leaves it alone: tests
    // shorten or lengthen it, and the value would carry over to the next test. The default_dir
    // setting is not undone here.
    ~ToolFolder() {
        PlaylistDialog::setProgramDir(oldProgramDir_);
        PlaylistDialog::setListingTimeout(PlaylistDialog::listingTimeout);
    }

    std::filesystem::path downloads() const { return root_ / "dl"; }

    // A stand-in that prints `playlist` as yt-dlp's -J does: one line of JSON.
    void listing(const QJsonObject& playlist) const {
        // Compact JSON holds no line feed of its own, so the added one ends the only line. The
        // script prints a file instead of echoing the text, so quotes and backslashes in titles
        // need no escaping for the shell.
        write_file(root_ / "listing.json", QJsonDocument(playlist).toJson(QJsonDocument::Compact).toStdString() + "\n");
        standIn("cat '" + (root_ / "listing.json").string() + "'");
    }

private:
    std::filesystem::path root_;
    std::filesystem::path oldProgramDir_;
};

// Has an id but no "url", so the dialog must build the address itself. A duration of 0 leaves the
// key out, which should give an empty duration cell and not 0:00.
QJsonObject entry(const QString& id, const QString& title, double duration = 0) {
    QJsonObject e{{"_type", "url"}, {"ie_key", "Youtube"}, {"id", id}, {"title", title}};
    if (duration > 0) e["duration"] = duration;
    return e;
}

// Eleven characters, as the site's video ids are.
QString videoId(int n) { return QString("vid%1").arg(n, 8, 10, QChar('0')); }
// The address expected for an entry that has only an id: watchUrl(1) ends in "v=vid00000001",
// three letters and eight digits.
QString watchUrl(int n) { return "https://www.youtube.com/watch?v=" + videoId(n); }

// Entries on a local port where nothing listens, so that a started download ends at once.
QString localUrl(int n) { return QString("http://127.0.0.1:9/v/%1").arg(n); }

// Counts from 1, so an entry's address, title and position in the list carry the same number: the
// third is /v/3, "Clip 3", 180 seconds. Its row in the table is one less.
QJsonObject playlistOf(const QString& title, int count) {
    QJsonArray entries;
    for (int i = 1; i <= count; ++i) {
        entries.append(QJsonObject{{"url", localUrl(i)}, {"title", QString("Clip %1").arg(i)}, {"duration", 60.0 * i}});
    }
    return QJsonObject{{"_type", "playlist"}, {"title", title}, {"entries", entries}};
}

class PlaylistDialogTest : public ManagerFixture {
protected:
    // The order matters: the base fixture provides the folder and the manager, the settings are
    // emptied, and only then does ToolFolder write its default folder into them. Clearing last
    // would send downloads to the default folder of the application.
    void SetUp() override {
        ManagerFixture::SetUp();
        QSettings().clear();
        tools.emplace(dir.path());
    }
    void TearDown() override {
        delete dialog.data();
        tools.reset();
        QSettings().clear();
        ManagerFixture::TearDown();
    }

    // Opens a dialog as a caller does and waits until its listing ended.
    void open(const PlaylistRequest& request = {playlistUrl, {}, {}, {}}) {
        // Replaces the pointer without deleting the dialog before it, so a test that opens several
        // deletes each one itself.
        dialog = new PlaylistDialog(manager, request);
        dialog->show();
        if (request.url.isEmpty()) return;
        // Compares with the Turkish text, so this helper waits properly only in Turkish. A failed
        // ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return status() != "Liste okunuyor..."; })) << status().toStdString();
    }
    // Takes the first label in the dialog's child order, so the status label has to stay ahead of
    // the others.
    QString status() const { return dialog->findChildren<QLabel*>().first()->text(); }
    QTreeWidget* table() const { return dialog->findChild<QTreeWidget*>(); }
    // Matches the start of the text because the number of checked rows follows it, as in
    // "İndirmeyi Başlat (4)". Returns null when the interface is in another language.
    QPushButton* startButton() const {
        for (auto* b : dialog->findChildren<QPushButton*>()) {
            if (b->text().startsWith("İndirmeyi Başlat")) return b;
        }
        return nullptr;
    }
    QPushButton* button(const QString& text) const { return withText<QPushButton>(dialog, text); }
    QComboBox* quality() const { return fieldOf<QComboBox>(dialog, "Kalite:"); }
    QLineEdit* folder() const { return fieldOf<QLineEdit>(dialog, "Kayıt klasörü:"); }
    QCheckBox* check(const QString& text) const { return withText<QCheckBox>(dialog, text); }
    // The data must be one of the box's own codes: findData gives -1 for an unknown one, and
    // setting that index clears the selection.
    void chooseQuality(const char* data) const { quality()->setCurrentIndex(quality()->findData(QString(data))); }
    QString defaultFolder(const QString& sub) const { return qs(tools->downloads()) + "/" + sub; }

    // Every row as "No|title|duration|checked|enabled".
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < table()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = table()->topLevelItem(i);
            // All five values go into one arg call, which fills the places in a single pass. With
            // chained calls a title containing "%3" would itself be filled in.
            out << QString("%1|%2|%3|%4|%5")
                       .arg(item->text(0), item->text(1), item->text(2),
                            item->checkState(0) == Qt::Checked ? "on" : "off",
                            item->flags().testFlag(Qt::ItemIsEnabled) ? "enabled" : "greyed");
        }
        return out;
    }

    std::optional<ToolFolder> tools;
    // Turns null when the dialog deletes itself after closing, which lets tests wait for that
    // moment and keeps TearDown from deleting it twice.
    QPointer<PlaylistDialog> dialog;
};

TEST_F(PlaylistDialogTest, ListsEntriesWithTheirPositionsAndGreysUnavailableOnes) {
    // Nine entries give six rows. Positions 3, 5 and 6 yield no web address (none at all, an id
    // with blanks, a file: link) and are left out. Positions 2 and 7 are listed but greyed, which
    // leaves 1, 4, 8 and 9 to check.
    QJsonArray entries{
        entry(videoId(1), "First", 75),
        entry(videoId(2), "[Private video]"),
        QJsonObject{{"title", "no address at all"}},
        QJsonObject{{"url", "https://media.test/v/4"}, {"title", "<b>Fourth</b> & co"}, {"duration", 3725}},
        entry("bad id with spaces", "an id that is no id"),
        QJsonObject{{"webpage_url", "file:///etc/passwd"}, {"title", "not a web link"}},
        entry(videoId(7), "[Deleted video]"),
        entry(videoId(8), "[Unavailable] in brackets only at the start"),
        entry(videoId(9), "[Live] kept"),
    };
    // Each character that is unfit for a folder name becomes one underscore, so "<i>Mix</i>:
    // Best?" is expected as "_i_Mix__i__ Best_" in the folder field, while the status shows it
    // unchanged.
    tools->listing(QJsonObject{{"title", "<i>Mix</i>: Best?"}, {"entries", entries}});
    open();

    // Titles come from the site: shown as they are, never as markup.
    auto* statusLabel = dialog->findChildren<QLabel*>().first();
    // The count covers every listed row, the two greyed ones included; the start button below
    // counts only the four checked ones.
    EXPECT_EQ(shownText(statusLabel->text(), statusLabel->textFormat()), "<i>Mix</i>: Best? - 6 video");
    EXPECT_EQ(shownText(table()->topLevelItem(2)->toolTip(1)), "<b>Fourth</b> & co");
    // Durations arrive in seconds: 75 reads 1:15, and 3725 is 3600 + 120 + 5, so 1:02:05. The
    // numbers in the first column jump from 2 to 4 to 7 because left-out entries keep their place
    // in the count.
    EXPECT_EQ(rows(),
              (QStringList{"1|First|1:15|on|enabled", "2|[Private video]||off|greyed",
                           "4|<b>Fourth</b> & co|1:02:05|on|enabled", "7|[Deleted video]||off|greyed",
                           "8|[Unavailable] in brackets only at the start||on|enabled", "9|[Live] kept||on|enabled"}));
    // The first column's item data carries what a download needs: the address under UserRole and
    // the playlist position under UserRole + 1. Row 2 holds position 4, so a row index must not be
    // used in place of the position.
    EXPECT_EQ(table()->topLevelItem(2)->data(0, Qt::UserRole).toString(), "https://media.test/v/4");
    EXPECT_EQ(table()->topLevelItem(2)->data(0, Qt::UserRole + 1).toInt(), 4);
    EXPECT_EQ(table()->topLevelItem(0)->data(0, Qt::UserRole).toString(), watchUrl(1));
    // The title becomes a folder only once cleaned.
    EXPECT_EQ(folder()->text(), defaultFolder("Videos/_i_Mix__i__ Best_"));
    EXPECT_EQ(startButton()->text(), "İndirmeyi Başlat (4)");

    button("Hiçbirini Seçme")->click();
    EXPECT_EQ(startButton()->text(), "İndirmeyi Başlat");
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_FALSE(button("Daha Sonra İndir")->isEnabled());
    button("Tümünü Seç")->click();
    EXPECT_EQ(startButton()->text(), "İndirmeyi Başlat (4)");   // the greyed rows stay unchecked
    table()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);  // as a click on the box does
    EXPECT_EQ(startButton()->text(), "İndirmeyi Başlat (3)");
    EXPECT_TRUE(button("Daha Sonra İndir")->isEnabled());
}

TEST_F(PlaylistDialogTest, ArgumentListCookiesAndWorkingFolder) {
    tools->listing(playlistOf("P", 1));
    engine::NetworkConfig config;
    config.proxy = "http://127.0.0.1:3128";
    config.proxy_user = "me";
    config.proxy_password = "p@ss";
    engine::set_network_config(config);
    // A user agent that reads like an option stays the option's value; the link after "--" stays a link.
    const QString url = playlistUrl + "&x=--exec";
    // The fields are the link, the cookies, the user agent and the referer, in that order. Both
    // the link and the user agent contain "--exec" to show that neither is read as an option.
    open({url, "sid=abc; lang=tr", "--exec=evil", "https://www.youtube.com/"});
    ASSERT_EQ(status(), "P - 1 video");

    const std::vector<std::string> args = tools->recordedArgs();
    // Has to be an ASSERT, since args[15] is read next. The arguments are recorded one to a line,
    // so the number of lines is the number of arguments.
    ASSERT_EQ(args.size(), 18u);  // one line more would mean an argument with a line feed
    // The file's name is made up at run time, so it is taken from the record and checked by its
    // folder and prefix before it goes into the expected list.
    const std::string cookieFile = args[15];
    EXPECT_TRUE(cookieFile.starts_with(tools->tmpDir().string() + "/zdr")) << cookieFile;
    const std::vector<std::string> expected{"--ignore-config",
                                            "--no-plugin-dirs",
                                            "-J",
                                            "--flat-playlist",
                                            "--yes-playlist",
                                            "--no-warnings",
                                            "--encoding",
                                            "utf-8",
                                            "--user-agent",
                                            "--exec=evil",
                                            "--referer",
                                            "https://www.youtube.com/",
                                            "--proxy",
                                            engine::proxy_url_with_credentials(),
                                            "--cookies",
                                            cookieFile,
                                            "--",
                                            url.toStdString()};
    EXPECT_EQ(args, expected);
    EXPECT_EQ(read_file(dir.path() / "cookies.seen"),
              engine::make_netscape_cookies(url.toStdString(), "sid=abc; lang=tr"));
    EXPECT_EQ(tools->cookieFilesLeft(), 0);  // gone with the listing
    EXPECT_EQ(read_file(dir.path() / "cwd"), (tools->programDir() / "tools").string() + "\n");
}

TEST_F(PlaylistDialogTest, FailuresAndEmptyListsOfferNothingToStart) {
    struct Case {
        const char* name;
        const char* script;  // nullptr: no tool in the program folder
        QString status;
        // Cases that name no time-out get the dialog's normal one; only the last case shortens it,
        // to 300 ms against a tool that sleeps for 30 seconds.
        std::chrono::milliseconds timeout = PlaylistDialog::listingTimeout;
    };
    // Two cases turn on a single point: a usable listing is still refused when the exit code is
    // not 0, and valid JSON that is an array is refused although the exit code is 0, with the
    // output itself shown as the reason.
    const Case cases[] = {
        {"an error line and a failure code: the last line, without its prefix",
         "printf 'WARNING: first\\nERROR: [youtube:tab] PLx: This playlist does not exist\\n' >&2; exit 1",
         "Liste okunamadı.\n[youtube:tab] PLx: This playlist does not exist"},
        {"failure without a word", "exit 2", "Liste okunamadı."},
        {"a listing with a failure code still failed", R"(echo '{"title":"T","entries":[]}'; exit 1)",
         "Liste okunamadı."},
        {"output that is no JSON object", "echo '[1,2]'", "Liste okunamadı.\n[1,2]"},
        {"an empty list", R"(echo '{"title":"Empty","entries":[]}')", "Bu listede indirilebilir video bulunamadı."},
        {"only entries without an address", R"(echo '{"entries":[{"title":"x"},{"url":"ftp://a.test/x"}]}')",
         "Bu listede indirilebilir video bulunamadı."},
        {"no tool", nullptr, "Liste okunamadı."},
        {"killed at the time-out", "exec sleep 30", "Liste okunamadı.", std::chrono::milliseconds(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the script of the case before, so that the case without one really finds no
        // tool.
        std::filesystem::remove_all(tools->programDir());
        if (c.script != nullptr) tools->standIn(c.script);
        PlaylistDialog::setListingTimeout(c.timeout);
        // The cookie is there so that a cookie file gets written; without it the check for
        // leftover files would prove nothing.
        open({playlistUrl, "sid=1", {}, {}});
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(table()->topLevelItemCount(), 0);
        EXPECT_FALSE(startButton()->isEnabled());
        EXPECT_FALSE(button("Daha Sonra İndir")->isEnabled());
        EXPECT_EQ(tools->cookieFilesLeft(), 0);
        delete dialog.data();
    }
    const std::string log = read_file(tools->logFile());
    // The log keeps the tool's two lines of error output on one line, with the line feed written
    // as a backslash and an n, which is what the doubled backslash here looks for.
    EXPECT_NE(log.find("yt-dlp playlist: WARNING: first\\nERROR: [youtube:tab]"), std::string::npos) << log;
}

TEST_F(PlaylistDialogTest, TheCountReadsInTheUsersLanguage) {
    WithLanguage with("de");
    const std::pair<int, QString> cases[] = {{1, "P - 1 Video"}, {2, "P - 2 Videos"}};
    for (const auto& [count, text] : cases) {
        tools->listing(playlistOf("P", count));
        // Not through open(), which waits for the Turkish text to go away: the German status
        // differs from it at once, so open() would return before the listing ended.
        dialog = new PlaylistDialog(manager, {playlistUrl, {}, {}, {}});
        dialog->show();
        ASSERT_TRUE(waitUntil([&] { return status() != "Liste wird gelesen..."; }));
        EXPECT_EQ(status(), text);
        EXPECT_EQ(startButton(), nullptr);  // the Turkish text is gone
        EXPECT_NE(withText<QPushButton>(dialog, QString("Download starten (%1)").arg(count)), nullptr);
        delete dialog.data();
    }
}

TEST_F(PlaylistDialogTest, WithoutAnAddressNothingIsListed) {
    tools->listing(playlistOf("P", 2));
    open({});
    // That something does not happen cannot be waited for, so a tool started by mistake gets 200
    // ms to leave its argument record.
    QTest::qWait(200);
    EXPECT_EQ(status(), "Liste okunuyor...");
    EXPECT_FALSE(startButton()->isEnabled());
    EXPECT_FALSE(button("Daha Sonra İndir")->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(tools->argvFile()));
}

TEST_F(PlaylistDialogTest, CheckedEntriesBecomeMediaDownloadsInThePlaylistsFolder) {
    struct Case {
        const char* name;
        int entries;
        const char* quality;
        bool numbering, subtitles, smartSpeed, startNow;
        // Counted from 0, while names carry the playlist position counted from 1. Unchecking row 1
        // of three drops position 2, so the names are "01 - Clip 1" and "03 - Clip 3": the numbers
        // keep the gap.
        std::vector<int> unchecked;  // rows the user unchecks
        std::vector<QString> names;  // the names of the downloads, in order
    };
    const Case cases[] = {
        {"video, numbered, subtitles, later", 3, "h720", true, true, true, false, {1}, {"01 - Clip 1", "03 - Clip 3"}},
        {"audio, plain names, started now", 2, "audio_mp3", false, true, false, true, {}, {"Clip 1", "Clip 2"}},
        {"a hundred and twenty rows number with three digits", 120, "h1080", true, false, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager lives through all the cases, so the downloads of the case before would
        // otherwise be counted again below.
        for (const auto& task : manager->list_tasks()) ASSERT_TRUE(manager->remove_task(task->info_copy().id));
        // Written before the dialog opens, because the test never touches the subtitles box and
        // relies on the dialog taking its state from the settings.
        QSettings().setValue("download/subtitles", c.subtitles);
        QSettings().setValue("download/subtitle_lang", "de");
        tools->listing(playlistOf("Road/Trip", c.entries));
        open({playlistUrl, "sid=abc", "Agent/1.0", "https://ref.test/"});
        chooseQuality(c.quality);
        check("Dosya adlarının başına liste sırasını ekle")->setChecked(c.numbering);
        check("Akıllı hız")->setChecked(c.smartSpeed);
        for (int row : c.unchecked) table()->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
        // The folder depends on the kind of quality, Music for audio and Videos for the rest, and
        // on the cleaned title: the slash in "Road/Trip" must not make a folder within a folder.
        const QString expectedFolder = defaultFolder(QString(c.quality).startsWith("audio") ? "Music/Road_Trip"
                                                                                            : "Videos/Road_Trip");
        ASSERT_EQ(folder()->text(), expectedFolder);
        (c.startNow ? startButton() : button("Daha Sonra İndir"))->click();

        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());  // accepted: closes and deletes itself
        EXPECT_TRUE(QFileInfo(expectedFolder).isDir());
        const auto tasks = manager->list_tasks();
        // The positions that should have become downloads, in list order: with row 1 unchecked
        // among three entries these are 1 and 3. The task at index i is compared with the i-th of
        // them.
        const std::vector<int> positions = [&] {
            std::vector<int> out;
            for (int i = 1; i <= c.entries; ++i) {
                if (std::find(c.unchecked.begin(), c.unchecked.end(), i - 1) == c.unchecked.end()) out.push_back(i);
            }
            return out;
        }();
        // Stops the test on a different count, since the loop indexes positions by task.
        ASSERT_EQ(tasks.size(), positions.size());
        for (size_t i = 0; i < tasks.size(); ++i) {
            const engine::DownloadInfo info = tasks[i]->info_copy();
            SCOPED_TRACE(info.suggested_filename);
            EXPECT_EQ(info.url, localUrl(positions[i]).toStdString());
            EXPECT_EQ(info.media_format, c.quality);
            if (i < c.names.size()) {
                EXPECT_EQ(info.suggested_filename, c.names[i].toStdString());
            }
            EXPECT_EQ(info.output_path, expectedFolder.toStdString());
            EXPECT_TRUE(info.output_is_folder);
            EXPECT_EQ(info.cookies, "sid=abc");
            EXPECT_EQ(info.user_agent, "Agent/1.0");
            // The request's referer serves the listing only; the downloads do not inherit it,
            // unlike the cookies and the user agent.
            EXPECT_EQ(info.referer, "");
            EXPECT_EQ(info.smart_speed, c.smartSpeed);
            // Audio carries no subtitles, whatever the box says.
            EXPECT_EQ(info.subtitles, c.subtitles && !QString(c.quality).startsWith("audio"));
            EXPECT_EQ(info.subtitle_lang, "de");
            EXPECT_TRUE(info.embed_subtitles);
            // A started download meets a port where nothing listens and may have ended by now, so
            // all that can be said is that it has left Pending.
            if (c.startNow) {
                EXPECT_NE(tasks[i]->state(), DownloadState::Pending);
            } else {
                EXPECT_EQ(tasks[i]->state(), DownloadState::Pending);
            }
        }
        // The width of the number follows the length of the list: two digits for three entries,
        // three for 120. Checking both ends shows that the short numbers are padded as well.
        if (c.entries == 120) {
            EXPECT_EQ(tasks.front()->info_copy().suggested_filename, "001 - Clip 1");
            EXPECT_EQ(tasks.back()->info_copy().suggested_filename, "120 - Clip 120");
        }
        EXPECT_EQ(QSettings().value("playlist/quality").toString(), c.quality);
        EXPECT_EQ(QSettings().value("download/smart_speed").toBool(), c.smartSpeed);
        // Choosing audio leaves the subtitles setting as it was, although the audio downloads
        // carry none, so the preference is still there for the next video.
        EXPECT_EQ(QSettings().value("download/subtitles").toBool(), c.subtitles);
    }
}

TEST_F(PlaylistDialogTest, QualityAndFolderFollowTheSettingsAndTheUser) {
    QSettings().setValue("playlist/quality", "audio_m4a");
    // The title cleans to nothing here, so the folder is plain "Music". The title "<>:|" further
    // down cleans to four underscores, which still counts as a name and gets its own folder.
    tools->listing(playlistOf(". . .", 1));  // only dots and blanks: no title folder
    open();
    EXPECT_EQ(quality()->currentData().toString(), "audio_m4a");
    EXPECT_EQ(folder()->text(), defaultFolder("Music"));
    auto* subtitlesBox = check("Altyazıyı da indir");
    EXPECT_FALSE(subtitlesBox->isEnabled());
    chooseQuality("h2160");
    EXPECT_EQ(quality()->currentText(), "Video - 2160p (4K)");
    EXPECT_EQ(folder()->text(), defaultFolder("Videos"));
    EXPECT_TRUE(subtitlesBox->isEnabled());
    // Once the user typed a folder, the quality no longer moves it.
    QTest::keyClicks(folder(), "X");
    const QString typed = folder()->text();
    chooseQuality("audio_mp3");
    EXPECT_EQ(folder()->text(), typed);
    EXPECT_FALSE(subtitlesBox->isEnabled());
    // The saved quality is taken up when a dialog opens, so the next part needs a new one.
    delete dialog.data();

    QSettings().setValue("playlist/quality", "h9999");  // no such entry: 1080p
    tools->listing(playlistOf("<>:|", 1));
    open();
    EXPECT_EQ(quality()->currentData().toString(), "h1080");
    EXPECT_EQ(folder()->text(), defaultFolder("Videos/____"));
}

TEST_F(PlaylistDialogTest, AFolderThatCannotBeMadeAddsNothing) {
    tools->listing(playlistOf("P", 2));
    open();
    // A plain file in the middle of the path makes creating the folder fail for any user, root
    // included, which a folder without write permission would not.
    write_file(dir.path() / "file", "x");
    folder()->setText(qs(dir.path() / "file" / "sub"));
    // Has to be in place before the click that brings up the message box.
    BoxWatch boxes;
    startButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes[0].text, "Kayıt klasörü oluşturulamadı.");
    EXPECT_TRUE(manager->list_tasks().empty());
    // The choices are saved only when the downloads are really added; a failed attempt must leave
    // neither tasks nor settings behind, and the dialog stays open for another folder.
    EXPECT_FALSE(QSettings().contains("playlist/quality"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PlaylistDialogTest, ClosingWhileListingLeavesNoToolProcess) {
    struct Case {
        const char* name;
        std::function<void(PlaylistDialog*)> close;
    };
    const Case cases[] = {
        {"İptal", [](PlaylistDialog* d) { withText<QPushButton>(d, "İptal")->click(); }},
        {"the close button", [](PlaylistDialog* d) { d->close(); }},
        {"Escape", [](PlaylistDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"deleted by its owner", [](PlaylistDialog* d) { delete d; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the wait below would be satisfied by the file of the case before, and the test
        // would watch a process that has long ended.
        std::filesystem::remove(dir.path() / "grandchild");
        // The tool starts a process of its own in the background and records its id. Ending only
        // the shell would leave that sleep running for up to a minute.
        tools->standIn(R"(sleep 60 & echo $! > "$out/grandchild"; sleep 60)");
        // Not through open(), which would wait for a listing that does not end here.
        dialog = new PlaylistDialog(manager, {playlistUrl, "sid=1", {}, {}});
        dialog->show();
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(dir.path() / "grandchild"); }));
        const pid_t tool = std::stoi(read_file(dir.path() / "pid"));
        const pid_t grandchild = std::stoi(read_file(dir.path() / "grandchild"));
        // Shows that the tool is still running before the close, so that its end afterwards is the
        // work of the close.
        ASSERT_FALSE(process_ended(tool));
        ASSERT_EQ(tools->cookieFilesLeft(), 1);

        c.close(dialog);
        // At once, before the dialog's deferred deletion runs.
        EXPECT_TRUE(process_ended(tool));
        // The grandchild is given a moment, unlike the tool itself, which must be gone as soon as
        // the close returns.
        EXPECT_TRUE(waitUntil([&] { return process_ended(grandchild); }));
        EXPECT_EQ(tools->cookieFilesLeft(), 0);
        EXPECT_TRUE(waitUntil([&] { return dialog.isNull(); }));  // deletes itself
    }
}

TEST_F(PlaylistDialogTest, RealYtDlpListsTheVideosOfAServedPage) {
    const engine::MediaTools real = engine::find_media_tools(ZANDREL_PROGRAM_DIR);
    if (!std::filesystem::exists(real.ytdlp)) GTEST_SKIP() << "no yt-dlp in " << ZANDREL_PROGRAM_DIR;
    for (const char* name : {"/a.mp4", "/b.mp4", "/c.mp4"}) serve(name, 1000);
    server.route("/list.html", {{"body",
                                 "<html><head><title>Local List</title></head><body>"
                                 "<video src=\"a.mp4\"></video><video src=\"b.mp4\"></video>"
                                 "<video src=\"c.mp4\"></video></body></html>"},
                                {"headers", {{"Content-Type", "text/html"}}}});
    PlaylistDialog::setProgramDir(ZANDREL_PROGRAM_DIR);
    // Shorter than the 110 seconds waited below, so a tool that hangs ends in the dialog's own
    // failure status instead of an expired wait.
    PlaylistDialog::setListingTimeout(std::chrono::seconds(100));
    dialog = new PlaylistDialog(manager, {QString::fromStdString(server.url("/list.html")), {}, {}, {}});
    dialog->show();
    ASSERT_TRUE(waitUntil([&] { return status() != "Liste okunuyor..."; }, std::chrono::seconds(110)));
    ASSERT_EQ(status(), "Local List - 3 video");
    EXPECT_EQ(folder()->text(), defaultFolder("Videos/Local List"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table()->topLevelItem(i)->text(0), QString::number(i + 1));
        EXPECT_EQ(table()->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString(),
                  server.url(std::string("/") + char('a' + i) + ".mp4"));
    }
}

// The ways in: each opens a dialog that lists exactly the link it was given.
class PlaylistWaysIn : public Bridge {
protected:
    void SetUp() override {
        Bridge::SetUp();
        tools.emplace(dir.path());
        tools->listing(playlistOf("P", 1));
    }
    void TearDown() override {
        // A dialog with the main window as parent is still a top-level widget, so this finds those
        // as well as the ones without a parent. They go before the tool folder and the base
        // fixture are taken down.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<PlaylistDialog*>(w) != nullptr) delete w;
        }
        tools.reset();
        Bridge::TearDown();
    }
    // The one playlist dialog that is open, once its tool ran with `url` last; closed afterwards.
    PlaylistDialog* openedFor(const QString& url) {
        PlaylistDialog* found = nullptr;
        waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<PlaylistDialog*>(w); d != nullptr && d->isVisible()) found = d;
            }
            const auto args = tools->recordedArgs();
            // The link is the last argument, after "--". Comparing it shows that the tool was
            // started for this very link and not for an earlier one.
            return found != nullptr && !args.empty() && args.back() == url.toStdString();
        });
        return found;
    }
    // Called between two ways in: a dialog left open could be taken for the next one, and an old
    // argument record could be taken for a new run.
    void closeAll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<PlaylistDialog*>(w)) delete d;
        }
        std::filesystem::remove(tools->argvFile());
    }
    std::optional<ToolFolder> tools;
};

TEST_F(PlaylistWaysIn, TheBridgeOpensItWithThePagesHeaders) {
    RawClient client(socketPath);
    client.send(QJsonObject{{"action", "add_playlist"},
                            {"url", playlistUrl},
                            {"cookies", "sid=abc"},
                            {"user_agent", "Agent/2.0"},
                            {"referer", "https://www.youtube.com/watch?v=x"}});
    EXPECT_EQ(client.reply().value_or("<no reply>"), R"({"status":"pending"})");
    PlaylistDialog* shown = openedFor(playlistUrl);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), nullptr);
    const auto args = tools->recordedArgs();
    // Guards the iterators below. Eight fixed arguments come first, so the user agent and referer
    // pairs fill places 8 to 11.
    ASSERT_GE(args.size(), 12u);
    EXPECT_EQ(
        std::vector<std::string>(args.begin() + 8, args.begin() + 12),
        (std::vector<std::string>{"--user-agent", "Agent/2.0", "--referer", "https://www.youtube.com/watch?v=x"}));
    EXPECT_EQ(read_file(dir.path() / "cookies.seen"),
              engine::make_netscape_cookies(playlistUrl.toStdString(), "sid=abc"));
}

TEST_F(PlaylistWaysIn, TheMainWindowAndTheNewDownloadDialogOpenIt) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> trigger;
    };
    const Case cases[] = {
        {"a dropped link",
         [&](const QString& url) {
             QMimeData data;
             data.setUrls({QUrl(url)});
             window->handleDrop(&data);
         }},
        {"a pasted link",
         [&](const QString& url) {
             // The link must be on the clipboard before onPasteUrl runs, as that call is given no
             // address.
             QApplication::clipboard()->setText(url);
             window->onPasteUrl();
         }},
        {"a watched clipboard",
         [&](const QString& url) {
             // Switched on before the clipboard changes, since the change itself is the trigger
             // here and nothing else is called.
             QSettings().setValue("general/monitor_clipboard", true);
             QApplication::clipboard()->setText(url);
         }},
        {"the playlist prompt",
         [&](const QString& url) {
             QApplication::clipboard()->clear();
             // onPlaylistDownload does not return until its prompt is closed, so the answer is
             // scheduled beforehand and given from within the prompt's own event loop. The blanks
             // around the link must be trimmed, because openedFor looks for the bare link.
             QTimer::singleShot(50, [url] {
                 for (QWidget* w : QApplication::topLevelWidgets()) {
                     if (auto* input = qobject_cast<QInputDialog*>(w); input != nullptr && input->isVisible()) {
                         input->setTextValue(" " + url + " ");
                         input->accept();
                     }
                 }
             });
             window->onPlaylistDownload();
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A different link for each case, ending in 1, 2, 3 and 4, so a record from one way in
        // cannot pass for another.
        const QString url = playlistUrl + QString::number(++n);
        c.trigger(url);
        PlaylistDialog* shown = openedFor(url);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parentWidget(), window.get());
        closeAll();
    }
    // Left on, a later change of the clipboard could open a playlist dialog that no test expects.
    QSettings().remove("general/monitor_clipboard");

    // The new-download dialog hands a playlist link over and closes; the playlist dialog gets the
    // new-download dialog's parent.
    gui::NewDownloadDialog newDownload(manager, window.get());
    newDownload.setUrl(playlistUrl);
    newDownload.show();
    auto* ok = newDownload.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    ok->click();
    EXPECT_EQ(newDownload.result(), QDialog::Accepted);
    PlaylistDialog* shown = openedFor(playlistUrl);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parentWidget(), window.get());
    // The playlist link itself must not become a download; only entries the user checks in the
    // playlist dialog do.
    EXPECT_TRUE(manager->list_tasks().empty());
}

}  // namespace
}  // namespace zandrel::test
