/*
 * Declares a dialog that keeps a list of addresses, given at construction or added later through a
 * line edit, beside the shared manager that it hands downloads to.
 */
#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

// Forward declarations are enough here because the class stores only pointers to these widgets;
// code that calls into them needs the full Qt headers.
class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zandrel::engine {
class DownloadManager;
}

namespace zandrel::gui {

// Adds many downloads at once, each into the default folder sorted by type.
class BatchDownloadDialog : public QDialog {
    Q_OBJECT

public:
    BatchDownloadDialog(const QStringList& urls, std::shared_ptr<engine::DownloadManager> manager,
                        QWidget* parent = nullptr);
    ~BatchDownloadDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onAddUrls();
    void onRemoveSelected();
    void onClearAll();
    void onSelectAll();
    void onOk();

private:
    void setupUi();
    void pasteFromClipboard();
    void updateButtons();

    // Shared ownership: the manager cannot be destroyed while this dialog still holds it.
    std::shared_ptr<engine::DownloadManager> manager_;
    QListWidget* urlList_ = nullptr;
    QLineEdit* urlEdit_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QCheckBox* startCheck_ = nullptr;
    QDialogButtonBox* buttonBox_ = nullptr;
};

}  // namespace zandrel::gui
