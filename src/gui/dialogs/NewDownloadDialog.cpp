#include "gui/dialogs/NewDownloadDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/downloads/download_manager.h"
#include "gui/common/ControlFailure.h"
#include "gui/common/DialogHelpers.h"
#include "gui/dialogs/PlaylistDialog.h"
#include "gui/language/Languages.h"

namespace zandrel::gui {

namespace {

// Why the dialog cannot take the address as a download, or empty when it can (and when there is
// nothing to take yet).
QString urlProblem(const QString& text) {
    if (text.isEmpty()) return {};
    static const QRegularExpression space(QStringLiteral("\\s"));
    if (text.contains(space)) return NewDownloadDialog::tr("An address cannot contain spaces.");
    static const QRegularExpression schemePart(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch start = schemePart.match(text);
    if (!start.hasMatch()) return NewDownloadDialog::tr("The address must start with http://, https:// or ftp://.");
    const QString prefix = start.captured(0);
    const QString scheme = start.captured(1).toLower();
    if (scheme != "http" && scheme != "https" && scheme != "ftp") {
        //: %1 is what the address starts with, such as "htp://"
        return NewDownloadDialog::tr(
                   "Zandrel cannot download “%1” addresses: the address must start with http://, "
                   "https:// or ftp://.")
            .arg(prefix);
    }
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid()) return NewDownloadDialog::tr("The address is not valid.");
    //: %1 is what the address starts with, such as "https://"
    if (url.host().isEmpty()) return NewDownloadDialog::tr("The address has no server name after “%1”.").arg(prefix);
    return {};
}

}  // namespace

NewDownloadDialog::NewDownloadDialog(std::shared_ptr<engine::DownloadManager> manager, QWidget* parent)
    : QDialog(parent), manager_(std::move(manager)) {
    setWindowTitle(tr("New Download"));
    setMinimumSize(500, 400);
    setModal(true);
    setupUi();
}

NewDownloadDialog::~NewDownloadDialog() = default;

void NewDownloadDialog::setupUi() {
    auto* layout = new QVBoxLayout(this);

    auto* urlGroup = new QGroupBox(tr("URL"), this);
    auto* urlForm = new QFormLayout(urlGroup);
    urlEdit_ = new QLineEdit(urlGroup);
    urlEdit_->setPlaceholderText(tr("Enter download URL..."));
    auto* pasteButton = new QPushButton(tr("Paste from Clipboard"), urlGroup);
    auto* urlRow = new QHBoxLayout;
    urlRow->addWidget(urlEdit_);
    urlRow->addWidget(pasteButton);
    urlForm->addRow(tr("URL:"), urlRow);
    urlProblem_ = new QLabel(urlGroup);
    urlProblem_->setObjectName("urlProblem");
    urlProblem_->setWordWrap(true);
    urlProblem_->hide();
    urlForm->addRow(QString(), urlProblem_);
    refererEdit_ = new QLineEdit(urlGroup);
    refererEdit_->setPlaceholderText(tr("Optional referer URL"));
    urlForm->addRow(tr("Referer:"), refererEdit_);
    layout->addWidget(urlGroup);

    auto* outputGroup = new QGroupBox(tr("Output"), this);
    auto* outputForm = new QFormLayout(outputGroup);
    outputEdit_ = new QLineEdit(QDir::toNativeSeparators(defaultDownloadFolder()), outputGroup);
    auto* browseButton = new QPushButton(tr("Browse..."), outputGroup);
    auto* outputRow = new QHBoxLayout;
    outputRow->addWidget(outputEdit_);
    outputRow->addWidget(browseButton);
    outputForm->addRow(tr("Save to folder:"), outputRow);
    filenameEdit_ = new QLineEdit(outputGroup);
    filenameEdit_->setPlaceholderText(tr("Auto-detect from server"));
    outputForm->addRow(tr("File name:"), filenameEdit_);
    layout->addWidget(outputGroup);

    auto* advancedGroup = new QGroupBox(tr("Advanced Options"), this);
    auto* advancedForm = new QFormLayout(advancedGroup);
    userAgentEdit_ = new QLineEdit(advancedGroup);
    userAgentEdit_->setPlaceholderText(tr("Default: Zandrel/1.0"));
    advancedForm->addRow(tr("User Agent:"), userAgentEdit_);
    cookiesEdit_ = new QLineEdit(advancedGroup);
    cookiesEdit_->setPlaceholderText(tr("Cookies for authentication"));
    advancedForm->addRow(tr("Cookies:"), cookiesEdit_);
    usernameEdit_ = new QLineEdit(advancedGroup);
    usernameEdit_->setPlaceholderText(tr("Username"));
    advancedForm->addRow(tr("Username:"), usernameEdit_);
    passwordEdit_ = new QLineEdit(advancedGroup);
    passwordEdit_->setEchoMode(QLineEdit::Password);
    passwordEdit_->setPlaceholderText(tr("Password"));
    advancedForm->addRow(tr("Password:"), passwordEdit_);
    segmentsSpin_ = new QSpinBox(advancedGroup);
    keepLeftToRight(segmentsSpin_);
    segmentsSpin_->setRange(0, 32);
    segmentsSpin_->setSpecialValueText(tr("Auto"));
    segmentsSpin_->setValue(0);
    advancedForm->addRow(tr("Max segments:"), segmentsSpin_);
    startCheck_ = new QCheckBox(tr("Start download immediately"), advancedGroup);
    startCheck_->setChecked(true);
    advancedForm->addRow(startCheck_);
    queueHint_ = new QLabel(tr("The queue is running: this download will start anyway as soon as the queue has "
                               "room for it."),
                            advancedGroup);
    queueHint_->setObjectName("queueHint");
    queueHint_->setWordWrap(true);
    queueHint_->setEnabled(false);
    queueHint_->setVisible(false);
    advancedForm->addRow(queueHint_);
    connect(startCheck_, &QCheckBox::toggled, queueHint_,
            [this](bool now) { queueHint_->setVisible(!now && manager_->queue_running.load()); });
    layout->addWidget(advancedGroup);

    buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(buttonBox_);
    // After "Paste from Clipboard" the next Return is meant for OK, not for another paste.
    returnPresses(buttonBox_->button(QDialogButtonBox::Ok));

    connect(urlEdit_, &QLineEdit::textChanged, this, &NewDownloadDialog::onUrlChanged);
    connect(pasteButton, &QPushButton::clicked, this, &NewDownloadDialog::onPasteFromClipboard);
    connect(browseButton, &QPushButton::clicked, this, &NewDownloadDialog::onBrowseOutput);
    connect(buttonBox_, &QDialogButtonBox::accepted, this, &NewDownloadDialog::onOk);
    connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Setting the text emits textChanged when it differs from the current text, so a prefilled address
// passes the same check as a typed one and can enable OK at once.
void NewDownloadDialog::setUrl(const QString& url) { urlEdit_->setText(url); }

void NewDownloadDialog::onUrlChanged(const QString& text) {
    const QString url = text.trimmed();
    const QString problem = urlProblem(url);
    urlProblem_->setText(problem);
    urlProblem_->setVisible(!problem.isEmpty());
    fitHeight();
    buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(!url.isEmpty() && problem.isEmpty());
}

// The explicit minimum size keeps the window from growing by itself when the hint's lines come
// in, and the rows below would be drawn over one another. The layouts learn of the hint only
// later when the window is hidden, so they are told here. The hint gone, the room it took goes
// too, else the rows would stand apart with gaps.
void NewDownloadDialog::fitHeight() {
    for (QWidget* w = urlProblem_->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (w->layout() != nullptr) w->layout()->invalidate();
        if (w == this) break;
        w->updateGeometry();  // its size hint, cached in the layout above it, changed too
    }
    layout()->activate();
    const int needed = layout()->totalSizeHint().height();
    if (height() < needed) {
        resize(width(), needed);
        grewForHint_ = true;
    } else if (grewForHint_ && urlProblem_->isHidden()) {
        resize(width(), std::max(needed, minimumHeight()));
        grewForHint_ = false;
    }
}

// Blank clipboard text leaves the field as it is, so a stray click does not erase an address
// already entered.
void NewDownloadDialog::onPasteFromClipboard() {
    const QString text = QApplication::clipboard()->text(QClipboard::Clipboard).trimmed();
    if (!text.isEmpty()) urlEdit_->setText(text);
}

void NewDownloadDialog::onBrowseOutput() {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Output Folder"), outputEdit_->text(),
                                                             QFileDialog::ShowDirsOnly);
    // Cancelling the folder picker gives an empty string, and the earlier folder then stays.
    if (!folder.isEmpty()) outputEdit_->setText(folder);
}

void NewDownloadDialog::onOk() {
    const QString url = urlEdit_->text().trimmed();
    if (url.isEmpty()) return;

    if (isYoutubePlaylistUrl(url)) {
        // Playlists belong to the playlist dialog, which takes over from here; nothing is added.
        auto* playlist = new PlaylistDialog(manager_, PlaylistRequest{url, {}, {}, {}}, parentWidget());
        playlist->show();
        accept();
        return;
    }

    const QString folder = outputEdit_->text().trimmed();
    engine::DownloadInfo info;
    info.url = url.toStdString();
    info.referer = refererEdit_->text().trimmed().toStdString();
    // Only the default folder is split into type subfolders; a folder the user picked is used as is.
    info.sort_by_type = QDir::cleanPath(defaultDownloadFolder()) == QDir::cleanPath(folder);
    info.output_path = QDir::toNativeSeparators(folder).toStdString();
    info.output_is_folder = true;
    info.user_agent = userAgentEdit_->text().trimmed().toStdString();
    info.cookies = cookiesEdit_->text().trimmed().toStdString();
    if (!usernameEdit_->text().isEmpty()) {
        const QByteArray credentials = (usernameEdit_->text() + ":" + passwordEdit_->text()).toUtf8();
        info.auth = "Basic " + credentials.toBase64().toStdString();
    }
    if (!filenameEdit_->text().isEmpty()) info.suggested_filename = filenameEdit_->text().toStdString();
    if (segmentsSpin_->value() > 0) {
        info.segment_count = static_cast<uint32_t>(segmentsSpin_->value());
        info.dynamic_segmentation = false;
    }

    const auto added = manager_->add_download(info);
    if (!added) {
        QMessageBox::critical(this, tr("Error"),
                              tr("Failed to add download: %1").arg(translateEngineError(added.error())),
                              QMessageBox::Ok);
        return;
    }
    if (startCheck_->isChecked()) showControlFailure(this, manager_->start_task(*added));
    accept();
}

}  // namespace zandrel::gui
