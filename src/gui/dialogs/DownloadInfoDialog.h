#pragma once

#include <QDialog>
#include <QJsonArray>
#include <QString>

#include <memory>

#include "engine/record/download_info.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QShowEvent;
class QTimeEdit;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

class SubtitleOptions;

// Confirms a download handed over by the browser before it exists: folder, name and, as the kind
// asks, the media quality, a section and subtitles, or the image format; then adds it, started or
// not. Modeless, above other windows, deletes itself when closed.
class DownloadInfoDialog : public QDialog {
    Q_OBJECT

public:
    // `formats` holds the media qualities as {"id", "label", "size", "audio"}; empty for a plain
    // link or an image. Everything in `info` and `formats` may come from a web page.
    DownloadInfoDialog(std::shared_ptr<engine::DownloadManager> manager, engine::DownloadInfo info, bool isImage,
                       QJsonArray formats, const QString& preselectedFormat, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void submit(bool startNow);
    bool isVideoSelected() const;
    QJsonObject currentFormat() const;
    void onBrowseFolder();
    QString categorySubfolder() const;
    void updateAutoFolder();
    void onImageFormatChanged();
    void updateSizeLabel();

    std::shared_ptr<engine::DownloadManager> manager_;
    engine::DownloadInfo info_;
    QJsonArray formats_;
    QLineEdit* folderEdit_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QComboBox* qualityCombo_ = nullptr;
    QComboBox* imageFormatCombo_ = nullptr;
    QCheckBox* backgroundCheck_ = nullptr;
    QCheckBox* smartSpeedCheck_ = nullptr;
    QCheckBox* sectionCheck_ = nullptr;
    QTimeEdit* sectionStart_ = nullptr;
    QTimeEdit* sectionEnd_ = nullptr;
    SubtitleOptions* subtitles_ = nullptr;
    QComboBox* whenDoneCombo_ = nullptr;
    bool folderChosen_ = false;
};

}  // namespace zandrel::gui
