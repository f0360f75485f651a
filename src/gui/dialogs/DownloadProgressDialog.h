#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedLayout;
class QTreeWidget;
class QUrl;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

class SegmentBar;

// The window of one started download: its progress, connections and own speed limit, then its
// completion page. Closing it before the download ends only hides it; it keeps polling and
// comes back by itself when the download completes or fails.
class DownloadProgressDialog : public QDialog {
    Q_OBJECT
public:
    // Opens a local file URL with the desktop; true when the desktop took it.
    using DesktopOpener = std::function<bool(const QUrl&)>;
    // Shows a file selected in the file manager.
    using FolderShower = std::function<void(const QString&)>;

    DownloadProgressDialog(std::shared_ptr<engine::DownloadManager> manager, std::string taskId,
                           QWidget* parent = nullptr);
    ~DownloadProgressDialog() override;

    // Tests replace the desktop so that no real application opens.
    void setDesktopOpener(DesktopOpener opener) { opener_ = std::move(opener); }
    void setFolderShower(FolderShower shower) { folderShower_ = std::move(shower); }

    // The poll: reads the task and shows it, or switches to the completion page.
    void refresh();
    void setDetailsVisible(bool show);

private:
    QWidget* buildProgressTab();
    QWidget* buildLimitTab();
    QWidget* buildCompletionPage();
    void applyStartingLimit();
    void refreshSegments();
    void showCompletion(const QString& title, const QString& message, bool success);
    void applySpeedLimit();
    void onPauseResume();
    void onCancel();
    void onOpenFile();
    void onOpenFolder();
    void closeForGood();

    std::shared_ptr<engine::DownloadManager> manager_;
    std::string taskId_;
    QString filePath_;
    bool done_ = false;
    DesktopOpener opener_;
    FolderShower folderShower_;

    QStackedLayout* pages_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* downloaded_ = nullptr;
    QLabel* speed_ = nullptr;
    QLabel* remaining_ = nullptr;
    QLabel* resumable_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* detailsButton_ = nullptr;
    QWidget* details_ = nullptr;
    SegmentBar* segmentBar_ = nullptr;
    QTreeWidget* connections_ = nullptr;
    QCheckBox* limitEnabled_ = nullptr;
    QSpinBox* limit_ = nullptr;
    QLabel* limitHint_ = nullptr;
    QLabel* completionTitle_ = nullptr;
    QLabel* completionMessage_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* openFolderButton_ = nullptr;
};

}  // namespace zandrel::gui
