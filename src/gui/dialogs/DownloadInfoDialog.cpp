/*
 * Builds a form from the download record, the quality list and the image flag, then turns its
 * fields into a new record for the download manager. The quality and image widgets exist only for
 * those kinds, so the methods take a null pointer to mean that the part does not apply. Changes of
 * quality, name or section flow through updateSizeLabel and updateAutoFolder, which rewrite the
 * size and the folder until the user picks a folder. submit checks the input, builds the record
 * from a copy of info_, adds it and, if asked, starts it and opens a progress window.
 */
#include "gui/dialogs/DownloadInfoDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

#include "engine/downloads/download_manager.h"
#include "engine/util/file_kinds.h"
#include "engine/util/file_names.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/DownloadProgressDialog.h"
#include "gui/dialogs/SubtitleOptions.h"
#include "gui/language/Languages.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

// An option's "size" in bytes; `missing` without the key. The value comes from a web page, so a
// number beyond 64 bits (or not a number at all) counts as no size rather than overflowing.
int64_t optionSize(const QJsonObject& option, int64_t missing) {
    const QJsonValue value = option.value("size");
    if (value.isUndefined()) return missing;
    const double size = value.toDouble();
    // The bound lies just under 2^63, about 9.22e18, because converting a double outside the range
    // of int64_t is undefined behaviour. fabs covers large negative numbers as well.
    if (!std::isfinite(size) || std::fabs(size) >= 9.2e18) return 0;
    return static_cast<int64_t>(size);
}

// The nearest folder of `path` that exists. The automatic folder is made only when the download is
// added; a chooser started in a missing folder keeps its name and refuses whatever the user picks.
QString nearestExistingFolder(const QString& path) {
    // For "D:/Files/New/Videos" where only "D:/Files" exists, the loop climbs through
    // "D:/Files/New" and returns "D:/Files". Empty text skips the loop and comes back empty.
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path.trimmed()));
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).path();
        // A root is its own parent, so without this test a drive that is not there would loop
        // forever.
        if (up == folder) break;
        folder = up;
    }
    return folder;
}

void warn(QWidget* parent, const QString& text) { QMessageBox::warning(parent, "Zandrel", text, QMessageBox::Ok); }

}  // namespace

DownloadInfoDialog::DownloadInfoDialog(std::shared_ptr<engine::DownloadManager> manager, engine::DownloadInfo info,
                                       bool isImage, QJsonArray formats, const QString& preselectedFormat,
                                       QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      manager_(std::move(manager)),
      info_(std::move(info)),
      formats_(std::move(formats)) {
    // accept and reject both end the dialog through QDialog::done, which honours this attribute,
    // so the object is gone soon after submit or a cancel. Nothing may keep a bare pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("İndirme Bilgisi"));
    setMinimumWidth(560);

    auto* form = new QFormLayout;
    // Rows without a label still line up with the fields above them.
    QWidget* const noLabel = nullptr;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* urlEdit = new QLineEdit(QString::fromStdString(info_.url), this);
    urlEdit->setReadOnly(true);
    urlEdit->setCursorPosition(0);
    form->addRow(tr("Adres:"), urlEdit);

    folderEdit_ = new QLineEdit(this);
    auto* browse = new QPushButton(tr("Gözat..."), this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit_);
    folderRow->addWidget(browse);
    form->addRow(tr("Kayıt klasörü:"), folderRow);
    // Only the user's own typing counts; the program's automatic folder does not.
    connect(folderEdit_, &QLineEdit::textEdited, this, [this] { folderChosen_ = true; });
    connect(browse, &QPushButton::clicked, this, [this] { onBrowseFolder(); });

    nameEdit_ = new QLineEdit(QString::fromStdString(info_.suggested_filename), this);
    form->addRow(tr("Dosya adı:"), nameEdit_);
    // The name can decide the category folder, so each change of the name works the folder out
    // again. This also fires for setText, as when onImageFormatChanged swaps the extension.
    connect(nameEdit_, &QLineEdit::textChanged, this, [this] { updateAutoFolder(); });

    if (!formats_.isEmpty()) {
        qualityCombo_ = new QComboBox(this);
        // Items go in the order of formats_, and currentFormat uses the combo's index to look up
        // the array. Sorting the combo or skipping an entry here would pair a label with the wrong
        // quality.
        for (const QJsonValue& value : formats_) {
            const QJsonObject option = value.toObject();
            const QString kind = option.value("audio").toBool() ? tr("Yalnızca ses") : tr("Video");
            qualityCombo_->addItem(kind + " - " + option.value("label").toString(), option.value("id").toString());
        }
        // findData returns -1 for an unknown id, and max turns that into the first quality. The
        // index is set before the signal is connected below, since updateSizeLabel would otherwise
        // run while sizeLabel_ is still null.
        qualityCombo_->setCurrentIndex(std::max(
            0, qualityCombo_->findData(preselectedFormat, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive)));
        form->addRow(tr("Kalite:"), qualityCombo_);

        sectionCheck_ = new QCheckBox(tr("Sadece bir kısmını indir"), this);
        sectionStart_ = new QTimeEdit(QTime(0, 0, 0), this);
        sectionEnd_ = new QTimeEdit(QTime(0, 1, 0), this);
        auto* sectionRow = new QHBoxLayout;
        sectionRow->addWidget(sectionCheck_);
        sectionRow->addSpacing(8);
        sectionRow->addWidget(new QLabel(tr("Başlangıç:"), this));
        sectionRow->addWidget(sectionStart_);
        sectionRow->addWidget(new QLabel(tr("Bitiş:"), this));
        sectionRow->addWidget(sectionEnd_);
        sectionRow->addStretch();
        for (QTimeEdit* edit : {sectionStart_, sectionEnd_}) {
            keepLeftToRight(edit);
            edit->setDisplayFormat("H:mm:ss");
            edit->setEnabled(false);
        }
        form->addRow(noLabel, sectionRow);
        // The time fields follow the checkbox, and the size is refreshed too because a section has
        // no known size.
        connect(sectionCheck_, &QCheckBox::toggled, this, [this](bool on) {
            sectionStart_->setEnabled(on);
            sectionEnd_->setEnabled(on);
            updateSizeLabel();
        });

        subtitles_ = new SubtitleOptions(this);
        subtitles_->setAvailable(isVideoSelected());
        form->addRow(noLabel, subtitles_);

        // A switch between video and audio touches three things: the size, the automatic folder
        // (Videos or Music) and whether subtitles are offered.
        connect(qualityCombo_, &QComboBox::currentIndexChanged, this, [this] {
            updateSizeLabel();
            updateAutoFolder();
            subtitles_->setAvailable(isVideoSelected());
        });
    }

    if (isImage) {
        imageFormatCombo_ = new QComboBox(this);
        // Each item's data is the lower-case extension that goes into the name and the record, so
        // "WebP" carries "webp". Empty data stands for keeping the original format.
        imageFormatCombo_->addItem(tr("Orijinal format"), QString());
        for (const char* format : {"JPG", "PNG", "WebP", "AVIF", "BMP", "TIFF", "GIF"}) {
            imageFormatCombo_->addItem(format, QString(format).toLower());
        }
        imageFormatCombo_->addItem(tr("ICO (simge)"), QString("ico"));
        form->addRow(tr("Resim formatı:"), imageFormatCombo_);
        backgroundCheck_ = new QCheckBox(tr("Arka planı otomatik temizle"), this);
        form->addRow(noLabel, backgroundCheck_);
        connect(imageFormatCombo_, &QComboBox::currentIndexChanged, this, [this] { onImageFormatChanged(); });
        connect(backgroundCheck_, &QCheckBox::toggled, this, [this] { onImageFormatChanged(); });
    }

    sizeLabel_ = new QLabel(this);
    form->addRow(tr("Boyut:"), sizeLabel_);
    // Both calls fill fields left blank so far. They come after the quality and image widgets
    // because those decide which size and which folder apply.
    updateSizeLabel();
    updateAutoFolder();

    const QSettings settings;
    smartSpeedCheck_ = new QCheckBox(tr("Akıllı hız"), this);
    smartSpeedCheck_->setChecked(setting::smartSpeed.get(settings));
    QLabel* smartNote = smartSpeedNote(this);
    auto* smartRow = new QVBoxLayout;
    smartRow->setSpacing(2);
    smartRow->addWidget(smartSpeedCheck_);
    smartRow->addWidget(smartNote);
    form->addRow(noLabel, smartRow);

    whenDoneCombo_ = new QComboBox(this);
    whenDoneCombo_->addItem(tr("Hiçbir şey yapma"), static_cast<int>(setting::WhenDone::Nothing));
    whenDoneCombo_->addItem(tr("Dosyayı aç"), static_cast<int>(setting::WhenDone::OpenFile));
    whenDoneCombo_->addItem(tr("Klasörünü aç"), static_cast<int>(setting::WhenDone::OpenFolder));
    // A stored value that matches no item gives -1, and max falls back to the first entry, which
    // does nothing.
    whenDoneCombo_->setCurrentIndex(
        std::max(0, whenDoneCombo_->findData(static_cast<int>(setting::openWhenDone.get(settings)))));
    whenDoneCombo_->setToolTip(tr("Programlar güvenlik için kendiliğinden çalıştırılmaz, klasörleri açılır."));
    form->addRow(tr("Bitince:"), whenDoneCombo_);

    auto* startButton = new QPushButton(tr("İndirmeyi Başlat"), this);
    auto* laterButton = new QPushButton(tr("Daha Sonra İndir"), this);
    auto* cancelButton = new QPushButton(tr("İptal"), this);
    connect(startButton, &QPushButton::clicked, this, [this] { submit(true); });
    connect(laterButton, &QPushButton::clicked, this, [this] { submit(false); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton);
    buttons->addWidget(laterButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    returnPresses(startButton);
}

void DownloadInfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    bringToFront(this);
}

// Without a quality list this returns an empty object, for which isVideoSelected is true because
// the "audio" key is missing. That answer means something only when qualityCombo_ exists, so
// categorySubfolder tests the pointer first.
QJsonObject DownloadInfoDialog::currentFormat() const {
    if (qualityCombo_ == nullptr) return {};
    return formats_.at(qualityCombo_->currentIndex()).toObject();
}

bool DownloadInfoDialog::isVideoSelected() const { return !currentFormat().value("audio").toBool(); }

void DownloadInfoDialog::onBrowseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Kayıt klasörü seç"), nearestExistingFolder(folderEdit_->text()), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return;
    // setText does not emit textEdited, so a folder picked in the chooser has to be marked as the
    // user's own here, or the next change of name or quality would replace it.
    folderChosen_ = true;
    folderEdit_->setText(QDir::toNativeSeparators(folder));
}

// The kind of download wins over the name: a quality list gives Videos or Music, an image gives
// Pictures, and only a plain link is sorted by its file name. An empty result means the default
// folder itself.
QString DownloadInfoDialog::categorySubfolder() const {
    if (qualityCombo_ != nullptr) return isVideoSelected() ? "Videos" : "Music";
    if (imageFormatCombo_ != nullptr) return "Pictures";
    return QString::fromStdString(engine::category_folder(nameEdit_->text().trimmed().toStdString()));
}

void DownloadInfoDialog::updateAutoFolder() {
    // Nothing in this class clears folderChosen_ again, so the automatic folder stays off for the
    // rest of the dialog once the user has typed or browsed.
    if (folderChosen_) return;
    QString folder = defaultDownloadFolder();
    if (const QString sub = categorySubfolder(); !sub.isEmpty()) folder += "/" + sub;
    folderEdit_->setText(QDir::toNativeSeparators(folder));
}

void DownloadInfoDialog::onImageFormatChanged() {
    QString format = imageFormatCombo_->currentData().toString();
    // Removing the background needs transparency, which the original format may not keep.
    if (backgroundCheck_->isChecked() && format.isEmpty()) format = "png";
    if (!format.isEmpty()) {
        // Only the last extension is replaced: "cat.large.jpg" with WebP becomes "cat.large.webp".
        // A name such as ".jpg" has an empty base and is left alone.
        const QString base = QFileInfo(nameEdit_->text()).completeBaseName();
        if (!base.isEmpty()) nameEdit_->setText(base + "." + format);
    }
    const bool opaque = backgroundCheck_->isChecked() && (format == "jpg" || format == "bmp");
    backgroundCheck_->setToolTip(opaque ? tr("Bu format şeffaflık desteklemez, arka plan beyaz olur.") : QString());
}

void DownloadInfoDialog::updateSizeLabel() {
    // The size comes from the chosen quality for media and from the record otherwise. Zero and
    // negative values both show as unknown.
    int64_t size = qualityCombo_ != nullptr ? optionSize(currentFormat(), 0) : info_.total_size.load();
    // A section's size is not known before it is cut.
    if (sectionCheck_ != nullptr && sectionCheck_->isChecked()) size = -1;
    sizeLabel_->setText(size <= 0 ? QCoreApplication::translate("DownloadInfoDialog", "Bilinmiyor")
                                  : formatBytes(static_cast<uint64_t>(size), 1));
}

void DownloadInfoDialog::submit(bool startNow) {
    const bool section = sectionCheck_ != nullptr && sectionCheck_->isChecked();
    // Equal times are refused too, since the section would be empty. This check comes before
    // mkpath, so a wrong time leaves no new folder on the disk.
    if (section && sectionEnd_->time() <= sectionStart_->time()) {
        warn(this, tr("Bitiş zamanı başlangıçtan sonra olmalı."));
        return;
    }
    const QString folder = folderEdit_->text().trimmed();
    // mkpath creates missing parents as well and also succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        warn(this, tr("Kayıt klasörü oluşturulamadı."));
        return;
    }

    QSettings settings;
    // The choices are stored before the download is added, so they become the next dialog's
    // defaults even if adding fails.
    setting::smartSpeed.set(settings, smartSpeedCheck_->isChecked());
    // A copy, so that a second attempt after a failure starts again from the browser's record.
    engine::DownloadInfo info = info_;
    info.smart_speed = smartSpeedCheck_->isChecked();
    info.open_when_done = engine::when_done_from_int(whenDoneCombo_->currentData().toInt());
    setting::openWhenDone.set(settings, info.open_when_done);
    info.output_path = QDir::toNativeSeparators(folder).toStdString();
    info.output_is_folder = true;
    // The name may come from a web page: cleaned as a server's name is, it cannot leave the folder.
    const QString typed = nameEdit_->text().trimmed();
    // An empty name stays empty instead of going through the cleaning, so the section step below
    // can tell that there is none and use "Video".
    const QString name = typed.isEmpty() ? QString()
                                         : QString::fromStdString(engine::sanitize_filename(typed.toStdString()));
    info.suggested_filename = name.toStdString();

    if (qualityCombo_ != nullptr) {
        const QJsonObject option = currentFormat();
        info.media_format = option.value("id").toString().toStdString();
        info.total_size = optionSize(option, -1);
    }
    if (subtitles_ != nullptr) {
        subtitles_->applyTo(info);
        subtitles_->save();
    }
    if (section) {
        const QTime start = sectionStart_->time();
        const QTime end = sectionEnd_->time();
        info.media_section = ("*" + formatSectionTime(start, ':') + "-" + formatSectionTime(end, ':')).toStdString();
        // The full size has to be copied before the next line overwrites total_size with -1, as
        // the section's own size is unknown.
        info.media_full_size = info.total_size.load();
        info.total_size = -1;
        // This suffix is added after the name was cleaned, so it must not bring in forbidden
        // characters: the times use dots here because Windows file names cannot hold a colon. The
        // three values go in with one arg call, so a "%2" inside the name is not taken for a
        // placeholder.
        info.suggested_filename = QString("%1 (%2-%3)")
                                      .arg(name.isEmpty() ? QString("Video") : name, formatSectionTime(start, '.'),
                                           formatSectionTime(end, '.'))
                                      .toStdString();
    }
    if (imageFormatCombo_ != nullptr) {
        info.image_format = imageFormatCombo_->currentData().toString().toStdString();
        info.remove_background = backgroundCheck_->isChecked();
    }

    const auto added = manager_->add_download(info);
    // On failure the dialog stays open with its fields intact, and the user can change them and
    // submit again.
    if (!added) {
        warn(this, translateEngineError(added.error()));
        return;
    }
    if (startNow) {
        // The download already exists at this point, so the progress window opens even if the
        // start is refused. It gets no parent because accept below leads to this dialog's
        // deletion, which would take a child window with it.
        showControlFailure(this, manager_->start_task(*added));
        auto* progress = new DownloadProgressDialog(manager_, *added);
        progress->show();
    }
    accept();
}

}  // namespace zandrel::gui
