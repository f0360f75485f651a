#include "gui/dialogs/PlaylistDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "engine/downloads/download_manager.h"
#include "engine/http/network_config.h"
#include "engine/media/media_listing.h"
#include "engine/media/media_tools.h"
#include "engine/util/file_names.h"
#include "engine/util/logger.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Formatting.h"
#include "gui/common/ListingRunner.h"
#include "gui/dialogs/SubtitleOptions.h"
#include "gui/language/Languages.h"
#include "gui/settings/Settings.h"

namespace zandrel::gui {

namespace {

constexpr int addressRole = Qt::UserRole;
constexpr int positionRole = Qt::UserRole + 1;

// The static lives inside the function, so it is built on first use and does not depend on the
// initialisation order of other files. An empty path means no override; loadPlaylist then takes
// the executable's own folder.
std::filesystem::path& programDirOverride() {
    static std::filesystem::path dir;
    return dir;
}

// Each dialog copies this value in its constructor, so a change affects dialogs created afterwards
// and not a listing already running.
std::chrono::milliseconds& listingTimeoutSetting() {
    static std::chrono::milliseconds timeout = PlaylistDialog::listingTimeout;
    return timeout;
}

// Entries the site lists but no longer serves, titled like "[Private video]".
bool isUnavailableTitle(const QString& title) {
    // The brackets are required at both ends, so an ordinary video called "Private lessons" stays
    // selectable while "[Deleted video]" does not.
    if (!title.startsWith('[') || !title.endsWith(']')) return false;
    for (const char* word : {"Private", "Deleted", "Unavailable"}) {
        if (title.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    }
    return false;
}

int decimalDigits(int value) { return static_cast<int>(QString::number(value).size()); }

}  // namespace

void PlaylistDialog::setProgramDir(const std::filesystem::path& dir) { programDirOverride() = dir; }
std::filesystem::path PlaylistDialog::programDir() { return programDirOverride(); }
void PlaylistDialog::setListingTimeout(std::chrono::milliseconds timeout) { listingTimeoutSetting() = timeout; }

PlaylistDialog::PlaylistDialog(std::shared_ptr<engine::DownloadManager> manager, PlaylistRequest request,
                               QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      manager_(std::move(manager)),
      request_(std::move(request)),
      listingTimeout_(listingTimeoutSetting()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Oynatma Listesi İndir"));
    resize(720, 560);

    statusLabel_ = new QLabel(tr("Liste okunuyor..."), this);
    statusLabel_->setWordWrap(true);
    // It shows the playlist's title and yt-dlp's messages, both from the site: never as markup.
    statusLabel_->setTextFormat(Qt::PlainText);

    entries_ = new QTreeWidget(this);
    entries_->setHeaderLabels({tr("No"), tr("Başlık"), tr("Süre")});
    entries_->setRootIsDecorated(false);
    entries_->setUniformRowHeights(true);
    entries_->header()->setStretchLastSection(false);
    entries_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    entries_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    entries_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(entries_, &QTreeWidget::itemChanged, this, [this] { updateStartButton(); });

    auto* selectAll = new QPushButton(tr("Tümünü Seç"), this);
    auto* selectNone = new QPushButton(tr("Hiçbirini Seçme"), this);
    connect(selectAll, &QPushButton::clicked, this, [this] { setAllChecked(true); });
    connect(selectNone, &QPushButton::clicked, this, [this] { setAllChecked(false); });
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(selectAll);
    selectRow->addWidget(selectNone);
    selectRow->addStretch();

    const QSettings settings;
    qualityCombo_ = new QComboBox(this);
    const QString video = tr("Video - %1");
    qualityCombo_->addItem(video.arg("2160p (4K)"), "h2160");
    for (const char* height : {"1440", "1080", "720", "480", "360"}) {
        qualityCombo_->addItem(video.arg(QString(height) + "p"), QString("h") + height);
    }
    qualityCombo_->addItem(tr("Yalnızca ses - MP3"), "audio_mp3");
    qualityCombo_->addItem(tr("Yalnızca ses - M4A"), "audio_m4a");
    const QString stored = setting::playlistQuality.get(settings);
    int current = qualityCombo_->findData(stored, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current < 0) current = qualityCombo_->findData(setting::playlistQuality.defaultValue());
    qualityCombo_->setCurrentIndex(current);

    folderEdit_ = new QLineEdit(this);
    auto* browse = new QPushButton(tr("Gözat..."), this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit_);
    folderRow->addWidget(browse);
    // Only the user's own typing counts; the automatic folder does not.
    connect(folderEdit_, &QLineEdit::textEdited, this, [this] { folderEdited_ = true; });
    connect(browse, &QPushButton::clicked, this, [this] { onBrowseFolder(); });

    numberingCheck_ = new QCheckBox(tr("Dosya adlarının başına liste sırasını ekle"), this);

    subtitles_ = new SubtitleOptions(this);
    subtitles_->setAvailable(!isAudioSelected());
    connect(qualityCombo_, &QComboBox::currentIndexChanged, this, [this] {
        updateDefaultFolder();
        subtitles_->setAvailable(!isAudioSelected());
    });

    smartSpeedCheck_ = new QCheckBox(tr("Akıllı hız"), this);
    smartSpeedCheck_->setChecked(setting::smartSpeed.get(settings));
    auto* smartRow = new QVBoxLayout;
    smartRow->setSpacing(2);
    smartRow->addWidget(smartSpeedCheck_);
    smartRow->addWidget(smartSpeedNote(this));

    auto* form = new QFormLayout;
    QWidget* const noLabel = nullptr;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(tr("Kalite:"), qualityCombo_);
    form->addRow(tr("Kayıt klasörü:"), folderRow);
    form->addRow(noLabel, numberingCheck_);
    form->addRow(noLabel, subtitles_);
    form->addRow(noLabel, smartRow);

    startButton_ = new QPushButton(tr("İndirmeyi Başlat"), this);
    laterButton_ = new QPushButton(tr("Daha Sonra İndir"), this);
    auto* cancelButton = new QPushButton(tr("İptal"), this);
    connect(startButton_, &QPushButton::clicked, this, [this] { startDownloads(true); });
    connect(laterButton_, &QPushButton::clicked, this, [this] { startDownloads(false); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(startButton_);
    buttons->addWidget(laterButton_);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(statusLabel_);
    layout->addWidget(entries_, 1);
    layout->addLayout(selectRow);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    returnPresses(startButton_);

    updateDefaultFolder();
    updateStartButton();

    // Closing ends the listing at once, not only when the deferred deletion comes.
    connect(this, &QDialog::finished, this, [this] { endListing(); });
    if (!request_.url.isEmpty()) QTimer::singleShot(0, this, [this] { loadPlaylist(); });
}

// The listing's runner, a child, ends its process group and deletes its cookie file.
PlaylistDialog::~PlaylistDialog() = default;

void PlaylistDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    bringToFront(this);
}

void PlaylistDialog::loadPlaylist() {
    const std::filesystem::path& dir = programDirOverride();
    const engine::MediaTools tools = engine::find_media_tools(dir.empty() ? engine::executable_dir() : dir);
    engine::ListingCommand command = engine::build_listing_command(engine::ListingKind::playlist,
                                                                   {.url = request_.url.toStdString(),
                                                                    .cookies = request_.cookies.toStdString(),
                                                                    .referer = request_.referer.toStdString(),
                                                                    .origin = std::nullopt,
                                                                    .user_agent = request_.userAgent.toStdString()},
                                                                   tools);
    listing_ = new ListingRunner(this);
    listing_->start(std::move(command), tools.tools_dir, listingTimeout_,
                    [this](const engine::ListingResult& result) { onLoadFinished(result); });
}

void PlaylistDialog::endListing() {
    delete listing_;  // kills and reaps a run still going
    listing_ = nullptr;
}

void PlaylistDialog::onLoadFinished(const engine::ListingResult& result) {
    listing_->deleteLater();
    listing_ = nullptr;
    if (!result.started) {
        ZLOG_WRN("yt-dlp playlist could not be started: {}", result.start_error);
        statusLabel_->setText(tr("Liste okunamadı."));
        return;
    }
    const QJsonObject playlist = QJsonDocument::fromJson(QByteArray::fromStdString(result.json)).object();
    if (!result.succeeded() || playlist.isEmpty()) {
        if (!result.errors.empty()) ZLOG_WRN("yt-dlp playlist: {}", result.errors);
        const QString last = QString::fromStdString(engine::last_error_line(result.errors));
        statusLabel_->setText(last.isEmpty() ? tr("Liste okunamadı.") : tr("Liste okunamadı.") + "\n" + last);
        return;
    }
    populateEntries(playlist);
}

void PlaylistDialog::populateEntries(const QJsonObject& playlist) {
    playlistTitle_ = playlist.value("title").toString();
    // Filling a row emits itemChanged several times, and each would make updateStartButton walk
    // the whole tree. The signals stay blocked until the rows are complete, and the button is
    // updated once below.
    entries_->blockSignals(true);
    entries_->clear();
    int position = 0;
    for (const QJsonValue& value : playlist.value("entries").toArray()) {
        // The position counts entries that are skipped too, so numbers match the site's own order:
        // if the second of three entries has no address, the rows show 1 and 3.
        ++position;
        const QJsonObject entry = value.toObject();
        const QString address = playlistEntryUrl(entry);
        if (address.isEmpty()) continue;
        const QString title = entry.value("title").toString();
        auto* item = new QTreeWidgetItem(entries_);
        item->setText(0, QString::number(position));
        item->setText(1, title);
        // Tooltips take markup-like text as rich text; escaped inside a paragraph it reads as it is.
        item->setToolTip(1, "<p>" + title.toHtmlEscaped() + "</p>");
        item->setText(2, formatDuration(entry.value("duration").toDouble()));
        item->setData(0, addressRole, address);
        item->setData(0, positionRole, position);
        if (isUnavailableTitle(title)) {
            // Without the checkable flag setAllChecked passes the row by, and being disabled it
            // cannot be ticked by hand. It stays unchecked, so startDownloads leaves it out.
            item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
            item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Checked);
        }
    }
    entries_->blockSignals(false);

    const int rows = entries_->topLevelItemCount();
    if (rows > 0) {
        const QString title = playlistTitle_.isEmpty() ? tr("Oynatma listesi") : playlistTitle_;
        statusLabel_->setText(tr("%1 - %n video", nullptr, rows).arg(title));
    } else {
        statusLabel_->setText(tr("Bu listede indirilebilir video bulunamadı."));
    }
    // The playlist's title is known only now, so the automatic folder can gain its subfolder,
    // unless the user has already chosen a folder.
    updateDefaultFolder();
    updateStartButton();
}

// Rows of unavailable videos are not checkable and keep their unchecked state, so "select all"
// does not bring them into the download.
void PlaylistDialog::setAllChecked(bool checked) {
    entries_->blockSignals(true);
    for (int i = 0; i < entries_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = entries_->topLevelItem(i);
        if (item->flags().testFlag(Qt::ItemIsUserCheckable))
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    entries_->blockSignals(false);
    updateStartButton();
}

// Both download buttons need at least one ticked row. This is what keeps startDownloads from being
// clicked with nothing to add.
void PlaylistDialog::updateStartButton() {
    int count = 0;
    for (int i = 0; i < entries_->topLevelItemCount(); ++i) {
        if (entries_->topLevelItem(i)->checkState(0) == Qt::Checked) ++count;
    }
    startButton_->setEnabled(count > 0);
    laterButton_->setEnabled(count > 0);
    startButton_->setText(count > 0 ? tr("İndirmeyi Başlat (%1)").arg(count) : tr("İndirmeyi Başlat"));
}

// Relies on the data strings set in the constructor: the two audio entries begin with "audio_",
// the video entries with "h".
bool PlaylistDialog::isAudioSelected() const {
    return qualityCombo_->currentData().toString().startsWith(QLatin1String("audio_"));
}

// Before the listing arrives the title is empty and the path ends in Videos or Music. With the
// title "Mix" and quality h1080 it becomes Videos/Mix below the default folder, provided the
// cleaned name is still "Mix". Once the user has set a folder, neither the title nor the quality
// changes it.
void PlaylistDialog::updateDefaultFolder() {
    if (folderEdited_) return;
    QString folder = defaultDownloadFolder() + "/" + (isAudioSelected() ? "Music" : "Videos");
    if (const QString name = sanitizeFolderName(playlistTitle_); !name.isEmpty()) folder += "/" + name;
    folderEdit_->setText(QDir::toNativeSeparators(folder));
}

void PlaylistDialog::onBrowseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Kayıt klasörü seç"), folderEdit_->text(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return;
    folderEdited_ = true;
    folderEdit_->setText(QDir::toNativeSeparators(folder));
}

void PlaylistDialog::startDownloads(bool startNow) {
    const QString folder = folderEdit_->text().trimmed();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        QMessageBox::warning(this, "Zandrel", tr("Kayıt klasörü oluşturulamadı."), QMessageBox::Ok);
        return;
    }
    const QString quality = qualityCombo_->currentData().toString();
    QSettings settings;
    setting::playlistQuality.set(settings, quality);
    setting::smartSpeed.set(settings, smartSpeedCheck_->isChecked());
    subtitles_->save();

    const int width = std::max(2, decimalDigits(entries_->topLevelItemCount()));
    std::vector<std::string> added;
    for (int i = 0; i < entries_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = entries_->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked) continue;
        QString name = item->text(1);
        if (numberingCheck_->isChecked()) {
            name = QString("%1 - %2").arg(item->data(0, positionRole).toInt(), width, 10, QChar('0')).arg(name);
        }
        engine::DownloadInfo info;
        info.url = item->data(0, addressRole).toString().toStdString();
        info.media_format = quality.toStdString();
        // The title comes from the site: cleaned as a server's file name is, it cannot leave the folder.
        if (!name.trimmed().isEmpty()) info.suggested_filename = engine::sanitize_filename(name.toStdString());
        info.output_path = QDir::toNativeSeparators(folder).toStdString();
        info.output_is_folder = true;
        info.cookies = request_.cookies.toStdString();
        info.user_agent = request_.userAgent.toStdString();
        info.smart_speed = smartSpeedCheck_->isChecked();
        subtitles_->applyTo(info);

        const auto id = manager_->add_download(info);
        if (!id) {
            QMessageBox::warning(this, "Zandrel", translateEngineError(id.error()), QMessageBox::Ok);
            if (added.empty()) return;
            break;
        }
        added.push_back(*id);
    }
    if (startNow) {
        for (const std::string& id : added) showControlFailure(this, manager_->queue_task(id));
    }
    accept();
}

}  // namespace zandrel::gui
