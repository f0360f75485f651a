/*
 * Drives the download dialog and its subtitle widget as a user would, finding fields and buttons
 * by their Turkish labels, and checks what ends up on screen, in QSettings and in the manager's
 * task list. A dialog test opens the dialog on a record like the bridge's, changes fields, presses
 * a button and reads the record back from the task that was added. QSettings carries choices from
 * one dialog to the next, so the fixture clears the keys around each test. The manager's list
 * outlives a dialog too, so loops that add downloads remove the earlier tasks first. The dialog
 * deletes itself on closing, which is why tests hold it weakly and flush deferred deletions before
 * asking whether it is gone.
 */
#include "gui/dialogs/DownloadInfoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "gui/dialogs/DownloadProgressDialog.h"
#include "gui/dialogs/SubtitleOptions.h"
#include "gui/gui_fixture.h"

namespace zandrel::test {
namespace {

using engine::DownloadInfo;
using engine::DownloadState;

// What the combo box offers, as "text=data".
QStringList entriesOf(const QComboBox* combo) {
    QStringList out;
    // Data is compared as text, so an entry whose data is empty ends in a bare "=", as in "Tüm
    // diller=", and the integer 0 reads as "=0".
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i) + "=" + combo->itemData(i).toString();
    return out;
}

// Gives queued events 30 ms to run, then delivers pending deleteLater() requests explicitly.
// Without the second step a dialog that closed itself could still be alive when a test checks its
// QPointer.
void settle() {
    QTest::qWait(30);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The media qualities as the bridge passes them: videos, one without a size, the audio entries.
const QJsonArray mediaFormats{
    QJsonObject{{"id", "137"}, {"label", "1080p MP4"}, {"size", 105000000}},
    QJsonObject{{"id", "22"}, {"label", "720p MP4"}, {"size", 0}},
    QJsonObject{{"id", "18"}, {"label", "360p MP4"}},
    QJsonObject{{"audio", true}, {"id", "audio_mp3"}, {"label", "MP3"}, {"size", 5000000}},
    QJsonObject{{"audio", true}, {"id", "audio_m4a"}, {"label", "M4A"}, {"size", 5000000}},
    QJsonObject{{"id", "huge"}, {"label", "4320p WEBM"}, {"size", 1e300}},
};

// The stored choices that a dialog reads when it opens and writes when it adds a download. A new
// setting of the dialog belongs here, or its value would leak from one test into the next.
const char* const settingsKeys[] = {"download/default_dir", "download/smart_speed",   "download/open_when_done",
                                    "download/subtitles",   "download/subtitle_lang", "download/embed_subtitles"};

// Keeps one dialog at a time, together with pointers to the fields that tests use most. The
// settings keys are cleared both before and after a test, so neither an earlier run nor this one
// influences later results.
class InfoDialogFixture : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        for (const char* k : settingsKeys) QSettings().remove(k);
        downloads = dir.path() / "Downloads";  // not there yet: adding creates it
        // Must follow the loop above, which removes this key as well.
        QSettings().setValue("download/default_dir", qs(downloads));
    }
    void TearDown() override {
        // The dialog and the progress windows go before the base class is torn down, because the
        // dialog was constructed with the manager. If the dialog has already deleted itself,
        // data() is null and the delete does nothing.
        delete dialog.data();
        for (auto* progress : progressWindows()) delete progress;
        for (const char* k : settingsKeys) QSettings().remove(k);
        ManagerFixture::TearDown();
    }

    // The record the bridge builds for a link, an image or a media download.
    DownloadInfo bridgeRecord(const std::string& url, const std::string& file, int64_t size = -1) const {
        DownloadInfo info;
        info.url = url;
        info.suggested_filename = file;
        info.total_size = size;
        info.referer = "https://page.example/";
        info.user_agent = "Browser/1.0";
        info.cookies = "sid=1";
        info.output_path = qs(downloads).toStdString();
        info.output_is_folder = true;
        return info;
    }
    // Replaces the current dialog and looks its fields up again, since the old pointers died with
    // the old dialog. The quality and image format rows exist only for some kinds of download, so
    // those two may be null afterwards, while folder and name must exist. ASSERT_TRUE leaves only
    // this function, so a failure here does not by itself stop the calling test.
    void open(DownloadInfo info, bool image = false, QJsonArray formats = {}, const QString& preselected = {}) {
        delete dialog.data();
        dialog = new gui::DownloadInfoDialog(manager, std::move(info), image, std::move(formats), preselected);
        dialog->show();
        folder = fieldOf<QLineEdit>(dialog, "Kayıt klasörü:");
        name = fieldOf<QLineEdit>(dialog, "Dosya adı:");
        quality = fieldOf<QComboBox>(dialog, "Kalite:");
        imageFormat = fieldOf<QComboBox>(dialog, "Resim formatı:");
        ASSERT_TRUE(folder && name);
    }
    QCheckBox* check(const char* text) const { return withText<QCheckBox>(dialog, text); }
    QString sizeText() const { return fieldOf<QLabel>(dialog, "Boyut:")->text(); }
    // Presses a button as a user does, answering every message box; returns the boxes seen.
    std::vector<BoxWatch::Seen> press(const char* button) {
        // The watch has to exist before the click, because a modal message box keeps click() from
        // returning until something answers it. settle() then lets a closed dialog be destroyed,
        // so callers can test `dialog` right after this returns.
        BoxWatch watch;
        withText<QPushButton>(dialog, button)->click();
        settle();
        return watch.boxes;
    }
    // Pressing `button` shows one warning with `text` and changes nothing: no download, no
    // progress window, the dialog still open.
    void expectRefused(const char* button, const QString& text) {
        // The check that the manager has no tasks covers the whole list, not just this press, so a
        // caller must start with an empty list. The ASSERT on the number of boxes guards boxes[0],
        // and the one on `dialog` guards the dereference after it.
        const auto boxes = press(button);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Zandrel");
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(manager->list_tasks().empty());
        EXPECT_TRUE(progressWindows().empty());
    }
    // Searches the application's top-level widgets by type, so the windows are found although the
    // fixture has no pointer to them. The result is a separate vector, which lets callers delete
    // the windows while looping over it.
    static std::vector<gui::DownloadProgressDialog*> progressWindows() {
        std::vector<gui::DownloadProgressDialog*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<gui::DownloadProgressDialog*>(w)) out.push_back(p);
        }
        return out;
    }
    DownloadInfo onlyRecord() const {
        const auto tasks = manager->list_tasks();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. With an empty list the failure is recorded and a default record is returned,
        // which avoids calling front() on nothing.
        EXPECT_EQ(tasks.size(), 1u);
        return tasks.empty() ? DownloadInfo{} : tasks.front()->info_copy();
    }

    // Base folder of the automatic choice; the dialog adds "/Music", "/Videos" and the like below
    // it.
    std::filesystem::path downloads;
    // Turns null by itself when the dialog is destroyed, so it doubles as the test for "closed and
    // deleted".
    QPointer<gui::DownloadInfoDialog> dialog;
    // This pointer and the three below belong to the dialog and dangle once it is gone. Use them
    // only while `dialog` is not null, and only after open() has refreshed them.
    QLineEdit* folder = nullptr;
    QLineEdit* name = nullptr;
    QComboBox* quality = nullptr;
    QComboBox* imageFormat = nullptr;
};

// The form's rows in order: a label's text, or the first check box of a row without a label.
QStringList rowsOf(QWidget* root) {
    // Searches depth first for a check box: the item's own widget, then that widget's children,
    // then the items of a nested layout. "?" means nothing was found and makes the search go on to
    // the next sibling. It is a std::function because a lambda held in `auto` could not name
    // itself for the recursion.
    const std::function<QString(QLayoutItem*)> firstCheck = [&](QLayoutItem* item) -> QString {
        if (auto* c = qobject_cast<QCheckBox*>(item->widget())) return c->text();
        if (item->widget() != nullptr) {
            const auto checks = item->widget()->findChildren<QCheckBox*>();
            return checks.isEmpty() ? QString("?") : checks.front()->text();
        }
        for (int i = 0; item->layout() != nullptr && i < item->layout()->count(); ++i) {
            if (const QString t = firstCheck(item->layout()->itemAt(i)); t != "?") return t;
        }
        return "?";
    };
    QStringList rows;
    auto* form = root->findChild<QFormLayout*>();
    for (int row = 0; row < form->rowCount(); ++row) {
        // A labelled row is named by its label alone, so the field beside it plays no part in the
        // result.
        if (QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole)) {
            rows << qobject_cast<QLabel*>(label->widget())->text();
        } else {
            // An unlabelled row may keep its content in the field role or span both columns, so
            // both are tried. A row made of several widgets is named by its first check box; the
            // subtitle row, for one, reads "[Altyazıyı da indir]".
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            rows << "[" + firstCheck(field != nullptr ? field : form->itemAt(row, QFormLayout::SpanningRole)) + "]";
        }
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Subtitle options

class SubtitleOptionsTest : public InfoDialogFixture {};

TEST_F(SubtitleOptionsTest, OffersEveryInterfaceLanguageAndAll) {
    gui::SubtitleOptions options;
    auto* list = options.findChild<QComboBox*>();
    QStringList expected;
    // An entry's data is only the part of the code before the underscore: "pt_BR" is stored as
    // "pt". The entry for all languages comes last and has empty data.
    for (const auto& [code, native] : gui::availableLanguages()) expected << native + "=" + code.section('_', 0, 0);
    expected << "Tüm diller=";
    EXPECT_EQ(entriesOf(list), expected);
}

TEST_F(SubtitleOptionsTest, StartsFromTheStoredChoices) {
    const QString ownLanguage = gui::currentLanguage().section('_', 0, 0);
    // An invalid QVariant stands for a key that is not set, which selects the interface language.
    // That differs from a stored empty string, which selects the entry for all languages. With
    // index -1 the expected position is looked up by data, so the test does not depend on the
    // order of the languages.
    const struct {
        QVariant stored;
        QString data;  // of the current language entry
        int index;     // -1: whichever entry carries `data`
    } cases[] = {
        // Not an interface language, and a whole code that is no entry's data: the first entry.
        {{}, ownLanguage, -1}, {"de", "de", -1}, {"pt", "pt", -1}, {"", "", -1}, {"xx", {}, 0}, {"pt_BR", {}, 0},
    };
    for (const auto& c : cases) {
        if (c.stored.isValid()) {
            QSettings().setValue("download/subtitle_lang", c.stored);
        } else {
            QSettings().remove("download/subtitle_lang");
        }
        gui::SubtitleOptions options;
        auto* list = options.findChild<QComboBox*>();
        const int index = c.index >= 0 ? c.index : list->findData(c.data);
        // findData() returns -1 when no entry matches. Stopping here keeps a missing language from
        // being compared as if it were a position.
        ASSERT_GE(index, 0);
        EXPECT_EQ(list->currentIndex(), index) << c.stored.toString().toStdString();
    }
    // The loop only touched the language key, so the two check boxes show their defaults:
    // subtitles off, embedding on.
    gui::SubtitleOptions fresh;
    EXPECT_FALSE(withText<QCheckBox>(&fresh, "Altyazıyı da indir")->isChecked());
    EXPECT_TRUE(withText<QCheckBox>(&fresh, "Videonun içine göm")->isChecked());
    EXPECT_EQ(withText<QCheckBox>(&fresh, "Videonun içine göm")->toolTip(),
              "Altyazı ayrı bir dosya olmaz, oynatıcıda açılıp kapatılabilir.");
}

// Separates what goes into the record from what is remembered. The record gets subtitles only when
// they are both available and wanted, while save() keeps the boxes as the user left them. For
// {false, true, true, "de"} the record says false but the setting says true, so a later video
// starts with subtitles ticked again.
TEST_F(SubtitleOptionsTest, AppliesOnlyWhileAvailableAndSavesAsLeft) {
    const struct {
        bool available, wanted, embed;
        const char* lang;
        bool subtitles;
    } cases[] = {
        // Unavailable (an audio quality): no subtitles, the boxes kept as they were.
        {true, true, true, "de", true},   {true, true, false, "", true},      {true, false, true, "fr", false},
        {false, true, true, "de", false}, {false, false, false, "ru", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << c.wanted << c.embed << c.lang);
        {
            // The block destroys this widget before the settings are read, so the next one can
            // learn the choices only from QSettings.
            gui::SubtitleOptions options;
            auto* wanted = withText<QCheckBox>(&options, "Altyazıyı da indir");
            auto* embed = withText<QCheckBox>(&options, "Videonun içine göm");
            auto* list = options.findChild<QComboBox*>();
            wanted->setChecked(c.wanted);
            embed->setChecked(c.embed);
            list->setCurrentIndex(list->findData(QString(c.lang)));
            options.setAvailable(c.available);
            EXPECT_EQ(wanted->isEnabled(), c.available);
            EXPECT_EQ(list->isEnabled(), c.available && c.wanted);
            EXPECT_EQ(embed->isEnabled(), c.available && c.wanted);

            DownloadInfo info;
            // Starts as the opposite of the expected value, so the check fails if applyTo() leaves
            // the field untouched.
            info.subtitles = !c.subtitles;
            options.applyTo(info);
            EXPECT_EQ(info.subtitles, c.subtitles);
            // Language and embedding are written even when subtitles are off, so a record without
            // subtitles may still carry "de" or true here.
            EXPECT_EQ(info.subtitle_lang, c.lang);
            EXPECT_EQ(info.embed_subtitles, c.embed);
            options.save();
        }
        EXPECT_EQ(QSettings().value("download/subtitles").toBool(), c.wanted);
        EXPECT_EQ(QSettings().value("download/subtitle_lang").toString(), c.lang);
        EXPECT_EQ(QSettings().value("download/embed_subtitles").toBool(), c.embed);
        // The next widget starts where this one was left.
        gui::SubtitleOptions next;
        EXPECT_EQ(withText<QCheckBox>(&next, "Altyazıyı da indir")->isChecked(), c.wanted);
        EXPECT_EQ(withText<QCheckBox>(&next, "Videonun içine göm")->isChecked(), c.embed);
        EXPECT_EQ(next.findChild<QComboBox*>()->currentData().toString(), c.lang);
    }
}

// ---------------------------------------------------------------------------------------------
// Download information dialog

class DownloadInfoDialogTest : public InfoDialogFixture {};

// Opens the dialog for links, media and images and compares the whole form. Expected rows are put
// together as the common part, the rows of the kind, then the tail, so a row that moves or turns
// up in the wrong kind fails the comparison.
TEST_F(DownloadInfoDialogTest, ShowsTheRowsOfEachKind) {
    const QString d = qs(downloads);
    const QStringList common = {"Adres:", "Kayıt klasörü:", "Dosya adı:"};
    const QStringList tail = {"Boyut:", "[Akıllı hız]", "Bitince:"};
    const QStringList media = {"Kalite:", "[Sadece bir kısmını indir]", "[Altyazıyı da indir]"};
    const QStringList image = {"Resim formatı:", "[Arka planı otomatik temizle]"};
    // Sizes are shown in units of 1024 with one decimal: 1536 gives "1.5 KB", 105000000 / 1048576
    // gives "100.1 MB" and 5000000 gives "4.8 MB". Zero, or a number too large for 64 bits such as
    // 1e300, shows as unknown. Ids match by exact case, so "AUDIO_MP3" matches none and the first
    // entry is taken, with that entry's size instead of the record's 9.
    const struct {
        const char* what;
        std::string file;
        int64_t size;
        bool image;
        QJsonArray formats;
        QString preselected;
        QStringList rows;
        QString sizeText, folder, quality;
        bool subtitles;  // available
    } cases[] = {
        {"link", "report.pdf", 1536, false, {}, {}, common + tail, "1.5 KB", d + "/Documents", {}, false},
        {"unknown size", "notes", 0, false, {}, {}, common + tail, "Bilinmiyor", d, {}, false},
        {"media", "Clip", -1, false, mediaFormats, "137", common + media + tail, "100.1 MB", d + "/Videos",
         "Video - 1080p MP4", true},
        {"no size", "Clip", -1, false, mediaFormats, "22", common + media + tail, "Bilinmiyor", d + "/Videos",
         "Video - 720p MP4", true},
        {"audio", "Clip", -1, false, mediaFormats, "audio_mp3", common + media + tail, "4.8 MB", d + "/Music",
         "Yalnızca ses - MP3", false},
        {"size beyond 64 bits", "Clip", -1, false, mediaFormats, "huge", common + media + tail, "Bilinmiyor",
         d + "/Videos", "Video - 4320p WEBM", true},
        {"unknown format", "Clip", 9, false, mediaFormats, "AUDIO_MP3", common + media + tail, "100.1 MB",
         d + "/Videos", "Video - 1080p MP4", true},
        {"image", "photo.jpg", 2048, true, {}, {}, common + image + tail, "2.0 KB", d + "/Pictures", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(bridgeRecord("https://example.com/x?a=1", c.file, c.size), c.image, c.formats, c.preselected);
        EXPECT_EQ(dialog->windowTitle(), "İndirme Bilgisi");
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(rowsOf(dialog), c.rows);
        auto* address = fieldOf<QLineEdit>(dialog, "Adres:");
        EXPECT_EQ(address->text(), "https://example.com/x?a=1");
        EXPECT_TRUE(address->isReadOnly());
        EXPECT_EQ(name->text(), QString::fromStdString(c.file));
        EXPECT_EQ(sizeText(), c.sizeText);
        EXPECT_EQ(folder->text(), QDir::toNativeSeparators(c.folder));
        // The quality row must exist exactly when formats were passed. ASSERT stops the test on a
        // mismatch, before the block below can skip its checks unnoticed.
        ASSERT_EQ(quality != nullptr, !c.formats.isEmpty());
        if (quality != nullptr) {
            EXPECT_EQ(quality->currentText(), c.quality);
            // The entries keep the order in which the formats came in, and only the "audio" flag
            // decides the prefix. Other tests rely on these positions when they select a quality
            // by index.
            EXPECT_EQ(entriesOf(quality), QStringList({"Video - 1080p MP4=137", "Video - 720p MP4=22",
                                                       "Video - 360p MP4=18", "Yalnızca ses - MP3=audio_mp3",
                                                       "Yalnızca ses - M4A=audio_m4a", "Video - 4320p WEBM=huge"}));
            EXPECT_EQ(check("Altyazıyı da indir")->isEnabled(), c.subtitles);
            // Both time fields stay disabled until the box for downloading only a part is ticked.
            for (auto* time : dialog->findChildren<QTimeEdit*>()) {
                EXPECT_EQ(time->displayFormat(), "H:mm:ss");
                EXPECT_FALSE(time->isEnabled());
            }
        }
        ASSERT_EQ(imageFormat != nullptr, c.image);
        if (imageFormat != nullptr) {
            EXPECT_EQ(entriesOf(imageFormat),
                      QStringList({"Orijinal format=", "JPG=jpg", "PNG=png", "WebP=webp", "AVIF=avif", "BMP=bmp",
                                   "TIFF=tiff", "GIF=gif", "ICO (simge)=ico"}));
            // The original format is preselected whatever the file's extension is, so opening the
            // dialog alone does not rename the image.
            EXPECT_EQ(imageFormat->currentIndex(), 0);
        }
        auto* whenDone = fieldOf<QComboBox>(dialog, "Bitince:");
        EXPECT_EQ(entriesOf(whenDone), QStringList({"Hiçbir şey yapma=0", "Dosyayı aç=1", "Klasörünü aç=2"}));
        EXPECT_FALSE(check("Akıllı hız")->isChecked());
        EXPECT_TRUE(withText<QPushButton>(dialog, "İndirmeyi Başlat")->isDefault());
    }
}

// The quality list names the kind of one stream: a video, in the singular, in every language.
TEST_F(DownloadInfoDialogTest, QualityListNamesAVideoInTheSingular) {
    const QJsonArray formats{QJsonObject{{"id", "18"}, {"label", "MP4"}, {"size", 0}}};
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Video - MP4"}, {"de", "Video - MP4"},    {"fr", "Vidéo - MP4"},
        {"es", "Vídeo - MP4"}, {"pt_BR", "Vídeo - MP4"}, {"ru", "Видео - MP4"},
    };
    for (const auto& [lang, text] : cases) {
        SCOPED_TRACE(lang);
        // Set before the dialog is built, so that its texts are created in this language. Being
        // declared first it is also destroyed last, after the dialog.
        WithLanguage with(lang);
        gui::DownloadInfoDialog media(manager, bridgeRecord("https://video.example/watch?v=1", "Clip"), false, formats,
                                      "18");
        QStringList items;
        // Scans every combo box, because the "Kalite:" label is itself translated and looking the
        // field up by its Turkish text would fail in these languages.
        for (auto* combo : media.findChildren<QComboBox*>()) {
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        }
        EXPECT_TRUE(items.contains(QString::fromUtf8(text))) << items.join(" | ").toStdString();
    }
}

TEST_F(DownloadInfoDialogTest, StartsFromTheStoredChoices) {
    // A stored action that is out of range (7) or not a number ("x") falls back to the first
    // entry, which does nothing when done. An unset smart speed counts as off.
    const struct {
        QVariant smart, whenDone;
        bool checked;
        int index;
    } cases[] = {{true, 2, true, 2}, {false, 1, false, 1}, {{}, 7, false, 0}, {true, "x", true, 0}};
    for (const auto& c : cases) {
        if (c.smart.isValid()) {
            QSettings().setValue("download/smart_speed", c.smart);
        } else {
            QSettings().remove("download/smart_speed");
        }
        QSettings().setValue("download/open_when_done", c.whenDone);
        open(bridgeRecord("https://example.com/a.zip", "a.zip"));
        EXPECT_EQ(check("Akıllı hız")->isChecked(), c.checked) << c.smart.toString().toStdString();
        EXPECT_EQ(fieldOf<QComboBox>(dialog, "Bitince:")->currentIndex(), c.index)
            << c.whenDone.toString().toStdString();
    }
}

// The folder is derived again from the extension at each change of the name: "a.mp3" gives Music,
// "a.zip" gives Compressed, and a name without an extension returns to the base folder. Typing a
// folder ends this for good, so "b.mp4" no longer leads to Videos.
TEST_F(DownloadInfoDialogTest, AutomaticFolderFollowsTheNameUntilTheUserTypesOne) {
    const QString d = QDir::toNativeSeparators(qs(downloads));
    open(bridgeRecord("https://example.com/a.mp3", "a.mp3"));
    EXPECT_EQ(folder->text(), d + "/Music");
    typeInto(name, "a.zip");
    EXPECT_EQ(folder->text(), d + "/Compressed");
    typeInto(name, "a");
    EXPECT_EQ(folder->text(), d);

    typeInto(folder, "/tmp/mine");
    typeInto(name, "b.mp4");
    EXPECT_EQ(folder->text(), "/tmp/mine");
}

TEST_F(DownloadInfoDialogTest, AudioQualityMovesToMusicUntilTheUserPicksAFolder) {
    const QString d = QDir::toNativeSeparators(qs(downloads));
    open(bridgeRecord("https://example.com/watch", "Clip"), false, mediaFormats, "137");
    check("Altyazıyı da indir")->setChecked(true);
    // Index 3 is "audio_mp3" in mediaFormats; index 1 below is the 720p video and index 4 is
    // "audio_m4a".
    quality->setCurrentIndex(3);
    EXPECT_EQ(folder->text(), d + "/Music");
    EXPECT_EQ(sizeText(), "4.8 MB");
    EXPECT_FALSE(check("Altyazıyı da indir")->isEnabled());
    EXPECT_FALSE(check("Videonun içine göm")->isEnabled());
    // Audio only disables the box and leaves its tick in place, which is why going back to a video
    // makes the embedding box usable again without another click.
    EXPECT_TRUE(check("Altyazıyı da indir")->isChecked());
    quality->setCurrentIndex(1);
    EXPECT_EQ(folder->text(), d + "/Videos");
    EXPECT_TRUE(check("Videonun içine göm")->isEnabled());

    // Picking a folder in the chooser ends the automatic folder; cancelling changes nothing.
    const auto chosen = dir.path() / "chosen";
    std::filesystem::create_directories(chosen);
    // Cancelling comes first on purpose: it expects the automatic Videos folder, which no longer
    // applies once a folder has been picked.
    for (const bool pick : {false, true}) {
        QString title;
        BoxWatch objections;  // a chooser that objects to the pick is answered, then closed
        QTimer timer;
        // The chooser is modal, so the click() below does not return until it closes. The timer
        // therefore drives it from inside the chooser's own event loop, polling every 20 ms until
        // it is visible.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (chooser == nullptr || !chooser->isVisible()) return;
            // A title that is already set means an earlier tick tried to accept and the chooser is
            // still open. It is rejected then, so the test fails on the folder check instead of
            // hanging.
            if (!title.isEmpty() || !pick) {
                title = chooser->windowTitle();
                return chooser->reject();
            }
            title = chooser->windowTitle();
            chooser->setDirectory(qs(chosen));
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base class is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(chooser)->accept();
        });
        timer.start(20);
        withText<QPushButton>(dialog, "Gözat...")->click();
        EXPECT_EQ(title, "Kayıt klasörü seç");
        // The streamed message is evaluated only when the check fails, which means there is at
        // least one box, so front() is valid.
        EXPECT_TRUE(objections.boxes.empty()) << objections.boxes.front().text.toStdString();
        // Both sides are normalised, so separators or a trailing slash added by the chooser make
        // no difference.
        EXPECT_EQ(QDir::cleanPath(folder->text()), pick ? qs(chosen) : QDir::cleanPath(d + "/Videos"));
    }
    // Either step would have moved an automatic folder: the audio quality to Music, the new name
    // by its extension.
    quality->setCurrentIndex(4);
    typeInto(name, "Other");
    EXPECT_EQ(QDir::cleanPath(folder->text()), qs(chosen));
}

TEST_F(DownloadInfoDialogTest, ImageFormatRenamesTheFile) {
    const char* const opaque = "Bu format şeffaflık desteklemez, arka plan beyaz olur.";
    // Only the last extension is replaced ("archive.tar.gz" becomes "archive.tar.webp"), a missing
    // one is appended, and an empty name stays empty. The tooltip appears only when background
    // removal is combined with a format that cannot hold transparency, here jpg and bmp.
    const struct {
        const char* file;
        const char* format;
        bool background;
        const char* renamed;
        const char* tooltip;
    } cases[] = {
        {"photo", "webp", false, "photo.webp", ""},  {"archive.tar.gz", "webp", false, "archive.tar.webp", ""},
        {"pic.jpg", "", true, "pic.png", ""},  // transparency needs a format that keeps it
        {"pic.png", "", false, "pic.png", ""},       {"pic.png", "jpg", true, "pic.jpg", opaque},
        {"pic.png", "bmp", true, "pic.bmp", opaque}, {"pic.png", "bmp", false, "pic.bmp", ""},
        {"pic.png", "ico", true, "pic.ico", ""},     {"", "gif", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.format);
        open(bridgeRecord("https://example.com/i", c.file), true);
        check("Arka planı otomatik temizle")->setChecked(c.background);
        // For the original format this selects the index that is already current, and Qt emits no
        // change signal then. The rename of "pic.jpg" to "pic.png" must therefore come from
        // ticking the background box.
        imageFormat->setCurrentIndex(imageFormat->findData(QString(c.format)));
        EXPECT_EQ(name->text(), c.renamed);
        EXPECT_EQ(check("Arka planı otomatik temizle")->toolTip(), c.tooltip);
        // An image goes to Pictures whatever its name is, even an empty one or one without an
        // extension, which would leave an ordinary link in the base folder.
        EXPECT_EQ(folder->text(), QDir::toNativeSeparators(qs(downloads) + "/Pictures"));
    }
}

TEST_F(DownloadInfoDialogTest, SectionMustEndAfterItsStart) {
    const char* const refused = "Bitiş zamanı başlangıçtan sonra olmalı.";
    // A section is written as "*start-end", with the hours left out while they are zero: 0:00:10
    // to 0:01:30 gives "*0:10-1:30", and 1:02:03 to 10:00:00 gives "*1:02:03-10:00:00". The stored
    // name gets the same range in brackets with dots for colons, and an empty name becomes
    // "Video". An end equal to the start is refused like an earlier one.
    const struct {
        QTime start, end;
        const char* file;
        const char* section;  // nullptr: refused
        const char* stored;
    } cases[] = {
        {QTime(0, 0, 10), QTime(0, 0, 10), "clip.mp4", nullptr, nullptr},
        {QTime(0, 1, 0), QTime(0, 0, 30), "clip.mp4", nullptr, nullptr},
        {QTime(0, 0, 10), QTime(0, 1, 30), "clip.mp4", "*0:10-1:30", "clip.mp4 (0.10-1.30)"},
        {QTime(1, 2, 3), QTime(10, 0, 0), "clip", "*1:02:03-10:00:00", "clip (1.02.03-10.00.00)"},
        {QTime(0, 0, 0), QTime(0, 0, 7), "", "*0:00-0:07", "Video (0.00-0.07)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section ? c.section : "refused");
        // expectRefused() needs an empty list and onlyRecord() needs exactly one task, so what the
        // previous case added has to go.
        for (const auto& task : manager->list_tasks()) ASSERT_TRUE(manager->remove_task(task->id()));
        open(bridgeRecord("https://example.com/watch", c.file), false, mediaFormats, "137");
        check("Sadece bir kısmını indir")->setChecked(true);
        // The size of a part cannot be known from the size of the whole, so ticking the box
        // replaces the 100.1 MB with unknown.
        EXPECT_EQ(sizeText(), "Bilinmiyor");
        // findChildren() gives no names, so the test relies on the start field coming before the
        // end field.
        auto times = dialog->findChildren<QTimeEdit*>();
        ASSERT_EQ(times.size(), 2);
        for (auto* time : times) EXPECT_TRUE(time->isEnabled());
        times[0]->setTime(c.start);
        times[1]->setTime(c.end);
        if (c.section == nullptr) {
            expectRefused("Daha Sonra İndir", refused);
            // This holds only while the refused cases stand first in the table, because an
            // accepted one creates the folder.
            EXPECT_FALSE(std::filesystem::exists(downloads));  // refused before the folder is made
            continue;
        }
        EXPECT_TRUE(press("Daha Sonra İndir").empty());
        EXPECT_FALSE(dialog);
        const DownloadInfo info = onlyRecord();
        EXPECT_EQ(info.media_section, c.section);
        EXPECT_EQ(info.suggested_filename, c.stored);
        // The size of the whole video is kept in its own field, while total_size is -1 since the
        // part's size is unknown.
        EXPECT_EQ(info.media_full_size, 105000000);
        EXPECT_EQ(info.total_size.load(), -1);
    }
}

TEST_F(DownloadInfoDialogTest, FolderThatCannotBeMadeIsRefusedAndNothingIsLost) {
    const auto file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    const QString below = qs(file / "sub");
    // Four ways to fail: an empty path, one of blanks only, a path that is already a regular file,
    // and one below a regular file, where no folder can be created.
    for (const QString& bad : {QString(""), QString("   "), qs(file), below}) {
        SCOPED_TRACE(bad.toStdString());
        open(bridgeRecord("https://example.com/watch", "Clip"), false, mediaFormats, "audio_m4a");
        typeInto(folder, bad);
        typeInto(name, "Kept name");
        check("Akıllı hız")->setChecked(true);
        expectRefused("İndirmeyi Başlat", "Kayıt klasörü oluşturulamadı.");
        // An ASSERT inside expectRefused() leaves only that function, so the dialog has to be
        // checked again before its fields are used.
        if (!dialog) return;
        EXPECT_EQ(folder->text(), bad);
        EXPECT_EQ(name->text(), "Kept name");
        EXPECT_EQ(quality->currentData().toString(), "audio_m4a");
        // Choices are stored only when a download is really added; the ticked box must not reach
        // the settings after a refusal.
        EXPECT_FALSE(QSettings().contains("download/smart_speed"));
    }
    // Put right, the same dialog adds the download with the user's choices.
    const auto good = dir.path() / "new" / "deeper";
    // Continues with the dialog from the last failed case, so the name, quality and smart speed
    // checked below were entered before the refusal. Neither part of the new path exists yet, so
    // the missing parent has to be created too.
    typeInto(folder, qs(good));
    EXPECT_TRUE(press("Daha Sonra İndir").empty());
    EXPECT_TRUE(std::filesystem::is_directory(good));
    const DownloadInfo info = onlyRecord();
    EXPECT_EQ(info.output_path, good.string());
    EXPECT_TRUE(info.output_is_folder);
    EXPECT_EQ(info.suggested_filename, "Kept name");
    EXPECT_EQ(info.media_format, "audio_m4a");
    EXPECT_TRUE(info.smart_speed);
}

// What the user does in the dialog before pressing a button.
void leaveAsShown(QWidget*) {}
void askSubtitles(QWidget* d) { withText<QCheckBox>(d, "Altyazıyı da indir")->setChecked(true); }
void germanSubtitlesSmartOpenFolder(QWidget* d) {
    askSubtitles(d);
    // The search starts at the subtitle widget because the dialog has further combo boxes, for the
    // quality and for what happens when done.
    auto* list = d->findChild<gui::SubtitleOptions*>()->findChild<QComboBox*>();
    list->setCurrentIndex(list->findData("de"));
    withText<QCheckBox>(d, "Videonun içine göm")->setChecked(false);
    withText<QCheckBox>(d, "Akıllı hız")->setChecked(true);
    fieldOf<QComboBox>(d, "Bitince:")->setCurrentIndex(2);
}
void webpOpenFile(QWidget* d) {
    // Index 3 is WebP; index 1 on the next line opens the finished file.
    fieldOf<QComboBox>(d, "Resim formatı:")->setCurrentIndex(3);
    fieldOf<QComboBox>(d, "Bitince:")->setCurrentIndex(1);
}
void removeBackground(QWidget* d) { withText<QCheckBox>(d, "Arka planı otomatik temizle")->setChecked(true); }

TEST_F(DownloadInfoDialogTest, RecordOfEachKindFieldByField) {
    using enum engine::WhenDone;
    // One row per kind of download: what is passed to open(), what the user changes through
    // `choose`, then the expected record. A chosen quality replaces the record's 777 bytes with
    // the option's own size: 0 stays 0, a missing size gives -1 and 1e300 gives 0. Links and
    // images keep 777. Media records have embed true even without subtitles, since that is the
    // default of the box, while other kinds never get the subtitle fields filled in.
    const struct Case {
        const char* what;
        bool image;
        QJsonArray formats;
        QString preselected;
        void (*choose)(QWidget*);
        std::string folder, name, media_format;
        int64_t total_size;
        bool subtitles;
        std::string subtitle_lang;
        bool embed;
        std::string image_format;
        bool remove_background;
        engine::WhenDone open_when_done;
        bool smart;
    } cases[] = {
        {"link", false, QJsonArray(), QString(), leaveAsShown, "Documents", "a.pdf", "", 777, false, "", false, "",
         false, Nothing, false},
        {"video with subtitles", false, mediaFormats, "22", germanSubtitlesSmartOpenFolder, "Videos", "a.pdf", "22", 0,
         true, "de", false, "", false, OpenFolder, true},
        {"audio, subtitles asked", false, mediaFormats, "audio_mp3", askSubtitles, "Music", "a.pdf", "audio_mp3",
         5000000, false, "", true, "", false, Nothing, false},
        {"option without size", false, mediaFormats, "18", leaveAsShown, "Videos", "a.pdf", "18", -1, false, "", true,
         "", false, Nothing, false},
        {"size beyond 64 bits", false, mediaFormats, "huge", leaveAsShown, "Videos", "a.pdf", "huge", 0, false, "",
         true, "", false, Nothing, false},
        {"image to webp", true, QJsonArray(), QString(), webpOpenFile, "Pictures", "a.webp", "", 777, false, "", false,
         "webp", false, OpenFile, false},
        {"image, original format without background", true, QJsonArray(), QString(), removeBackground, "Pictures",
         "a.png", "", 777, false, "", false, "", true, Nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& task : manager->list_tasks()) ASSERT_TRUE(manager->remove_task(task->id()));
        // Each case starts from no stored choices (the last case's are kept on purpose).
        for (const char* k : settingsKeys) {
            if (std::string_view(k) != "download/default_dir") QSettings().remove(k);
        }
        // An unset language would follow the interface language, so storing the empty choice makes
        // the expected subtitle_lang the same wherever the test runs. It has to come after the
        // loop that removes the keys.
        QSettings().setValue("download/subtitle_lang", "");
        open(bridgeRecord("https://example.com/a.pdf", "a.pdf", 777), c.image, c.formats, c.preselected);
        c.choose(dialog);
        EXPECT_TRUE(press("Daha Sonra İndir").empty());
        EXPECT_FALSE(dialog);
        EXPECT_TRUE(progressWindows().empty());

        const DownloadInfo info = onlyRecord();
        EXPECT_EQ(info.state.load(), DownloadState::Pending);
        EXPECT_EQ(info.output_path, (downloads / c.folder).string());
        EXPECT_TRUE(info.output_is_folder);
        // Adding already creates the target folder, even though the download has not been started.
        EXPECT_TRUE(std::filesystem::is_directory(downloads / c.folder));
        EXPECT_EQ(info.suggested_filename, c.name);
        EXPECT_EQ(info.media_format, c.media_format);
        EXPECT_EQ(info.total_size.load(), c.total_size);
        EXPECT_EQ(info.subtitles, c.subtitles);
        EXPECT_EQ(info.subtitle_lang, c.subtitle_lang);
        EXPECT_EQ(info.embed_subtitles, c.embed);
        EXPECT_EQ(info.image_format, c.image_format);
        EXPECT_EQ(info.remove_background, c.remove_background);
        EXPECT_EQ(info.open_when_done, c.open_when_done);
        EXPECT_EQ(info.smart_speed, c.smart);
        // What the dialog does not choose stays as the browser sent it.
        EXPECT_EQ(info.url, "https://example.com/a.pdf");
        EXPECT_EQ(info.referer, "https://page.example/");
        EXPECT_EQ(info.user_agent, "Browser/1.0");
        EXPECT_EQ(info.cookies, "sid=1");
        EXPECT_EQ(info.media_section, "");
        EXPECT_EQ(info.media_full_size, -1);
        EXPECT_FALSE(info.sort_by_type);
        // The choices the next dialog starts from.
        EXPECT_EQ(QSettings().value("download/smart_speed").toBool(), info.smart_speed);
        // The stored number equals both the enum value and the data of the combo box entry, so the
        // order of WhenDone must not change without regard to values already stored.
        EXPECT_EQ(QSettings().value("download/open_when_done").toInt(), static_cast<int>(c.open_when_done));
        // Only a dialog with the subtitle row stores subtitle choices; a link or an image must not
        // overwrite what was last chosen for a video.
        EXPECT_EQ(QSettings().contains("download/subtitles"), !c.formats.isEmpty());
    }
}

TEST_F(DownloadInfoDialogTest, ButtonsStartAddOrCancel) {
    serve("/file.bin", 64 * 1024);
    const struct {
        const char* button;
        size_t tasks;
        bool started;
    } cases[] = {{"İndirmeyi Başlat", 1, true}, {"Daha Sonra İndir", 1, false}, {"İptal", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        for (const auto& task : manager->list_tasks()) ASSERT_TRUE(manager->remove_task(task->id()));
        for (auto* progress : progressWindows()) delete progress;
        // Counted before the dialog opens, so a request made by merely showing it or adding the
        // download would be noticed as well.
        const size_t before = server.requests_for("/file.bin").size();
        open(bridgeRecord(server.url("/file.bin"), "file.bin", 64 * 1024));
        EXPECT_TRUE(press(c.button).empty());
        EXPECT_FALSE(dialog);  // closed and deleted
        const auto tasks = manager->list_tasks();
        ASSERT_EQ(tasks.size(), c.tasks);
        EXPECT_EQ(progressWindows().size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_TRUE(progressWindows().front()->isVisible());
            // Without a parent the progress window survives the dialog, which is destroyed as soon
            // as the download starts.
            EXPECT_EQ(progressWindows().front()->parent(), nullptr);
            EXPECT_TRUE(waitUntil([&] { return tasks[0]->state() == DownloadState::Completed; }))
                << engine::state_name(tasks[0]->state());
        } else if (c.tasks == 1) {
            // Nothing signals that a download did not start, so the test waits a moment to give an
            // unwanted one time to change state or reach the server.
            QTest::qWait(100);
            EXPECT_EQ(tasks[0]->state(), DownloadState::Pending);
            EXPECT_EQ(server.requests_for("/file.bin").size(), before);
        }
    }
}

TEST_F(DownloadInfoDialogTest, HostileNameStaysInTheFolder) {
    serve("/f", 4096);
    // Lies two levels below "a" so that a name such as "../../x", if it were followed, would end
    // up directly in "a", where the count at the end finds it.
    const auto out = dir.path() / "a" / "b" / "out";
    // Only the last part of a path is kept, with "/" and "\" both taken as separators, and blanks
    // at the ends are trimmed. A name with nothing usable left, such as "..", becomes "download".
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"../../x", "x"},          {"a/b", "b"},
        {"..", "download"},        {"dir\\name.ext", "name.ext"},
        {"/etc/passwd", "passwd"}, {"  spaced.bin  ", "spaced.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        for (const auto& task : manager->list_tasks()) ASSERT_TRUE(manager->remove_task(task->id()));
        // Clears the files of the previous case, so the expected count of one refers to this
        // download alone.
        std::filesystem::remove_all(dir.path() / "a");
        open(bridgeRecord(server.url("/f"), "f"));
        typeInto(folder, qs(out));
        name->setText(c.typed);  // as the browser may hand it over
        // Added without starting, the record shows the name before the engine's probe renames it.
        EXPECT_TRUE(press("Daha Sonra İndir").empty());
        const auto tasks = manager->list_tasks();
        ASSERT_EQ(tasks.size(), 1u);
        EXPECT_EQ(tasks[0]->info_copy().suggested_filename, c.stored);
        ASSERT_TRUE(manager->start_task(tasks[0]->id()));
        ASSERT_TRUE(waitUntil([&] { return tasks[0]->state() == DownloadState::Completed; }))
            << engine::state_name(tasks[0]->state());
        EXPECT_TRUE(std::filesystem::is_regular_file(out / c.stored));
        // Nothing was written anywhere else below the scratch folder's "a".
        size_t files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path() / "a")) {
            files += entry.is_regular_file() ? 1 : 0;
        }
        EXPECT_EQ(files, 1u);
    }
}

TEST_F(DownloadInfoDialogTest, ManagerRefusalLeavesTheDialogOpen) {
    DownloadInfo info = bridgeRecord("https://example.com/a.zip", "a.zip");
    // The link and name are ordinary and the folder is the automatic one, so the id is what gets
    // refused. Unlike a bad folder or section this is not a field the user can correct, yet the
    // dialog must still stay open and add nothing.
    info.id = "../../list-file";  // an id no download of the program carries
    open(info);
    expectRefused("Daha Sonra İndir", "Invalid task ID");
}

}  // namespace
}  // namespace zandrel::test
