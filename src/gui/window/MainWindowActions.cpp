// What the main window does while the program runs: its slots, link intake, finished downloads,
// closing, minimising and quitting.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <system_error>

#include "engine/downloads/download_manager.h"
#include "engine/util/file_kinds.h"
#include "gui/bridge/BrowserBridge.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Formatting.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/BatchDownloadDialog.h"
#include "gui/dialogs/DownloadInfoDialog.h"
#include "gui/dialogs/ExtensionSetupDialog.h"
#include "gui/dialogs/NewDownloadDialog.h"
#include "gui/dialogs/PlaylistDialog.h"
#include "gui/dialogs/SchedulerDialog.h"
#include "gui/dialogs/SettingsDialog.h"
#include "gui/dialogs/SpeedLimitDialog.h"
#include "gui/platform/ShowInFolder.h"
#include "gui/settings/Settings.h"
#include "gui/update/Updater.h"
#include "gui/window/AppFont.h"
#include "gui/window/DownloadListWidget.h"
#include "gui/window/MainWindow.h"
#include "gui/window/SystemTray.h"

namespace zandrel::gui {

namespace {

using engine::DownloadState;

// A link needs an http or https scheme and a host. QUrl stores the scheme in lower case, so links
// typed in capitals pass too, while one with a path but no host is refused.
bool isWebLink(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host(QUrl::FullyDecoded).isEmpty();
}

// Built on first use and then shared, since compiling a pattern for each check would be wasted
// work. This one answers whether a text holds white space at all; the next one is for splitting.
const QRegularExpression& whitespace() {
    static const QRegularExpression re("\\s");
    return re;
}

const QRegularExpression& whitespaceRuns() {
    static const QRegularExpression re("\\s+");
    return re;
}

// A visible icon is not enough: without a tray to show it in, a hidden window has no way back.
bool trayUsable(const SystemTray* tray) {
    // True also means that the pointer is not null, and callers rely on that when they use tray_
    // right after this test.
    return tray != nullptr && tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

}  // namespace

// Returns the links in fully encoded form, in the order found. Null data or data without web links
// gives an empty list, which the drag handlers take as a reason not to accept.
QStringList extractUrls(const QMimeData* data) {
    QStringList found;
    if (data == nullptr) return found;
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (isWebLink(url)) found << url.toString(QUrl::FullyEncoded);
        }
    }
    // The text is read when the URL list gave no web link. A drop that offers a local file as its
    // URL and a link in its text therefore still yields the link.
    if (found.isEmpty() && data->hasText()) {
        for (const QString& part : data->text().split(whitespaceRuns(), Qt::SkipEmptyParts)) {
            // Strict parsing makes a malformed word an invalid URL instead of repairing it, so
            // ordinary prose between links drops out.
            const QUrl url(part, QUrl::StrictMode);
            if (isWebLink(url)) found << url.toString(QUrl::FullyEncoded);
        }
    }
    // Runs on the encoded forms, so spellings that encode alike count as one. It also steers
    // dropIntake: the same link twice leaves one entry and opens a single download, not a batch.
    found.removeDuplicates();
    return found;
}

// The number of links is judged before their kind. No link gives Nothing, one gives Playlist or
// NewDownload, and two or more give Batch, even when one of them is a playlist.
DropIntake dropIntake(const QStringList& urls) {
    if (urls.isEmpty()) return {};
    if (urls.size() >= 2) return {DropIntake::Batch, urls};
    if (isYoutubePlaylistUrl(urls.first())) return {DropIntake::Playlist, urls};
    return {DropIntake::NewDownload, urls};
}

// Needs manager_ and list_ to be in place already, as both are used here without a test.
void MainWindow::setupConnections() {
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::onClipboardChanged);
    // These run on engine threads: convert and post, never touch a widget here.
    manager_->set_task_callbacks(
        [this](const std::string& id) {
            // The slot is looked up by its name at run time. Renaming onTaskAdded, onTaskRemoved
            // or onListTrouble without changing these strings still compiles, but the call then
            // fails.
            QMetaObject::invokeMethod(this, "onTaskAdded", Qt::QueuedConnection,
                                      Q_ARG(QString, QString::fromStdString(id)));
        },
        [this](const std::string& id) {
            QMetaObject::invokeMethod(this, "onTaskRemoved", Qt::QueuedConnection,
                                      Q_ARG(QString, QString::fromStdString(id)));
        });
    // Only the number of the error code travels on, not its category. writeFailureReason later
    // reads it as an errno value, and 0 stands for no error.
    manager_->set_list_trouble_callback([this](const std::string& folder, std::error_code reason) {
        QMetaObject::invokeMethod(this, "onListTrouble", Qt::QueuedConnection,
                                  Q_ARG(QString, QString::fromStdString(folder)), Q_ARG(int, reason.value()));
    });
    // Tied to the selection model the list has at this moment. If the list were given another one,
    // this connection would have to be made again.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::updateActions);
}

namespace {

// Why a folder cannot be written, in the user's language where the reason is a common one.
QString writeFailureReason(int systemError) {
    // Several codes share a text: ENOSPC and EDQUOT both read as a full disk, and a read-only file
    // system reads as missing permission. Any other code gets the message of the generic category,
    // which does not go through tr.
    switch (systemError) {
        case EACCES:
        case EPERM:
        case EROFS: return MainWindow::tr("bu klasöre yazma izni yok");
        case ENOSPC:
        case EDQUOT: return MainWindow::tr("disk dolu");
        default: return QString::fromStdString(std::error_code(systemError, std::generic_category()).message());
    }
}

}  // namespace

// Runs on the window's thread through the queued call of setupConnections. Folder and reason enter
// the text in one arg call, so a folder name that contains %2 is not itself replaced.
void MainWindow::onListTrouble(const QString& folder, int systemError) {
    if (systemError == 0) {
        statusLabel_->setText(tr("Hazır"));
        return;
    }
    // Told once: the engine keeps trying and says when the files are written again.
    const QString text = tr("İndirme listesi kaydedilemiyor: %1 (%2). Tekrar deneniyor.")
                             .arg(QDir::toNativeSeparators(folder), writeFailureReason(systemError));
    statusLabel_->setText(text);
    // A minimised window still counts as visible to Qt, so the tray speaks up just for a hidden
    // one; otherwise the status bar text has to do.
    if (!isVisible() && trayUsable(tray_)) tray_->showMessage("Zandrel", text, QSystemTrayIcon::Warning, 10000);
}

// exec blocks here in an event loop of its own, so timers and queued engine calls keep running
// while the dialog is open. The dialog can live on the stack because it is finished when exec
// returns.
void MainWindow::onNewDownload() {
    NewDownloadDialog dialog(manager_, this);
    dialog.exec();
}

void MainWindow::runNewDownload(const QString& url) {
    NewDownloadDialog dialog(manager_, this);
    dialog.setUrl(url);
    dialog.exec();
}

void MainWindow::runBatch(const QStringList& urls) {
    BatchDownloadDialog dialog(urls, manager_, this);
    dialog.exec();
}

// An empty list opens the batch dialog with no links filled in.
void MainWindow::onBatchDownload() { runBatch({}); }

void MainWindow::onSettings() {
    SettingsDialog dialog(manager_, this);
    connect(&dialog, &SettingsDialog::extensionSetupRequested, this, &MainWindow::showExtensionSetup);
    // Apply shows its effect while the dialog stays open, as OK does when it closes.
    connect(&dialog, &SettingsDialog::saved, this, [this] {
        applyTheme();
        applyAppFont();
        // changeEvent goes by the check mark of this action, not by the stored setting, so the
        // mark has to follow when the dialog saves a new value.
        toggleTrayAction_->setChecked(setting::minimizeToTray.get());
    });
    dialog.exec();
}

void MainWindow::onSpeedLimit() {
    SpeedLimitDialog dialog(manager_, this);
    dialog.exec();
}

void MainWindow::onAbout() {
    AboutDialog dialog(this);
    dialog.exec();
}

void MainWindow::onScheduler() {
    SchedulerDialog dialog(scheduleRunner_, this);
    dialog.exec();
}

// The browser's windows have no parent: each stands on its own beside the main window.
BridgeUi MainWindow::bridgeUi() const {
    // None of these handlers keeps a pointer to the window itself. Two share ownership of the
    // manager, one guards the status bar with a QPointer, and the last searches the open windows,
    // so they can be called after the window is gone.
    BridgeUi ui;
    ui.confirmDownload = [manager = manager_](engine::DownloadInfo info, bool isImage, const QJsonArray& options,
                                              const QString& format) -> QWidget* {
        auto* dialog = new DownloadInfoDialog(manager, std::move(info), isImage, options, format, nullptr);
        showOnTop(dialog, true);
        return dialog;
    };
    // The downloads behind the open confirmation windows, counted where the user looks for news.
    ui.showWaiting = [bar = QPointer<QStatusBar>(statusBar())](int waiting) {
        // The QPointer turns null once the status bar is destroyed; a count that arrives later is
        // dropped.
        if (bar == nullptr) return;
        // The label is found by its object name, as the handler has no field to keep it in. The
        // first call creates it and later calls reuse it, so the name must be the same in both
        // places.
        auto* label = bar->findChild<QLabel*>(QStringLiteral("browserWaiting"));
        if (label == nullptr) {
            label = new QLabel(bar);
            label->setObjectName(QStringLiteral("browserWaiting"));
            bar->addPermanentWidget(label);
        }
        label->setText(tr("Onay bekleyen tarayıcı indirmesi: %1").arg(waiting));
        // At 0 the label is hidden but kept for the next count.
        label->setVisible(waiting > 0);
    };
    ui.choosePlaylist = [manager = manager_](const QString& url, const QString& cookies, const QString& userAgent,
                                             const QString& referer) -> QWidget* {
        auto* dialog = new PlaylistDialog(manager, PlaylistRequest{url, cookies, userAgent, referer});
        dialog->show();
        return dialog;
    };
    ui.raiseSettings = [] {
        // Gives true after raising the first visible settings dialog and false when there is none,
        // so the caller learns whether anything came to the front.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* settings = qobject_cast<SettingsDialog*>(window);
            if (settings == nullptr || !settings->isVisible()) continue;
            settings->raise();
            settings->activateWindow();
            return true;
        }
        return false;
    };
    return ui;
}

// Told where the user will look: from the tray while the window is hidden there, else in a box
// over the window. Neither waits for an answer: nobody may be there to give one.
void MainWindow::showPowerFailure(const QString& what, const QString& why) {
    // Unlike onListTrouble, this counts a minimised window as out of sight, since a box over it
    // would not be seen either.
    if ((isHidden() || isMinimized()) && trayUsable(tray_)) {
        tray_->showMessage("Zandrel", what + ' ' + why, QSystemTrayIcon::Warning, 0);  // 0: until clicked
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, "Zandrel", what, QMessageBox::Ok, this);
    box->setObjectName("powerFailure");
    box->setInformativeText(why);
    // show returns at once, so the box lives on the heap and deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void MainWindow::showExtensionSetup() { openExtensionSetup(true); }

void MainWindow::openExtensionSetup(bool takeKeyboard) {
    // extensionSetup_ is a QPointer and the dialog deletes itself on closing. The pointer is then
    // null again, and the next request builds a new window; while one is open, it is reused.
    if (extensionSetup_ == nullptr) {
        extensionSetup_ = new ExtensionSetupDialog(BrowserBridge::extensionStorePage(), this);
        extensionSetup_->setAttribute(Qt::WA_DeleteOnClose);
        // Asked for from the settings dialog: a window of its own under that modal dialog would
        // take no input until the settings close.
        if (QApplication::activeModalWidget() != nullptr) extensionSetup_->setWindowModality(Qt::ApplicationModal);
    }
    // Offered by itself, it comes to the front without taking the keys from where the user types.
    showOnTop(extensionSetup_, takeKeyboard);
}

// The settings are read when the timer fires, not when this is called. An extension that connects
// during the default eight seconds therefore prevents the offer. With the window as context, the
// timer does nothing if the window is destroyed first.
void MainWindow::offerExtensionSetup(std::chrono::milliseconds delay) {
    QTimer::singleShot(delay, this, [this] {
        QSettings settings;
        if (setting::extensionConnected.get(settings) || setting::extensionSetupOffered.get(settings)) return;
        // Stored before the window opens, so the offer counts as made however the user closes it.
        // A set-up opened by the user through showExtensionSetup does not set this mark.
        setting::extensionSetupOffered.set(settings, true);
        openExtensionSetup(false);
    });
}
// Returns at once and leaves the dialog open beside the window, unlike the dialogs run with exec.
// The three empty values are cookies, user agent and referer, which bridgeUi passes on from its
// caller.
void MainWindow::openPlaylist(const QString& url) {
    auto* dialog = new PlaylistDialog(manager_, PlaylistRequest{url, {}, {}, {}}, this);
    dialog->show();
}

void MainWindow::onQueueStop() {
    manager_->stop_queue();
    // Refreshes the buttons now instead of leaving them stale until the next tick.
    updateActions();
}

void MainWindow::onQueueStart() {
    manager_->start_queue();
    updateActions();
}
void MainWindow::onStopAll() { manager_->pause_all(); }

// Without a selection the command applies to all downloads. updateActions enables the action by
// the same split, so both must change together.
void MainWindow::onStartSelected() {
    if (list_->selectionModel()->hasSelection()) {
        list_->resumeSelected();
    } else {
        manager_->resume_all();
    }
}

// Falls back to pausing everything, as onStopAll does, when no row is selected.
void MainWindow::onPauseSelected() {
    if (list_->selectionModel()->hasSelection()) {
        list_->pauseSelected();
    } else {
        manager_->pause_all();
    }
}

void MainWindow::onCancelSelected() { list_->cancelSelected(); }
void MainWindow::onRemoveSelected() { list_->removeSelected(); }
void MainWindow::onRetrySelected() { list_->retrySelected(); }
void MainWindow::onOpenFile() { list_->openSelectedFile(); }
void MainWindow::onOpenFolder() { list_->openSelectedFolder(); }
void MainWindow::onProperties() { list_->showProperties(); }
void MainWindow::onSelectAll() { list_->selectAll(); }

// Works on the whole list whatever is selected; the refresh then makes the view match.
void MainWindow::onClearCompleted() {
    manager_->clear_completed();
    list_->refresh();
}

void MainWindow::onClearFailed() {
    manager_->clear_failed();
    list_->refresh();
}

void MainWindow::onCheckUpdates() {
    // The updater is handed in after construction through setUpdater; until then the command does
    // nothing.
    if (updater_ != nullptr) updater_->check(true);
}

void MainWindow::onToggleTray() { setting::minimizeToTray.set(toggleTrayAction_->isChecked()); }

// The id is not needed because the whole list is refreshed. The title changes with it, as it shows
// the number of active downloads.
void MainWindow::onTaskAdded(const QString&) {
    list_->refresh();
    updateWindowTitle();
}

void MainWindow::onTaskRemoved(const QString&) {
    list_->refresh();
    updateWindowTitle();
}

void MainWindow::onQueueChanged() { list_->refresh(); }

void MainWindow::onSearchTextChanged(const QString& text) { list_->setSearchText(text); }

void MainWindow::updateGlobalStats() {
    // A negative total is raised to 0 before the cast. Without that, -1 would become
    // 18446744073709551615 as an unsigned number and show as an absurd speed.
    speedLabel_->setText(tr("Hız: %1").arg(
        formatSpeed(static_cast<uint64_t>(std::max<int64_t>(manager_->stats.speed_total.load(), 0)), 1)));
    activeLabel_->setText(tr("Etkin: %1").arg(numberLocale().toString(manager_->stats.active.load())));
    // Downloads end without being added or removed, so the count in the title follows every tick.
    updateWindowTitle();
    updateActions();
}

void MainWindow::updateWindowTitle() {
    // Read once, so the test and the number shown agree even if an engine thread changes the
    // counter in between.
    const int active = manager_->stats.active.load();
    setWindowTitle(active != 0 ? QString("Zandrel") + tr(" - %n indirme", nullptr, active) : QString("Zandrel"));
}

void MainWindow::updateActions() {
    // With a selection, resume and pause follow the selected rows; without one, they follow the
    // whole list. Stop all, the queue actions and clear completed ignore the selection.
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    const bool selection = !selected.isEmpty();
    const SelectionStates s = selectionStates(selected);
    // One pass that ends as soon as it has seen all three: this runs every second.
    bool anyDownloading = false, anyPaused = false, anyCompleted = false;
    for (const auto& task : manager_->list_tasks()) {
        // One reading per task, so the three tests judge the same state even if it changes
        // meanwhile.
        const DownloadState state = task->state();
        anyDownloading = anyDownloading || state == DownloadState::Downloading;
        anyPaused = anyPaused || state == DownloadState::Paused;
        anyCompleted = anyCompleted || state == DownloadState::Completed;
        if (anyDownloading && anyPaused && anyCompleted) break;
    }
    // Selected failed or cancelled downloads can be resumed too. With nothing selected they do not
    // count, and a paused download must exist.
    resumeAction_->setEnabled(selection ? (s.paused || s.failedOrCancelled) : anyPaused);
    pauseAction_->setEnabled(selection ? s.downloading : anyDownloading);
    stopAllAction_->setEnabled(anyDownloading);
    // The queue's own state, whoever switched it (this window, a scheduled job): every tick reads it.
    const bool queueRuns = manager_->queue_running.load();
    queueStartAction_->setEnabled(!queueRuns);
    // Stays enabled while something downloads, even if the queue is not running.
    queueStopAction_->setEnabled(queueRuns || anyDownloading);
    clearCompletedAction_->setEnabled(anyCompleted);
    cancelAction_->setEnabled(s.downloading || s.paused);
    retryAction_->setEnabled(s.failedOrCancelled);
    removeAction_->setEnabled(selection);
    propertiesAction_->setEnabled(selection);
    openAction_->setEnabled(s.completed);
    openFolderAction_->setEnabled(s.completed);
}

void MainWindow::openFinished(const QString& taskId) {
    const auto task = manager_->get_task(taskId.toStdString());
    // The download may have been removed from the list before this runs; then there is nothing to
    // open.
    if (!task) return;
    // The choice and the path come from one snapshot, so they belong to the same moment.
    const engine::DownloadInfo info = task->snapshot();
    if (info.open_when_done != engine::WhenDone::Nothing)
        openFinishedFile(QString::fromStdString(info.output_path), info.open_when_done);
}

// Any choice other than OpenFile ends in the folder view, so WhenDone::Nothing must be filtered
// out before the call, as openFinished does.
void MainWindow::openFinishedFile(const QString& path, engine::WhenDone openWhenDone) {
    const QFileInfo file(path);
    // A file moved or deleted since it finished opens neither itself nor its folder.
    if (!file.exists()) return;
    // Files for which opensFolderInstead holds are shown in their folder even when the user chose
    // to open them.
    if (openWhenDone == engine::WhenDone::OpenFile && !opensFolderInstead(path)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    } else {
        showInFolder(path);
    }
}

ClipboardIntake MainWindow::clipboardIntake(const QString& raw) {
    const QString text = raw.trimmed();
    // White space inside means more than a single link, and the length limit keeps large copied
    // texts from being parsed. Texts refused here are not remembered.
    if (text.isEmpty() || text == lastClipboardText_ || text.size() > 4096 || text.contains(whitespace())) return {};
    // Remembered before the link test, so a plain word replaces the last link. Copying a link, the
    // word "hello" and the link again asks twice; with "two words" in between, the second copy of
    // the link is ignored.
    lastClipboardText_ = text;
    const QUrl url(text, QUrl::StrictMode);
    if (!isWebLink(url)) return {};
    // Tested before the file name, since a playlist is accepted whatever its address ends in.
    if (isYoutubePlaylistUrl(text)) return {ClipboardIntake::Playlist, text};
    const QString name = url.fileName(QUrl::FullyDecoded);
    // A link that is no playlist must have a file name with a category folder; others open
    // nothing.
    if (engine::category_folder(name.toStdString()).empty()) return {};
    return {ClipboardIntake::NewDownload, text};
}

void MainWindow::onClipboardChanged() {
    // The flag matters because exec below keeps handling events, so another copy can arrive while
    // the dialog is open. That text is not remembered and still counts as new if copied again
    // later.
    if (clipboardDialogOpen_ || !setting::monitorClipboard.get()) return;
    // A copy made in one of the program's own fields (the batch list, the download list) is no
    // link the user found elsewhere.
    if (QApplication::clipboard()->ownsClipboard()) return;
    const ClipboardIntake intake = clipboardIntake(QApplication::clipboard()->text());
    if (intake.kind == ClipboardIntake::Playlist) {
        openPlaylist(intake.url);
    } else if (intake.kind == ClipboardIntake::NewDownload) {
        clipboardDialogOpen_ = true;
        NewDownloadDialog dialog(manager_, this);
        dialog.setUrl(intake.url);
        // exec does not return until the dialog closes, so showing it and bringing it to the front
        // must come first.
        dialog.show();
        bringToFront(&dialog);
        dialog.exec();
        clipboardDialogOpen_ = false;
    }
}

// Text with a playlist link among other words goes to the batch dialog, as the playlist dialog
// takes a single address. An empty clipboard opens nothing.
void MainWindow::onPasteUrl() {
    const QString text = QApplication::clipboard()->text().trimmed();
    if (isYoutubePlaylistUrl(text) && !text.contains(whitespace())) {
        openPlaylist(text);
        return;
    }
    // The words are passed on unfiltered, so the batch dialog also receives those that are no
    // links.
    if (!text.isEmpty()) runBatch(text.split(whitespaceRuns(), Qt::SkipEmptyParts));
}

void MainWindow::onPlaylistDownload() {
    const QString clip = QApplication::clipboard()->text().trimmed();
    bool ok = false;
    // The clipboard is offered as the answer if it already holds a playlist address; otherwise the
    // field starts empty.
    const QString answer = QInputDialog::getText(this, tr("Oynatma Listesi İndir"),
                                                 tr("YouTube oynatma listesi adresi:"), QLineEdit::Normal,
                                                 isYoutubePlaylistUrl(clip) ? clip : QString(), &ok)
                               .trimmed();
    // Cancelling or leaving the field empty ends quietly; the warning is for an answer that is no
    // playlist address.
    if (!ok || answer.isEmpty()) return;
    if (isYoutubePlaylistUrl(answer)) {
        openPlaylist(answer);
    } else {
        QMessageBox::warning(this, "Zandrel", tr("Bu bir YouTube oynatma listesi adresi değil."), QMessageBox::Ok);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without acceptance here, Qt sends the window no drop for this drag.
    if (!extractUrls(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!extractUrls(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (extractUrls(event->mimeData()).isEmpty()) return;
    // Accepted before the work starts, because handleDrop can block in a modal dialog until the
    // user closes it.
    event->acceptProposedAction();
    handleDrop(event->mimeData());
}

void MainWindow::handleDrop(const QMimeData* mime) {
    // The links are copied out of the mime data before a dialog opens, so nothing below depends on
    // that data any more.
    const DropIntake intake = dropIntake(extractUrls(mime));
    switch (intake.kind) {
        case DropIntake::Batch: runBatch(intake.urls); break;
        // dropIntake gives this kind and NewDownload with exactly one link, so first has an
        // element to return.
        case DropIntake::Playlist: openPlaylist(intake.urls.first()); break;
        case DropIntake::NewDownload: runNewDownload(intake.urls.first()); break;
        case DropIntake::Nothing: break;
    }
}

bool MainWindow::closesToTray() const { return setting::closeToTray.get() && trayUsable(tray_); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A quit closes every window first and gives up at the first one that refuses.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) quitting_ = true;
    // The quit is noted and the event passed on, so it still takes effect.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Must come before the tray test: with closing to the tray switched on, the code below would
    // refuse the close and so stop the quit.
    if (quitting_) {
        event->accept();
        return;
    }
    if (!closesToTray()) {
        event->accept();
        // Asks for the quit explicitly, so that closing this window ends the program even while
        // others, such as a playlist dialog, are open.
        QCoreApplication::quit();
        return;
    }
    hide();
    // Ignoring the event keeps the window from being closed; it is just hidden, and the downloads
    // go on.
    event->ignore();
    QSettings settings;
    if (!setting::trayHintShown.get(settings)) {
        setting::trayHintShown.set(settings, true);
        // tray_ needs no test here, as closesToTray was true and covers it. The mark set above
        // limits this hint to the first time.
        tray_->showMessage("Zandrel",
                           tr("Program arka planda çalışmaya devam ediyor. Kapatmak için sistem tepsisindeki "
                              "simgeye sağ tıklayıp Çıkış'ı seç."),
                           QSystemTrayIcon::Information, 10000);
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && toggleTrayAction_->isChecked() &&
        trayUsable(tray_)) {
        // A state change also arrives on restoring, so the condition checks that the window is now
        // minimised. If the tray cannot be used, the window stays in the task bar.
        hide();
        event->ignore();
        return;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::requestQuit() {
    if (manager_->stats.active.load() != 0 && setting::confirmExit.get()) {
        // The question has this window as parent, so a window hidden in the tray is brought back
        // first. No is the default button, so pressing Enter does not quit.
        showAndActivate();
        if (QMessageBox::question(
                this, tr("Çıkış"),
                tr("Devam eden indirmeler durdurulacak, program yeniden açılınca kaldığı yerden devam "
                   "ederler. Çıkılsın mı?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
            return;
        }
    }
    QCoreApplication::quit();
}

void MainWindow::onBrowserConnected() {
    // Every ping of the extension lands here: write the settings file only the first time.
    QSettings settings;
    if (!setting::extensionConnected.get(settings)) setting::extensionConnected.set(settings, true);
    // Null when the set-up window was never opened or has been closed again.
    if (extensionSetup_ != nullptr) extensionSetup_->setConnected();
}

void MainWindow::showAtStart(StartAs how, QSplashScreen* splash) {
    // With a usable tray, Minimized shows nothing, just like Tray; without one it goes to the task
    // bar. Tray takes neither branch.
    if (how == StartAs::Window) show();
    else if (how == StartAs::Minimized && !trayUsable(tray_))
        showMinimized();
    if (splash == nullptr) return;
    // The splash waits for the window to be on screen: only for one that is shown there.
    if (isVisible() && !isMinimized()) splash->finish(this);
    else
        splash->close();
}

void MainWindow::showAndActivate() {
    // Clears the minimised state as well as showing the window, so it brings the window back from
    // both the task bar and the tray.
    showNormal();
    raise();
    activateWindow();
}

}  // namespace zandrel::gui
