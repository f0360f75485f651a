/*
 * Collects addresses in a list and, on OK, adds each one to the download manager and starts it if
 * the checkbox is set. Addresses come from the constructor's caller, the entry field or the
 * clipboard, and the list widget is their only store until onOk reads it row by row. They are not
 * checked here and duplicates are kept; a refusal by the manager is counted and reported at the
 * end. Each slot that changes the list calls updateButtons afterwards, as the buttons' state is
 * derived from the list.
 */
#include "gui/dialogs/BatchDownloadDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "engine/downloads/download_manager.h"
#include "engine/util/logger.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/DialogHelpers.h"

namespace zandrel::gui {

// `manager` must not be null, as onOk uses it without a test. setupUi has to run before the list
// is filled, because it creates the widgets.
BatchDownloadDialog::BatchDownloadDialog(const QStringList& urls, std::shared_ptr<engine::DownloadManager> manager,
                                         QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)) {
    setWindowTitle(tr("Batch Download"));
    setMinimumSize(600, 400);
    setModal(true);
    setupUi();
    for (const QString& url : urls) {
        const QString text = url.trimmed();
        if (!text.isEmpty()) urlList_->addItem(text);
    }
    // Adding rows from code does not change the selection, so the signal connected in setupUi does
    // not cover this.
    updateButtons();
}

// The widgets are children of the dialog and go with it; of the manager only this dialog's share
// is released.
BatchDownloadDialog::~BatchDownloadDialog() = default;

void BatchDownloadDialog::setupUi() {
    auto* layout = new QVBoxLayout(this);

    auto* entryRow = new QHBoxLayout;
    urlEdit_ = new QLineEdit(this);
    urlEdit_->setPlaceholderText(tr("Enter URL and press Enter..."));
    addButton_ = new QPushButton(tr("Add"), this);
    removeButton_ = new QPushButton(tr("Remove Selected"), this);
    clearButton_ = new QPushButton(tr("Clear All"), this);
    entryRow->addWidget(urlEdit_, 1);
    entryRow->addWidget(addButton_);
    entryRow->addWidget(removeButton_);
    entryRow->addWidget(clearButton_);
    layout->addLayout(entryRow);

    urlList_ = new QListWidget(this);
    urlList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    urlList_->setAlternatingRowColors(true);
    layout->addWidget(urlList_, 1);

    auto* optionRow = new QHBoxLayout;
    startCheck_ = new QCheckBox(tr("Start downloads immediately"), this);
    startCheck_->setChecked(true);
    auto* selectAllButton = new QPushButton(tr("Select All"), this);
    auto* pasteButton = new QPushButton(tr("Paste from Clipboard"), this);
    optionRow->addWidget(startCheck_);
    optionRow->addStretch();
    optionRow->addWidget(selectAllButton);
    optionRow->addWidget(pasteButton);
    layout->addLayout(optionRow);

    buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttonBox_);
    // Must come after the last button is created: returnPresses goes through the buttons the
    // window has at that moment, and a later one could still take Return from OK.
    returnPresses(buttonBox_->button(QDialogButtonBox::Ok));

    urlEdit_->installEventFilter(this);
    connect(addButton_, &QPushButton::clicked, this, &BatchDownloadDialog::onAddUrls);
    connect(removeButton_, &QPushButton::clicked, this, &BatchDownloadDialog::onRemoveSelected);
    connect(clearButton_, &QPushButton::clicked, this, &BatchDownloadDialog::onClearAll);
    connect(selectAllButton, &QPushButton::clicked, this, &BatchDownloadDialog::onSelectAll);
    connect(pasteButton, &QPushButton::clicked, this, &BatchDownloadDialog::pasteFromClipboard);
    connect(urlList_, &QListWidget::itemSelectionChanged, this, &BatchDownloadDialog::updateButtons);
    connect(buttonBox_, &QDialogButtonBox::accepted, this, &BatchDownloadDialog::onOk);
    connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Return in the address field adds the link; left to the dialog it would also press OK.
bool BatchDownloadDialog::eventFilter(QObject* watched, QEvent* event) {
    // Covers both the main Return key and the one on the keypad. The event is consumed even when
    // the field is blank, so Return there never closes the dialog.
    if (watched == urlEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onAddUrls();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Remove follows the selection, Clear and OK the number of rows. The selection signal calls this
// too, but rows can come without a change of selection, hence the direct calls.
void BatchDownloadDialog::updateButtons() {
    const bool hasItems = urlList_->count() > 0;
    removeButton_->setEnabled(!urlList_->selectedItems().isEmpty());
    clearButton_->setEnabled(hasItems);
    buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(hasItems);
}

// Takes the field as one address, without splitting it at inner spaces as pasteFromClipboard does.
// Blank input adds no row.
void BatchDownloadDialog::onAddUrls() {
    const QString text = urlEdit_->text().trimmed();
    if (text.isEmpty()) return;
    urlList_->addItem(text);
    urlEdit_->clear();
    updateButtons();
}

void BatchDownloadDialog::pasteFromClipboard() {
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard);
    // Any run of whitespace separates addresses, so "a b", a line break and "c" give three rows.
    // An empty clipboard gives none.
    for (const QString& part : text.split(whitespace, Qt::SkipEmptyParts)) urlList_->addItem(part);
    updateButtons();
}

void BatchDownloadDialog::onRemoveSelected() {
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems() returns a list of
    // its own, so the loop is not disturbed by the rows that vanish.
    qDeleteAll(urlList_->selectedItems());
    updateButtons();
}

void BatchDownloadDialog::onClearAll() {
    urlList_->clear();
    updateButtons();
}

void BatchDownloadDialog::onSelectAll() { urlList_->selectAll(); }

void BatchDownloadDialog::onOk() {
    // Keeps the dialog open when there is nothing to add, whatever state the button is in.
    if (urlList_->count() == 0) return;

    int added = 0;
    int failed = 0;
    // Read once before the loop, so all addresses of the batch go to the same folder.
    const std::string folder = QDir::toNativeSeparators(defaultDownloadFolder()).toStdString();
    for (int i = 0; i < urlList_->count(); ++i) {
        const QString url = urlList_->item(i)->text().trimmed();
        if (url.isEmpty()) continue;

        engine::DownloadInfo info;
        info.url = url.toStdString();
        info.output_path = folder;
        info.output_is_folder = true;
        info.sort_by_type = true;
        // A success carries the new task's id, which start_task needs, so a download is always
        // added before it is started.
        const auto result = manager_->add_download(info);
        if (result) {
            ++added;
            // Started one by one, not through the queue, so the concurrency limit does not hold them back.
            if (startCheck_->isChecked()) showControlFailure(this, manager_->start_task(*result));
        } else {
            // A refused address does not stop the loop; the rows after it are still tried.
            ++failed;
            ZLOG_WRN("Failed to add batch URL: {} - {}", info.url, result.error().to_string());
        }
    }

    // Counts only refusals to add: with three addresses and one refused, added is 2 and failed is
    // 1. A download that was added but did not start counts as added, and showControlFailure has
    // dealt with it already.
    if (failed > 0) {
        QMessageBox::warning(this, tr("Batch Download"),
                             tr("Added %n downloads, %1 failed.", nullptr, added).arg(failed), QMessageBox::Ok);
    }
    // Closes as accepted even if some or all addresses were refused. The box gives only their
    // number; the log names each one.
    accept();
}

}  // namespace zandrel::gui
