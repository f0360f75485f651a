#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// Adds one download by its address, with optional referer, folder, file name and request options.
class NewDownloadDialog : public QDialog {
    Q_OBJECT

public:
    NewDownloadDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent = nullptr);
    ~NewDownloadDialog() override;

    void setUrl(const QString& url);

private slots:
    void onOk();
    void onBrowseOutput();
    void onPasteFromClipboard();
    void onUrlChanged(const QString& text);

private:
    void setupUi();
    void fitHeight();

    std::shared_ptr<engine::DownloadManager> manager_;
    QLineEdit* urlEdit_ = nullptr;
    QLabel* urlProblem_ = nullptr;  // why the address cannot be taken, under it
    bool grewForHint_ = false;      // the window was made taller to show it
    QLineEdit* refererEdit_ = nullptr;
    QLineEdit* outputEdit_ = nullptr;
    QLineEdit* filenameEdit_ = nullptr;
    QLineEdit* userAgentEdit_ = nullptr;
    QLineEdit* cookiesEdit_ = nullptr;
    QLineEdit* usernameEdit_ = nullptr;
    QLineEdit* passwordEdit_ = nullptr;
    QSpinBox* segmentsSpin_ = nullptr;
    QCheckBox* startCheck_ = nullptr;
    QLabel* queueHint_ = nullptr;  // an unticked download starts anyway while the queue runs
    QDialogButtonBox* buttonBox_ = nullptr;
};

}  // namespace zandrel::gui
