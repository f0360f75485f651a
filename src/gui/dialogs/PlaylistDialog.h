#pragma once

#include <QDialog>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <filesystem>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTreeWidget;

namespace zandrel::engine {
class DownloadManager;
struct ListingResult;
}  // namespace zandrel::engine

namespace zandrel::gui {

class ListingRunner;
class SubtitleOptions;

// What a playlist dialog lists: the link and, from the browser, the page's request headers.
struct PlaylistRequest {
    QString url;
    QString cookies;  // a Cookie header text
    QString userAgent;
    QString referer;
};

// Lists the videos of a playlist with yt-dlp and adds the checked ones as media downloads, all with
// one quality, into one folder named after the playlist. Modeless, above other windows, deletes
// itself when closed; the listing starts once the event loop runs.
class PlaylistDialog : public QDialog {
    Q_OBJECT

public:
    // How long a listing may run before it is killed.
    static constexpr std::chrono::milliseconds listingTimeout{120000};

    PlaylistDialog(std::shared_ptr<engine::DownloadManager> manager, PlaylistRequest request,
                   QWidget* parent = nullptr);
    ~PlaylistDialog() override;

    // Tests point every later listing at another program folder (empty: beside the program) and
    // a shorter time-out.
    static void setProgramDir(const std::filesystem::path& dir);
    static std::filesystem::path programDir();
    static void setListingTimeout(std::chrono::milliseconds timeout);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadPlaylist();
    void onLoadFinished(const engine::ListingResult& result);
    void populateEntries(const QJsonObject& playlist);
    void setAllChecked(bool checked);
    void updateStartButton();
    void updateDefaultFolder();
    void onBrowseFolder();
    bool isAudioSelected() const;
    void startDownloads(bool startNow);
    void endListing();

    std::shared_ptr<engine::DownloadManager> manager_;
    PlaylistRequest request_;
    QString playlistTitle_;
    // The yt-dlp run while it goes on; deleted, with its process group, whenever the run ends
    // early, with the dialog at the latest.
    ListingRunner* listing_ = nullptr;
    std::chrono::milliseconds listingTimeout_;

    QLabel* statusLabel_ = nullptr;
    QTreeWidget* entries_ = nullptr;
    QComboBox* qualityCombo_ = nullptr;
    QLineEdit* folderEdit_ = nullptr;
    QCheckBox* numberingCheck_ = nullptr;
    SubtitleOptions* subtitles_ = nullptr;
    QCheckBox* smartSpeedCheck_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* laterButton_ = nullptr;
    bool folderEdited_ = false;
};

}  // namespace zandrel::gui
